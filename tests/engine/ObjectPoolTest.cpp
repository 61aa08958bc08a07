/*
 * Runs one set of rules against both pool kinds through typed tests, then checks reserved capacity
 * and pools of game objects separately. A pool is built from callbacks that log each create, take,
 * return and destroy, so tests can compare the exact sequence as well as the counts. The fixture
 * owns the plain items, and the pools handle bare pointers to them. Game objects can also be
 * destroyed outside their pool, which the last test covers.
 */
#include "engine/pool/ObjectPool.h"

#include "engine/core/GameObject.h"
#include "engine/pool/LinkedPool.h"
#include "support/EngineTest.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct Item {
    int id;
};

/// Builds either pool kind from the same arguments.
template <class TPool>
struct PoolMaker;
// The specializations hide a difference in constructors: this pool takes an initial capacity, here
// 4, before the maximum size, and the linked pool does not.
template <>
struct PoolMaker<ObjectPool<Item>> {
    static ObjectPool<Item> Make(PoolCallbacks<Item> c, bool checks, int maxSize) {
        return ObjectPool<Item>(std::move(c), checks, 4, maxSize);
    }
};
template <>
struct PoolMaker<LinkedPool<Item>> {
    static LinkedPool<Item> Make(PoolCallbacks<Item> c, bool checks, int maxSize) {
        return LinkedPool<Item>(std::move(c), checks, maxSize);
    }
};

/// A pool of plain items whose callbacks write a log ("create 1", "take 1", ...).
template <class TPool>
class PoolRulesTest : public ::testing::Test {
protected:
    // The callbacks capture this, so a pool must not be used after its fixture is gone. Pools kept
    // as locals in a test body meet that.
    TPool MakePool(bool checks = true, int maxSize = 25) {
        PoolCallbacks<Item> callbacks;
        callbacks.create = [this] {
            // The size is read before the push, so ids start at 1 and keep counting across every
            // pool made in the same test.
            _items.push_back(std::make_unique<Item>(Item{static_cast<int>(_items.size()) + 1}));
            calls.push_back("create " + std::to_string(_items.back()->id));
            return _items.back().get();
        };
        callbacks.onTake = [this](Item* i) { calls.push_back("take " + std::to_string(i->id)); };
        callbacks.onReturn = [this](Item* i) { calls.push_back("return " + std::to_string(i->id)); };
        // Only logs. The item stays in _items, so pointers held by a test remain valid after the
        // pool has destroyed the object.
        callbacks.onDestroy = [this](Item* i) { calls.push_back("destroy " + std::to_string(i->id)); };
        return PoolMaker<TPool>::Make(std::move(callbacks), checks, maxSize);
    }

    std::vector<std::string> calls;

private:
    // Items are held through unique_ptr so that their addresses stay put when the vector grows.
    std::vector<std::unique_ptr<Item>> _items;
};

using PoolKinds = ::testing::Types<ObjectPool<Item>, LinkedPool<Item>>;
TYPED_TEST_SUITE(PoolRulesTest, PoolKinds);

} // namespace

TYPED_TEST(PoolRulesTest, TakingReusesTheLastReturnedObjectBeforeCreatingOne) {
    auto pool = this->MakePool();
    Item* a = pool.Get();
    Item* b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    // Last in, first out: b was returned after a, so it leaves first. The third Get finds the pool
    // empty and creates item 3.
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    (void)pool.Get();
    EXPECT_EQ(this->calls, (std::vector<std::string>{"create 1", "take 1", "create 2", "take 2", "return 1",
                                                     "return 2", "take 2", "take 1", "create 3", "take 3"}));
    EXPECT_EQ(pool.CountAll(), 3);
    EXPECT_EQ(pool.CountActive(), 3);
    EXPECT_EQ(pool.CountInactive(), 0);
}

TYPED_TEST(PoolRulesTest, ReturningPastTheMaximumSizeDestroysTheObject) {
    auto pool = this->MakePool(true, 2);
    // Braced initializers are evaluated from left to right, so the array holds items 1, 2 and 3 in
    // that order.
    Item* items[] = {pool.Get(), pool.Get(), pool.Get()};
    this->calls.clear();
    for (Item* item : items) {
        pool.Release(item);
    }
    // The return callback runs even for an object that will not fit. Items 1 and 2 fill the pool,
    // then item 3 is returned and destroyed, which also lowers CountAll from 3 to 2.
    EXPECT_EQ(this->calls, (std::vector<std::string>{"return 1", "return 2", "return 3", "destroy 3"}));
    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_EQ(pool.CountAll(), 2);
}

