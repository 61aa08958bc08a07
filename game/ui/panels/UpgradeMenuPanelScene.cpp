// The scene of "UpgradeMenu": its layout and widgets, laid out on the panels' 1080x1920 canvas.
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/heroes/HeroPreviewStage.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/panels/PanelScene.h"
#include "game/ui/panels/UpgradeMenuPanel.h"
#include "game/ui/stats/StatUpgradeButton.h"
#include "game/ui/tabs/TabButton.h"
#include "game/ui/tutorial/TutorialTexts.h"

namespace UI::Panels {

namespace {

// Shared by the level number and the money, ticket and prize amounts. The outline and the
// underlines spell out the same red, green and blue again, because they need an alpha of zero.
const Engine::Color Gold(1.0f, 0.86f, 0.3f);
const Engine::Color Ink(0.1f, 0.12f, 0.18f);

Engine::RectTransform* Rect(Engine::GameObject* object) {
    return Engine::RectTransform::Of(object);
}

// Adds a picture at `anchor`, a fraction of the parent's rect, with `size` in canvas units. An
// empty `sprite` skips SetSprite, so the caller can set one afterwards, as the footer button's
// outline does.
Engine::Image* ImageUnder(Engine::Transform* parent, const std::string& name, Engine::Vector2 anchor,
                          Engine::Vector2 size, Engine::Color color, const std::string& sprite = {}) {
    Engine::GameObject* object = PanelScene::AddGroup(parent, name, anchor, size);
    auto* image = object->AddComponent<Engine::Image>();
    image->SetColor(color);
    // A decorative picture that took raycasts could catch a touch meant for the controls around
    // it.
    image->SetRaycastTarget(false);
    if (!sprite.empty()) {
        image->SetSprite(sprite);
    }
    return image;
}

/// One stat button: a card with the stat's icon, name and value after the upgrade, and the price
/// (or the ad offer) at the bottom.
Stats::StatUpgradeButton* BuildStatButton(Engine::Transform* root,
                                          const Stats::StatUpgradeButtonViewConfig& look) {
    // The centre anchor is only a starting place, since the stats row's layout group positions the
    // card. The size does matter: that group does not control child sizes, so the card stays 196
    // by 320.
    Engine::GameObject* object = PanelScene::AddGroup(root, "StatUpgradeButton", {0.5f, 0.5f}, {196, 320});
    // Made directly instead of through ImageUnder, which would take it out of raycasts. This is
    // the card's full-size surface.
    auto* background = object->AddComponent<Engine::Image>();
    background->SetSprite(look.ActiveBackground);
    Engine::Transform* card = object->GetTransform();

    Stats::StatUpgradeButtonView::Views views;
    views.Background = background;
    views.StatName =
        PanelScene::AddTextUnder(card, "StatName", {0.5f, 0.9f}, {190, 50}, 36, Engine::Color::White());
    views.StatIcon = ImageUnder(card, "StatIcon", {0.5f, 0.66f}, {104, 104}, Engine::Color::White());
    views.AdditionStatValue = PanelScene::AddTextUnder(card, "AdditionStatValue", {0.5f, 0.42f}, {190, 56},
                                                       44, Engine::Color::White());
    views.UpgradeObject =
        ImageUnder(card, "UpgradeMarker", {0.86f, 0.8f}, {40, 36}, Engine::Color::White(), "ArrowUp")
            ->GetGameObject();
    // Parent of both the price and the ad offer, so the two move with it and are placed in its 184
    // by 76 rect, not in the card's.
    views.PriceBackground = ImageUnder(card, "PriceBackground", {0.5f, 0.13f}, {184, 76},
                                       Engine::Color::White(), look.ActivePriceBackground);
    Engine::Transform* priceRoot = views.PriceBackground->GetTransform();
    views.Price =
        PanelScene::AddTextUnder(priceRoot, "Price", {0.5f, 0.5f}, {180, 70}, 40, Engine::Color::White());
    // Covers the same 180 by 70 area as the price text, so only one of the two can be shown at a
    // time without overlapping.
    Engine::GameObject* ads = PanelScene::AddGroup(priceRoot, "AdsText", {0.5f, 0.5f}, {180, 70});
    PanelScene::AddTextUnder(ads->GetTransform(), "Free", {0.62f, 0.5f}, {110, 70}, 40,
                             Engine::Color::White())
        ->SetText("FREE");
    views.AdsText = ads;
    // The ready and loading icons share one spot, left of the label, and are handed over as
    // separate objects so that the view can switch between them.
    views.AdsReadyObject =
        ImageUnder(ads->GetTransform(), "AdReady", {0.2f, 0.5f}, {56, 56}, Engine::Color::White(), "ad_icon")
            ->GetGameObject();
    views.AdsLoadingObject = ImageUnder(ads->GetTransform(), "AdLoading", {0.2f, 0.5f}, {48, 48},
                                        Engine::Color::White(), "ad_loading")
                                 ->GetGameObject();
    // Hidden once its children are in place, so a new card starts with the price alone and not
    // with both texts on top of each other.
    ads->SetActive(false);

    auto* view = object->AddComponent<Stats::StatUpgradeButtonView>();
    view->SetViews(views, look);
    auto* animation = object->AddComponent<Stats::StatUpButtonAnimation>();
    Engine::Transform* effectPoint =
        PanelScene::AddGroup(card, "EffectPoint", {0.5f, 1.0f}, {10, 10})->GetTransform();
    // Added last because it ties together the view and the animation made above, and the view
    // already has its widgets and look by then.
    auto* button = object->AddComponent<Stats::StatUpgradeButton>();
    button->SetViews(effectPoint, view, animation);
    return button;
}

// Builds the dark disc, the smaller coloured disc over it and the number on top. Both results come
// back through `text` and `passed`, which are written unchecked and so must not be null. The inner
// disc is 14 units smaller: a 76 unit marker gets a 62 unit disc, leaving a dark ring 7 units
// wide.
Engine::GameObject* RoadMarker(Engine::Transform* root, const std::string& name, Engine::Vector2 size,
                               Engine::Color color, Engine::Text** text, Engine::Image** passed) {
    Engine::GameObject* object = PanelScene::AddGroup(root, name, {0.5f, 0.5f}, {size.x, size.y});
    auto* disc = object->AddComponent<Engine::Image>();
    disc->SetColor(Ink);
    disc->SetSprite("Disc");
    disc->SetRaycastTarget(false);
    *passed =
        ImageUnder(object->GetTransform(), "Passed", {0.5f, 0.5f}, {size.x - 14, size.y - 14}, color, "Disc");
    *text = PanelScene::AddTextUnder(object->GetTransform(), "Number", {0.5f, 0.5f}, size, 38,
                                     Engine::Color::White());
    return object;
}

// Shared by the start, centre and unlimited end markers, which differ here only in their component
// type. `T` needs a SetViews that takes the number text and the passed disc.
template <class T>
T* NumberMarker(Engine::Transform* root, const std::string& name, Engine::Color passedColor) {
    Engine::Text* text = nullptr;
    Engine::Image* passed = nullptr;
    Engine::GameObject* object = RoadMarker(root, name, {76, 76}, passedColor, &text, &passed);
    auto* item = object->AddComponent<T>();
    item->SetViews(text, passed);
    return item;
}

// Returns the functions that make the road's pieces; nothing is built here. ProgressBarFactory
// calls them at each rebuild, with the road's row as `root`, and then fills in the level number,
// icon or line size.
Progress::ProgressBarTemplates RoadTemplates() {
    Progress::ProgressBarTemplates templates;
    const Engine::Color passed(0.3f, 0.75f, 0.4f);
    // The colour is captured by value because the function runs long after this local variable has
    // gone.
    templates.Start = [passed](Engine::Transform* root) {
        return NumberMarker<Progress::ProgressBarStartItem>(root, "Start", passed);
    };
    templates.Center = [passed](Engine::Transform* root) {
        return NumberMarker<Progress::ProgressBarCenterItem>(root, "Center", passed);
    };
    templates.EndUnlimited = [passed](Engine::Transform* root) {
        return NumberMarker<Progress::ProgressBarEndUnlimitedItem>(root, "EndUnlimited", passed);
    };
    // Used when the last level of the stretch has an icon. No sprite is set here, because the
    // factory passes that level's icon to the item's Init.
    templates.End = [](Engine::Transform* root) {
        Engine::GameObject* object = PanelScene::AddGroup(root, "End", {0.5f, 0.5f}, {110, 110});
        auto* item = object->AddComponent<Progress::ProgressBarEndItem>();
        item->SetIcon(
            ImageUnder(object->GetTransform(), "Icon", {0.5f, 0.5f}, {110, 110}, Engine::Color::White()));
        return item;
    };
    // The 100 unit width is only a start: the factory passes Init the line size that
    // ProgressBarData gives for the number of levels.
    templates.Line = [](Engine::Transform* root) {
        Engine::GameObject* object = PanelScene::AddGroup(root, "Line", {0.5f, 0.5f}, {100, 16});
        auto* line = object->AddComponent<Engine::Image>();
        line->SetColor(Ink);
        line->SetRaycastTarget(false);
        auto* item = object->AddComponent<Progress::ProgressBarLineItem>();
        item->SetLine(line);
        return item;
    };
    templates.Fill = [](Engine::Transform* root) {
        Engine::GameObject* object = PanelScene::AddGroup(root, "Fill", {0.5f, 0.5f}, {0, 16});
        auto* rect = Rect(object);
        // With the pivot on the left edge, a change of width moves only the right end, so the fill
        // grows from the first marker towards the boss. It starts at zero width.
        rect->SetPivot({0.0f, 0.5f});
        auto* fill = object->AddComponent<Engine::Image>();
        fill->SetColor(Engine::Color(0.3f, 0.75f, 0.4f));
        fill->SetRaycastTarget(false);
        return rect;
    };
    return templates;
}

// Builds one footer button with its outline, icon and label, then adds the `TButton` component
// that carries the tab's behaviour on the same object as the engine button. `x` is a fraction of
// the footer's width: 0.18, 0.5 and 0.82 of 1080 put the centres at 194.4, 540 and 885.6, so
// buttons 300 wide stand 45.6 apart.
template <class TButton>
TButton* FooterButton(Orvelle::Core::Ui::UiPanelBase& panel, Engine::Transform* footer,
                      const std::string& name, const std::string& label, float x, const std::string& icon,
                      const Tabs::TabButtonsConfig& /*look*/) {
    // The button's own label is left empty, since the name is written by the Description text
    // under the icon.
    Engine::Button* engineButton = PanelScene::AddButtonOf<Engine::Button>(
        panel, name, "", {x, 0.5f}, {300, 170}, Engine::Color(0.16f, 0.2f, 0.3f), footer);
    Engine::Transform* root = engineButton->GetTransform();
    // Starts with alpha 0, so the outline is invisible until its alpha is raised. The view
    // receives it for that reason.
    Engine::Image* outline =
        ImageUnder(root, "Outline", {0.5f, 0.5f}, {300, 170}, Engine::Color(1, 0.86f, 0.3f, 0));
    outline->SetSprite("tab_outline");
    Engine::Image* iconImage =
        ImageUnder(root, "Icon", {0.5f, 0.62f}, {84, 84}, Engine::Color::White(), icon);
    Engine::Text* description =
        PanelScene::AddTextUnder(root, "Description", {0.5f, 0.2f}, {290, 50}, 36, Engine::Color::White());
    description->SetText(label);
    auto* view = engineButton->GetGameObject()->AddComponent<Tabs::TabButtonView>();
    view->SetViews(iconImage, description, "Lock", outline);
    auto* button = engineButton->GetGameObject()->AddComponent<TButton>();
    button->SetViews(engineButton, view);
    return button;
}

} // namespace

// Builds the widgets first and hands them to the panel's fields at the end. The order of the
// sections is also the drawing order: the tutorial must come after the menu it dims, and the prize
// popups after the tutorial, or they would be covered.
void UpgradeMenuPanel::BuildScene(const UpgradeMenuLook& look, const ScreenTabBuilder& heroesTab) {
    auto* panel = PanelScene::Create<UpgradeMenuPanel>(GameScenes::UpgradeMenu, 20);
    panel->_textFadeAnimationConfig = look.PlayTextFade;
    Engine::Transform* content = PanelScene::Content(*panel);

    // The home tab: everything of the menu but the footer, the counters and the popup.
    Engine::GameObject* home = PanelScene::AddGroup(content, "HomeTab", {0.5f, 0.5f}, {1080, 1920});
    // Sits on the group's root, so the tab registered with the footer below stands for this whole
    // subtree.
    auto* homeTab = home->AddComponent<Tabs::HomeTab>();
    Engine::Transform* homeRoot = home->GetTransform();

    // Anchors count from the bottom left of the parent: 0.745 of 1920 puts this line's centre
    // 1430.4 units above the bottom edge.
    Engine::Text* levelText =
        PanelScene::AddTextUnder(homeRoot, "LevelText", {0.5f, 0.745f}, {520, 110}, 60, Gold);

    // The road uses two objects. ProgressBar sits on the outer one and clears the children of the
    // inner row at each rebuild, so nothing but generated pieces may be put under the row.
    Engine::GameObject* roadObject = PanelScene::AddGroup(homeRoot, "LevelRoad", {0.5f, 0.665f}, {940, 120});
    Engine::GameObject* roadRow =
        PanelScene::AddGroup(roadObject->GetTransform(), "Row", {0.5f, 0.5f}, {940, 120});
    // Child control and expansion are off so that pieces keep their own sizes, and zero spacing
    // makes the lines touch the markers. For four levels with an icon at the end and 100 unit
    // lines, the row takes 3 x 76 + 110 + 3 x 100 = 638 of its 940 units.
    auto* roadLayout = roadRow->AddComponent<Engine::HorizontalLayoutGroup>();
    roadLayout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    roadLayout->SetChildControlWidth(false);
    roadLayout->SetChildControlHeight(false);
    roadLayout->SetChildForceExpandWidth(false);
    roadLayout->SetChildForceExpandHeight(false);
    roadLayout->SetSpacing(0);
    auto* road = roadObject->AddComponent<Progress::ProgressBar>();
    // Only stores the row, the templates and the sizes. The pieces appear when ProgressBar::Init
    // is called with the progress service.
    road->SetViews(Rect(roadRow), RoadTemplates(), look.LevelRoad);

    Engine::Text* play = PanelScene::AddTextUnder(homeRoot, "PlayText", {0.5f, 0.405f}, {1000, 110}, 68,
                                                  Engine::Color::White());
    play->SetText("Touch and drag to play");

    Engine::GameObject* stats = PanelScene::AddGroup(homeRoot, "StatsImprover", {0.5f, 0.255f}, {1060, 330});
    auto* statsLayout = stats->AddComponent<Engine::HorizontalLayoutGroup>();
    statsLayout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    statsLayout->SetChildControlWidth(false);
    statsLayout->SetChildControlHeight(false);
    statsLayout->SetChildForceExpandWidth(false);
    statsLayout->SetChildForceExpandHeight(false);
    // Cards 196 wide with gaps of 12 limit the row to five: 5 x 196 + 4 x 12 = 1028 fits in 1060,
    // while six would need 1236.
    statsLayout->SetSpacing(12);
    auto* improver = stats->AddComponent<Stats::StatsImprover>();
    // Copied, and captured by value below, so that the template does not depend on the caller's
    // `look` staying alive.
    const Stats::StatUpgradeButtonViewConfig buttonLook = look.StatButton;
    improver->SetTemplate([buttonLook](Engine::Transform* root) { return BuildStatButton(root, buttonLook); },
                          stats->GetTransform());

    auto* hud = home->AddComponent<Menu::UpgradesHUD>();
    hud->SetViews(improver, nullptr, nullptr, levelText);

    // The counters, top left under the HUD's line.
    Engine::GameObject* walletObject =
        PanelScene::AddGroup(content, "WalletView", {0.2f, 0.935f}, {330, 110});
    // The counters hang under the content root and not under the home group, so hiding the home
    // group leaves them on screen.
    auto* walletBack = walletObject->AddComponent<Engine::Image>();
    walletBack->SetColor(Engine::Color(0.08f, 0.1f, 0.16f, 0.78f));
    walletBack->SetSprite("PanelBackground");
    walletBack->SetRaycastTarget(false);
    Engine::Image* coin = ImageUnder(walletObject->GetTransform(), "Icon", {0.18f, 0.5f}, {76, 76},
                                     Engine::Color::White(), "Coin");
    Engine::Text* money =
        PanelScene::AddTextUnder(walletObject->GetTransform(), "Money", {0.62f, 0.5f}, {220, 100}, 56, Gold);
    auto* walletView = walletObject->AddComponent<Menu::WalletView>();
    walletView->SetViews(money, Rect(coin->GetGameObject()));

    Engine::GameObject* ticketObject = PanelScene::AddGroup(content, "TicketView", {0.2f, 0.87f}, {330, 90});
    Engine::Text* ticketText =
        PanelScene::AddTextUnder(ticketObject->GetTransform(), "Tickets", {0.5f, 0.5f}, {300, 90}, 48, Gold);
    auto* ticketView = ticketObject->AddComponent<Menu::TicketView>();
    ticketView->SetText(ticketText);

    // Level with the level number but clear of it: the number spans 280 to 800 across, this button
    // 850.4 to 1050.4, and the portrait on the other side ends at 217.6.
    Engine::Button* leaderboard = PanelScene::AddButton(*panel, "LeaderboardButton", "TOP", {0.88f, 0.745f},
                                                        {200, 150}, Engine::Color(0.85f, 0.6f, 0.15f));

    // The selected hero's portrait, top left, facing the leaderboard button.
    Engine::GameObject* portrait = PanelScene::AddGroup(content, "HeroPortrait", {0.12f, 0.735f}, {176, 176});
    auto* portraitFrame = portrait->AddComponent<Engine::Image>();
    portraitFrame->SetColor(Engine::Color(0.08f, 0.1f, 0.16f, 0.85f));
    portraitFrame->SetSprite("PanelBackground");
    portraitFrame->SetRaycastTarget(false);
    // The picture is 14 units smaller than its frame each way, which leaves a border of 7 units.
    Engine::GameObject* portraitImage =
        PanelScene::AddGroup(portrait->GetTransform(), "Hero", {0.5f, 0.5f}, {162, 162});
    auto* heroPreview = portraitImage->AddComponent<Engine::RawImage>();
    heroPreview->SetRaycastTarget(false);
    // Receives the renderer from the call below, and the panel keeps it with the picture. The
    // stage stands far out on x and z, well apart from anything near the origin.
    Core::Heroes::CharacterTabRenderer* previewRenderer = nullptr;
    Heroes::CreateHeroPreviewStage("MenuHeroPreviewStage", {20000, 0, 20000}, 256, 256, previewRenderer);

    // The footer.
    Engine::GameObject* footerObject = PanelScene::AddGroup(content, "Footer", {0.5f, 0.055f}, {1080, 200});
    // Unlike the counters' background, this one is not taken out of raycasts, so a touch between
    // the footer buttons can land on it.
    auto* footerBack = footerObject->AddComponent<Engine::Image>();
    footerBack->SetColor(Engine::Color(0.06f, 0.08f, 0.12f, 0.92f));
    Engine::Transform* footer = footerObject->GetTransform();
    // Each Add below pairs a footer button with the tab it belongs to.
    auto* tabs = footerObject->AddComponent<Tabs::TabButtonsInitialisations>();
    tabs->SetConfig(look.Footer);

    Engine::GameObject* heroesSlot = PanelScene::AddGroup(content, "HeroesTab", {0.5f, 0.5f}, {1080, 1920});
    // Calling an empty std::function throws, so it is tested first. A builder that returns null is
    // treated in the same way as no builder.
    Tabs::ScreenTab* heroes = heroesTab ? heroesTab(heroesSlot->GetTransform()) : nullptr;
    Engine::GameObject* lockedSlot = PanelScene::AddGroup(content, "LockedTab", {0.5f, 0.5f}, {1080, 1920});
    auto* locked = lockedSlot->AddComponent<Tabs::LockedTab>();
    Engine::Button* heroesButton = nullptr;
    if (heroes != nullptr) {
        auto* button = FooterButton<Tabs::CharactersTabButton>(*panel, footer, "HeroesTabButton", "Heroes",
                                                               0.18f, "tab_heroes", look.Footer);
        tabs->Add(button, heroes);
        // FooterButton puts the tab button on the engine button's own object, so the lookup finds
        // it there. In the other branch `heroesButton` stays null.
        heroesButton = button->GetComponent<Engine::Button>();
    } else {
        // The empty heroes slot gets a LockedTab of its own, so the heroes and shop buttons never
        // share one tab object.
        heroesSlot->AddComponent<Tabs::LockedTab>();
        tabs->Add(FooterButton<Tabs::LockedTabButton>(*panel, footer, "HeroesTabButton", "Heroes", 0.18f,
                                                      "tab_heroes", look.Footer),
                  heroesSlot->GetComponent<Tabs::LockedTab>());
    }
    tabs->Add(FooterButton<Tabs::HomeTabButton>(*panel, footer, "HomeTabButton", "Home", 0.5f, "tab_home",
                                                look.Footer),
              homeTab);
    tabs->Add(FooterButton<Tabs::LockedTabButton>(*panel, footer, "ShopTabButton", "Shop", 0.82f, "tab_shop",
                                                  look.Footer),
              locked);

    // The stat-upgrade tutorial dims the menu under the prize.
    const auto* assets = Engine::DiContainer::Application().TryResolve<Engine::Assets>();
    // Both lookups may come back null, when no assets are registered or no such texts exist. The
    // tutorial is then created with default texts, so the panel still has its overlay.
    const auto* texts = assets != nullptr ? assets->Find<Tutorial::TutorialTexts>("Tutorial") : nullptr;
    panel->_tutorialUI = Tutorial::UpgradeStats::TutorialUI::Create(
        content, texts != nullptr ? *texts : Tutorial::TutorialTexts{});

    // The leaderboard prize, over everything.
    Engine::GameObject* prize =
        PanelScene::AddGroup(content, "MoneyRewardAnimation", {0.5f, 0.6f}, {560, 240});
    // The background and the underline start at alpha 0 and are handed to the popup along with the
    // amount.
    Engine::Image* prizeBack = ImageUnder(prize->GetTransform(), "Background", {0.5f, 0.5f}, {560, 240},
                                          Engine::Color(1, 1, 1, 0), "PanelBackground");
    Engine::Image* underline = ImageUnder(prize->GetTransform(), "Underline", {0.5f, 0.16f}, {420, 12},
                                          Engine::Color(1.0f, 0.86f, 0.3f, 0));
    // The coin's pointer is not kept: as a child of the popup's rect it simply moves along with
    // it.
    ImageUnder(prize->GetTransform(), "Coin", {0.24f, 0.56f}, {110, 110}, Engine::Color::White(), "Coin");
    Engine::Text* prizeText =
        PanelScene::AddTextUnder(prize->GetTransform(), "Amount", {0.62f, 0.56f}, {320, 140}, 96, Gold);
    auto* prizePopup = prize->AddComponent<Menu::MoneyRewardAnimation>();
    prizePopup->SetViews(prizeText, prizeBack, underline, Rect(prize));

    // A reward ticket's popup; it flies to the ticket counter.
    Engine::GameObject* ticketPrize =
        PanelScene::AddGroup(content, "RewardTicketAnimation", {0.5f, 0.6f}, {360, 300});
    Engine::Image* ticketBack = ImageUnder(ticketPrize->GetTransform(), "Background", {0.5f, 0.5f},
                                           {360, 300}, Engine::Color(1, 1, 1, 0), "PanelBackground");
    Engine::Image* ticketUnderline = ImageUnder(ticketPrize->GetTransform(), "Underline", {0.5f, 0.14f},
                                                {260, 12}, Engine::Color(1.0f, 0.86f, 0.3f, 0));
    Engine::Image* ticketImage = ImageUnder(ticketPrize->GetTransform(), "Ticket", {0.5f, 0.56f}, {180, 180},
                                            Engine::Color::White(), "ticket");
    auto* ticketPopup = ticketPrize->AddComponent<Menu::RewardTicketAnimation>();
    // The last two arguments have the same type, so the compiler would not notice a swap: first
    // the counter the ticket flies to, then the popup's own rect.
    ticketPopup->SetViews(ticketBack, ticketUnderline, ticketImage, Rect(ticketObject), Rect(ticketPrize));

    // The panel's getters read these fields, so a new widget has to be stored here as well to be
    // reachable from outside.
    panel->_upgradesHUD = hud;
    panel->_heroPreview = heroPreview;
    panel->_characterTabRenderer = previewRenderer;
    panel->_playText = play;
    panel->_tabButtonsInitialisation = tabs;
    panel->_walletView = walletView;
    panel->_ticketView = ticketView;
    panel->_moneyRewardAnimation = prizePopup;
    panel->_rewardTicketAnimation = ticketPopup;
    panel->_progressBar = road;
    panel->_leaderboardButton = leaderboard;
    // The handler holds a Ref and checks it at each click, so a click that comes after the footer
    // has gone does nothing.
    panel->_leaderboardClicked =
        leaderboard->OnClick.Subscribe([footerTabs = Engine::Ref<Tabs::TabButtonsInitialisations>(tabs)] {
            if (Tabs::TabButtonsInitialisations* owner = footerTabs.Get()) {
                owner->ShowLeaderboard();
            }
        });
    // Set only when the heroes tab was built; for a locked tab the panel's field stays empty.
    if (heroesButton != nullptr) {
        panel->_heroesButton = heroesButton;
    }
}

} // namespace UI::Panels
