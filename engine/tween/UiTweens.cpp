/*
 * Maps UI properties onto the general To and Punch makers, which build the node and hand it to the
 * manager. A property with a matching getter and setter is passed as member pointers; a single
 * component goes through lambdas. These capture the raw pointer, which is sound because the tween
 * is bound to the same object and stops once it is destroyed.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Tweens {

TweenOf<Vector2> AnchorPos(RectTransform* rect, Vector2 end, float duration) {
    return To(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, duration);
}

TweenOf<float> AnchorPosX(RectTransform* rect, float end, float duration) {
    return To(
        rect, [rect] { return rect->AnchoredPosition().x; },
        [rect](float x) {
            // The current y is read at each write, not once at creation, so an AnchorPosY tween
            // can run on the same rect: at (0, 5), writing x = 3 gives (3, 5).
            rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
        },
        end, duration);
}

TweenOf<float> AnchorPosY(RectTransform* rect, float end, float duration) {
    return To(
        rect, [rect] { return rect->AnchoredPosition().y; },
        [rect](float y) {
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        },
        end, duration);
}

TweenOf<Vector2> SizeDelta(RectTransform* rect, Vector2 end, float duration) {
    return To(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, end, duration);
}

Tween PunchAnchorPos(RectTransform* rect, Vector2 punch, float duration, int vibrato, float elasticity) {
    // Punch takes callables and has no member-pointer form, hence the lambdas.
    return Punch(
        rect, [rect] { return rect->AnchoredPosition(); },
        [rect](Vector2 position) { rect->SetAnchoredPosition(position); }, punch, duration, vibrato,
        elasticity);
}

TweenOf<Color> ColorTo(Graphic* graphic, Color end, float duration) {
    return To(graphic, &Graphic::GetColor, &Graphic::SetColor, end, duration);
}

TweenOf<float> Fade(Graphic* graphic, float endAlpha, float duration) {
    // GetColor yields a whole Color while the tween runs on a float, so a lambda picks out the
    // alpha.
    return To(
        graphic, [graphic] { return graphic->GetColor().a; }, [graphic](float a) { graphic->SetAlpha(a); },
        endAlpha, duration);
}

TweenOf<float> Fade(CanvasGroup* group, float endAlpha, float duration) {
    return To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, endAlpha, duration);
}

} // namespace Engine::Tweens
