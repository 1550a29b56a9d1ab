#pragma once
// Objects handed to autorelease() lose one reference when the pool is drained (once per frame).
// The manager may be destroyed mid-shutdown and is made anew on its next use.
#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    AutoreleasePool() = default;
    ~AutoreleasePool();
    void addObject(Ref *object);
    // Releases every pooled object; objects pooled while draining are drained too.
    void clear();
    bool contains(const Ref *object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref *> objects_;
};

class PoolManager {
public:
    static PoolManager *getInstance();
    // Drains and deletes the manager; a later getInstance() makes a new one.
    static void destroyInstance();
    AutoreleasePool *getCurrentPool() { return &pool_; }

private:
    AutoreleasePool pool_;
};

}  // namespace engine
