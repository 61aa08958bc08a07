/*
 * Formats a stat's gain as short text and plays it as a temporary object under a given parent.
 * PlayEffect works out the gain from the stat's present value and the caller's earlier one,
 * EffectText joins number and icon code, and two tweens run before a delayed destroy removes the
 * object. The effect keeps no reference to what it spawns, so several can run at once.
 */
#include "game/ui/stats/StatUpgradeEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/entities/DamageStat.h"
#include "game/gameplay/entities/HealthPointsStat.h"
#include "game/gameplay/entities/ResourceEarningStat.h"
#include "game/gameplay/entities/UpgradableStat.h"
#include "game/shell/tools/EmojiConverter.h"

#include <cstdio>

namespace UI::Stats {

std::string StatUpgradeEffect::IncreaseText(float delta) {
    // The largest float has 39 integer digits; with a sign, the point, two decimals and the
    // terminator that makes 44 characters, so 48 hold any value.
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(delta));
    std::string value = text;
    // Two decimals are always printed for a finite value, so the trimming stops at the point at
    // the latest: 10 goes "10.00", "10.", then "10", keeping its own zero.
    while (!value.empty() && value.back() == '0') {
        value.pop_back();
    }
    if (!value.empty() && value.back() == '.') {
        value.pop_back();
    }
    // A tiny negative rounds to "-0.00" and is trimmed to "-0"; this turns it into a plain zero,
    // shown as "+0".
    if (value == "-0") {
        value = "0";
    }
    return "+" + value;
}

std::string StatUpgradeEffect::GetCode(const Core::Entities::UpgradableStat& stat) {
    // The casts also accept classes derived from these stats, and the first match wins.
    if (dynamic_cast<const Core::Entities::HealthPointsStat*>(&stat) != nullptr) {
        return Tools::EmojiConverter::HealthEmojiCode;
    }
    if (dynamic_cast<const Core::Entities::DamageStat*>(&stat) != nullptr) {
        return Tools::EmojiConverter::DamageEmojiCode;
    }
    if (dynamic_cast<const Core::Entities::ResourceEarningStat*>(&stat) != nullptr) {
        return Tools::EmojiConverter::MoneyEarningCode;
    }
    return {};
}

std::string StatUpgradeEffect::EffectText(const Core::Entities::UpgradableStat& stat, float delta) const {
    return Tools::EmojiConverter::EmojiAndText(IncreaseText(delta), GetCode(stat),
                                               {Tools::EmojiSizeParameter{_size},
                                                Tools::EmojiSpaceParameter{_space, Tools::TypeSide::Right}}) +
           "\n";
}

void StatUpgradeEffect::PlayEffect(const Core::Entities::UpgradableStat& stat, float prevStatValue,
                                   Engine::Transform* root) const {
    if (root == nullptr) {
        return;
    }
    Engine::GameObject* object =
        Engine::GameObject::CreateWith<Engine::RectTransform>("StatUpgradeEffect", root);
    auto* rect = Engine::RectTransform::Of(object);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({320, 120});
    rect->SetAnchoredPosition({0, 0});
    auto* text = object->AddComponent<Engine::Text>();
    // The stat must already be upgraded here: going from 10 to 12.5, prevStatValue is 10 and the
    // text shows "+2.5".
    text->SetText(EffectText(stat, stat.RawValue() - prevStatValue));
    text->SetFontSize(64);
    text->SetColor(Engine::Color(0.45f, 1.0f, 0.5f));
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    // The text lies over the button, so it must not catch the taps meant for it.
    text->SetRaycastTarget(false);
    Engine::Tweens::AnchorPosY(rect, 150.0f, 0.5f);
    Engine::Tweens::Fade(text, 0.0f, 0.5f);
    // The delay outlasts both 0.5 s tweens, so they finish before their targets are destroyed.
    Engine::Object::Destroy(object, 2.0f);
}

} // namespace UI::Stats
