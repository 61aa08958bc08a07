/*
 * Registers a named builder, instantiates it under a parent and checks that components get their
 * dependencies from the container before they wake. SetUp registers "Pedestal", whose builder adds
 * a child with a PriceTag, and binds a price of 25. The PriceTag records what it saw in Construct
 * and Awake, which makes the order visible. The remaining tests cover separate copies, unknown
 * names and rejected registrations.
 */
#include "engine/core/ObjectTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "support/EngineTest.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct Price {
    int value = 0;
};

// Records what it received and when, to show injection comes before waking.
class PriceTag : public Component {
public:
    // -1 marks a hook that has not run, as no bound price here has that value.
    int seenInConstruct = -1;
    int seenInAwake = -1;
    std::vector<std::string> calls;

protected:
    void Construct(DiContainer& container) override {
        seenInConstruct = container.Resolve<Price>().value;
        calls.push_back("Construct");
    }
    void Awake() override {
        // Copies what Construct stored, so this becomes 25 only if injection came first. In the
        // reverse order it would stay -1.
        seenInAwake = seenInConstruct;
        calls.push_back("Awake");
    }
};

class ObjectTemplatesTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        templates.Register("Pedestal", [](GameObject& root) {
            GameObject* tag = GameObject::Create("Tag", root.GetTransform());
            // The builder only assembles the objects. Awake has to be held back until Instantiate
            // has injected the new child as well as its root.
            tag->AddComponent<PriceTag>();
        });
        container.Bind<Price>().FromInstance(&price);
    }

    ObjectTemplates templates;
    DiContainer container;
    Price price{25};
};

} // namespace

TEST_F(ObjectTemplatesTest, InstantiateBuildsUnderTheParentAndInjectsBeforeWaking) {
    GameObject* parent = GameObject::Create("Platform");
    GameObject* made = templates.Instantiate("Pedestal", parent->GetTransform(), container);

    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "Pedestal");
    EXPECT_EQ(made->GetTransform()->Parent(), parent->GetTransform());
    auto* tag = made->GetComponentInChildren<PriceTag>();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->calls, (std::vector<std::string>{"Construct", "Awake"}));
    EXPECT_EQ(tag->seenInAwake, 25);
}

TEST_F(ObjectTemplatesTest, EachInstantiateIsAFreshCopy) {
    // A null parent is accepted. Both calls run the builder anew, so neither the roots nor their
    // tags are shared.
    GameObject* first = templates.Instantiate("Pedestal", nullptr, container);
    GameObject* second = templates.Instantiate("Pedestal", nullptr, container);
    EXPECT_NE(first, second);
    EXPECT_NE(first->GetComponentInChildren<PriceTag>(), second->GetComponentInChildren<PriceTag>());
}

TEST_F(ObjectTemplatesTest, AnUnknownNameThrowsNamingItAndBuildsNothing) {
    GameObject* parent = GameObject::Create("Platform");
    // Caught by hand rather than with EXPECT_THROW so that the message can be searched for the
    // quoted name.
    try {
        (void)templates.Instantiate("Pedestl", parent->GetTransform(), container);
        FAIL() << "expected an error";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("\"Pedestl\""), std::string::npos) << error.what();
    }
    // The lookup fails before anything is attached, so the parent still has no children.
    EXPECT_EQ(parent->GetTransform()->ChildCount(), 0);
}

TEST_F(ObjectTemplatesTest, RegistrationRejectsEmptyAndRepeatedNames) {
    // An empty name, a name already registered in SetUp and a builder with no function are each
    // refused.
    EXPECT_THROW(templates.Register("", [](GameObject&) {}), std::logic_error);
    EXPECT_THROW(templates.Register("Pedestal", [](GameObject&) {}), std::logic_error);
    EXPECT_THROW(templates.Register("Empty", ObjectTemplate::Builder{}), std::logic_error);
    // A refused registration leaves no trace: the list still holds just the entry from SetUp, and
    // "Empty" was not added.
    EXPECT_EQ(templates.Names(), (std::vector<std::string>{"Pedestal"}));
    EXPECT_TRUE(templates.Contains("Pedestal"));
    EXPECT_FALSE(templates.Contains("Empty"));
}
