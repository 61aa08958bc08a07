/*
 * Keeps a world-space money counter near the object it follows and its text in step with a
 * backpack. LateUpdate places the counter and compares the backpack's count with the last one
 * shown, while Show, Hide and ForceHide drive the opacity independently of that. The plate's
 * sprite comes from the visual setting and follows its changes.
 */
#include "game/gameplay/money/CounterBackpack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/money/ResourcesBackpack.h"
#include "game/shell/settings/VisualSettingService.h"
#include "game/shell/tools/TextToLettersConverter.h"

namespace Core::Environment {

void CounterBackpack::Construct(Engine::DiContainer& container) {
    auto* service = container.TryResolve<Visual::VisualSettingService>();
    if (service == nullptr) {
        return;
    }
    auto apply = [this](const Configs::Visual::VisualSetting* setting) {
        if (Engine::Image* background = _background.Get(); background != nullptr && setting != nullptr) {
            background->SetSprite(setting->BackpackCounterFloor);
        }
    };
    // Subscribing covers later changes, and the direct call below applies the current setting. The
    // callback captures this, so the subscription must be dropped before the counter goes away,
    // which OnDestroy does.
    _visualSetting = service->VisualSetting.OnValueChanged().Subscribe(apply);
    apply(service->VisualSetting.Value());
}

void CounterBackpack::SetMoneyBackpack(ResourcesBackpack* backpack) {
    _moneyBackpack = backpack;
}

const std::string& CounterBackpack::CounterText() const {
    // Static, because the method returns a reference that must stay valid after the call.
    static const std::string none;
    const Engine::Text* text = _text.Get();
    return text != nullptr ? text->GetText() : none;
}

void CounterBackpack::Place() {
    const Engine::Transform* root = _root.Get();
    if (root == nullptr) {
        return;
    }
    const Engine::Vector3 at = root->Position();
    // The shift is along world -Z, whichever way the root faces, and the root's own height is
    // ignored: a root at (2, 1, 5) puts the counter at (2, 0.15, 3.25).
    GetTransform()->SetPosition(Engine::Vector3{at.x, Height, at.z} +
                                Engine::Vector3{0, 0, -1} * DistanceBack);
    GetTransform()->SetRotation(Engine::Quaternion::Identity());
}

void CounterBackpack::LateUpdate() {
    Place();
    const ResourcesBackpack* backpack = _moneyBackpack.Get();
    const int count = backpack != nullptr ? backpack->MoneyCount() : 0;
    // Text is formatted only when the count changes; _shownCount starts at -1, so even a count of
    // 0 is written on the first frame.
    if (count != _shownCount) {
        _shownCount = count;
        if (Engine::Text* text = _text.Get()) {
            text->SetText(Tools::TextToLettersConverter::FormatValue(count));
        }
    }
}

void CounterBackpack::Fade(float alpha) {
    // Stops the previous fade, so a quick Show after Hide does not leave two tweens pulling the
    // alpha in opposite directions.
    _fade.Kill();
    if (Engine::CanvasGroup* group = _group.Get()) {
        _fade = Engine::Tweens::To(group, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, alpha,
                                   FadeTime);
    }
}

void CounterBackpack::Show() {
    _isEnable = true;
    Fade(1.0f);
}

void CounterBackpack::Hide() {
    _isEnable = false;
    Fade(0.0f);
}

void CounterBackpack::ForceHide() {
    _isEnable = false;
    // The running fade has to stop before the alpha is set, or it would overwrite the 0 on its
    // next step.
    _fade.Kill();
    if (Engine::CanvasGroup* group = _group.Get()) {
        group->SetAlpha(0.0f);
    }
}

void CounterBackpack::OnDestroy() {
    _fade.Kill();
    _visualSetting.Reset();
}

} // namespace Core::Environment
