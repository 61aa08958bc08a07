/*
 * Tests how the ad handlers turn an SDK's answers into rewards, close callbacks and events. The
 * two scripted subclasses replace the step that would show an ad: they store the callback they are
 * given, and the test calls it later, twice, or after the handler is gone. TryShowAd reaches that
 * step only if IsAllow agrees. A rewarded handler that no longer exists pays nothing, whereas an
 * interstitial's close callback still runs.
 */
#include "engine/core/Debug.h"
#include "framework/ads/AdsInterstitial.h"
#include "framework/ads/AdsReward.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Orvelle::Core::Ads;

namespace {

/// A rewarded handler whose "SDK" keeps the completion so the test decides when, and how often,
/// it is called.
class ScriptedReward : public AdsReward {
public:
    ScriptedReward(std::function<void()> reward, std::vector<std::string>& trace)
        : AdsReward(std::move(reward), "ad_rewarded_x", 7), _trace(trace) {}

    bool allow = true;
    std::vector<std::string> shownKeys;
    // Empty until TryShowAd has reached ShowRewardedVideo; calling it earlier would throw
    // std::bad_function_call.
    std::function<void(bool)> completion;
    // The cast throws std::bad_any_cast unless m_data holds exactly an int, as the 7 passed by the
    // constructor does.
    [[nodiscard]] int Data() const { return std::any_cast<int>(m_data); }

    bool IsAllow() override { return allow; }

protected:
    void ShowRewardedVideo(const std::string& key, std::function<void(bool)> handler) override {
        shownKeys.push_back(key);
        completion = std::move(handler);
    }

private:
    std::vector<std::string>& _trace;
};

class ScriptedInterstitial : public AdsInterstitial {
public:
    explicit ScriptedInterstitial(std::function<void()> onClose)
        : AdsInterstitial("ad_interstitial_x", std::move(onClose), {}) {}

    bool allow = true;
    std::function<void()> close;

    bool IsAllow() override { return allow; }

protected:
    void ShowInterstitial(const std::string& /*key*/, std::function<void()> onCloseCallback) override {
        close = std::move(onCloseCallback);
    }
};

} // namespace

TEST(AdsRewardTest, TheRewardComesBeforeTheCompletionAndOnlyForAnAdWatchedToTheEnd) {
    struct Case {
        bool watched;
        std::vector<std::string> trace;
    };
    for (const Case& c : {Case{true, {"reward", "completed true"}}, Case{false, {"completed false"}}}) {
        std::vector<std::string> trace;
        auto handler = std::make_shared<ScriptedReward>([&] { trace.push_back("reward"); }, trace);
        auto subscription = handler->OnRewardedVideoCompleted.Subscribe([&](bool complete) {
            trace.push_back(std::string("completed ") + (complete ? "true" : "false"));
        });
        EXPECT_TRUE(handler->TryShowAd());
        EXPECT_EQ(handler->shownKeys, std::vector<std::string>{"ad_rewarded_x"});
        EXPECT_EQ(handler->Data(), 7);
        ASSERT_TRUE(handler->completion);
        handler->completion(c.watched);
        handler->completion(true); // an SDK that calls back twice pays once
        // In the unwatched case the later true changes nothing: the first answer settles the ad,
        // so the trace stays at "completed false".
        EXPECT_EQ(trace, c.trace);
    }
}

TEST(AdsRewardTest, ANotAllowedAdAsksForNothing) {
    std::vector<std::string> trace;
    auto handler = std::make_shared<ScriptedReward>(nullptr, trace);
    handler->allow = false;
    EXPECT_FALSE(handler->TryShowAd());
    EXPECT_TRUE(handler->shownKeys.empty());
}

TEST(AdsRewardTest, AHandlerGoneBeforeItsAdEndsIsNotCalled) {
    std::vector<std::string> trace;
    int rewards = 0;
    auto handler = std::make_shared<ScriptedReward>([&] { ++rewards; }, trace);
    ASSERT_TRUE(handler->TryShowAd());
    // Copied out because the member dies with the handler. The copy plays the part of an SDK that
    // still holds the callback.
    std::function<void(bool)> completion = handler->completion;
    handler.reset();
    completion(true);
    EXPECT_EQ(rewards, 0);
}

TEST(AdsInterstitialTest, TheCloseCallbackRunsOnceEvenWhenTheHandlerIsGone) {
    Engine::LogCapture log;
    int closed = 0;
    auto handler = std::make_unique<ScriptedInterstitial>([&] { ++closed; });
    handler->allow = false;
    EXPECT_FALSE(handler->TryShowAd());
    EXPECT_TRUE(log.Has("Interstitial is not allowed"));
    // A refused ad does not run the close callback, so a caller that continues from it has to
    // check the result of TryShowAd as well.
    EXPECT_EQ(closed, 0);

    handler->allow = true;
    EXPECT_TRUE(handler->TryShowAd());
    std::function<void()> close = handler->close;
    handler.reset();
    close();
    // The second call must do nothing. The handler is already destroyed, so the record that the
    // callback has run must live outside it.
    close();
    EXPECT_EQ(closed, 1);
}
