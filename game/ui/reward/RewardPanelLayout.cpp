/*
 * Builds the object tree of a reward panel in code and attaches the components that animate it.
 * Build makes the parts both panels share and returns their pointers in a RewardPanelLayout; it
 * does not call SetViews on the panel, so the caller passes PanelViews on. AddGift is an optional
 * second step that needs the result of Build, because it reuses the content root, the wallet group
 * and the button animations. Positions are given as anchors, fractions of the parent's size, which
 * the gauge uses to line up its zones and labels.
 */
#include "game/ui/reward/RewardPanelLayout.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/gauge/ImpactScaleConfig.h"
#include "game/ui/gauge/ImpactScaleViews.h"
#include "game/ui/panels/PanelScene.h"
#include "game/ui/reward/AfterLevelRewardPanel.h"

#include <algorithm>
#include <cstdio>

namespace UI::Reward {

namespace {

using Panels::PanelScene;

// The CanvasGroup lets whatever is placed under the new object fade together through a single
// alpha.
Engine::CanvasGroup* GroupUnder(Engine::Transform* parent, const std::string& name, Engine::Vector2 anchor,
                                Engine::Vector2 size) {
    return PanelScene::AddGroup(parent, name, anchor, size)->AddComponent<Engine::CanvasGroup>();
}

Engine::Text* Label(Engine::Transform* parent, const std::string& name, Engine::Vector2 anchor,
                    Engine::Vector2 size, float fontSize, Engine::Color color, const std::string& text) {
    Engine::Text* label = PanelScene::AddTextUnder(parent, name, anchor, size, fontSize, color);
    label->SetText(text);
    return label;
}

std::string Zone(float multiplier) {
    char buffer[16];
    // %g drops trailing zeros, so 2 becomes "x2" and 1.5 becomes "x1.5". Its six significant
    // digits fit the buffer for any float.
    std::snprintf(buffer, sizeof buffer, "x%g", static_cast<double>(multiplier));
    return buffer;
}

// The gauge's bar: a zone for every multiplier it can yield (steps of 0.5 from 1 to the maximum),
// each as wide as the stretch of the sweep that yields it, and the marker over it.
ImpactScaleData::ImpactScaleAfterLevelReward* BuildGauge(RewardPanelBase& panel, Engine::Transform* parent,
                                                         const ImpactScaleData::ImpactScaleConfig* config) {
    // Half the bar, because the sweep position runs from -1 to 1: one unit of t covers 300 units
    // of the bar's 600.
    constexpr float halfWidth = 300.0f;
    Engine::GameObject* gauge =
        PanelScene::AddGroup(parent, "ImpactScale", {0.5f, 0.4f}, {2 * halfWidth + 80, 220});
    PanelScene::AddImage(panel, "GaugeBack", {0.5f, 0.5f}, {2 * halfWidth + 80, 220},
                         Engine::Color(0.16f, 0.2f, 0.3f, 0.97f), gauge->GetTransform(), "PanelBackground");
    Engine::Image* bar = PanelScene::AddImage(panel, "Bar", {0.5f, 0.36f}, {2 * halfWidth, 80},
                                              Engine::Color(0.1f, 0.12f, 0.18f), gauge->GetTransform());
    // As wide as the bar and centred on the same x, so one anchor places both a zone and its
    // label.
    Engine::GameObject* labels =
        PanelScene::AddGroup(gauge->GetTransform(), "Labels", {0.5f, 0.78f}, {2 * halfWidth, 70});
    // Without a config the gauge is drawn for a maximum of 2, which gives steps = 2 and the zones
    // x1, x1.5 and x2.
    const float maximum = config != nullptr ? config->BonusMultiplier() : 2.0f;
    // The added 0.5 rounds to the nearest step, so a quotient just under a whole number loses no
    // zone: a maximum of 3 gives 4.5, cut to 4, hence five zones. A maximum of 1 or less leaves
    // one zone over the whole bar.
    const int steps = maximum > 1.0f ? static_cast<int>((maximum - 1.0f) / 0.5f + 0.5f) : 0;
    const Engine::Color colors[] = {Engine::Color(0.55f, 0.58f, 0.65f), Engine::Color(0.3f, 0.62f, 0.9f),
                                    Engine::Color(0.3f, 0.8f, 0.45f), Engine::Color(0.95f, 0.7f, 0.2f),
                                    Engine::Color(0.95f, 0.4f, 0.3f)};
    for (int j = 0; j <= steps; ++j) {
        // The sweep position t yields 1 + (t + 1) / 2 x (maximum - 1); a zone spans half a step each way.
        auto toT = [&](float value) {
            return steps > 0 ? 2.0f * (value - 1.0f) / (maximum - 1.0f) - 1.0f
                             : (value < 1.0f ? -1.0f : 1.0f);
        };
        const float value = 1.0f + 0.5f * static_cast<float>(j);
        // The first and last zones are cut off at the ends of the sweep, which makes them
        // narrower. With a maximum of 2, x1 spans -1 to -0.5, x1.5 spans -0.5 to 0.5 and x2 spans
        // 0.5 to 1.
        const float from = j == 0 ? -1.0f : toT(value - 0.25f);
        const float to = j == steps ? 1.0f : toT(value + 0.25f);
        // Shifts t from -1..1 to 0..600 along the bar. In the same example the left edges are 0,
        // 150 and 450 and the widths 150, 300 and 150.
        const float left = (from + 1.0f) * halfWidth;
        const float width = (to - from) * halfWidth;
        // The zone's centre as a fraction of the bar: 75 / 600 = 0.125 for x1, then 0.5 and 0.875.
        const Engine::Vector2 anchor{(left + width * 0.5f) / (2 * halfWidth), 0.5f};
        // Taking 6 off the width leaves a gap between neighbouring zones. The colours start again
        // after the fifth zone.
        PanelScene::AddImage(panel, "Zone" + std::to_string(j), anchor, {width - 6, 70}, colors[j % 5],
                             bar->GetTransform());
        // Labels keep a width of at least 90 even over a narrower zone: with a maximum of 5 an
        // inner zone is only 75 wide.
        Label(labels->GetTransform(), "Label" + std::to_string(j), anchor, {std::max(width, 90.0f), 70}, 44,
              colors[j % 5], Zone(value));
    }
    // A child of the gauge, not of the bar, but on the bar's anchor; at 110 it is taller than the
    // bar's 80.
    Engine::Image* pointer = PanelScene::AddImage(panel, "Pointer", {0.5f, 0.36f}, {22, 110},
                                                  Engine::Color::White(), gauge->GetTransform());
    auto* view = gauge->AddComponent<ImpactScaleData::ImpactScaleViewAfterLevelReward>();
    view->SetPointer(Engine::RectTransform::Of(pointer->GetGameObject()));
    auto* scale = gauge->AddComponent<ImpactScaleData::ImpactScaleAfterLevelReward>();
    scale->SetView(view);
    scale->SetConfig(config);
    // Starts at the left end of the sweep, where the multiplier is 1.
    scale->SetT(-1.0f);
    return scale;
}

} // namespace

RewardPanelLayout RewardPanelLayout::Build(RewardPanelBase& panel, const std::string& title,
                                           Engine::Color titleColor, const Engine::Assets* assets) {
    RewardPanelLayout layout;
    Engine::Transform* content = PanelScene::Content(panel);
    layout.Content = content;
    // Far larger than the content so that it reaches past the screen edges. As a raycast target it
    // catches presses that miss the buttons, which would otherwise reach what lies behind the
    // panel.
    Engine::Image* dim = PanelScene::AddImage(panel, "Dim", {0.5f, 0.5f}, {4000, 4000},
                                              Engine::Color(0.04f, 0.05f, 0.1f, 0.86f));
    dim->SetRaycastTarget(true);
    PanelScene::AddText(panel, "Title", {0.5f, 0.8f}, {900, 160}, 110, titleColor)->SetText(title);

    // The wallet, top right.
    Engine::CanvasGroup* walletGroup = GroupUnder(content, "Wallet", {0.72f, 0.93f}, {440, 120});
    Engine::Transform* walletRoot = walletGroup->GetTransform();
    PanelScene::AddImage(panel, "WalletBack", {0.5f, 0.5f}, {440, 120}, Engine::Color(0, 0, 0, 0.45f),
                         walletRoot, "PanelBackground");
    // This icon has a second use as the spot the coins fly to, passed to the coin animation below.
    Engine::Image* walletIcon = PanelScene::AddImage(panel, "WalletIcon", {0.18f, 0.5f}, {90, 90},
                                                     Engine::Color::White(), walletRoot, "gold");
    Engine::Text* walletText = PanelScene::AddTextUnder(walletRoot, "WalletMoney", {0.62f, 0.5f}, {280, 110},
                                                        72, Engine::Color::White());
    auto* walletView = walletGroup->GetGameObject()->AddComponent<Menu::WalletView>();
    walletView->SetViews(walletText, Engine::RectTransform::Of(walletIcon->GetGameObject()));
    // The wallet starts transparent; ShowMoneyRewardScreen fades this same group in.
    walletGroup->SetAlpha(0.0f);
    // Kept in the layout because AddGift hands the group to the gift animation as well.
    layout.WalletGroup = walletGroup;

    // The money screen.
    Engine::GameObject* moneyRoot = PanelScene::AddGroup(content, "MoneyReward", {0.5f, 0.6f}, {760, 300});
    PanelScene::AddImage(panel, "MoneyBack", {0.5f, 0.5f}, {760, 300},
                         Engine::Color(0.16f, 0.2f, 0.3f, 0.97f), moneyRoot->GetTransform(),
                         "PanelBackground");
    Engine::Image* rewardIcon =
        PanelScene::AddImage(panel, "RewardIcon", {0.26f, 0.5f}, {180, 180}, Engine::Color::White(),
                             moneyRoot->GetTransform(), "gold");
    Engine::Text* rewardCount =
        PanelScene::AddTextUnder(moneyRoot->GetTransform(), "RewardCount", {0.64f, 0.5f}, {420, 200}, 150,
                                 Engine::Color(1.0f, 0.9f, 0.4f));
    auto* rewardView = moneyRoot->AddComponent<RewardView>();
    rewardView->SetViews(rewardIcon, rewardCount);
    // Without assets or an entry of this name, the reward view keeps the count-up it already has.
    if (const auto* increment =
            assets != nullptr ? assets->Find<MoneyIncrementAnimation>("RewardCount") : nullptr) {
        rewardView->SetIncrementAnimation(*increment);
    }

    // A null config is allowed here; BuildGauge then falls back to its own maximum.
    const ImpactScaleData::ImpactScaleConfig* config =
        assets != nullptr ? assets->Find<ImpactScaleData::ImpactScaleConfig>("AfterLevelReward") : nullptr;
    ImpactScaleData::ImpactScaleAfterLevelReward* gauge = BuildGauge(panel, content, config);

    // The claim button (with the ad's icon) and the skip button, each in its own fading group.
    Engine::CanvasGroup* claimGroup = GroupUnder(content, "MoneyClaim", {0.5f, 0.27f}, {640, 170});
    // The button's own caption is left empty, since the text is added separately and sits right of
    // centre to make room for the ad icon.
    auto* claim = PanelScene::AddButtonOf<Core::Ads::PreAdsButton>(
        panel, "ClaimButton", "", {0.5f, 0.5f}, {640, 170}, Engine::Color(0.2f, 0.7f, 0.3f),
        claimGroup->GetTransform());
    Engine::Transform* claimRoot = claim->GetTransform();
    PanelScene::AddTextUnder(claimRoot, "ClaimText", {0.6f, 0.5f}, {420, 150}, 80, Engine::Color::White())
        ->SetText("Claim");
    Engine::Image* adIcon = PanelScene::AddImage(panel, "AdIcon", {0.16f, 0.5f}, {110, 110},
                                                 Engine::Color::White(), claimRoot, "ad_icon");
    // On the same anchor as the ad icon, so the two can take turns in one place.
    Engine::Image* adLoading = PanelScene::AddImage(panel, "AdLoading", {0.16f, 0.5f}, {90, 90},
                                                    Engine::Color(1, 1, 1, 0.6f), claimRoot, "ad_loading");
    claim->InitAdsButtons(adIcon->GetGameObject(), adLoading->GetGameObject());
    using State = Orvelle::Core::Ui::AdsButton::AdsState;
    claim->InitAdsStates(State::Loading, State::Ready, State::Ready, State::Ready, State::Loading,
                         Orvelle::Core::Ui::AdsButton::AfterClickNoAdsLogic::LoadingState);
    Engine::CanvasGroup* skipGroup = GroupUnder(content, "MoneySkip", {0.5f, 0.17f}, {520, 130});
    Engine::Button* skip = PanelScene::AddButtonOf<Engine::Button>(
        panel, "SkipButton", "No, thanks", {0.5f, 0.5f}, {520, 130}, Engine::Color(0.35f, 0.38f, 0.45f),
        skipGroup->GetTransform());

    // The coins pop up over the money screen.
    Engine::GameObject* coinRoot = PanelScene::AddGroup(content, "Coins", {0.5f, 0.6f}, {10, 10});
    auto* coins = panel.GetGameObject()->AddComponent<CoinRewardAnimation>();
    // The wallet to credit is not set here: TakeRecord supplies it when the panel opens, and that
    // has to come before any Credit.
    coins->SetViews(Engine::RectTransform::Of(coinRoot),
                    Engine::RectTransform::Of(walletIcon->GetGameObject()), walletView);

    auto* buttons = panel.GetGameObject()->AddComponent<ClaimButtonAnimations>();
    // The two null groups are the hero buttons, which exist only once AddGift has run.
    buttons->SetGroups(nullptr, nullptr, claimGroup, skipGroup);
    auto* money = panel.GetGameObject()->AddComponent<MoneyStateAnimations>();
    // Setting the views does not hide the money screen; its scale stays as built until
    // MoneyStateAnimations::Init sets it to 0.
    money->SetViews(Engine::RectTransform::Of(moneyRoot), walletGroup);

    // Filled by position, so the order has to follow the fields of RewardPanelBase::Views.
    layout.PanelViews = {rewardView, gauge, claim, skip, walletView, coins, buttons, money};
    return layout;
}

// Call it once, after Build and with that call's layout, for the same panel: it adds new objects
// and components each time.
void RewardPanelLayout::AddGift(AfterLevelRewardPanel& panel, const RewardPanelLayout& layout) {
    Engine::GameObject* giftRoot = PanelScene::AddGroup(layout.Content, "Gift", {0.5f, 0.6f}, {420, 420});
    Engine::Image* background =
        PanelScene::AddImage(panel, "GiftBackground", {0.5f, 0.5f}, {400, 400},
                             Engine::Color(0.3f, 0.3f, 0.4f), giftRoot->GetTransform(), "Disc");
    Engine::Image* fill =
        PanelScene::AddImage(panel, "GiftFill", {0.5f, 0.5f}, {400, 400}, Engine::Color(0.95f, 0.75f, 0.25f),
                             giftRoot->GetTransform(), "Disc");
    // The fill amount that Gift::Init sets shows only on an image of the Filled type; with the
    // vertical method the picture fills along its height.
    fill->SetType(Engine::Image::Type::Filled);
    fill->SetFillMethod(Engine::Image::FillMethod::Vertical);
    // A child of the gift, so the gift's scale of 0 hides it too.
    Engine::CanvasGroup* effects =
        GroupUnder(giftRoot->GetTransform(), "GiftEffects", {0.5f, 0.5f}, {460, 460});
    // Placed beside the gift under the content root, not inside it, so the texts can move and
    // scale on their own.
    Engine::CanvasGroup* texts = GroupUnder(layout.Content, "GiftTexts", {0.5f, 0.45f}, {800, 200});
    Engine::Text* ready = Label(texts->GetTransform(), "Ready", {0.5f, 0.7f}, {800, 90}, 60,
                                Engine::Color::White(), "New hero unlocked!");
    // On the same spot as the ready text; Gift::ProcessReadyText switches one of them off whenever
    // it shows the other.
    Engine::Text* notReady = Label(texts->GetTransform(), "NotReady", {0.5f, 0.7f}, {800, 90}, 60,
                                   Engine::Color::White(), "New hero");
    Engine::Text* percent =
        Label(texts->GetTransform(), "Percent", {0.5f, 0.3f}, {400, 90}, 70, Engine::Color::White(), "0%");
    // An empty marker the hide animation moves the icon to. It has the gift's own anchor, as the
    // text marker below has that of the texts.
    Engine::GameObject* iconPosition =
        PanelScene::AddGroup(layout.Content, "GiftIconPosition", {0.5f, 0.6f}, {1, 1});
    Engine::GameObject* textPosition =
        PanelScene::AddGroup(layout.Content, "GiftTextPosition", {0.5f, 0.45f}, {1, 1});
    auto* gift = giftRoot->AddComponent<Gift>();
    gift->SetViews(background, fill, ready->GetGameObject(), notReady->GetGameObject(), percent);
    auto* animation = panel.GetGameObject()->AddComponent<GiftRewardAnimation>();
    // This call hides the gift and its texts at once, and sets the shared wallet group's alpha to
    // 0 again.
    animation->SetViews(Engine::RectTransform::Of(giftRoot), Engine::RectTransform::Of(iconPosition), effects,
                        {texts}, Engine::RectTransform::Of(textPosition), layout.WalletGroup);
    Engine::CanvasGroup* heroClaim = GroupUnder(layout.Content, "HeroClaim", {0.5f, 0.27f}, {640, 170});
    Engine::CanvasGroup* heroSkip = GroupUnder(layout.Content, "HeroSkip", {0.5f, 0.17f}, {520, 130});
    if (ClaimButtonAnimations* buttons = layout.PanelViews.Buttons) {
        // SetGroups takes the four groups together, so the money groups given in Build are read
        // back and passed in again; null there would lose them.
        buttons->SetGroups(heroClaim, heroSkip, buttons->MoneyClaimButton(), buttons->MoneySkipButton());
    }
    // The panel gets the hero claim group directly, while the hero skip group is passed only to
    // the button animations.
    panel.SetGiftViews(gift, animation, heroClaim);
}

} // namespace UI::Reward
