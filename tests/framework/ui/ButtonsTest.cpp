/*
 * Checks the two general buttons: SimpleButton, which just clicks and shows or hides, and
 * ButtonController, which also sends animation requests and can act as a setting or ad button.
 * Taps and frames go in through the fixture. What comes out is read from click counters, from the
 * active flags of game objects and from the players that MakeController attaches, which keep the
 * requests in the order they were sent. The network flag is shared by the process and reset around
 * each test.
 */
#include "engine/core/Input.h"
#include "engine/ui/UiTesting.h"
#include "framework/network/Network.h"
#include "framework/ui/buttons/ButtonController.h"
#include "framework/ui/buttons/IButtonHandler.h"
#include "framework/ui/buttons/IButtonStatus.h"
#include "framework/ui/buttons/SimpleButton.h"
#include "support/RecordingAnimPlayer.h"
#include "support/UiTestHelpers.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Orvelle::Core::Ui;
using Engine::GameObject;
using Orvelle::Testing::RecordingAnimPlayer;

namespace {

// Puts one image named "Button" under a canvas. Each test adds the button component it needs to
// that image, and Tap finds it by its path.
class ButtonsTest : public Orvelle::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Orvelle::Core::Network::Reset();
        canvas = MakeCanvas();
        image = MakeImage("Button", T(canvas), 100, 100, 200, 100);
    }
    void TearDown() override {
        Orvelle::Core::Network::Reset();
        UiTest::TearDown();
    }

    void Tap(const char* path = "Canvas/Button") {
        ASSERT_TRUE(Engine::UiTesting::Tap(path).ok);
        Tick();
    }

    /// A ButtonController with a recording player on each of its three channels.
    ButtonController* MakeController(ButtonController::ButtonType type) {
        // Button and players sit on the same game object, so they go away together. The listeners
        // are attached before a frame has run, so even the requests of the first frame are
        // recorded.
        GameObject* go = image->GetGameObject();
        auto* button = go->AddComponent<ButtonController>();
        button->SetButtonType(type);
        looks = go->AddComponent<RecordingAnimPlayer>();
        showHide = go->AddComponent<RecordingAnimPlayer>();
        adsLooks = go->AddComponent<RecordingAnimPlayer>();
        button->ChangeButtonState().AddListener(looks);
        button->ShowHide().AddListener(showHide);
        button->ChangeAdsState().AddListener(adsLooks);
        return button;
    }

    Engine::Canvas* canvas = nullptr;
    Engine::Image* image = nullptr;
    // Receives the press, normal and disable requests. This pointer and the two below stay null
    // until MakeController runs.
    RecordingAnimPlayer* looks = nullptr;
    // Receives the Show and Hide requests; with hold set, a request stays open until EndHeld.
    RecordingAnimPlayer* showHide = nullptr;
    // Receives the requests that tell whether an ad is available.
    RecordingAnimPlayer* adsLooks = nullptr;
};

using Looks = std::vector<AnimType>;

} // namespace

