/*
 * Covers a pool that is itself a component and is reached through a per-type Instance call. A test
 * normally gets the pool, gives it a template, calls Init to park inactive copies as children of
 * the pool's object, then takes and releases copies and checks the counts. The order matters: the
 * template has to be set before Init, and Clear has to come before a second Init if the old copies
 * are to go away. Object destruction is observed after a Tick, often through a Ref, which turns
 * false once its target is gone.
 */
#include "framework/pools/CustomPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/pools/Poolable.h"
#include "support/EngineTest.h"
#include "support/SetField.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;
using namespace Orvelle::Core;
using Orvelle::Testing::SetField;

namespace {

int g_built = 0;

// Needs no members of its own, because Release and the link back to the pool come from Poolable.
class Coin : public Poolable {};

ObjectTemplate CoinTemplate() {
    return ObjectTemplate("Coin", [](GameObject& root) {
        ++g_built;
        root.AddComponent<Coin>();
    });
}

// Passes itself as the template argument, so Instance returns a CoinPool. Use hands the test's
// template to SetMainObject.
class CoinPool : public CustomPool<CoinPool> {
public:
    void Use(ObjectTemplate mainObject) { SetMainObject(std::move(mainObject)); }
};

// Returns a snapshot, so a test can keep the list while later calls add or remove children.
std::vector<GameObject*> ChildrenOf(GameObject* object) {
    std::vector<GameObject*> children;
    for (size_t i = 0; i < object->ChildCount(); ++i) {
        children.push_back(object->Child(i));
    }
    return children;
}

class CustomPoolTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_built = 0;
        SceneManager::Get().Register("Level", [](Scene&) {});
        level = SceneManager::Get().LoadSceneImmediately("Level");
    }

    /// The registered pool, set to pool coins.
    CoinPool& CoinsPool() {
        // Instance creates the pool's object if there is none yet. Init is left to the caller, so
        // nothing is parked at this point.
        CoinPool& pool = CoinPool::Instance();
        pool.Use(CoinTemplate());
        return pool;
    }

    static std::vector<GameObject*> Take(CoinPool& pool, int count) {
        std::vector<GameObject*> taken;
        for (int i = 0; i < count; ++i) {
            taken.push_back(pool.Pool().Get());
        }
        return taken;
    }

    Scene* level = nullptr;
};

} // namespace

TEST_F(CustomPoolTest, InstanceMakesAnObjectNamedAfterThePoolTypeThatPersistsOnceInitialised) {
    CoinPool& pool = CoinsPool();
    EXPECT_EQ(&CoinPool::Instance(), &pool);
    GameObject* object = pool.GetGameObject();
    EXPECT_EQ(object->Name(), "CoinPool");
    // Before Init the object belongs to the loaded level; Init is what moves it to a persistent
    // scene.
    EXPECT_EQ(object->GetScene(), level);
    pool.Init();
    EXPECT_TRUE(object->GetScene()->IsPersistent());
}

TEST_F(CustomPoolTest, ASecondPoolOfTheSameTypeRemovesOnlyItsComponent) {
    GameObject* first = GameObject::Create("First");
    auto* kept = first->AddComponent<CoinPool>();
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<CoinPool>();
    // The duplicate is removed by the time this frame ends. Its GameObject stays, since it may
    // carry other components.
    Tick();
    EXPECT_EQ(&CoinPool::Instance(), kept);
    EXPECT_EQ(second->GetComponent<CoinPool>(), nullptr);
    EXPECT_FALSE(second->IsDestroyed());
}

TEST_F(CustomPoolTest, ADestroyedPoolIsReplacedByAFreshOneInsteadOfDangling) {
    CoinPool& old = CoinsPool();
    Ref<CoinPool> oldRef(&old);
    old.Init();
    Object::Destroy(old.GetGameObject());
    Tick();
    // Confirms that the old pool is really gone, so the Instance call below has to make a new one.
    ASSERT_FALSE(oldRef);
    CoinPool& fresh = CoinPool::Instance();
    EXPECT_FALSE(fresh.IsDestroyed());
    EXPECT_EQ(fresh.GetGameObject()->Name(), "CoinPool");
    fresh.Use(CoinTemplate());
    fresh.Init();
    // The new pool starts with the default capacity of 4, independent of the one before it.
    EXPECT_EQ(fresh.Pool().CountInactive(), 4);
}

