#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOf.h"

namespace Engine {
class RectTransform;
class Graphic;
class CanvasGroup;
} // namespace Engine

/// Shortcuts that tween UI objects. Each is bound to the component it animates: kill-by-target on
/// it finds them, and destroying its object ends them quietly. Values start from where they are
/// when the tween first moves; positions are not snapped to whole units.
namespace Engine::Tweens {

/// The anchored position, both axes or one.
TweenOf<Vector2> AnchorPos(RectTransform* rect, Vector2 end, float duration);
TweenOf<float> AnchorPosX(RectTransform* rect, float end, float duration);
TweenOf<float> AnchorPosY(RectTransform* rect, float end, float duration);
/// The size beyond the anchors' span.
TweenOf<Vector2> SizeDelta(RectTransform* rect, Vector2 end, float duration);
/// Pushes the anchored position by `punch` and springs back (see Tweens::Punch).
Tween PunchAnchorPos(RectTransform* rect, Vector2 punch, float duration, int vibrato = 10,
                     float elasticity = 1.0f);

/// A graphic's colour, or only its alpha.
TweenOf<Color> ColorTo(Graphic* graphic, Color end, float duration);
TweenOf<float> Fade(Graphic* graphic, float endAlpha, float duration);
/// A canvas group's alpha.
TweenOf<float> Fade(CanvasGroup* group, float endAlpha, float duration);

} // namespace Engine::Tweens
