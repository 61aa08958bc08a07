/*
 * Checks how the direct children of a transform are listed and cleared. The fixture builds a row
 * of three icons that each have a child of their own, so a listing that went deeper would show up
 * as extra names.
 */
#include "framework/extensions/TransformExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;
using Orvelle::Core::Extensions::TransformExtensions;

namespace {

class TransformExtensionsTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        row = GameObject::Create("Row");
        for (const char* name : {"A", "B", "C"}) {
            GameObject* icon = GameObject::Create(name, row->GetTransform());
            GameObject::Create(std::string(name) + "Inner", icon->GetTransform());
        }
    }

    GameObject* row = nullptr;
};

} // namespace

TEST_F(TransformExtensionsTest, GetAllChildsListsDirectChildrenInOrder) {
    std::vector<Transform*> children = TransformExtensions::GetAllChilds(*row->GetTransform());
    std::vector<std::string> names;
    for (Transform* child : children) {
        names.push_back(child->GetGameObject()->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
    children.clear();
    EXPECT_EQ(row->ChildCount(), 3u) << "the list is a copy";
}

TEST_F(TransformExtensionsTest, ClearDestroysEveryChildAtTheEndOfTheFrame) {
    // Taken while the child still exists, because a Ref turns false once its object is destroyed,
    // whereas a raw pointer would dangle.
    Ref<GameObject> first(row->Child(0));
    Transform& cleared = TransformExtensions::Clear(*row->GetTransform());
    EXPECT_EQ(&cleared, row->GetTransform());
    // Code that runs in the same frame as Clear still sees the old children, so a row must not be
    // counted as empty before the next tick.
    EXPECT_EQ(row->ChildCount(), 3u);
    Tick();
    EXPECT_EQ(row->ChildCount(), 0u);
    EXPECT_FALSE(first);
    EXPECT_FALSE(row->IsDestroyed());
}
