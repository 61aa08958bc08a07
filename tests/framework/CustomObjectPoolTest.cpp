/*
 * Exercises a pool that builds copies from an object template, parks them inactive under a root
 * transform and takes them back when their Poolable is released. Most tests follow one path: build
 * the pool, call Init to park copies, take some with Get, release them, then look at the root's
 * children and the inactive count. Destroyed objects are checked after a Tick, since destruction
 * shows in the hierarchy only then. The variant with DI differs in that its copies have their
 * dependencies resolved from the container. A file-wide counter records how many copies the
 * template has built.
 */
#include "framework/pools/CustomObjectPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/DiContainer.h"
#include "framework/pools/CustomObjectPoolWithDI.h"
#include "framework/pools/Poolable.h"
#include "support/EngineTest.h"
#include "support/SetField.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;
using namespace Orvelle::Core;
using Orvelle::Testing::SetField;

namespace {

struct TrailColour {
    std::string name;
};

/// A trail piece that asks the container for its colour.
class TrailPiece : public Poolable {
public:
    TrailColour* colour = nullptr;

protected:
    // Stores the address of the container's object, so colour stays null on a piece that was never
    // injected, which is how the tests tell the two pool kinds apart.
    void Construct(DiContainer& container) override { colour = &container.Resolve<TrailColour>(); }
};

// Counts template runs and is shared by all tests here, so it has to be zeroed before each count.
int g_built = 0;

ObjectTemplate PieceTemplate() {
    return ObjectTemplate("Piece", [](GameObject& root) {
        ++g_built;
        root.AddComponent<TrailPiece>();
    });
}

class CustomObjectPoolTest : public Orvelle::Testing::EngineTest {
protected:
    // The level is loaded before the root is created, and one test expects a copy that lost its
    // parent to be in that level.
    void SetUp() override {
        EngineTest::SetUp();
        g_built = 0;
        SceneManager::Get().Register("Level", [](Scene&) {});
        level = SceneManager::Get().LoadSceneImmediately("Level");
        root = GameObject::Create("Root");
    }

    // The copies are held without being released, so each Get has to use another parked copy or
    // build a new one.
    static std::vector<GameObject*> Take(CustomObjectPool& pool, int count) {
        std::vector<GameObject*> taken;
        for (int i = 0; i < count; ++i) {
            taken.push_back(pool.Pool().Get());
        }
        return taken;
    }

    Scene* level = nullptr;
    GameObject* root = nullptr;
};

} // namespace

TEST_F(CustomObjectPoolTest, ParametersDecideTheParkedCopiesAndTheLimit) {
    for (PoolType type : {PoolType::Stack, PoolType::LinkedList}) {
        SCOPED_TRACE(type == PoolType::Stack ? "stack" : "linked list");
        g_built = 0;
        PoolParameters parameters;
        SetField(parameters, "_defaultCapacity", 2);
        SetField(parameters, "_poolType", type);
        SetField(parameters, "_maxPoolSize", 3);
        CustomObjectPool pool(PieceTemplate(), parameters, root->GetTransform());
        pool.Init();
        ASSERT_EQ(root->ChildCount(), 2u);
        EXPECT_FALSE(root->Child(0)->ActiveSelf());

        std::vector<GameObject*> taken = Take(pool, 4);
        // Two copies were parked by Init, so four takes reuse those two and build two more.
        EXPECT_EQ(g_built, 4);
        for (GameObject* piece : taken) {
            EXPECT_TRUE(piece->ActiveSelf());
            piece->GetComponent<TrailPiece>()->Release();
        }
        EXPECT_EQ(pool.Pool().CountInactive(), 3);
        // With a limit of 3, three of the four returns are parked at once. The surplus copy leaves
        // the root's children only after this frame.
        Tick();
        EXPECT_EQ(root->ChildCount(), 3u) << "the fourth return is over the maximum and destroyed";
        // Empties the root, so the next pass again finds exactly its own two parked copies.
        pool.DisposePool();
        Tick();
    }
}

