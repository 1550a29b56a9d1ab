/*
 * Queues objects for a deferred release, in a pool owned by a single manager made on first use.
 * Queuing does not retain: each entry stands for one reference the pool will give up, so an object
 * added twice is released twice.
 */
#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

namespace {
PoolManager *g_pool_manager = nullptr;
}

AutoreleasePool::~AutoreleasePool() { clear(); }

void AutoreleasePool::addObject(Ref *object) { objects_.push_back(object); }

void AutoreleasePool::clear() {
    while (!objects_.empty()) {
        std::vector<Ref *> batch;
        // Taking the list out first keeps the loop valid when a release pools more objects: they
        // land in the emptied member and the outer loop drains them next.
        batch.swap(objects_);
        for (Ref *object : batch) object->release();
    }
}

bool AutoreleasePool::contains(const Ref *object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

PoolManager *PoolManager::getInstance() {
    if (!g_pool_manager) g_pool_manager = new PoolManager();
    return g_pool_manager;
}

void PoolManager::destroyInstance() {
    PoolManager *manager = g_pool_manager;
    g_pool_manager = nullptr;
    // Releases may autorelease more objects; those land in a fresh manager.
    delete manager;
}

}  // namespace engine
