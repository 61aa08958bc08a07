/*
 * Spawns the bars of a fight's two sides, places them side by side and scales both against common
 * maxima; it also builds the default bar objects in code. SetTemplates comes first, then Init,
 * which spawns through the factory, binds the stats and hands the new avatars to the icons.
 * UpdateStats repeats only the binding, on the bars that Init stored.
 */
#include "game/ui/bars/GameBars.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/entities/ManualStats.h"
#include "game/ui/bars/GameBar.h"
#include "game/ui/bars/GameBarIcons.h"
#include "game/ui/bars/StatBar.h"

#include <algorithm>

namespace UI::Bars {

namespace {

std::pair<float, float> MinMax(float a, float b) {
    return {std::min(a, b), std::max(a, b)};
}

// Both anchors are the same point, so the size given is the rect's real size and does not stretch
// with the parent.
Engine::RectTransform* Rect(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                            Engine::Vector2 pivot, Engine::Vector2 position, Engine::Vector2 size) {
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    auto* rect = Engine::RectTransform::Of(object);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Engine::Image* Paint(Engine::RectTransform* rect, Engine::Color color) {
    auto* image = rect->GetGameObject()->AddComponent<Engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// One stat's row: an icon, a dark background, the white strip of what was just lost, the fill
// and the value written over it.
StatBar* Row(Engine::GameObject& root, const char* name, float y, Engine::Color fillColor,
             const char* glyph) {
    Engine::RectTransform* row = Rect(name, root.GetTransform(), {0, 0.5f}, {0, 0.5f}, {130, y}, {420, 44});
    // The centred pivot puts the icon astride the row's left edge, from -24 to 24, which leaves 6
    // units before the background starts at 30.
    Engine::RectTransform* icon = Rect("Icon", row, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {48, 48});
    Engine::Image* iconImage = Paint(icon, fillColor);
    Engine::GameObject* label = Engine::GameObject::CreateWith<Engine::RectTransform>("Glyph", icon);
    auto* labelRect = Engine::RectTransform::Of(label);
    // Anchors at opposite corners with zero offsets stretch the glyph over the whole icon.
    labelRect->SetAnchors({0, 0}, {1, 1});
    labelRect->SetOffsetMin({0, 0});
    labelRect->SetOffsetMax({0, 0});
    auto* glyphText = label->AddComponent<Engine::Text>();
    glyphText->SetText(glyph);
    glyphText->SetFontSize(30);
    glyphText->SetColor(Engine::Color::White());
    glyphText->SetAlignment(Engine::TextAnchor::MiddleCenter);
    glyphText->SetRaycastTarget(false);
    Engine::RectTransform* background = Rect("Background", row, {0, 0.5f}, {0, 0.5f}, {30, 0}, {300, 40});
    Paint(background, Engine::Color(0.12f, 0.12f, 0.16f, 0.9f));
    // The strip and the fill share the background's left edge and start with zero width; with the
    // pivot on that edge, a growing width extends to the right only.
    Engine::RectTransform* minus = Rect("MinusFill", background, {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 34});
    Paint(minus, Engine::Color(1.0f, 1.0f, 1.0f, 0.85f));
    Engine::RectTransform* fill = Rect("Fill", background, {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 34});
    Paint(fill, fillColor);
    Engine::GameObject* textObject =
        Engine::GameObject::CreateWith<Engine::RectTransform>("Value", background);
    auto* textRect = Engine::RectTransform::Of(textObject);
    textRect->SetAnchors({0, 0}, {1, 1});
    // Insets the text by 10 on each side, leaving 280 of the background's 300 units.
    textRect->SetOffsetMin({10, 0});
    textRect->SetOffsetMax({-10, 0});
    auto* text = textObject->AddComponent<Engine::Text>();
    text->SetFontSize(32);
    text->SetColor(Engine::Color::White());
    text->SetAlignment(Engine::TextAnchor::MiddleLeft);
    text->SetRaycastTarget(false);
    auto* bar = row->GetGameObject()->AddComponent<StatBar>();
    bar->SetViews(text, iconImage, background, fill, minus);
    bar->SetSizes(80.0f, 380.0f);
    return bar;
}

Engine::Color BarColor(GameBarType type) {
    switch (type) {
    case GameBarType::Player:
        return Engine::Color(0.20f, 0.55f, 0.95f);
    case GameBarType::Boss:
        return Engine::Color(0.90f, 0.25f, 0.22f);
    case GameBarType::Bonus:
        return Engine::Color(0.95f, 0.76f, 0.19f);
    }
    return Engine::Color::White();
}

} // namespace

// The builder captures the type by value because it may run long after this call has returned. The
// array follows the enum's order (Boss = 1 gives "BossBar"), so a new type needs a name at its own
// index.
Engine::ObjectTemplate GameBars::DefaultTemplate(GameBarType type) {
    const char* names[] = {"PlayerBar", "BossBar", "BonusBar"};
    return Engine::ObjectTemplate(
        names[static_cast<int>(type)],
        [type](Engine::GameObject& root) {
            // The second function creates the object with a RectTransform, which this lookup
            // relies on.
            auto* rect = Engine::RectTransform::Of(&root);
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetPivot({0.5f, 0.5f});
            rect->SetSizeDelta({560, 120});
            Engine::RectTransform* avatar =
                Rect("Avatar", root.GetTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0}, {110, 110});
            Engine::Image* avatarImage = Paint(avatar, BarColor(type));
            // The hero's health bar is green while his avatar is blue; the other kinds use one
            // colour for both.
            const Engine::Color health =
                type == GameBarType::Player ? Engine::Color(0.30f, 0.85f, 0.35f) : BarColor(type);
            // At 44 units high, the rows cover 6 to 50 and -50 to -6, which fits the root's height
            // of 120.
            StatBar* healthBar = Row(root, "Health", 28, health, "+");
            StatBar* damageBar = Row(root, "Damage", -28, Engine::Color(0.95f, 0.55f, 0.15f), "!");
            root.AddComponent<GameBar>()->SetViews(avatarImage, healthBar, damageBar);
        },
        [](const std::string& name, Engine::Transform* parent) {
            return Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
        });
}

void GameBars::SetTemplates(Engine::RectTransform* root, Engine::ObjectTemplate playerBar,
                            Engine::ObjectTemplate bossBar, Engine::ObjectTemplate bonusBar,
                            GameBarIcons* icons) {
    _root = root;
    _playerBarTemplate = std::move(playerBar);
    _bossBarTemplate = std::move(bossBar);
    _bonusBarTemplate = std::move(bonusBar);
    _gameBarIcons = icons;
}

void GameBars::Init(const std::shared_ptr<Core::Entities::ManualStats>& playerStats,
                    const std::shared_ptr<Core::Entities::ManualStats>& enemyStats, bool isBonusBoss) {
    // The factory is made once, with copies of the templates, so templates set after the first
    // Init do not reach it.
    if (!_gameBarFactory) {
        _gameBarFactory.emplace(_playerBarTemplate, _bossBarTemplate, _bonusBarTemplate, _root.Get());
    }
    _playerBar = _gameBarFactory->Spawn(GameBarType::Player);
    // Spawn can return null, so each later use of either bar checks it first.
    _bossBar = _gameBarFactory->Spawn(isBonusBoss ? GameBarType::Bonus : GameBarType::Boss);
    // The hero's bar on the left half, the opponent's on the right.
    if (GameBar* player = _playerBar.Get()) {
        // At scale 0.9 the default 560-unit bar is 504 wide and spans -517 to -13; its counterpart
        // spans 13 to 517, leaving a gap of 26.
        Engine::RectTransform::Of(player)->SetAnchoredPosition({-265, 0});
        Engine::RectTransform::Of(player)->SetLocalScale({0.9f, 0.9f, 1});
    }
    if (GameBar* boss = _bossBar.Get()) {
        Engine::RectTransform::Of(boss)->SetAnchoredPosition({265, 0});
        Engine::RectTransform::Of(boss)->SetLocalScale({0.9f, 0.9f, 1});
    }
    InitBars(playerStats, enemyStats);
    // GameBarIcons::Init paints the images held at the time of its call, so sprites meant for
    // these avatars must be set after this point.
    if (GameBarIcons* icons = _gameBarIcons.Get()) {
        if (GameBar* player = _playerBar.Get()) {
            icons->SetPlayerImage(player->Avatar());
        }
        if (GameBar* boss = _bossBar.Get()) {
            icons->SetBossImage(boss->Avatar());
        }
    }
}

void GameBars::UpdateStats(const std::shared_ptr<Core::Entities::ManualStats>& playerStats,
                           const std::shared_ptr<Core::Entities::ManualStats>& enemyStats) {
    // GameBar::Init disposes the old controllers before making new ones, so repeated updates do
    // not pile up bindings.
    InitBars(playerStats, enemyStats);
}

void GameBars::InitBars(const std::shared_ptr<Core::Entities::ManualStats>& playerStats,
                        const std::shared_ptr<Core::Entities::ManualStats>& enemyStats) {
    // With either side missing there is no common range, so both bars keep their earlier bindings.
    if (!playerStats || !enemyStats) {
        return;
    }
    // With healths of 100 and 250, both bars get the pair (100, 250) and so range from 0 to 250,
    // which keeps their lengths comparable.
    const auto health =
        MinMax(playerStats->HealthPointsStat()->RawValue(), enemyStats->HealthPointsStat()->RawValue());
    const auto damage = MinMax(playerStats->DamageStat()->RawValue(), enemyStats->DamageStat()->RawValue());
    if (GameBar* player = _playerBar.Get()) {
        player->Init(playerStats, health, damage);
    }
    if (GameBar* boss = _bossBar.Get()) {
        boss->Init(enemyStats, health, damage);
    }
}

void GameBars::Show() {
    GetGameObject()->SetActive(true);
}

void GameBars::Hide() {
    // Disposes nothing, so the bars stay bound for a later Show.
    GetGameObject()->SetActive(false);
}

} // namespace UI::Bars