TEST_F(CustomObjectPoolTest, DisposeDestroysParkedCopiesOnly) {
    CustomObjectPool pool(PieceTemplate(), PoolParameters(), root->GetTransform());
    pool.Init();
    GameObject* out = pool.Pool().Get();
    pool.DisposePool();
    Tick();
    EXPECT_FALSE(out->IsDestroyed());
    // Taking a copy out does not change its parent, so it still counts as a child of the root.
    EXPECT_EQ(root->ChildCount(), 1u) << "only the copy taken out is left";
    EXPECT_EQ(pool.Pool().CountInactive(), 0);
}

TEST_F(CustomObjectPoolTest, CopiesStillReturnAfterTheirOwnerIsGone) {
    auto pool = std::make_unique<CustomObjectPool>(PieceTemplate(), PoolParameters(), root->GetTransform());
    pool->Init();
    GameObject* out = pool->Pool().Get();
    // Detached first, so that finding it under the root again proves Release moved it there.
    out->GetTransform()->SetParent(nullptr);
    // The pool object is gone before the release, so the copy must not depend on it to find its
    // way back.
    pool.reset();
    out->GetComponent<TrailPiece>()->Release();
    EXPECT_EQ(out->Parent(), root);
    EXPECT_FALSE(out->ActiveSelf());
}

TEST_F(CustomObjectPoolTest, ARootThatIsGoneParksCopiesAtTheTopOfTheirScene) {
    GameObject* holder = GameObject::Create("Holder");
    CustomObjectPool pool(PieceTemplate(), PoolParameters(1, PoolType::Stack, true, 5),
                          holder->GetTransform());
    pool.Init();
    GameObject* out = pool.Pool().Get();
    // Moved out from under the holder, otherwise the copy would be destroyed together with it.
    out->GetTransform()->SetParent(root->GetTransform());
    Object::Destroy(holder);
    Tick();
    out->GetComponent<TrailPiece>()->Release();
    EXPECT_EQ(out->Parent(), nullptr);
    EXPECT_EQ(out->GetScene(), level);
    EXPECT_FALSE(out->ActiveSelf());
}

TEST_F(CustomObjectPoolTest, OnlyTheContainerPoolInjectsItsCopies) {
    TrailColour red{"red"};
    // Bound before either pool can build a copy, because Construct looks the colour up when it
    // runs.
    DiContainer::Application().Bind<TrailColour>().FromInstance(&red);
    CustomObjectPool plain(PieceTemplate(), PoolParameters(), root->GetTransform());
    CustomObjectPoolWithDI injected(PieceTemplate(), PoolParameters(), root->GetTransform());
    plain.Init();
    injected.Init();
    EXPECT_EQ(plain.Pool().Get()->GetComponent<TrailPiece>()->colour, nullptr);
    GameObject* piece = injected.Pool().Get();
    ASSERT_NE(piece->GetComponent<TrailPiece>()->colour, nullptr);
    EXPECT_EQ(piece->GetComponent<TrailPiece>()->colour->name, "red");
}

TEST_F(CustomObjectPoolTest, TemplatesWithoutAPoolableFailForBothKinds) {
    ObjectTemplate plainTemplate("Plain", [](GameObject&) {});
    CustomObjectPool plain(plainTemplate, PoolParameters(), root->GetTransform());
    CustomObjectPoolWithDI injected(plainTemplate, PoolParameters(), root->GetTransform());
    EXPECT_THROW(plain.Init(), PoolError);
    // Init is not called here: Get has to build a copy itself and must reject the template in the
    // same way.
    EXPECT_THROW((void)injected.Pool().Get(), PoolError);
    Tick();
    // After a frame the rejected copies must be neither at the top of the scene nor under the pool
    // root.
    EXPECT_EQ(level->FindRoot("Plain"), nullptr);
    EXPECT_EQ(root->ChildCount(), 0u);
}
