#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <vector>

namespace UI::Reward {

/// The tweens of the win panel's gift icon and texts. Set up hidden (icon and effects at scale 0,
/// texts and wallet transparent) when it is built, and nothing brings them back: the
/// hide animation only moves and shrinks what is already out of view.
class GiftRewardAnimation final : public Engine::Component {
public:
    /// The icon moves to its place and shrinks to 293 x 293 while its effects fade out, the texts
    /// move to their place at scale 0.8, all in 0.35 s; then the effects switch off and
    /// `onComplete` runs.
    void PlayHideGiftAnimation(std::function<void()> onComplete = {});

    // Authoring; hides what it is given.
    void SetViews(Engine::RectTransform* iconRoot, Engine::RectTransform* iconPosition,
                  Engine::CanvasGroup* iconEffects, std::vector<Engine::CanvasGroup*> textGroups,
                  Engine::RectTransform* textPosition, Engine::CanvasGroup* walletView);

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    void HideAll();

    Engine::Ref<Engine::RectTransform> _iconRoot;
    Engine::Ref<Engine::RectTransform> _iconPosition;
    Engine::Ref<Engine::CanvasGroup> _iconEffects;
    std::vector<Engine::Ref<Engine::CanvasGroup>> _textGroups;
    Engine::Ref<Engine::RectTransform> _textPosition;
    Engine::Ref<Engine::CanvasGroup> _walletView;
    Engine::Sequence _sequence;
};

} // namespace UI::Reward
