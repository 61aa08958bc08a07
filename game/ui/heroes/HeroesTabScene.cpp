/*
 * Builds the heroes screen in code. Small helpers place rectangles and add images, texts and
 * buttons, and the builder uses them from the top of the screen down: header, counters, preview,
 * stats, buy button, hero grid and page controls. It hands each component the objects it drives
 * and stores the main ones in the tab, whose Init later connects them. Looks that are not found
 * fall back to defaults, and without a wallet or a roster the tab is still built, but its Init
 * does nothing.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplate.h"
#include "framework/ui/UiManager.h"
#include "framework/ui/pagination/PageArrowsControllerBase.h"
#include "framework/ui/pagination/Pagination.h"
#include "framework/ui/pagination/example/PageIcon.h"
#include "framework/ui/pagination/example/PageIconsController.h"
#include "game/shell/Wallet.h"
#include "game/shell/configs/StatsContext.h"
#include "game/shell/heroes/SwitchCharacterService.h"
#include "game/ui/heroes/HeroButtonViewConfig.h"
#include "game/ui/heroes/HeroBuyButtonViewConfig.h"
#include "game/ui/heroes/HeroPreviewStage.h"
#include "game/ui/heroes/HeroesTab.h"

#include <memory>
#include <string>
#include <vector>

namespace UI::Heroes {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Tints shared by several parts, each channel from 0 to 1. The plate is black at 28% opacity, so
// the backdrop shows through it.
const Color Backdrop{0.12f, 0.16f, 0.27f, 1.0f};
const Color Plate{0.0f, 0.0f, 0.0f, 0.28f};
const Color Gold{1.0f, 0.85f, 0.25f, 1.0f};
/// The menu's footer of tabs, at the bottom of the screen the tab shares.
constexpr float FooterHeight = 215.0f;

/// A UI object under `parent`, placed by its anchors (a point or a span), pivot, position and size.
RectTransform* Rect(const std::string& name, Engine::Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 position, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    RectTransform* rect = RectTransform::Of(GameObject::CreateWith<RectTransform>(name, parent));
    // Position and size are measured from the anchors. When both anchors are the same point, the
    // size is the real one; over a span it is added to the parent's size, so -100 across a plate
    // 380 wide gives 280.
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// Anchored to opposite corners with nothing added to the size, so it covers its parent and follows
// when the parent is resized.
RectTransform* Stretch(const std::string& name, Engine::Transform* parent) {
    return Rect(name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

Engine::Image* AddImage(RectTransform* rect, const std::string& sprite, Color color = Color::White()) {
    auto* image = rect->GetGameObject()->AddComponent<Engine::Image>();
    // An empty name skips SetSprite, so the image can stand as plain colour or wait for a sprite
    // given later.
    if (!sprite.empty()) {
        image->SetSprite(sprite);
    }
    image->SetColor(color);
    return image;
}

Engine::Text* AddText(RectTransform* rect, const std::string& text, float size, Color color = Color::White(),
                      Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter) {
    auto* label = rect->GetGameObject()->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    // Text takes no taps, so a label lying over a button does not keep them from it.
    label->SetRaycastTarget(false);
    return label;
}

Engine::Button* AddButton(RectTransform* rect, const std::string& sprite, const std::string& label,
                          float size) {
    // The image is both the button's face and the area that catches the tap; the label is laid
    // over it as a child.
    AddImage(rect, sprite);
    auto* button = rect->GetGameObject()->AddComponent<Engine::Button>();
    AddText(Stretch("Label", rect->GetTransform()), label, size);
    return button;
}

// Returns a copy of the named config, or a default-made one when the assets hold none, so the
// layout never has to deal with a null. For the buy button the default means two empty sprite
// names, for which AddImage sets no sprite.
template <class T>
T LookOr(const Engine::Assets& assets, const char* name) {
    const T* look = assets.Find<T>(name);
    return look != nullptr ? *look : T{};
}

} // namespace

/// Lays out the heroes tab.
class HeroesTabBuilder {
public:
    static HeroesTab* Build(RectTransform* parent, Engine::DiContainer& container,
                            const Engine::Assets& assets);

private:
    static HeroButton* Slot(Engine::Transform* grid, int index, const HeroButtonViewConfig& looks);
    static HeroBuyButton* BuyButton(Engine::Transform* root, const HeroBuyButtonViewConfig& looks,
                                    const Core::Configs::Meta::PriceTextContextData& price);
    static Engine::ObjectTemplate StatTemplate();
};

HeroButton* HeroesTabBuilder::Slot(Engine::Transform* grid, int index, const HeroButtonViewConfig& looks) {
    // Three slots a row, filled left to right and then downwards. Index 4 gives column 1 and row
    // 1, so it sits at x = 0 and y = -125 - 265 = -390 from the grid's top centre. At 270 x 250 a
    // slot, that leaves 30 between columns and 15 between rows.
    const int column = index % 3;
    const int row = index / 3;
    RectTransform* slot = Rect(
        "HeroButton" + std::to_string(index), grid, {0.5f, 1}, {0.5f, 1},
        {static_cast<float>(column - 1) * 300.0f, -125.0f - static_cast<float>(row) * 265.0f}, {270, 250});
    HeroButtonView::Parts parts;
    parts.background = AddImage(slot, looks.NonActiveBackground);
    parts.icon = AddImage(Rect("Icon", slot->GetTransform(), {0.5f, 1}, {0.5f, 1}, {0, -90}, {140, 140}), "");
    RectTransform* priceBack =
        Rect("PriceBackground", slot->GetTransform(), {0.5f, 0}, {0.5f, 0}, {0, 40}, {235, 64});
    parts.priceBackground = AddImage(priceBack, looks.ActivePriceBackground);
    RectTransform* price = Stretch("Price", priceBack->GetTransform());
    parts.price = AddText(price, "", 44);
    parts.priceObject = price->GetGameObject();
    // Fills the same plate as the price, so the two are meant to take turns.
    RectTransform* ads = Stretch("AdsText", priceBack->GetTransform());
    AddText(ads, "AD <size=80%>free</size>", 40);
    parts.adsText = ads->GetGameObject();
    RectTransform* lock = Stretch("Lock", slot->GetTransform());
    // Covers the slot at 60% opacity, which leaves the hero visible beneath, and takes no taps
    // itself.
    AddImage(lock, looks.LockedBackground, {1, 1, 1, 0.6f})->SetRaycastTarget(false);
    AddImage(Rect("LockIcon", lock->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 25}, {90, 104}), "Lock");
    parts.lockText =
        AddText(Rect("Level", lock->GetTransform(), {0.5f, 0}, {0.5f, 0}, {0, 40}, {235, 64}), "", 40);
    parts.lockObject = lock->GetGameObject();
    auto* view = slot->GetGameObject()->AddComponent<HeroButtonView>();
    // Set comes after the parts are filled in, since it is handed the pointers as they stand.
    view->Set(looks, parts);
    auto* button = slot->GetGameObject()->AddComponent<HeroButton>();
    button->SetView(view, slot->GetGameObject()->AddComponent<Stats::StatUpButtonAnimation>());
    return button;
}

HeroBuyButton* HeroesTabBuilder::BuyButton(Engine::Transform* root, const HeroBuyButtonViewConfig& looks,
                                           const Core::Configs::Meta::PriceTextContextData& price) {
    // Centred 905 below the tab's top and 130 high, so it reaches from 840 to 970: 15 below the
    // stats row and 20 above the hero grid. Moving it means checking both neighbours.
    RectTransform* rect = Rect("BuyButton", root, {0.5f, 1}, {0.5f, 1}, {0, -905}, {500, 130});
    HeroBuyButtonView::Parts parts;
    parts.background = AddImage(rect, looks.ActiveBackground);
    RectTransform* priceRect = Stretch("Price", rect->GetTransform());
    parts.price = AddText(priceRect, "", 64);
    parts.priceObject = priceRect->GetGameObject();
    // The price and the ad text cover the same area, and ShowPrice switches one on and the other
    // off. The two ad markers below likewise share one spot at the left edge.
    RectTransform* ads = Stretch("AdsText", rect->GetTransform());
    AddText(ads, "Watch an ad", 56);
    parts.adsText = ads->GetGameObject();
    RectTransform* ready = Rect("AdsReady", rect->GetTransform(), {0, 0.5f}, {0, 0.5f}, {70, 0}, {80, 80});
    AddImage(ready, "ad_icon")->SetRaycastTarget(false);
    parts.adsReadyObject = ready->GetGameObject();
    RectTransform* loading =
        Rect("AdsLoading", rect->GetTransform(), {0, 0.5f}, {0, 0.5f}, {70, 0}, {80, 80});
    AddImage(loading, "ad_loading")->SetRaycastTarget(false);
    parts.adsLoadingObject = loading->GetGameObject();
    auto* view = rect->GetGameObject()->AddComponent<HeroBuyButtonView>();
    view->Set(looks, parts);
    auto* button = rect->GetGameObject()->AddComponent<HeroBuyButton>();
    button->Set(view, price);
    return button;
}

// The looks of one stat view, 320 x 96 like the stat points it is put in. HeroStats makes a view
// from it for each stat it shows.
Engine::ObjectTemplate HeroesTabBuilder::StatTemplate() {
    return Engine::UiTemplate("HeroStat", [](GameObject& root) {
        RectTransform* rect = RectTransform::Of(&root);
        rect->SetSizeDelta({320, 96});
        auto* icon = AddImage(Rect("Icon", root.GetTransform(), {0, 0.5f}, {0, 0.5f}, {44, 0}, {64, 64}), "");
        // The name is 320 - 92 = 228 wide and centred 46 right of the middle, so it runs from 92
        // to the right edge and clears the icon, which ends at 44 + 32 = 76. An icon sprite with a
        // larger native size would eat into that gap, as HeroStatView::Init resizes the icon.
        auto* name = AddText(Rect("Name", root.GetTransform(), {0, 1}, {1, 1}, {46, -24}, {-92, 44}), "", 30,
                             {0.85f, 0.9f, 1.0f, 1}, Engine::TextAnchor::MiddleLeft);
        // Reaches from 2 to 50 above the bottom, exactly where the name's box begins, so the two
        // lines meet without overlapping.
        auto* value = AddText(Rect("Value", root.GetTransform(), {0, 0}, {1, 0}, {46, 26}, {-92, 48}), "", 40,
                              Gold, Engine::TextAnchor::MiddleLeft);
        // No stats context yet: HeroStats hands it to each view after spawning it and before the
        // view's Init.
        root.AddComponent<HeroStatView>()->Set(icon, name, value, nullptr);
    });
}

HeroesTab* HeroesTabBuilder::Build(RectTransform* parent, Engine::DiContainer& container,
                                   const Engine::Assets& assets) {
    const auto buttonLooks = LookOr<HeroButtonViewConfig>(assets, HeroesTab::ButtonLooks);
    const auto buyLooks = LookOr<HeroBuyButtonViewConfig>(assets, HeroesTab::BuyButtonLooks);
    // Kept as a plain pointer by the stats row and its views, so the assets have to outlive the
    // tab. It may be null, in which case stats show without their icon and name.
    const auto* statsContext = assets.Find<Core::Configs::Meta::StatsContext>(HeroesTab::StatsContextName);
    // The same data goes to the buy button and to the roster buttons, so the two cannot differ in
    // it.
    const Core::Configs::Meta::PriceTextContextData price =
        statsContext != nullptr ? statsContext->PriceTextContextData()
                                : Core::Configs::Meta::PriceTextContextData{5, 40};

    // The menu's footer stays in view below the tab.
    RectTransform* root =
        Rect("HeroesTab", parent->GetTransform(), {0, 0}, {1, 1}, {0, FooterHeight / 2}, {0, -FooterHeight});
    // The root is 215 shorter than its parent and raised by half of that, 107.5, so the top edges
    // line up and the strip for the footer stays free at the bottom.
    AddImage(root, "", Backdrop);
    Engine::Transform* t = root->GetTransform();
    // Added before the header, because the header's buttons capture the tab in their callbacks.
    auto* tab = root->GetGameObject()->AddComponent<HeroesTab>();

    // The header: back, the title, settings; under it the two counters.
    RectTransform* header = Rect("Header", t, {0, 1}, {1, 1}, {0, 0}, {0, 140}, {0.5f, 1});
    AddImage(header, "", {0.08f, 0.11f, 0.2f, 1});
    AddText(Stretch("Title", header->GetTransform()), "<b>HEROES</b>", 64);
    Engine::Button* back =
        AddButton(Rect("Back", header->GetTransform(), {0, 0.5f}, {0, 0.5f}, {90, 0}, {130, 100}),
                  "ButtonBlue", "<", 56);
    // The plain pointer is enough here: the button is a descendant of the tab's object and is
    // destroyed with it.
    back->OnClick.SubscribeForever([tab] { tab->Back(); });
    Engine::Button* settings =
        AddButton(Rect("Settings", header->GetTransform(), {1, 0.5f}, {1, 0.5f}, {-90, 0}, {130, 100}),
                  "ButtonBlue", "=", 56);
    settings->OnClick.SubscribeForever([tab] { tab->SettingsButtonClick(); });

    RectTransform* money = Rect("Wallet", t, {0, 1}, {0, 1}, {230, -200}, {380, 84});
    AddImage(money, "PanelBackground", Plate);
    AddImage(Rect("Icon", money->GetTransform(), {0, 0.5f}, {0, 0.5f}, {48, 0}, {64, 64}), "dollars");
    auto* walletView = money->GetGameObject()->AddComponent<Menu::WalletView>();
    // The icon is looked up by name, so the child called Icon has to be added before this and keep
    // that name.
    walletView->SetViews(AddText(Rect("Amount", money->GetTransform(), {0, 0}, {1, 1}, {40, 0}, {-100, 0}),
                                 "0", 48, Gold, Engine::TextAnchor::MiddleLeft),
                         RectTransform::Of(money->GetTransform()->Find("Icon")->GetGameObject()));
    RectTransform* tickets = Rect("Tickets", t, {1, 1}, {1, 1}, {-230, -200}, {380, 84});
    AddImage(tickets, "PanelBackground", Plate);
    AddImage(Rect("Icon", tickets->GetTransform(), {0, 0.5f}, {0, 0.5f}, {50, 0}, {72, 52}), "ticket");
    auto* ticketView = tickets->GetGameObject()->AddComponent<Menu::TicketView>();
    ticketView->SetText(AddText(Rect("Amount", tickets->GetTransform(), {0, 0}, {1, 1}, {40, 0}, {-100, 0}),
                                "0", 48, {1.0f, 0.75f, 0.88f, 1}, Engine::TextAnchor::MiddleLeft));

    // The preview of the hero picked.
    RectTransform* preview = Rect("Preview", t, {0.5f, 1}, {0.5f, 1}, {0, -480}, {440, 440});
    auto* previewImage = preview->GetGameObject()->AddComponent<Engine::RawImage>();
    previewImage->SetRaycastTarget(false);

    // Its extra stats, up to three.
    RectTransform* statsRow = Rect("Stats", t, {0.5f, 1}, {0.5f, 1}, {0, -770}, {1020, 110});
    AddImage(statsRow, "PanelBackground", Plate);
    std::vector<RectTransform*> points;
    // Taking 1 from the index centres the row: the points sit at -335, 0 and 335. Each is 320
    // wide, which leaves gaps of 15 and takes 990 of the row's 1020. A fourth point would need a
    // new spacing.
    for (int i = 0; i < 3; ++i) {
        points.push_back(Rect("StatPoint" + std::to_string(i), statsRow->GetTransform(), {0.5f, 0.5f},
                              {0.5f, 0.5f}, {static_cast<float>(i - 1) * 335.0f, 0}, {320, 96}));
    }
    // A child of the row and not of a point, since anything inside a point makes the factory treat
    // it as taken.
    RectTransform* noStats = Stretch("NoStats", statsRow->GetTransform());
    AddText(noStats, "No extra stats", 40, {0.8f, 0.85f, 0.95f, 1});
    auto* heroStats = statsRow->GetGameObject()->AddComponent<HeroStats>();
    heroStats->Set(statsContext, StatTemplate(), points, noStats->GetGameObject());

    HeroBuyButton* buy = BuyButton(t, buyLooks, price);

    // The page of six heroes and the page controls under it.
    RectTransform* grid = Rect("Heroes", t, {0.5f, 1}, {0.5f, 1}, {0, -990}, {1000, 530}, {0.5f, 1});
    std::vector<HeroButton*> slots;
    // The number of slots and the page size given to the manager come from one constant, so they
    // stay equal. A count above six would start a third row, which ends at 780 and runs over the
    // page controls.
    for (int i = 0; i < HeroesTab::ItemsOnPage; ++i) {
        slots.push_back(Slot(grid->GetTransform(), i, buttonLooks));
    }
    RectTransform* pages = Rect("Pages", t, {0.5f, 1}, {0.5f, 1}, {0, -1580}, {700, 96});
    auto* pagination = pages->GetGameObject()->AddComponent<UI::Pagination::Pagination>();
    auto* arrows = pages->GetGameObject()->AddComponent<UI::Pagination::PageArrowsControllerBase>();
    auto* icons = pages->GetGameObject()->AddComponent<UI::Pagination::Example::PageIconsController>();
    icons->SetColors(Gold, {1, 1, 1, 0.35f});
    Engine::Button* prev =
        AddButton(Rect("Previous", pages->GetTransform(), {0, 0.5f}, {0, 0.5f}, {65, 0}, {130, 96}),
                  "ButtonBlue", "<", 50);
    Engine::Button* next =
        AddButton(Rect("Next", pages->GetTransform(), {1, 0.5f}, {1, 0.5f}, {-65, 0}, {130, 96}),
                  "ButtonBlue", ">", 50);
    arrows->SetButtons(prev, next);
    RectTransform* dots = Rect("Dots", pages->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40});
    // The layout only spaces and centres the dots; with control and expansion off, each keeps its
    // 30 x 30 size. Six dots take 6 * 30 + 5 * 18 = 270 of the 400, and eight are the most that
    // fit, at 366.
    auto* layout = dots->GetGameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(18);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    icons->Set(Engine::UiTemplate("PageDot",
                                  [](GameObject& dot) {
                                      RectTransform::Of(&dot)->SetSizeDelta({30, 30});
                                      auto* icon = dot.AddComponent<UI::Pagination::Example::PageIcon>();
                                      auto* image = dot.AddComponent<Engine::Image>();
                                      image->SetSprite("hero_page_dot");
                                      image->SetRaycastTarget(false);
                                      icon->SetImage(image);
                                  }),
               dots, false);
    // Comes after the arrows have their buttons and the icons their template, so the pagination is
    // given controllers that are ready to use.
    pagination->SetControllers(icons, arrows);

    auto* buttons = grid->GetGameObject()->AddComponent<HeroButtonsManager>();
    auto* wallet = container.TryResolve<Core::Meta::Wallet>();
    auto* heroes = container.TryResolve<Core::Heroes::SwitchCharacterService>();
    // The manager takes the wallet by reference, so it is left unset when the container has none.
    if (wallet != nullptr) {
        buttons->Set(slots, HeroesTab::ItemsOnPage, price, pagination, *wallet);
    }
    // Both are needed, as the tab's Init gives up when either is null. The panel manager may be
    // missing; then only the settings button has nothing to open.
    if (wallet != nullptr && heroes != nullptr) {
        tab->Construct(*wallet, *heroes, container.TryResolve<Orvelle::Core::Ui::UiManager>());
    }
    // Written straight into the tab's private members, which the builder may do as a friend. They
    // have to be in place before the first Init, which reads them.
    tab->_heroStats = heroStats;
    tab->_heroButtonsManager = buttons;
    tab->_heroBuyButton = buy;
    tab->_walletView = walletView;
    tab->_ticketView = ticketView;
    tab->_previewImage = previewImage;
    Core::Heroes::CharacterTabRenderer* renderer = nullptr;
    // The stage stands in the scene and not under the tab, so hiding the tab does not hide it; the
    // reference kept here is what OnDestroy uses to remove it. The call also fills in the
    // renderer, which the next line stores.
    tab->_previewStage = CreateHeroPreviewStage("HeroPreviewStage", {10000, 0, 10000}, 512, 512, renderer);
    tab->_characterTabRenderer = renderer;
    root->GetGameObject()->SetActive(false);
    return tab;
}

// Only forwards to the builder, which may touch the private members that this tab needs filled.
HeroesTab* HeroesTab::Create(RectTransform* parent, Engine::DiContainer& container,
                             const Engine::Assets& assets) {
    return HeroesTabBuilder::Build(parent, container, assets);
}

} // namespace UI::Heroes
