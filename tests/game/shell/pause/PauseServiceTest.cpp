/*
 * Checks how pause and resume calls reach the registered handlers. The handlers write what they
 * hear into one shared list, so a single comparison shows who was told, in which order and how
 * often. The later tests change the set of handlers by unregistering one, destroying one, or
 * removing one in the middle of a walk.
 */
#include "game/shell/pause/PauseService.h"

#include "engine/core/GameObject.h"
#include "game/shell/tools/IPauseHandler.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using Core::Pause::IPauseHandler;
using Core::Pause::PauseService;

namespace {

// Shared by the handlers of every test here, so SetUp empties it before each one.
std::vector<std::string> calls;

class Handler : public IPauseHandler {
public:
    explicit Handler(std::string name) : _name(std::move(name)) {}
    void SetPause(bool pause) override { calls.push_back(_name + (pause ? " paused" : " resumed")); }

private:
    std::string _name;
};

// A handler that belongs to a game object, so the engine can destroy it while it is still
// registered.
class HandlerComponent : public Engine::Component, public IPauseHandler {
public:
    void SetPause(bool pause) override {
        calls.push_back(std::string("component") + (pause ? " paused" : " resumed"));
    }
};

class PauseServiceTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
};

TEST_F(PauseServiceTest, TellsHandlersInRegistrationOrderAndKeepsNoStateOfItsOwn) {
    PauseService service;
    Handler levels("levels"), input("input"), timer("timer");
    service.Register(levels);
    service.Register(input);
    service.Register(timer);
    service.Pause();
    // The second pause is passed on in full, and one Unpause is enough afterwards: pauses are
    // neither filtered nor counted.
    service.Pause();
    service.Unpause();
    EXPECT_EQ(calls, (std::vector<std::string>{"levels paused", "input paused", "timer paused",
                                               "levels paused", "input paused", "timer paused",
                                               "levels resumed", "input resumed", "timer resumed"}));
}

TEST_F(PauseServiceTest, ADuplicateHearsTwiceAndUnregisterRemovesOnlyTheFirst) {
    PauseService service;
    Handler a("a"), b("b"), stranger("stranger");
    service.Register(a);
    service.Register(b);
    service.Register(a);
    service.Unregister(stranger); // not registered: nothing
    service.Pause();
    EXPECT_EQ(calls, (std::vector<std::string>{"a paused", "b paused", "a paused"}));
    calls.clear();
    // Takes out the first entry for a and leaves b, then a. Removing the later entry would give
    // the opposite order below.
    service.Unregister(a);
    service.Unpause();
    EXPECT_EQ(calls, (std::vector<std::string>{"b resumed", "a resumed"}));
}

TEST_F(PauseServiceTest, RegisteringDoesNotTellTheCurrentState) {
    PauseService service;
    service.Pause();
    Handler late("late");
    service.Register(late);
    EXPECT_TRUE(calls.empty());
}

TEST_F(PauseServiceTest, ADestroyedSceneHandlerIsSkipped) {
    PauseService service;
    Handler first("first");
    auto* component = Engine::GameObject::Create("Joystick")->AddComponent<HandlerComponent>();
    service.Register(first);
    service.Register(*component);
    service.Pause();
    // The component is left registered on purpose. The tick gives the engine a frame to finish the
    // destruction before the service walks its list again.
    Engine::Object::Destroy(component->GetGameObject());
    Tick();
    service.Unpause();
    EXPECT_EQ(calls, (std::vector<std::string>{"first paused", "component paused", "first resumed"}));
}

TEST_F(PauseServiceTest, AHandlerUnregisteredDuringTheWalkIsNotToldAndTheWalkGoesOn) {
    PauseService service;
    Handler last("last");
    Handler middle("middle");
    // Unregisters another handler from inside its own call, while the service is still walking the
    // list.
    struct Remover : IPauseHandler {
        PauseService* service;
        IPauseHandler* target;
        void SetPause(bool) override {
            calls.push_back("remover");
            service->Unregister(*target);
        }
    } remover;
    // Both pointers have no initial value, so they must be set before the first Pause.
    remover.service = &service;
    remover.target = &middle;
    service.Register(remover);
    service.Register(middle);
    service.Register(last);
    service.Pause();
    // Two mistakes would show here: telling middle although it has gone, and skipping last because
    // the entries moved up by one.
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "last paused"}));
}

} // namespace
