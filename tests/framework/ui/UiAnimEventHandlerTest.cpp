/*
 * Checks the counting rule that tells a sender when the animations it asked for are over. Invoke
 * delivers a request and a counter to the event's listeners; a player that takes part counts +1
 * and later -1, and the callback runs once delivery is finished and the sum is zero. RequestRun
 * scripts bare listeners to test that rule alone. ScriptedPlayer then goes through UiBaseAnimUtil,
 * which does the counting itself, and shows that dropped, failed and destroyed requests still end.
 */
#include "framework/ui/animation/UiAnimEventHandler.h"

#include "engine/core/GameObject.h"
#include "framework/ui/animation/AnimTypeEvent.h"
#include "framework/ui/animation/UiBaseAnimUtil.h"
#include "support/EngineTest.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Orvelle::Core::Ui;

namespace {

// How one listener takes part in a request: not at all, or +1 and then -1 during delivery or at a
// later step.
struct ListenerScript {
    // When false, the listener returns before it counts, so endsAtStep has no effect.
    bool takesPart;
    int endsAtStep; // 0: before the event returns
};

struct RequestCase {
    std::string name;
    std::vector<ListenerScript> listeners;
    int expectedStep; // the step at which the callback runs; 0 = right after delivery
};

// Plays one set of listener scripts against a single request. The listeners capture this, so the
// object must stay where it was built.
class RequestRun {
public:
    explicit RequestRun(const std::vector<ListenerScript>& scripts) {
        for (const ListenerScript& script : scripts) {
            _subscriptions.push_back(event.Subscribe([this, script](AnimType, const PlayState& counter) {
                // The request must not complete while it is still being delivered.
                EXPECT_EQ(calls, 0) << "completed during delivery";
                if (!script.takesPart) {
                    return;
                }
                counter(+1);
                if (script.endsAtStep == 0) {
                    counter(-1);
                } else {
                    // The copied counter outlives the delivery and has to go on working after the
                    // event has returned.
                    _pending.push_back({script.endsAtStep, counter});
                }
            }));
        }
    }

    /// Sends the request, then ends the pending players step by step; returns the callback's step.
    int Run(int steps) {
        // The returned handler is not kept, so the request has to complete through the counters
        // alone. step is still 0 here, which is why a result of 0 means right after delivery.
        UiAnimEventHandler::Invoke(&event, AnimType::Hide, [this] {
            ++calls;
            stepOfCall = step;
        });
        for (step = 1; step <= steps; ++step) {
            for (auto& [at, counter] : _pending) {
                if (at == step) {
                    counter(-1);
                }
            }
        }
        return stepOfCall;
    }

    AnimTypeEvent event;
    int calls = 0;
    int step = 0;
    // Stays -1 if the callback does not run, a value that no case expects.
    int stepOfCall = -1;

private:
    std::vector<Engine::Subscription> _subscriptions;
    std::vector<std::pair<int, PlayState>> _pending;
};

} // namespace

TEST(UiAnimEventHandlerTest, CallbackRunsOnceAfterTheRequestReachedEveryPlayer) {
    // In the row about a zero count, the first listener goes to 1 and back to 0 before the second
    // is reached, so completion must wait for the end of delivery. For the later of two players
    // the sum is 2 after delivery, 1 after step 1 and 0 after step 2.
    const std::vector<RequestCase> cases = {
        {"no listeners", {}, 0},
        {"a listener that does not take part", {{false, 0}}, 0},
        {"every player ends during delivery", {{true, 0}, {true, 0}}, 0},
        {"a zero count during delivery does not complete", {{true, 0}, {true, 1}}, 1},
        {"the later of two players", {{true, 2}, {true, 1}}, 2},
        {"a late player after an idle one", {{false, 0}, {true, 3}, {true, 0}}, 3},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        RequestRun run(c.listeners);
        // Four steps go one past the latest scripted end, so a second callback would still be
        // counted.
        EXPECT_EQ(run.Run(4), c.expectedStep);
        EXPECT_EQ(run.calls, 1);
    }
}

