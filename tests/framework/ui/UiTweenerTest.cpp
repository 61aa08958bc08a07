/*
 * Plays tweeners directly and through a player component, advancing time by ticks and checking
 * element values, play state and the moment a request ends. AddTweener registers tweeners with the
 * player, and the order of those calls gives the indexes used by the index and range requests. A
 * request reports through a counter that rises when work starts and falls when it is done, so a
 * return to zero marks its end. At 60 ticks a second, Tick(30) is half a second of real time.
 */
#include "framework/ui/animation/UiTweener.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/animation/AnimTypeEvent.h"
#include "framework/ui/animation/UiAnimEventHandler.h"
#include "framework/ui/animation/UiTweenerComponent.h"
#include "support/UiTestHelpers.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Orvelle::Core::Ui;
using Engine::Vector3;

namespace {

// Seconds per tick. Time tolerances are written in frames because an end can only be noticed on a
// tick.
constexpr double Frame = 1.0 / 60.0;

class UiTweenerTest : public Orvelle::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        image = MakeImage("Element", T(canvas), 0, 0, 100, 100);
        rect = image->GetRectTransform();
        // The player gets an object of its own, so destroying it leaves the tweeners and their
        // elements in place.
        player = Engine::GameObject::CreateWith<Engine::RectTransform>("Player", T(canvas))
                     ->AddComponent<UiTweenerComponent>();
    }

    // Builds a tweener on its own object and registers it with whatever player points to at that
    // moment, so replacing player redirects later calls. Nothing is played here; the returned
    // pointer is for tests that play or inspect the tweener directly.
    UiTweener* AddTweener(AnimType type, std::vector<UiAnimTweenObj> descriptions) {
        auto* tweener = Engine::GameObject::CreateWith<Engine::RectTransform>("Tweener", T(canvas))
                            ->AddComponent<UiTweener>();
        tweener->SetAnimType(type);
        for (auto& description : descriptions) {
            tweener->AddAnimTweenObj(std::move(description));
        }
        player->AddTweener(tweener);
        return tweener;
    }
    // Going from 0 to 1 on every axis makes progress easy to read: the scale is 0 right after a
    // start, 0.5 halfway and 1 at the end. An element that was never touched also reads 1, so
    // tests look at the start or the middle.
    UiAnimTweenObj ScaleOf(Engine::RectTransform* element, float seconds) const {
        return UiAnimTweenObj()
            .SetTweenAnimType(TweenAnimType::Scale)
            .SetRect(element)
            .SetValues({0, 0, 0}, {1, 1, 1})
            .SetTime(seconds);
    }

    /// Sends a counted request through `send` and returns the real time at which it ended, ticking
    /// up to `maxSeconds`; nothing when it did not end.
    template <class Send>
    std::optional<double> EndTimeOf(Send send, double maxSeconds = 3.0) {
        std::optional<double> endedAt;
        // The count sits behind a shared pointer so that copies of the counter work on one total.
        // With a plain captured int, a copy would count for itself, and a +1 and its -1 could land
        // on different totals.
        PlayState counter = [&endedAt, count = std::make_shared<int>(0)](int delta) {
            *count += delta;
            if (*count == 0) {
                endedAt = Engine::Time::RealtimeSinceStartup();
            }
        };
        // The start is taken before send, so a request that ends inside the call skips the loop
        // and yields exactly 0.
        start = Engine::Time::RealtimeSinceStartup();
        send(counter);
        // The time limit keeps a request that never ends from hanging the test; the caller then
        // gets an empty optional.
        while (!endedAt && Engine::Time::RealtimeSinceStartup() - start < maxSeconds) {
            Tick();
        }
        if (endedAt) {
            *endedAt -= start;
        }
        return endedAt;
    }

    Engine::Canvas* canvas = nullptr;
    Engine::Image* image = nullptr;
    Engine::RectTransform* rect = nullptr;
    UiTweenerComponent* player = nullptr;
    double start = 0.0;
};

} // namespace

