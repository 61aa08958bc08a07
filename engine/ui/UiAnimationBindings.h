#pragma once

namespace Engine {

/// The UI properties clips can animate: a rect transform's "anchoredPosition", "sizeDelta",
/// "anchorMin", "anchorMax" and "pivot" (x, y); a graphic's "color" (r, g, b, a); a canvas group's
/// "alpha"; an image's "fillAmount".
class UiAnimationBindings {
public:
    /// Registers them with AnimationBindings; the runtime does it as it starts (repeating is harmless).
    static void Register();
};

} // namespace Engine
