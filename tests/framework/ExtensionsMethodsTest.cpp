/*
 * Tests two kinds of helper: one that attaches a transform to a new parent and resets its
 * placement, and two that pick a random element from a container. The picks draw from the engine's
 * shared generator, so the tests seed it and can replay the same sequence with direct Range calls.
 * Picking from an empty container is expected to throw.
 */
#include "framework/extensions/ExtensionsMethods.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

#include <array>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;
using Orvelle::Core::ExtensionsMethods;

namespace {
class ExtensionsMethodsTest : public Orvelle::Testing::EngineTest {};
} // namespace

TEST_F(ExtensionsMethodsTest, SetParentAndSetDefaultResetsPlacementButKeepsTheWorldRotation) {
    // Slot and item both get unusual positions, rotations and scales, so a value that was not
    // reset, or was wrongly inherited, shows up.
    GameObject* slot = GameObject::Create("Slot");
    slot->GetTransform()->SetPosition({5, 0, 0});
    slot->GetTransform()->SetEulerAngles({0, 90, 0});
    slot->GetTransform()->SetLocalScale({2, 2, 2});
    Transform* item = GameObject::Create("Item")->GetTransform();
    item->SetPosition({1, 1, 1});
    item->SetEulerAngles({0, 45, 0});
    item->SetLocalScale({3, 3, 3});

    ExtensionsMethods::SetParentAndSetDefault(*item, slot->GetTransform());
    EXPECT_EQ(item->Parent(), slot->GetTransform());
    EXPECT_EQ(item->LocalScale(), Vector3::One());
    EXPECT_EQ(item->LocalPosition(), Vector3::Zero());
    // The item keeps its 45 degrees in world space although the slot is turned by 90. The angle is
    // compared with a tolerance because converting between the two spaces rounds.
    EXPECT_NEAR(Quaternion::Angle(item->Rotation(), Quaternion::Euler(0, 45, 0)), 0.0f, 0.01f);
    EXPECT_NEAR(Vector3::Distance(item->Position(), {5, 0, 0}), 0.0f, 1e-5f);
}

TEST_F(ExtensionsMethodsTest, RandomPicksReachEveryElementThroughTheEnginesGenerator) {
    const std::vector<std::string> list{"damage", "health", "speed"};
    std::array<int, 4> array{10, 20, 30, 40};
    // A fixed seed makes the run repeatable, so the check that 100 picks reach every element
    // cannot fail by chance.
    Random::InitState(42);
    std::vector<std::string> fromList;
    std::vector<int> fromArray;
    for (int i = 0; i < 100; ++i) {
        fromList.push_back(ExtensionsMethods::RandomFromList(list));
        fromArray.push_back(ExtensionsMethods::RandomFromArray(array));
    }
    EXPECT_EQ(std::set<std::string>(fromList.begin(), fromList.end()).size(), list.size());
    EXPECT_EQ(std::set<int>(fromArray.begin(), fromArray.end()).size(), array.size());

    // The same seed gives the same picks as the engine's own integer draws.
    Random::InitState(42);
    // List and array draws alternate exactly as in the first loop. Each pick uses one draw, so
    // another order or an extra draw would shift all later values.
    for (size_t i = 0; i < 100; ++i) {
        EXPECT_EQ(fromList[i], list[static_cast<size_t>(Random::Range(0, 3))]);
        EXPECT_EQ(fromArray[i], array[static_cast<size_t>(Random::Range(0, 4))]);
    }
}

TEST_F(ExtensionsMethodsTest, PickingFromNothingFailsClearly) {
    std::vector<int> empty;
    EXPECT_THROW((void)ExtensionsMethods::RandomFromList(empty), std::out_of_range);
    // The array helper accepts a vector too, which allows the empty case to be tested with the
    // same container.
    EXPECT_THROW((void)ExtensionsMethods::RandomFromArray(empty), std::out_of_range);
}