// Five kinds of tween run on one element at once. Each changes a different property, so none
// disturbs the values of another.
TEST_F(UiTweenerTest, DescriptionsTweenTheirElementFromStartToEnd) {
    // The group must be on the element before Play, because a CanvasGroup description without a
    // group to work on starts no tween.
    auto* group = rect->GetGameObject()->AddComponent<Engine::CanvasGroup>();
    UiTweener* tweener =
        AddTweener(AnimType::Show, {UiAnimTweenObj()
                                        .SetTweenAnimType(TweenAnimType::Rotate)
                                        .SetRect(rect)
                                        .SetValues({0, 0, 0}, {0, 0, 720})
                                        .SetTime(1),
                                    ScaleOf(rect, 1),
                                    UiAnimTweenObj()
                                        .SetTweenAnimType(TweenAnimType::MoveToAnchoredPosition)
                                        .SetRect(rect)
                                        .SetValues({10.5f, 20, 99}, {30.25f, -20, 99})
                                        .SetTime(1),
                                    UiAnimTweenObj()
                                        .SetTweenAnimType(TweenAnimType::Color)
                                        .SetRect(rect)
                                        .SetColors({1, 0, 0, 1}, {0, 0, 1, 1})
                                        .SetTime(1),
                                    UiAnimTweenObj()
                                        .SetTweenAnimType(TweenAnimType::CanvasGroup)
                                        .SetRect(rect)
                                        .SetAlphas(0.2f, 0.8f)
                                        .SetTime(1)});
    tweener->Play();
    EXPECT_TRUE(tweener->IsPlaying());
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 0.0f) << "start values are shown at once";
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 10.5f);
    EXPECT_FLOAT_EQ(image->GetColor().r, 1.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.2f);
    // Half of the second has passed: the y position is midway between 20 and -20, which is 0, and
    // the alpha midway between 0.2 and 0.8, which is 0.5.
    Tick(30);
    EXPECT_NEAR(rect->LocalEulerAngles().z, 0.0f, 1e-2f) << "half of 720 degrees is a full turn";
    EXPECT_NEAR(rect->LocalScale().y, 0.5f, 1e-4f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(image->GetColor().b, 0.5f, 1e-4f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4f);
    // At 45 of 60 ticks the angle is 540 degrees, which reads as 180. A rotation by the shortest
    // way would not move at all, since 0 and 720 degrees are the same orientation.
    Tick(15);
    EXPECT_NEAR(rect->LocalEulerAngles().z, 180.0f, 1e-2f) << "the full angle is travelled";
    Tick(15);
    EXPECT_FALSE(tweener->IsPlaying());
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 30.25f) << "no snapping to whole units";
    EXPECT_FLOAT_EQ(image->GetColor().b, 1.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.8f);
    EXPECT_FLOAT_EQ(tweener->GetLongestTime(), 1.0f);
}

