// Reference counts and the autorelease pool: destruction at the last release, the per-frame drain,
// and a pool manager destroyed mid-shutdown and made anew.
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"

using namespace engine;

namespace {

// Counts destructions through an int that the fixture owns, and can run a callback from the
// destructor so that a test can autorelease more objects while a pool is draining. Objects start
// with one reference, go to the pool through autorelease or addObject, and the counter is read
// after a release, a clear or the manager's destruction. The manager is state shared by the whole
// process, so the fixture destroys it before and after a test.
class Tracked : public Ref {
public:
    explicit Tracked(int *destroyed, std::function<void()> on_destroy = nullptr)
        : destroyed_(destroyed), on_destroy_(std::move(on_destroy)) {}
    ~Tracked() override {
        ++*destroyed_;
        if (on_destroy_) on_destroy_();
    }

private:
    int *destroyed_;
    std::function<void()> on_destroy_;
};

AutoreleasePool *pool() {
    return PoolManager::getInstance()->getCurrentPool();
}

class RefPoolTest : public ::testing::Test {
protected:
    RefPoolTest() { PoolManager::destroyInstance(); }
    // The body runs while destroyed_ is still alive, so objects left in the pool can still count
    // themselves.
    ~RefPoolTest() override { PoolManager::destroyInstance(); }
    int destroyed_ = 0;
};

TEST_F(RefPoolTest, ObjectDiesAtItsLastRelease) {
    Tracked *object = new Tracked(&destroyed_);
    object->retain();
    EXPECT_EQ(object->getReferenceCount(), 2u);
    object->release();
    EXPECT_EQ(destroyed_, 0);
    object->release();
    EXPECT_EQ(destroyed_, 1);
}

TEST_F(RefPoolTest, SettingARetainedSlotToItsOwnValueKeepsTheObject) {
    Tracked *object = new Tracked(&destroyed_);
    Tracked *slot = nullptr;
    setRetained(slot, object);
    // The slot now holds the one reference. Releasing the old value before retaining the new one
    // would take the count from 1 to 0 in the next line.
    object->release();
    setRetained(slot, slot);
    EXPECT_EQ(destroyed_, 0);
    EXPECT_EQ(slot->getReferenceCount(), 1u);
    safeRelease(slot);
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(destroyed_, 1);
}

TEST_F(RefPoolTest, DrainReleasesOneReferencePerAutorelease) {
    Tracked *kept = new Tracked(&destroyed_);
    kept->autorelease();
    kept->retain();
    Tracked *twice = new Tracked(&destroyed_);
    twice->retain();
    twice->autorelease();
    twice->autorelease();
    pool()->addObject(new Tracked(&destroyed_));
    EXPECT_TRUE(pool()->contains(kept));
    // kept goes from 2 to 1, twice from 2 to 0 because it was pooled two times, and the third
    // object from 1 to 0: two destructions.
    pool()->clear();
    EXPECT_EQ(destroyed_, 2);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_EQ(pool()->size(), 0u);
    kept->release();
    EXPECT_EQ(destroyed_, 3);
}

TEST_F(RefPoolTest, ObjectsPooledWhileDrainingAreDrainedToo) {
    (new Tracked(&destroyed_, [this] { (new Tracked(&destroyed_))->autorelease(); }))->autorelease();
    pool()->clear();
    EXPECT_EQ(destroyed_, 2);
    EXPECT_EQ(pool()->size(), 0u);
}

TEST_F(RefPoolTest, DestroyedManagerDrainsAndANewOneServesLaterAutoreleases) {
    // A teardown step that autoreleases after the manager is gone lands in a fresh one.
    (new Tracked(&destroyed_, [this] { (new Tracked(&destroyed_))->autorelease(); }))->autorelease();
    PoolManager::destroyInstance();
    EXPECT_EQ(destroyed_, 1);
    EXPECT_EQ(pool()->size(), 1u);
    (new Tracked(&destroyed_))->autorelease();
    PoolManager::destroyInstance();
    EXPECT_EQ(destroyed_, 3);
}

}  // namespace