TEST_F(ButtonsTest, ATappedControllerPlaysItsPressAnimationAndClicksOnce) {
    ButtonController* button = MakeController(ButtonController::ButtonType::Simple);
    int clicks = 0;
    // Without a handler the click runs the action directly.
    button->SetButtonLogic([&] { ++clicks; }, nullptr, "Play", nullptr);
    Tick();
    EXPECT_EQ(looks->played, Looks{}) << "the first normal state sends nothing";

    Tap();
    EXPECT_EQ(looks->played, (Looks{AnimType::Pressed, AnimType::Normal}));
    EXPECT_EQ(clicks, 1);

    // Clearing the record lets the next comparisons cover just the requests made from here on.
    looks->played.clear();
    Engine::Input::Enqueue(Engine::PointerMove{{300, 300}});
    Tick();
    EXPECT_EQ(looks->played, Looks{}) << "hovering sends nothing";
    // Both changes are sent at once, without a frame in between, so the record holds Disable and
    // then Normal.
    button->SetInteractable(false);
    button->SetInteractable(true);
    EXPECT_EQ(looks->played, (Looks{AnimType::Disable, AnimType::Normal}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonsTest, ASimpleButtonKeepsOnlyItsLatestClickCallback) {
    auto* button = image->GetGameObject()->AddComponent<SimpleButton>();
    int first = 0;
    int second = 0;
    // This listener and the first callback share a counter. It must stay at 0, because Init drops
    // whatever was attached before, including direct subscriptions.
    button->OnClick.SubscribeForever([&] { ++first; });
    button->Init([&] { ++first; });
    button->Init([&] { ++second; });
    Tap();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    button->Init(nullptr);
    Tap();
    EXPECT_EQ(second, 1) << "a button without a callback clicks into nothing";

    // A SimpleButton has no animation to wait for, so the second argument makes no difference and
    // the object switches at once.
    button->SetVisible(false, true);
    EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
    button->SetVisible(true, false);
    EXPECT_TRUE(button->GetGameObject()->ActiveSelf());
}

TEST_F(ButtonsTest, TheHandlerGetsTheActionAndTheButtonName) {
    struct Handler : IButtonHandler {
        std::vector<std::string> names;
        // The button hands the action over and does not run it itself, so a handler that never
        // calls it swallows the click. The arguments must hold a std::string exactly, since
        // any_cast throws on another type such as const char*.
        void Handle(std::function<void()> action, const std::any& args) override {
            names.push_back(std::any_cast<std::string>(args));
            action();
        }
    };
    auto handler = std::make_shared<Handler>();
    ButtonController* button = MakeController(ButtonController::ButtonType::Simple);
    int actions = 0;
    // Adds 100 so that a listener left over from before SetButtonLogic would show up in the sum,
    // as 101 instead of 1.
    button->OnClick.SubscribeForever([&] { actions += 100; });
    button->SetButtonLogic([&] { ++actions; }, handler, "ad_rewarded_x", nullptr);
    Tick();
    Tap();
    EXPECT_EQ(handler->names, std::vector<std::string>{"ad_rewarded_x"});
    EXPECT_EQ(actions, 1) << "earlier listeners are gone";
}

TEST_F(ButtonsTest, AnAnimatedHideDeactivatesOnlyWhenItEndsAndNotAfterALaterShow) {
    ButtonController* button = MakeController(ButtonController::ButtonType::Simple);
    GameObject* go = button->GetGameObject();
    // Held requests stay unfinished, which gives the test control over the moment an animation
    // ends.
    showHide->hold = true;

    button->SetVisible(false, true);
    EXPECT_EQ(showHide->played, Looks{AnimType::Hide});
    EXPECT_TRUE(go->ActiveSelf()) << "active until the Hide request is done";
    showHide->EndHeld();
    EXPECT_FALSE(go->ActiveSelf());

    // A show activates the object at once, even though its animation is still held, since nothing
    // could be seen on an inactive object.
    button->SetVisible(true, true);
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(showHide->played, (Looks{AnimType::Hide, AnimType::Show}));

    // Hide is still pending when the plain show arrives. Its late end must not switch off a button
    // that has been shown again.
    button->SetVisible(false, true);
    button->SetVisible(true, false);
    showHide->EndHeld();
    EXPECT_TRUE(go->ActiveSelf()) << "the later show wins over the earlier hide";

    // Without animation the hide does not wait for a player, although hold is still set.
    button->SetVisible(false, false);
    EXPECT_FALSE(go->ActiveSelf());
}

TEST_F(ButtonsTest, ASettingButtonShowsItsOnAndOffSprites) {
    ButtonController* button = MakeController(ButtonController::ButtonType::Setting);
    button->SetIsOn(false);
    EXPECT_FALSE(image->HasSprite()) << "no sprites: the look stays";
    button->SetStateSprites({"music_on", {64, 64}}, {"music_off", {64, 64}});
    // The value is already off, yet the off sprite must be showing after the call now that there
    // are sprites.
    button->SetIsOn(false);
    EXPECT_EQ(image->GetSprite().name, "music_off");
    button->SetIsOn(true);
    EXPECT_EQ(image->GetSprite().name, "music_on");
    EXPECT_TRUE(button->IsOn());
}

TEST_F(ButtonsTest, AnAdsControllerChecksEverySecondAndSendsItsLookEachTime) {
    // Answers with a switchable flag and keeps each key it is asked for, so the number of keys is
    // also the number of checks.
    struct Status : IButtonStatus {
        bool allow = false;
        std::vector<std::string> keys;
        bool IsAllow(const std::string& key) override {
            keys.push_back(key);
            return allow;
        }
    };
    auto status = std::make_shared<Status>();
    ButtonController* button = MakeController(ButtonController::ButtonType::Ads);
    GameObject* icon = GameObject::Create("Icon", T(button));
    GameObject* download = GameObject::Create("Download", T(button));
    button->SetAdsObjects(icon, download);
    button->SetButtonLogic(nullptr, nullptr, "ad_rewarded_x", status);
    Tick();
    EXPECT_EQ(adsLooks->played, (Looks{AnimType::AdsNotAvailable, AnimType::AdsNotAvailable}))
        << "the loading look, then the first check at once";
    EXPECT_TRUE(Orvelle::Core::Network::IsNetworkAvailable) << "its set-up checks the connection";
    EXPECT_EQ(status->keys, std::vector<std::string>{"ad_rewarded_x"});

    // Two checks follow in two seconds, so 2 requests become 4. Unlike AdsButton, this button
    // makes its first check at once and then one each second.
    runtime->RunSeconds(2.0);
    EXPECT_EQ(adsLooks->played.size(), 4u) << "a request every second, also when nothing changed";
    EXPECT_TRUE(download->ActiveSelf());
    EXPECT_FALSE(icon->ActiveSelf());

    // The button is not told of the change; it learns of it at the next check, within a second.
    status->allow = true;
    runtime->RunSeconds(1.0);
    EXPECT_EQ(adsLooks->played.back(), AnimType::AdsAvailable);
    EXPECT_TRUE(icon->ActiveSelf());
    EXPECT_FALSE(download->ActiveSelf());

    button->DisableAds();
    // Counted after DisableAds, so the three seconds that follow must add nothing. Disabling also
    // turns the button into a Simple one.
    const size_t checks = status->keys.size();
    runtime->RunSeconds(3.0);
    EXPECT_FALSE(icon->ActiveSelf()) << "a disabled ad look stays hidden";
    EXPECT_FALSE(download->ActiveSelf());
    EXPECT_EQ(status->keys.size(), checks);
    EXPECT_EQ(button->GetButtonType(), ButtonController::ButtonType::Simple);
}

TEST_F(ButtonsTest, AnAdsControllerWithoutAStatusShowsLoadingAndWarnsOnce) {
    ButtonController* button = MakeController(ButtonController::ButtonType::Ads);
    GameObject* icon = GameObject::Create("Icon", T(button));
    // The download object may be left out; the loading look then just hides the icon.
    button->SetAdsObjects(icon, nullptr);
    Tick();
    // Several checks pass in this time, but the missing status is reported once and not at each of
    // them.
    runtime->RunSeconds(3.0);
    EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_EQ(adsLooks->played.back(), AnimType::AdsNotAvailable);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1);
    EXPECT_TRUE(log.Contains("has no button status", Engine::LogType::Warning));

    // The players are on this object too, so from here on the test reads nothing but the log.
    Engine::Object::Destroy(button->GetGameObject());
    Tick();
    runtime->RunSeconds(2.0);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << "the check ends with its button";
}