TEST_F(CustomPoolTest, InitParksCopiesAndThePoolKeepsItsLimits) {
    struct Case {
        PoolType type;
        int capacity;
        int maxSize;
    };
    // The defaults (4 and 25), and a small linked-list pool.
    for (Case c : {Case{PoolType::Stack, 4, 25}, Case{PoolType::LinkedList, 2, 3}}) {
        SCOPED_TRACE(c.type == PoolType::Stack ? "stack" : "linked list");
        g_built = 0;
        GameObject* object = GameObject::Create("Pools");
        auto* pool = object->AddComponent<CoinPool>();
        pool->Use(CoinTemplate());
        // The stack case sets no fields, so it checks the component's own defaults against the 4
        // and 25 in the table.
        if (c.type != PoolType::Stack) {
            SetField(*pool, "_poolType", c.type);
            SetField(*pool, "_defaultCapacity", c.capacity);
            SetField(*pool, "_maxPoolSize", c.maxSize);
        }
        pool->Init();

        std::vector<GameObject*> parked = ChildrenOf(object);
        ASSERT_EQ(parked.size(), static_cast<size_t>(c.capacity));
        for (GameObject* copy : parked) {
            EXPECT_FALSE(copy->ActiveSelf());
            EXPECT_NE(copy->GetComponent<Coin>(), nullptr);
        }

        // One more than was parked: with a capacity of 4, the fifth take has to build a copy.
        std::vector<GameObject*> taken = Take(*pool, c.capacity + 1);
        EXPECT_EQ(g_built, c.capacity + 1) << "only the copy beyond the parked ones is new";
        for (GameObject* copy : taken) {
            EXPECT_TRUE(copy->ActiveSelf());
        }
        // Brings the total to one above the limit: 5 + 21 = 26 for the stack, 3 + 1 = 4 for the
        // linked list.
        std::vector<GameObject*> more = Take(*pool, c.maxSize - c.capacity);
        taken.insert(taken.end(), more.begin(), more.end());
        ASSERT_EQ(taken.size(), static_cast<size_t>(c.maxSize + 1));

        for (GameObject* copy : taken) {
            copy->GetComponent<Coin>()->Release();
        }
        // Copies are released in the order taken, so the last one meets a full pool. The Ref is
        // made before the frame that destroys the copy, because the raw pointer is of no use
        // afterwards.
        Ref<GameObject> last(taken.back());
        EXPECT_EQ(pool->Pool().CountInactive(), c.maxSize);
        Tick();
        EXPECT_FALSE(last) << "the copy beyond the maximum is destroyed";
        EXPECT_EQ(object->ChildCount(), static_cast<size_t>(c.maxSize));
        // The pool must be gone before the next pass, or the CoinPool added there would be removed
        // as a duplicate.
        Object::Destroy(object);
        Tick();
    }
}

TEST_F(CustomPoolTest, ReturnedCopiesKeepTheirWorldPosition) {
    CoinPool& pool = CoinsPool();
    // The pool is moved off the origin so that world and local positions differ once a copy is
    // parked under it.
    pool.GetTransform()->SetPosition({5, 0, 0});
    pool.Init();
    GameObject* copy = pool.Pool().Get();
    copy->GetTransform()->SetParent(nullptr);
    copy->GetTransform()->SetPosition({1, 2, 3});
    copy->GetComponent<Coin>()->Release();
    EXPECT_EQ(copy->Parent(), pool.GetGameObject());
    EXPECT_EQ(copy->GetTransform()->Position(), (Vector3{1, 2, 3}));
    // The local position absorbs the pool's offset: 1 - 5 = -4 on x, with y and z unchanged.
    EXPECT_EQ(copy->GetTransform()->LocalPosition(), (Vector3{-4, 2, 3}));
}

TEST_F(CustomPoolTest, ReturningAParkedCopyAgainIsAnError) {
    CoinPool& pool = CoinsPool();
    pool.Init();
    GameObject* copy = pool.Pool().Get();
    auto* coin = copy->GetComponent<Coin>();
    coin->Release();
    EXPECT_THROW(coin->Release(), PoolError);
    // One copy was taken from four and returned once. The refused second return must not add it to
    // the pool again, or two callers could later receive the same copy.
    EXPECT_EQ(pool.Pool().CountInactive(), 4);
}

