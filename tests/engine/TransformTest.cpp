/*
 * Checks how transforms combine with their parents and how the object hierarchy is edited and
 * searched. Placement tests compare world and local values after a move or a new parent; the
 * others check sibling order, path lookup, the refusal of cycles, and that a subtree changes scene
 * with its parent.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class TransformTest : public Orvelle::Testing::EngineTest {};
} // namespace

TEST_F(TransformTest, WorldPlacementComposesParents) {
    Transform* parent = GameObject::Create("Parent")->GetTransform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    Transform* child = GameObject::Create("Child", parent)->GetTransform();
    child->SetLocalPosition({0, 0, 1});
    // The local offset (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0,
    // 0), then moved by 10.
    ExpectNear(child->Position(), {12, 0, 0});
    ExpectNear(child->Forward(), Vector3::Right());
    ExpectNear(child->LossyScale(), {2, 2, 2});
    // The reverse path: the world offset (0, 0, 4) turns back to (-4, 0, 0) and is divided by the
    // scale of 2.
    child->SetPosition({10, 0, 4});
    ExpectNear(child->LocalPosition(), {-2, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
    Transform* a = GameObject::Create("A")->GetTransform();
    a->SetPosition({5, 0, 0});
    Transform* b = GameObject::Create("B")->GetTransform();
    b->SetPosition({1, 1, 1});

    // Passing true keeps the world position, so the local x becomes 1 - 5 = -4; passing false
    // below keeps the local position and the world x becomes 5 + 1 = 6.
    b->SetParent(a, true);
    ExpectNear(b->Position(), {1, 1, 1});
    ExpectNear(b->LocalPosition(), {-4, 1, 1});

    Transform* c = GameObject::Create("C")->GetTransform();
    c->SetPosition({1, 1, 1});
    c->SetParent(a, false);
    ExpectNear(c->LocalPosition(), {1, 1, 1});
    ExpectNear(c->Position(), {6, 1, 1});
}

TEST_F(TransformTest, ChildrenKeepTheirOrder) {
    Transform* root = GameObject::Create("Root")->GetTransform();
    for (const char* name : {"a", "b", "c"}) {
        GameObject::Create(name, root);
    }
    EXPECT_EQ(root->GetChild(0)->GetGameObject()->Name(), "a");
    root->GetChild(2)->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0)->GetGameObject()->Name(), "c");
    EXPECT_EQ(root->GetChild(1)->GetGameObject()->Name(), "a");
    // The order is now c, a, b.
    EXPECT_EQ(root->Find("b")->GetSiblingIndex(), 2);
    EXPECT_EQ(root->Find("missing"), nullptr);
}

TEST_F(TransformTest, FindWalksAPath) {
    Transform* root = GameObject::Create("Root")->GetTransform();
    Transform* panel = GameObject::Create("Panel", root)->GetTransform();
    GameObject::Create("Button", panel);
    // The search path starts below root, while Path includes root itself. The assertion stops the
    // test before the next line would use a null result.
    ASSERT_NE(root->Find("Panel/Button"), nullptr);
    EXPECT_EQ(root->Find("Panel/Button")->GetGameObject()->Path(), "Root/Panel/Button");
    EXPECT_EQ(root->Find("Panel/Nope"), nullptr);
}

TEST_F(TransformTest, ParentingUnderOwnChildIsRefused) {
    Transform* a = GameObject::Create("A")->GetTransform();
    Transform* b = GameObject::Create("B", a)->GetTransform();
    a->SetParent(b);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(b->Parent(), a);
    EXPECT_TRUE(log.Contains("Cannot parent", LogType::Error));
}

TEST_F(TransformTest, ReparentingUnderAnotherSceneMovesTheObject) {
    SceneManager& scenes = SceneManager::Get();
    scenes.Register("Other", [](Scene& s) { GameObject::Create("Holder", s); });
    Scene* other = scenes.LoadSceneImmediately("Other");
    GameObject* object = GameObject::Create("Traveller", scenes.PersistentScene());
    GameObject* child = GameObject::Create("Child", object->GetTransform());
    // The change of scene applies to the whole subtree: the child follows, and the persistent
    // scene loses the root it held.
    object->GetTransform()->SetParent(other->FindRoot("Holder")->GetTransform());
    EXPECT_EQ(object->GetScene(), other);
    EXPECT_EQ(child->GetScene(), other);
    EXPECT_EQ(scenes.PersistentScene().RootCount(), 0u);
}