// Both input switches of a group are expected to move together, so one expected value per moment
// serves Interactable and BlocksRaycasts alike.
TEST_F(UiTweenerTest, AlphaTweenSwitchesTheGroupInputOnlyAsAsked) {
    struct Case {
        std::string name;
        float startAlpha;
        float endAlpha;
        // Passed as the third argument of SetAlphas; it allows the fade to switch the group's
        // input.
        bool changeInteractable;
        bool loop;
        bool inputDuringFade;
        bool inputAtEnd;
    };
    // The group starts with its input on; "touched" cases switch it off.
    const std::vector<Case> cases = {
        {"fade in blocks touches until it completes", 0, 1, true, false, false, true},
        {"fade out blocks from the start and stays blocked", 1, 0, true, false, false, false},
        {"an opaque fade never touches the switches", 1, 1, true, false, true, true},
        {"without the flag nothing is switched", 0, 1, false, false, true, true},
        {"an endless fade never restores", 0, 1, true, true, false, false},
        {"an end within 0.1 of opaque restores", 0, 0.95f, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh element for each case keeps a group switched off by one case from affecting the
        // next.
        auto* element = MakeRect(c.name, T(canvas), 0, 0, 10, 10);
        auto* group = element->GetGameObject()->AddComponent<Engine::CanvasGroup>();
        UiTweener* tweener =
            AddTweener(AnimType::Show, {UiAnimTweenObj()
                                            .SetTweenAnimType(TweenAnimType::CanvasGroup)
                                            .SetRect(element)
                                            .SetAlphas(c.startAlpha, c.endAlpha, c.changeInteractable)
                                            .SetLoop(c.loop)
                                            .SetTime(0.5f)});
        tweener->Play();
        // 15 ticks are 0.25 s, the middle of the 0.5 s fade. The 60 ticks that follow go well past
        // its end, while the looping case is still fading and so stays blocked.
        Tick(15);
        EXPECT_EQ(group->Interactable(), c.inputDuringFade);
        EXPECT_EQ(group->BlocksRaycasts(), c.inputDuringFade);
        Tick(60);
        EXPECT_EQ(group->Interactable(), c.inputAtEnd);
        EXPECT_EQ(group->BlocksRaycasts(), c.inputAtEnd);
    }
}

// Covers who owns a tween: replaying and stopping a tweener act on the tweens it started itself,
// even when another tween runs on the same element.
TEST_F(UiTweenerTest, PlayingAgainRestartsOnlyItsOwnTweensOfEachKind) {
    UiTweener* tweener =
        AddTweener(AnimType::Show, {ScaleOf(rect, 1), UiAnimTweenObj()
                                                          .SetTweenAnimType(TweenAnimType::Color)
                                                          .SetRect(rect)
                                                          .SetColors({1, 1, 1, 1}, {0, 1, 1, 1})
                                                          .SetTime(1)});
    tweener->Play();
    // Another owner tweens the same element.
    Engine::Tween foreign = Engine::Tweens::SizeDelta(rect, {300, 100}, 2.0f).SetEase(Engine::Ease::Linear);
    Tick(30);
    ASSERT_NEAR(rect->LocalScale().x, 0.5f, 1e-4f);
    tweener->Play();
    EXPECT_FLOAT_EQ(rect->LocalScale().x, 0.0f) << "the scale starts again from its start value";
    EXPECT_FLOAT_EQ(image->GetColor().r, 1.0f);
    EXPECT_TRUE(foreign.IsPlaying()) << "tweens of other owners go on";
    Tick(30);
    EXPECT_NEAR(rect->LocalScale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(rect->SizeDelta().x, 200.0f, 1e-3f);
    // The scale is at 0.5 when it is stopped. Left running, five more ticks would carry it to
    // about 0.58, and completing it would set it to 1.
    tweener->Stop();
    EXPECT_FALSE(tweener->IsPlaying());
    EXPECT_TRUE(foreign.IsPlaying()) << "Stop kills only the tweener's own tweens";
    Tick(5);
    EXPECT_NEAR(rect->LocalScale().x, 0.5f, 1e-4f) << "a killed tween does not complete";
}

TEST_F(UiTweenerTest, BadDescriptionsAndIndexes) {
    auto* plain = MakeRect("Plain", T(canvas), 0, 0, 10, 10); // no graphic, no group
    // Neither description can find its target on the plain element. They are passed over without
    // an exception or a log line.
    UiTweener* skipped =
        AddTweener(AnimType::Show,
                   {UiAnimTweenObj().SetTweenAnimType(TweenAnimType::Color).SetRect(plain).SetTime(1),
                    UiAnimTweenObj().SetTweenAnimType(TweenAnimType::CanvasGroup).SetRect(plain).SetTime(1)});
    skipped->Play();
    EXPECT_FALSE(skipped->IsPlaying()) << "a Play that started no tween is not playing";
    EXPECT_TRUE(log.Lines().empty());

    // The unknown kind stands between two valid descriptions. They are applied in order, so the
    // throw leaves the first tween running and the third element at its own scale of 1 instead of
    // the start value 0.
    UiTweener* broken = AddTweener(
        AnimType::Hide,
        {ScaleOf(rect, 1), UiAnimTweenObj().SetTweenAnimType(static_cast<TweenAnimType>(9)).SetRect(rect),
         ScaleOf(plain, 1)});
    EXPECT_THROW(broken->Play(), std::out_of_range);
    EXPECT_TRUE(broken->IsPlaying()) << "descriptions before the bad one were applied";
    EXPECT_FLOAT_EQ(plain->LocalScale().x, 1.0f) << "descriptions after it were not";

    int count = 0;
    PlayState counter = [&](int delta) { count += delta; };
    // Two tweeners are registered, so 0 and 1 are the valid indexes and 2 is the first one past
    // the end.
    EXPECT_THROW(player->PlayByIndex(2, counter), std::out_of_range);
    EXPECT_THROW(player->PlayRandomRange(5, 7, counter), std::out_of_range);
    EXPECT_THROW(player->StopByIndex(-1), std::out_of_range);
    // The sum has to be zero even after the exceptions, or a caller waiting for the counter to
    // return to zero would never be released.
    EXPECT_EQ(count, 0) << "a failed request still ends";
}

// Requests are timed from the call to the moment their counter is back at zero. The tolerance of
// one and a half frames, 25 ms, is far smaller than the 100 ms between polls, so ending at a
// neighbouring poll would fail.
TEST_F(UiTweenerTest, RequestsEndWhenTheirTweenersAreDone) {
    AddTweener(AnimType::Show, {ScaleOf(rect, 0.25f)});
    auto* other = MakeRect("Other", T(canvas), 0, 0, 10, 10);
    UiTweener* slow = AddTweener(AnimType::Hide, {ScaleOf(other, 0.42f)});

    // Polls every 100 ms of real time: a 0.25 s tween is seen done at the 0.3 s poll.
    auto byIndex = EndTimeOf([&](const PlayState& c) { player->PlayByIndex(0, c); });
    ASSERT_TRUE(byIndex);
    EXPECT_NEAR(*byIndex, 0.3, Frame * 1.5);

    // A request by kind waits for every tweener, also those of other kinds.
    slow->Play();
    // The Show tweener alone would be done at the 0.3 s poll. The slow one runs for 0.42 s, is
    // still playing at 0.4 s and is first seen done at 0.5 s.
    auto byType = EndTimeOf([&](const PlayState& c) { player->PlayByType(AnimType::Show, c); });
    ASSERT_TRUE(byType);
    EXPECT_NEAR(*byType, 0.5, Frame * 1.5);

    // Nothing playing: the request ends before the call returns.
    auto idle = EndTimeOf([&](const PlayState& c) { player->PlayByType(AnimType::Pressed, c); });
    ASSERT_TRUE(idle);
    EXPECT_EQ(*idle, 0.0);

    // The waits follow real time, not the game clock the tweens run on.
    Engine::Time::SetTimeScale(0.5f);
    // At half speed the 0.42 s tween ends after 0.84 s of real time, and the next poll comes at
    // 0.9 s. Index 0 was the last one requested by index, so index 1 is not passed over as a
    // repeat.
    auto slowed = EndTimeOf([&](const PlayState& c) { player->PlayByIndex(1, c); });
    ASSERT_TRUE(slowed);
    EXPECT_NEAR(*slowed, 0.9, Frame * 1.5) << "0.42 s of game time is 0.84 s of real time";
    // The time scale is global, so it is put back to normal speed.
    Engine::Time::SetTimeScale(1.0f);
}

// A looping tween never finishes by itself, so a request that waited for it to stop would stay
// open for good. The tweener's longest time bounds the wait instead.
TEST_F(UiTweenerTest, ALoopingTweenerEndsItsRequestAfterItsLongestTime) {
    struct Case {
        float longest;
        double expectedEnd;
    };
    // The wait is whole milliseconds: 50.5 ms waits 50 ms, which three frames reach.
    for (const Case& c : std::vector<Case>{{0.5f, 0.5}, {0.0505f, 3 * Frame}}) {
        SCOPED_TRACE(c.longest);
        // The new player knows only the tweener of this round. Keeping the old one would also keep
        // the 0.5 s loop registered, which would lengthen the wait in the short case.
        player->Stop();
        player = Engine::GameObject::CreateWith<Engine::RectTransform>("Player", T(canvas))
                     ->AddComponent<UiTweenerComponent>();
        AddTweener(AnimType::Show, {ScaleOf(rect, c.longest).SetLoop(true)});
        // Nothing of kind Hide plays, but the wait for all sees the looping Show tweener.
        auto ended =
            EndTimeOf([&](const PlayState& counter) { player->PlayByType(AnimType::Hide, counter); });
        ASSERT_TRUE(ended);
        // Half a frame is tight enough to tell three frames from four. Rounding 50.5 ms up to 51
        // ms would need a fourth frame and fail here.
        EXPECT_NEAR(*ended, c.expectedEnd, Frame * 0.5);
    }
}

// The player remembers the index it played last and ignores a request for the same one, whether
// that tweener is still running or has ended. The two tweeners scale different elements, so the
// progress of one can't be mistaken for the other's.
TEST_F(UiTweenerTest, PlayByIndexDoesNotRestartTheTweenerPlayedLast) {
    UiTweener* first = AddTweener(AnimType::Normal, {ScaleOf(rect, 1)});
    auto* other = MakeRect("Other", T(canvas), 0, 0, 10, 10);
    UiTweener* second = AddTweener(AnimType::Pressed, {ScaleOf(other, 1)});

    player->PlayByIndex(1);
    Tick(30);
    player->PlayByIndex(1);
    // A restart would have put the scale back to its start value 0.
    EXPECT_NEAR(other->LocalScale().x, 0.5f, 1e-4f) << "asking again does not restart it";
    Tick(30);
    ASSERT_FALSE(second->IsPlaying());
    player->PlayByIndex(1);
    EXPECT_FALSE(second->IsPlaying()) << "not even once it has ended";

    // Playing another index replaces the remembered one, which is what lets index 1 start again
    // below.
    player->PlayByIndex(0);
    EXPECT_TRUE(first->IsPlaying());
    Tick(10);
    player->PlayByIndex(1);
    EXPECT_TRUE(second->IsPlaying()) << "after another index it plays again";
    EXPECT_FLOAT_EQ(other->LocalScale().x, 0.0f);
    EXPECT_FALSE(first->IsPlaying()) << "the others are stopped";
}

// Start times add up the lengths before them: 0, then 0.2, then 0.2 + 0.5 = 0.7. The request ends
// when the last one has run too, at 0.7 + 0.3 = 1.0.
TEST_F(UiTweenerTest, PlayQueueStartsEachTweenerAfterTheLongestTimeOfTheOneBefore) {
    std::vector<UiTweener*> tweeners;
    for (float seconds : {0.2f, 0.5f, 0.3f}) {
        auto* element = MakeRect("Queued", T(canvas), 0, 0, 10, 10);
        tweeners.push_back(AddTweener(AnimType::Show, {ScaleOf(element, seconds)}));
    }
    // A negative time marks a tweener not yet seen playing, so only its first sighting is
    // recorded.
    std::vector<double> startedAt(3, -1.0);
    std::optional<double> endedAt;
    double begin = Engine::Time::CurrentTimePrecise();
    int count = 0;
    player->PlayQueue([&](int delta) {
        count += delta;
        if (count == 0) {
            endedAt = Engine::Time::CurrentTimePrecise() - begin;
        }
    });
    // 80 ticks are about 1.33 s, enough to go past the expected end at 1.0 s. Play state is
    // sampled after each tick, so a start can be noticed a frame late, which the tolerance allows
    // for.
    for (int frame = 0; frame < 80; ++frame) {
        Tick();
        for (size_t i = 0; i < 3; ++i) {
            if (startedAt[i] < 0 && tweeners[i]->IsPlaying()) {
                startedAt[i] = Engine::Time::CurrentTimePrecise() - begin;
            }
        }
    }
    EXPECT_NEAR(startedAt[0], 0.0, Frame * 1.5);
    EXPECT_NEAR(startedAt[1], 0.2, Frame * 1.5);
    EXPECT_NEAR(startedAt[2], 0.7, Frame * 1.5);
    ASSERT_TRUE(endedAt);
    EXPECT_NEAR(*endedAt, 1.0, Frame * 1.5);
}

TEST_F(UiTweenerTest, ARequestEndsWhenItsPlayerIsDestroyed) {
    // The 5 s tween can't finish within the few ticks of this test, and its tweener is not on the
    // player's object. Only the loss of the player can therefore end the request.
    AddTweener(AnimType::Hide, {ScaleOf(rect, 5)});
    AnimTypeEvent event;
    event.AddListener(player);
    int calls = 0;
    // The request reaches the player as a listener of the event, and the callback runs when the
    // request has ended.
    UiAnimEventHandler::Invoke(&event, AnimType::Hide, [&] { ++calls; });
    Tick(10);
    EXPECT_EQ(calls, 0);
    Engine::Object::Destroy(player->GetGameObject());
    Tick(2);
    // Exactly one call: the request is neither left open by the destruction nor ended twice.
    EXPECT_EQ(calls, 1);
}

TEST_F(UiTweenerTest, RandomPicksStayInTheirRangeAndPlayOnAwakePlaysWhenFirstActive) {
    std::vector<UiTweener*> tweeners;
    for (int i = 0; i < 3; ++i) {
        tweeners.push_back(
            AddTweener(AnimType::Show, {ScaleOf(MakeRect("Pick", T(canvas), 0, 0, 10, 10), 1)}));
    }
    // Collects what is playing and then stops the player, so the next pick starts with nothing
    // running. Because of that side effect, one call per pick is all that can be used.
    auto playingIndexes = [&] {
        std::vector<int> playing;
        for (int i = 0; i < 3; ++i) {
            if (tweeners[static_cast<size_t>(i)]->IsPlaying()) {
                playing.push_back(i);
            }
        }
        player->Stop();
        return playing;
    };
    // An empty counter is passed here, as these picks are observed through the play state and not
    // through the end of the request.
    player->PlayRandomRange(2, 2, {});
    EXPECT_EQ(playingIndexes(), std::vector<int>{2}) << "an empty range plays its first index";
    std::vector<int> seen(3, 0);
    // A fixed seed makes the picks repeatable, so the checks on how often an index came up can't
    // fail by chance from run to run.
    Engine::Random::InitState(7);
    for (int i = 0; i < 60; ++i) {
        player->PlayRandomRange(0, 2, {});
        for (int index : playingIndexes()) {
            ++seen[static_cast<size_t>(index)];
        }
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_EQ(seen[2], 0) << "the upper index is excluded";
    // Index 2 has not been picked so far, so any count above zero after this loop comes from
    // PlayRandom and shows that its range includes the last tweener.
    for (int i = 0; i < 60; ++i) {
        player->PlayRandom();
        std::vector<int> playing = playingIndexes();
        ASSERT_EQ(playing.size(), 1u);
        ++seen[static_cast<size_t>(playing[0])];
    }
    EXPECT_GT(seen[2], 0);

    auto* sleeping = Engine::GameObject::CreateWith<Engine::RectTransform>("Sleeping", T(canvas));
    // The object is switched off before the component is added, so waking is put off until it is
    // activated. That leaves time to set the flag and the description that the first activation
    // then plays.
    sleeping->SetActive(false);
    auto* onAwake = sleeping->AddComponent<UiTweener>();
    onAwake->SetPlayOnAwake(true);
    onAwake->AddAnimTweenObj(ScaleOf(rect, 1));
    EXPECT_FALSE(onAwake->IsPlaying());
    sleeping->SetActive(true);
    EXPECT_TRUE(onAwake->IsPlaying());
}