TEST_F(CustomPoolTest, ATemplateWithoutAPoolableCannotBePooled) {
    CoinPool& pool = CoinPool::Instance();
    pool.Use(ObjectTemplate("Plain", [](GameObject&) { ++g_built; }));
    // Written as a try block instead of EXPECT_THROW so that the message can be checked for the
    // template's name.
    try {
        pool.Init();
        FAIL() << "Init should fail";
    } catch (const PoolError& error) {
        EXPECT_NE(std::string(error.what()).find("'Plain'"), std::string::npos) << error.what();
    }
    Tick();
    // Init stops at the first bad copy and does not go on to build all four.
    EXPECT_EQ(g_built, 1);
    EXPECT_EQ(level->FindRoot("Plain"), nullptr) << "the failed copy is not left behind";
    EXPECT_EQ(pool.GetGameObject()->ChildCount(), 0u);
}

TEST_F(CustomPoolTest, ASecondInitWithoutClearingLeavesTheOldCopiesOutOfAnyPool) {
    CoinPool& pool = CoinsPool();
    pool.Init();
    std::vector<GameObject*> old = ChildrenOf(pool.GetGameObject());
    pool.Init();
    // Four copies from the first Init and four from the second are all children, but only the
    // second four are in the pool.
    EXPECT_EQ(pool.GetGameObject()->ChildCount(), 8u);
    EXPECT_EQ(pool.Pool().CountInactive(), 4);

    std::vector<GameObject*> taken = Take(pool, 5);
    // Four parked by each Init, plus one built because the fifth take found the pool empty: 4 + 4
    // + 1 = 9.
    EXPECT_EQ(g_built, 9);
    for (GameObject* copy : old) {
        EXPECT_FALSE(copy->ActiveSelf()) << "old copies are never handed out";
        EXPECT_EQ(std::count(taken.begin(), taken.end(), copy), 0);
    }
}

TEST_F(CustomPoolTest, ClearingAndInitialisingAgainSwitchesToANewTemplate) {
    CoinPool& pool = CoinsPool();
    pool.Init();
    // Refs are used because these copies are about to be destroyed, and a raw pointer could not
    // tell that.
    std::vector<Ref<GameObject>> old;
    for (GameObject* copy : ChildrenOf(pool.GetGameObject())) {
        old.emplace_back(copy);
    }
    pool.Use(ObjectTemplate("BigCoin", [](GameObject& root) { root.AddComponent<Coin>(); }));
    // Clear destroys the parked copies of the old template. Without it they would stay as children
    // outside the pool, as in the test above.
    pool.Pool().Clear();
    pool.Init();
    Tick();
    for (const Ref<GameObject>& copy : old) {
        EXPECT_FALSE(copy);
    }
    ASSERT_EQ(pool.GetGameObject()->ChildCount(), 4u);
    EXPECT_EQ(pool.Pool().Get()->Name(), "BigCoin");
}

TEST_F(CustomPoolTest, InitRunsBeforeTheFirstFrameOnlyWhenAsked) {
    for (bool inStart : {false, true}) {
        SCOPED_TRACE(inStart ? "init in start" : "no init in start");
        GameObject* object = GameObject::Create("Pools");
        auto* pool = object->AddComponent<CoinPool>();
        pool->Use(CoinTemplate());
        SetField(*pool, "_initPoolInStart", inStart);
        // Even with the flag set, adding the component parks nothing; the copies appear during the
        // first frame.
        EXPECT_EQ(object->ChildCount(), 0u);
        Tick();
        EXPECT_EQ(object->ChildCount(), inStart ? 4u : 0u);
        // Removes this pool so that the one added in the next pass is not treated as a duplicate.
        Object::Destroy(object);
        Tick();
    }
}

TEST_F(CustomPoolTest, ACopyReturningToADestroyedPoolFailsCleanly) {
    CoinPool& pool = CoinsPool();
    pool.Init();
    GameObject* copy = pool.Pool().Get();
    // Detached so that the copy outlives the pool's object, which would otherwise take its
    // children with it.
    copy->GetTransform()->SetParent(nullptr);
    Object::Destroy(pool.GetGameObject());
    Tick();
    EXPECT_THROW(copy->GetComponent<Coin>()->Release(), MissingReferenceError);
    // The copy is still active, so the failed return stopped before it was switched off.
    EXPECT_TRUE(copy->ActiveSelf());
}

TEST_F(CustomPoolTest, ACopyThatWasNeverPooledHasNothingToReturnTo) {
    GameObject* loose = GameObject::Create("Loose");
    auto* coin = loose->AddComponent<Coin>();
    // This coin was added by hand and no pool ever built it, so Release has no pool to go to and
    // throws.
    EXPECT_THROW(coin->Release(), PoolError);
}
