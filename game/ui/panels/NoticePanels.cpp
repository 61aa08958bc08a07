/*
 * Builds two short notices and plays them without any input: a titled card for the bonus level,
 * and one with an icon for the boss level. BuildScene makes the panel and its card and keeps the
 * card's animation component in `_animation`. OnInit then plays a sound and passes that component
 * to PlayNotice, which runs Show, then Hide, then a callback that hides the panel through
 * UIManager. PlayNotice relies on the clip order set in Card, and the scene name given at build
 * time is the one used to hide the panel.
 */
#include "game/ui/panels/NoticePanels.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/ui/panels/GamePanelData.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/panels/PanelScene.h"

#include <functional>
#include <string>

namespace UI::Panels {

namespace {

// The card pops in past its size and settles, stays a moment, then shrinks away.
std::shared_ptr<Engine::AnimationClip> ShowClip() {
    auto clip = std::make_shared<Engine::AnimationClip>("NoticeShow", 1.6f);
    // Scale goes from 0 to 1.15 in 0.25 s and is back at 1 by 0.4 s. The last key repeats 1 at 1.6
    // s, which gives a rest of 1.2 s.
    const Engine::AnimationCurve pop{{0.0f, 0.0f}, {0.25f, 1.15f}, {0.4f, 1.0f}, {1.6f, 1.0f}};
    clip->SetCurve("", "localScale.x", pop);
    clip->SetCurve("", "localScale.y", pop);
    return clip;
}

std::shared_ptr<Engine::AnimationClip> HideClip() {
    auto clip = std::make_shared<Engine::AnimationClip>("NoticeHide", 0.3f);
    // Starts at 1, where the show clip ends, so the size does not jump between the two. A whole
    // notice lasts about 1.6 + 0.3 = 1.9 s.
    const Engine::AnimationCurve shrink = Engine::AnimationCurve::Linear(0.0f, 1.0f, 0.3f, 0.0f);
    clip->SetCurve("", "localScale.x", shrink);
    clip->SetCurve("", "localScale.y", shrink);
    return clip;
}

// A card in the middle of the screen with a title; its Animation plays Show (0) and Hide (1).
Engine::GameObject* Card(Orvelle::Core::Ui::UiPanelBase& panel, const std::string& title, Engine::Color color,
                         Orvelle::Core::Ui::UiAnimationComponent*& animation) {
    Engine::Text* text =
        PanelScene::AddText(panel, "Title", {0.5f, 0.62f}, {900, 220}, 96, Engine::Color::White());
    text->SetText(title);
    // The title's own object serves as the card, so whatever is placed under it, such as the
    // background and the boss's icon, scales with it.
    Engine::GameObject* card = text->GetGameObject();
    auto* background =
        Engine::GameObject::CreateWith<Engine::RectTransform>("Background", card->GetTransform());
    auto* rect = Engine::RectTransform::Of(background);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    background->GetTransform()->SetSiblingIndex(0);
    auto* image = background->AddComponent<Engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    auto* clips = card->AddComponent<Engine::Animation>();
    // Order matters: PlayNotice plays the clips by index, 0 for this one and 1 for the next.
    clips->AddClip(ShowClip());
    clips->AddClip(HideClip());
    clips->SetPlayAutomatically(false);
    animation = card->AddComponent<Orvelle::Core::Ui::UiAnimationComponent>();
    // Zero size keeps the card unseen until the show clip runs. z stays 1 because the clips drive
    // x and y only.
    card->GetTransform()->SetLocalScale({0, 0, 1});
    return card;
}

// Show, then Hide, then the panel hides itself by name.
// The callbacks run only while the card lives: destroying the panel ends the watch.
void PlayNotice(Orvelle::Core::Ui::UiAnimationComponent* animation, std::function<void()> hide) {
    // With no animation there is no end to wait for, so the panel is hidden at once instead of
    // staying open.
    if (animation == nullptr) {
        hide();
        return;
    }
    // The callback holds a Ref, not the raw pointer, because the component may be gone when Show
    // ends; in that case neither the hide clip nor `hide` runs.
    Engine::Ref<Orvelle::Core::Ui::UiAnimationComponent> player(animation);
    animation->PlayByIndex(0, [player, hide = std::move(hide)] {
        if (auto* card = player.Get()) {
            card->PlayByIndex(1, hide);
        }
    });
}

} // namespace

void BonusLevelPanel::BuildScene() {
    auto* panel = PanelScene::Create<BonusLevelPanel>(GameScenes::BonusLevelUI, 20);
    Orvelle::Core::Ui::UiAnimationComponent* animation = nullptr;
    Card(*panel, "BONUS LEVEL!", Engine::Color(0.95f, 0.70f, 0.15f, 0.95f), animation);
    panel->_animation = animation;
}

void BonusLevelPanel::OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData>) {
    if (::Sound::SoundManager* sound = Tools::Singleton<::Sound::SoundManager>::Instance()) {
        sound->SoundShowPopupBonusLevel();
    }
    PlayNotice(_animation.Get(), [this] {
        if (UIManager != nullptr) {
            UIManager->HidePanel(GameScenes::BonusLevelUI);
        }
    });
}

void BossLevelUIPanel::BuildScene() {
    auto* panel = PanelScene::Create<BossLevelUIPanel>(GameScenes::BossLevelUI, 20);
    Orvelle::Core::Ui::UiAnimationComponent* animation = nullptr;
    Engine::GameObject* card =
        Card(*panel, "BOSS FIGHT!", Engine::Color(0.80f, 0.18f, 0.20f, 0.95f), animation);
    auto* iconObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Icon", card->GetTransform());
    auto* iconRect = Engine::RectTransform::Of(iconObject);
    // Anchored to the card's bottom edge and hung from its own top edge, so the icon starts 20
    // reference pixels below the card and reaches down to 220 below it.
    iconRect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    iconRect->SetPivot({0.5f, 1.0f});
    iconRect->SetAnchoredPosition({0, -20});
    iconRect->SetSizeDelta({200, 200});
    auto* icon = iconObject->AddComponent<Engine::Image>();
    icon->SetRaycastTarget(false);
    panel->_icon = icon;
    panel->_animation = animation;
}

void BossLevelUIPanel::OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) {
    // The cast gives null for missing data or another kind of record. The icon then keeps its
    // current sprite, as it does for an empty name, and the notice still plays.
    if (const auto* record = dynamic_cast<const BossLevelUIData*>(data.get())) {
        if (Engine::Image* icon = _icon.Get(); icon != nullptr && !record->BossIcon.empty()) {
            icon->SetSprite(record->BossIcon);
        }
    }
    if (::Sound::SoundManager* sound = Tools::Singleton<::Sound::SoundManager>::Instance()) {
        sound->SoundShowPopupBossLevel();
    }
    PlayNotice(_animation.Get(), [this] {
        if (UIManager != nullptr) {
            UIManager->HidePanel(GameScenes::BossLevelUI);
        }
    });
}

} // namespace UI::Panels