TEST(UiAnimEventHandlerTest, ACountAfterCompletionChangesTheSumButCallsBackNoMore) {
    AnimTypeEvent event;
    PlayState held;
    auto subscription = event.Subscribe([&](AnimType, const PlayState& counter) {
        counter(+1);
        held = counter;
    });
    int calls = 0;
    auto handler = UiAnimEventHandler::Invoke(&event, AnimType::Hide, [&] { ++calls; });
    EXPECT_FALSE(handler->IsCompleted());
    held(-1);
    EXPECT_EQ(calls, 1);
    // The sum goes from 0 to -1, back to 0 and to -1 again. It passes zero a second time without a
    // second callback, because completion is final.
    held(-1); // a player that ends twice
    held(+1);
    held(-1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(handler->Count(), -1);
}

TEST(UiAnimEventHandlerTest, WithoutAnEventOrACallbackTheRequestIsDoneAtOnce) {
    int calls = 0;
    // A null event counts as a request without listeners, so the callback runs before Invoke
    // returns.
    auto handler = UiAnimEventHandler::Invoke(nullptr, AnimType::Show, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(handler->IsCompleted());

    AnimTypeEvent event;
    AnimType seen = AnimType::None;
    auto subscription = event.Subscribe([&](AnimType type, const PlayState&) { seen = type; });
    EXPECT_TRUE(UiAnimEventHandler::Invoke(&event, AnimType::Show)->IsCompleted());
    EXPECT_EQ(seen, AnimType::Show);
}

// A kind inserted in the middle that shifts the later numbers fails here.
TEST(AnimTypeValuesTest, KeepTheirNumbers) {
    EXPECT_EQ(static_cast<int>(AnimType::None), 0);
    EXPECT_EQ(static_cast<int>(AnimType::Normal), 1);
    EXPECT_EQ(static_cast<int>(AnimType::Pressed), 2);
    EXPECT_EQ(static_cast<int>(AnimType::Disable), 3);
    EXPECT_EQ(static_cast<int>(AnimType::Show), 4);
    EXPECT_EQ(static_cast<int>(AnimType::Hide), 5);
    EXPECT_EQ(static_cast<int>(AnimType::AdsAvailable), 6);
    EXPECT_EQ(static_cast<int>(AnimType::AdsNotAvailable), 7);
}

namespace {

/// A player that keeps its requests until told, ends them at once, or fails.
class ScriptedPlayer : public UiBaseAnimUtil {
public:
    enum class Mode { Keep, EndAtOnce, Drop, Throw };
    Mode mode = Mode::Keep;
    std::vector<PlayRequestPtr> held;
    std::vector<AnimType> types;

    void EndHeld() {
        // Ending a request can run the sender's callback. That callback must not make this player
        // keep another request, since growing held would break the loop.
        for (auto& request : held) {
            OnPlayEnded(request);
        }
        held.clear();
    }
    void Stop() override {}
    void StopByIndex(int) override {}
    void Restart() override {}

protected:
    void OnPlay(PlayRequestPtr request) override { Take(std::move(request)); }
    void OnPlayByIndex(int, PlayRequestPtr request) override { Take(std::move(request)); }
    void OnPlayByType(AnimType type, PlayRequestPtr request) override {
        types.push_back(type);
        Take(std::move(request));
    }
    void OnPlayRandom(PlayRequestPtr request) override { Take(std::move(request)); }
    void OnPlayRandomRange(int, int, PlayRequestPtr request) override { Take(std::move(request)); }
    void OnPlayQueue(PlayRequestPtr request) override { Take(std::move(request)); }

private:
    void Take(PlayRequestPtr request) {
        switch (mode) {
        case Mode::Keep:
            held.push_back(std::move(request));
            break;
        case Mode::EndAtOnce:
            OnPlayEnded(request);
            break;
        case Mode::Drop:
            // Nothing is called here; the request ends because its last reference goes away when
            // Take returns.
            break;
        case Mode::Throw:
            // Leaves the play operation before OnPlayEnded. The request must still end, and the
            // message must reach the log as an error.
            throw std::out_of_range("index out of range");
        }
    }
};

class AnimPlayerRequestTest : public Orvelle::Testing::EngineTest {
protected:
    ScriptedPlayer* MakePlayer(ScriptedPlayer::Mode mode) {
        auto* player = Engine::GameObject::Create("Player")->AddComponent<ScriptedPlayer>();
        player->mode = mode;
        event.AddListener(player);
        return player;
    }
    void SendHide() {
        UiAnimEventHandler::Invoke(&event, AnimType::Hide, [this] { ++calls; });
    }

    AnimTypeEvent event;
    int calls = 0;
};

} // namespace

TEST_F(AnimPlayerRequestTest, EveryCountedOperationCountsUpAndDownOnce) {
    auto* player = Engine::GameObject::Create("Player")->AddComponent<ScriptedPlayer>();
    int count = 0;
    int peak = 0;
    PlayState counter = [&](int delta) {
        count += delta;
        peak = std::max(peak, count);
    };
    player->Play(counter);
    player->PlayByIndex(1, counter);
    player->PlayByType(AnimType::Show, counter);
    player->PlayRandom(counter);
    player->PlayRandomRange(0, 2, counter);
    player->PlayQueue(counter);
    // Six operations, one count each; one that counted twice would push the peak past 6.
    EXPECT_EQ(count, 6);
    player->EndHeld();
    EXPECT_EQ(count, 0);
    EXPECT_EQ(peak, 6);
}

TEST_F(AnimPlayerRequestTest, ARequestThePlayerDropsOrFailsOnStillEnds) {
    struct Case {
        std::string name;
        ScriptedPlayer::Mode mode;
    };
    for (const Case& c : std::vector<Case>{{"ended at once", ScriptedPlayer::Mode::EndAtOnce},
                                           {"dropped", ScriptedPlayer::Mode::Drop},
                                           {"the play operation throws", ScriptedPlayer::Mode::Throw}}) {
        SCOPED_TRACE(c.name);
        calls = 0;
        AnimTypeEvent fresh;
        // Replacing the event cuts off the players of earlier rows, which would otherwise join
        // this request too.
        event = std::move(fresh);
        MakePlayer(c.mode);
        // The second player holds the request open, so the test can tell the first player's end
        // from the end of the whole request.
        ScriptedPlayer* later = MakePlayer(ScriptedPlayer::Mode::Keep);
        SendHide();
        EXPECT_EQ(calls, 0) << "the second player is still running";
        later->EndHeld();
        EXPECT_EQ(calls, 1);
    }
    EXPECT_TRUE(log.Contains("index out of range", Engine::LogType::Error));
}

TEST_F(AnimPlayerRequestTest, ADestroyedPlayerEndsItsRequestsAndHearsNoMore) {
    ScriptedPlayer* player = MakePlayer(ScriptedPlayer::Mode::Keep);
    SendHide();
    EXPECT_EQ(player->types, std::vector<AnimType>{AnimType::Hide});
    // The player still holds its request. Destruction waits for the end of the frame, so the
    // callback must not run before the Tick.
    Engine::Object::Destroy(player->GetGameObject());
    EXPECT_EQ(calls, 0);
    Tick(); // destroyed at the end of the frame
    EXPECT_EQ(calls, 1);
    SendHide(); // the listener is gone: nothing takes part
    EXPECT_EQ(calls, 2);
}