TYPED_TEST(PoolRulesTest, CollectionChecksRejectASecondReturn) {
    struct Case {
        bool checks;
        int parkedAfter;
    };
    // The case with checks must come first: ids run on between the two pools, and "return 1" below
    // names the first item. With checks off the same pointer is parked twice, hence a count of 2.
    for (Case c : {Case{true, 1}, Case{false, 2}}) {
        SCOPED_TRACE(c.checks ? "checks on" : "checks off");
        this->calls.clear();
        auto pool = this->MakePool(c.checks);
        Item* item = pool.Get();
        pool.Release(item);
        if (c.checks) {
            EXPECT_THROW(pool.Release(item), PoolError);
            EXPECT_EQ(this->calls.back(), "return 1") << "a rejected return runs no callback";
        } else {
            pool.Release(item);
        }
        EXPECT_EQ(pool.CountInactive(), c.parkedAfter);
    }
}

TYPED_TEST(PoolRulesTest, ClearDestroysOnlyTheParkedObjects) {
    auto pool = this->MakePool();
    Item* a = pool.Get();
    Item* b = pool.Get();
    (void)pool.Get();
    pool.Release(a);
    pool.Release(b);
    this->calls.clear();
    pool.Clear();
    // Parked items are destroyed starting with the last returned. Item 3 is still out, so it is
    // untouched and remains the one counted as active.
    EXPECT_EQ(this->calls, (std::vector<std::string>{"destroy 2", "destroy 1"}));
    EXPECT_EQ(pool.CountInactive(), 0);
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_EQ(pool.CountActive(), 1);
    (void)pool.Get();
    EXPECT_EQ(this->calls.back(), "take 4") << "a cleared pool creates again";
}

TYPED_TEST(PoolRulesTest, MisuseFailsClearly) {
    EXPECT_THROW((void)this->MakePool(true, 0), std::invalid_argument);
    EXPECT_THROW((void)this->MakePool(true, -3), std::invalid_argument);
    auto pool = this->MakePool();
    EXPECT_THROW(pool.Release(nullptr), PoolError);
    // A missing create callback is rejected when the pool is built. One that returns null passes
    // construction and fails only in Get, leaving CountAll at 0.
    EXPECT_THROW((void)PoolMaker<TypeParam>::Make(PoolCallbacks<Item>{}, true, 5), std::invalid_argument);
    PoolCallbacks<Item> empty;
    empty.create = [] { return static_cast<Item*>(nullptr); };
    auto nothing = PoolMaker<TypeParam>::Make(std::move(empty), true, 5);
    EXPECT_THROW((void)nothing.Get(), PoolError);
    EXPECT_EQ(nothing.CountAll(), 0);
}

TEST(ObjectPoolTest, DefaultCapacityMakesRoomWithoutCreatingObjects) {
    int created = 0;
    PoolCallbacks<Item> callbacks;
    Item item{1};
    callbacks.create = [&] {
        ++created;
        return &item;
    };
    // The third argument reserves room for 16 entries without calling create, and 100 is the
    // maximum size.
    ObjectPool<Item> pool(callbacks, true, 16, 100);
    EXPECT_GE(pool.Capacity(), 16u);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(pool.CountInactive(), 0);
}

namespace {
class GameObjectPoolTest : public Orvelle::Testing::EngineTest {};
} // namespace

TEST_F(GameObjectPoolTest, AParkedObjectDestroyedElsewhereIsNeverHandedOutAgain) {
    std::vector<std::string> destroyed;
    PoolCallbacks<GameObject> callbacks;
    int made = 0;
    // Captures made by reference, so resetting it in the loop restarts the names at Copy1 for the
    // second pool kind.
    callbacks.create = [&] { return GameObject::Create("Copy" + std::to_string(++made)); };
    callbacks.onDestroy = [&](GameObject* o) {
        destroyed.push_back(o->Name());
        Object::Destroy(o);
    };
    for (bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "linked pool" : "stack pool");
        made = 0;
        destroyed.clear();
        std::unique_ptr<IObjectPool<GameObject>> pool;
        if (linked) {
            pool = std::make_unique<LinkedPool<GameObject>>(callbacks);
        } else {
            pool = std::make_unique<ObjectPool<GameObject>>(callbacks);
        }
        GameObject* a = pool->Get();
        GameObject* b = pool->Get();
        GameObject* c = pool->Get();
        pool->Release(a);
        pool->Release(b);
        pool->Release(c);
        // The first and last returned objects are destroyed, so b survives between two dead
        // entries.
        Object::Destroy(c);
        Object::Destroy(a);
        // Destroy is deferred, so the pool can see the two objects as gone only after this Tick.
        Tick();
        EXPECT_EQ(pool->CountInactive(), 1);
        EXPECT_EQ(pool->Get(), b);
        // With b taken out no living object is parked, so the pool creates a fourth instead of
        // handing out a or c.
        EXPECT_EQ(pool->Get()->Name(), "Copy4");
        pool->Release(b);
        pool->Clear();
        // Only b was parked at Clear. The objects destroyed from outside never pass through
        // onDestroy, and Copy4 is still out.
        EXPECT_EQ(destroyed, std::vector<std::string>{"Copy2"});
        // Carries out the destroy queued by Clear before the next pool kind is tried.
        Tick();
    }
}
