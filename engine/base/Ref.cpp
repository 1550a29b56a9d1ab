#include "engine/base/Ref.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace engine {

Ref::~Ref() {}

void Ref::retain() {
    assert(reference_count_ > 0);
    ++reference_count_;
}

void Ref::release() {
    assert(reference_count_ > 0);
    if (--reference_count_ == 0) delete this;
}

Ref *Ref::autorelease() {
    PoolManager::getInstance()->getCurrentPool()->addObject(this);
    return this;
}

}  // namespace engine
