#pragma once
// Intrusive reference count shared by every engine and game object.
// The object is destroyed synchronously at its last release: destructors have effects.
// retain and release are inline: every frame calls them many times over.
#include <cassert>

namespace engine {

class Ref {
public:
    Ref() = default;
    Ref(const Ref &) = delete;
    Ref &operator=(const Ref &) = delete;
    virtual ~Ref();

    void retain() {
        assert(reference_count_ > 0);
        ++reference_count_;
    }
    void release() {
        assert(reference_count_ > 0);
        if (--reference_count_ == 0) delete this;
    }
    // Hands one reference to the current autorelease pool, released at the end of the frame.
    Ref *autorelease();
    unsigned int getReferenceCount() const { return reference_count_; }

private:
    unsigned int reference_count_ = 1;
};

// Retains a new value before releasing the old one, so assigning an object to itself is safe.
template <typename T>
void setRetained(T *&slot, T *value) {
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

template <typename T>
void safeRelease(T *&slot) {
    if (slot) {
        T *old = slot;
        slot = nullptr;
        old->release();
    }
}

}  // namespace engine
