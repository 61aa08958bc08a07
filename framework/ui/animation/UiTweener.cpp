/*
 * Turns a list of tween descriptions into running tweens on UI elements and keeps track of which
 * ones are its own. Applying a description kills this object's earlier tweens of that kind on the
 * element, sets the start look, starts the new tween and records it in m_tweensMap with its kind.
 * That map is the shared state: killing consults it to spare tweens started elsewhere, a completed
 * tween removes itself from it, and the playing check reads it.
 */
#include "framework/ui/animation/UiTweener.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Orvelle::Core::Ui {

namespace {
// The objects a description's tweens can be bound to: the element, its graphic and its canvas group.
std::vector<const Engine::Object*> TargetsOf(Engine::RectTransform* rect) {
    std::vector<const Engine::Object*> targets{rect};
    if (auto* graphic = rect->GetComponent<Engine::Graphic>()) {
        targets.push_back(graphic);
    }
    if (auto* group = rect->GetComponent<Engine::CanvasGroup>()) {
        targets.push_back(group);
    }
    return targets;
}
} // namespace

void UiTweener::Awake() {
    if (m_playOnAwake) {
        Play();
    }
}

void UiTweener::Play() {
    for (const UiAnimTweenObj& description : m_animTweenObjs) {
        Apply(description);
    }
}

void UiTweener::Stop() {
    for (const UiAnimTweenObj& description : m_animTweenObjs) {
        KillOwnTweens(description, nullptr);
    }
}

void UiTweener::Restart() {
    Stop();
    Play();
}

bool UiTweener::IsPlaying() const {
    // Each entry is asked whether it still plays, because a tween killed from outside this class
    // can leave its entry behind; a non-empty map alone proves nothing.
    return std::any_of(m_tweensMap.begin(), m_tweensMap.end(),
                       [](const auto& entry) { return entry.first.IsPlaying(); });
}

float UiTweener::GetLongestTime() const {
    float longest = 0.0f;
    for (const UiAnimTweenObj& description : m_animTweenObjs) {
        // Takes one pass of each description, loops not counted: times of 0.3, 1.2 and 0.5 give
        // 1.2, even if the 0.3 one repeats forever.
        longest = std::max(longest, description.Time());
    }
    return longest;
}

bool UiTweener::HaveAnyLoopTween() const {
    return std::any_of(m_animTweenObjs.begin(), m_animTweenObjs.end(),
                       [](const UiAnimTweenObj& description) { return description.NeedLoop(); });
}

void UiTweener::KillOwnTweens(const UiAnimTweenObj& description, const TweenAnimType* kind) {
    Engine::RectTransform* rect = description.Rect();
    if (rect == nullptr) {
        return;
    }
    for (const Engine::Object* target : TargetsOf(rect)) {
        for (Engine::Tween tween : Engine::Tweens::TweensOf(target)) {
            // Tweens started by other code on the same target are not in the map and are passed
            // over. With a null `kind`, every tween of this object on the target goes.
            auto own = m_tweensMap.find(tween);
            if (own == m_tweensMap.end() || (kind != nullptr && own->second != *kind)) {
                continue;
            }
            // The entry goes first, while `own` is certainly still valid and before Kill can set
            // anything else off.
            m_tweensMap.erase(own);
            tween.Kill();
        }
    }
}

void UiTweener::Apply(const UiAnimTweenObj& description) {
    const TweenAnimType kind = description.TweenAnimType();
    // A missing element is an error, as reaching through any unset reference is.
    Engine::RectTransform* rect = &*Engine::Ref<Engine::RectTransform>(description.Rect());
    // Must come before the start values are written, or an older tween of this kind could
    // overwrite them on its next step. It also means that of two Scale descriptions for one
    // element in the same list, only the later one keeps running.
    KillOwnTweens(description, &kind);

    Engine::Tween tween;
    switch (kind) {
    case TweenAnimType::Rotate:
        tween = Engine::Tweens::LocalRotate(rect, description.StartValue(), description.EndValue(),
                                            description.Time(), Engine::Tweens::RotateMode::Beyond360);
        break;
    case TweenAnimType::Scale:
        // The tween call takes only an end value, so the start has to be put on the element first;
        // the rotation above passes both instead.
        rect->SetLocalScale(description.StartValue());
        tween = Engine::Tweens::Scale(rect, description.EndValue(), description.Time());
        break;
    case TweenAnimType::MoveToAnchoredPosition:
        rect->SetAnchoredPosition({description.StartValue().x, description.StartValue().y});
        tween = Engine::Tweens::AnchorPos(rect, {description.EndValue().x, description.EndValue().y},
                                          description.Time());
        break;
    case TweenAnimType::Color: {
        auto* graphic = rect->GetComponent<Engine::Graphic>();
        if (graphic == nullptr) {
            // Returning here records nothing in the map, so a skipped description never makes
            // IsPlaying true.
            return;
        }
        graphic->SetColor(description.StartColor());
        tween = Engine::Tweens::ColorTo(graphic, description.EndColor(), description.Time());
        break;
    }
    case TweenAnimType::CanvasGroup: {
        auto* group = rect->GetComponent<Engine::CanvasGroup>();
        if (group == nullptr) {
            return;
        }
        group->SetAlpha(description.StartAlpha());
        const bool changeInteractable = description.ChangeInteractable();
        const float endAlpha = description.EndAlpha();
        // A fade from 0 to 1 or from 1 to 0 blocks input from its start, while 1 to 1 leaves the
        // group as it is.
        if (changeInteractable && (description.StartAlpha() < 1.0f || endAlpha < 1.0f)) {
            group->SetInteractable(false);
            group->SetBlocksRaycasts(false);
        }
        Engine::Ref<Engine::CanvasGroup> groupRef(group);
        tween = Engine::Tweens::Fade(group, endAlpha, description.Time())
                    .OnComplete([groupRef, changeInteractable, endAlpha] {
                        if (changeInteractable && std::fabs(endAlpha - 1.0f) < 0.1f && groupRef) {
                            groupRef->SetInteractable(true);
                            groupRef->SetBlocksRaycasts(true);
                        }
                    });
        break;
    }
    default:
        throw std::out_of_range("Tween kind " + std::to_string(static_cast<int>(kind)) +
                                " is out of the range of valid values");
    }

    // The tween can outlive this object, so its callback holds a Ref and looks it up on completion
    // instead of capturing `this`.
    Engine::Ref<UiTweener> self(this);
    tween.SetEase(description.AnimCurveType())
        .SetLoops(description.NeedLoop() ? -1 : 1, description.LoopTweenType())
        .OnComplete([self, tween] {
            if (UiTweener* tweener = self.Get()) {
                tweener->OnTweenEnded(tween);
            }
        });
    m_tweensMap[tween] = kind;
}

void UiTweener::OnTweenEnded(const Engine::Tween& tween) {
    m_tweensMap.erase(tween);
}

} // namespace Orvelle::Core::Ui
