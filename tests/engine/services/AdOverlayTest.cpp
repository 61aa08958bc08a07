#include "engine/services/AdOverlay.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/services/PublisherSdk.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTesting.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class AdOverlayTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::SetPersistentDataPath(dataDir.Path());
        PublisherSdk::Reset();
        SdkStandInConfig config;
        config.InitializeAfterFrames = 0;
        config.AdDurationMs = 3000;
        config.Rewarded[SdkStandInConfig::AnyPlacement] = AdPlacementConfig{};
        PublisherSdk::UseStandInConfig(config);
        // The configuration is set before the start, so the wait of 0 frames applies to it.
        PublisherSdk::Initialize({"orvelle"});
        overlay = AdOverlay::Install();
        Tick();
    }
    void TearDown() override {
        PublisherSdk::Reset();
        EngineTest::TearDown();
    }

    GameObject* Cover() const { return UiTesting::FindByPath("AdOverlay/Cover"); }

    Orvelle::Testing::TempDir dataDir;
    AdOverlay* overlay = nullptr;
};

} // namespace

TEST_F(AdOverlayTest, CountdownRoundsUp) {
    // Part of a second counts as a whole one, so 2.2 gives 3, and negative time is held at 0.
    EXPECT_EQ(AdOverlay::CountdownText(2.2), "Ad · 3");
    EXPECT_EQ(AdOverlay::CountdownText(0.0), "Ad · 0");
    EXPECT_EQ(AdOverlay::CountdownText(-1.0), "Ad · 0");
}

TEST_F(AdOverlayTest, ShowsWhileAnAdPlaysAndItsCloseButtonEndsTheAdEarly) {
    // A second install returns the overlay made in SetUp.
    EXPECT_EQ(AdOverlay::Install(), overlay);
    ASSERT_NE(Cover(), nullptr);
    EXPECT_FALSE(Cover()->ActiveSelf());

    std::optional<bool> watched;
    PublisherSdk::ShowRewarded("ad_rewarded_extraHit", [&](bool fully) { watched = fully; });
    Tick(2);
    ASSERT_TRUE(PublisherSdk::CurrentAd().has_value());
    EXPECT_TRUE(Cover()->ActiveSelf());
    auto* countdown = UiTesting::FindByPath("AdOverlay/Cover/Countdown")->GetComponent<Text>();
    // Two frames leave slightly less than 3 s, which rounds up to 3.
    EXPECT_EQ(countdown->GetText(), "Ad · 3");

    EXPECT_TRUE(UiTesting::Tap("AdOverlay/Cover/Close").ok);
    EXPECT_EQ(UiTesting::HitAt(UiTesting::Tap("AdOverlay/Cover/Countdown").point), Cover())
        << "the cover takes touches meant for what is below it";
    // Three frames are far short of the ad's 3 s, so only the tap on Close can have ended it.
    Tick(3);
    ASSERT_TRUE(watched.has_value());
    EXPECT_FALSE(*watched);
    EXPECT_FALSE(Cover()->ActiveSelf());
}
