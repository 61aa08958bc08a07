/*
 * Checks how a DiContainer makes, shares, finds and forgets objects bound by type and optional id.
 * A binding only describes where an object comes from; Resolve runs it and throws DiError when it
 * cannot, while TryResolve gives null. Singles are kept after the first use, and a child container
 * asks its parent for what it lacks. The application-wide container is state shared between tests,
 * so the test that uses it also resets it.
 */
#include "engine/di/DiContainer.h"

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct IClock {
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};

struct FixedClock : IClock {
    int Now() const override { return 42; }
};

// Counts its constructions in a static, so a test can tell one shared object from two. It keeps a
// reference to the clock, which therefore has to outlive it.
struct Service {
    explicit Service(IClock& clock) : clock(clock) { ++made; }
    IClock& clock;
    static inline int made = 0;
};

class Panel : public Component {};

class DiContainerTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The counter is static and would otherwise carry over from one test to the next.
        Service::made = 0;
    }
};

} // namespace

TEST_F(DiContainerTest, FactoriesReceiveCollaboratorsAndSinglesAreMadeOnce) {
    DiContainer container;
    container.Bind<FixedClock>().AsSingle();
    // Forwards to the FixedClock binding and makes no second clock, so the last check finds the
    // same object through both types.
    container.Bind<IClock>().To<FixedClock>();
    container.Bind<Service>()
        .FromFactory([](DiContainer& c) { return std::make_shared<Service>(c.Resolve<IClock>()); })
        .AsSingle();
    // Binding alone has run no factory; the first Resolve does.
    EXPECT_EQ(Service::made, 0);
    Service& first = container.Resolve<Service>();
    Service& second = container.Resolve<Service>();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(Service::made, 1);
    EXPECT_EQ(first.clock.Now(), 42);
    EXPECT_EQ(&container.Resolve<IClock>(), static_cast<IClock*>(&container.Resolve<FixedClock>()));
}

TEST_F(DiContainerTest, NonLazySinglesAreMadeInBindingOrder) {
    std::vector<std::string> order;
    DiContainer container;
    struct A {};
    struct B {};
    container.Bind<B>()
        .FromFactory([&](DiContainer&) {
            order.push_back("B");
            return std::make_shared<B>();
        })
        .NonLazy();
    container.Bind<A>()
        .FromFactory([&](DiContainer&) {
            order.push_back("A");
            return std::make_shared<A>();
        })
        .NonLazy();
    // The factories run here and not while binding. The result "B", "A" is the order of the Bind
    // calls, so sorting by name would fail.
    container.ResolveNonLazy();
    EXPECT_EQ(order, (std::vector<std::string>{"B", "A"}));
}

TEST_F(DiContainerTest, IdsParentsAndUnbinding) {
    DiContainer parent;
    // The child looks things up through this pointer, so the parent must live longer; being
    // declared first, it is destroyed last.
    DiContainer child(&parent);
    auto a = std::make_shared<FixedClock>();
    auto b = std::make_shared<FixedClock>();
    parent.Bind<FixedClock>("ClickArea").FromInstance(a);
    EXPECT_EQ(&child.Resolve<FixedClock>("ClickArea"), a.get());
    // HasBinding looks at this container alone, whereas CanResolve also asks the parent.
    EXPECT_FALSE(child.HasBinding<FixedClock>("ClickArea"));
    EXPECT_TRUE(child.CanResolve<FixedClock>("ClickArea"));
    // A second binding for the same type and id is refused at Bind, so replacing one takes an
    // Unbind first.
    EXPECT_THROW(parent.Bind<FixedClock>("ClickArea"), DiError);
    EXPECT_TRUE(parent.Unbind<FixedClock>("ClickArea"));
    parent.Bind<FixedClock>("ClickArea").FromInstance(b);
    // The child must ask the parent again on each call. Had it kept the first answer, it would
    // still return the old instance.
    EXPECT_EQ(&child.Resolve<FixedClock>("ClickArea"), b.get());
    EXPECT_FALSE(parent.Unbind<FixedClock>("Other"));
}

TEST_F(DiContainerTest, MissingBindingNamesTypeAndId) {
    DiContainer container;
    try {
        (void)container.Resolve<FixedClock>("ImpactScale");
        FAIL() << "expected an error";
    } catch (const DiError& e) {
        std::string text = e.what();
        EXPECT_NE(text.find("FixedClock"), std::string::npos);
        EXPECT_NE(text.find("ImpactScale"), std::string::npos);
    }
    EXPECT_EQ(container.TryResolve<FixedClock>(), nullptr);
}

TEST_F(DiContainerTest, BoundEngineObjectsDoNotDangleAfterDestroy) {
    DiContainer container;
    GameObject* go = GameObject::Create("Panel");
    Panel* panel = go->AddComponent<Panel>();
    container.Bind<Panel>("ClickArea").FromInstance(panel);
    EXPECT_EQ(&container.Resolve<Panel>("ClickArea"), panel);
    Object::Destroy(go);
    // Destruction takes effect within the frame. Afterwards the bound raw pointer is dead, and the
    // container has to notice that instead of handing it out.
    Tick();
    EXPECT_THROW((void)container.Resolve<Panel>("ClickArea"), DiError);
    EXPECT_EQ(container.TryResolve<Panel>("ClickArea"), nullptr);
}

TEST_F(DiContainerTest, CircularFactoriesAreReported) {
    DiContainer container;
    struct Loop {};
    // The factory asks for the very type it is making. Without a check for this, Resolve would
    // call itself until the stack ran out.
    container.Bind<Loop>().FromFactory([](DiContainer& c) {
        (void)c.Resolve<Loop>();
        return std::make_shared<Loop>();
    });
    EXPECT_THROW((void)container.Resolve<Loop>(), DiError);
}

TEST_F(DiContainerTest, ApplicationContainerIsReachableAndResettable) {
    DiContainer::Application().Bind<FixedClock>().AsSingle();
    EXPECT_EQ(DiContainer::Application().Resolve<FixedClock>().Now(), 42);
    // Also keeps the FixedClock binding from reaching later tests in the same process.
    // Application() stays usable and is empty of it.
    DiContainer::ResetApplication();
    EXPECT_FALSE(DiContainer::Application().HasBinding<FixedClock>());
}
