#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "framework/ui/animation/AnimType.h"
#include "framework/ui/animation/TweenAnimType.h"
#include "framework/ui/animation/UiAnimTweenObj.h"

#include <unordered_map>
#include <vector>

namespace Orvelle::Core::Ui {

/// Plays one list of tween descriptions on UI elements. Playing again restarts only the tweens of
/// the same kinds; the tweener's other tweens, and tweens other code runs on the same elements, go on.
class UiTweener : public Engine::Component {
public:
    using TweenAnimType = Ui::TweenAnimType;

    /// The request kind this tweener answers to.
    [[nodiscard]] AnimType GetAnimType() const { return m_animType; }
    void SetAnimType(AnimType type) { m_animType = type; }
    /// Plays when the object is first active.
    [[nodiscard]] bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
    [[nodiscard]] const std::vector<UiAnimTweenObj>& AnimTweenObjs() const { return m_animTweenObjs; }
    void AddAnimTweenObj(UiAnimTweenObj description) { m_animTweenObjs.push_back(std::move(description)); }

    /// Applies every description in list order. A Color or CanvasGroup description whose element
    /// lacks that component is skipped; a kind outside the list throws std::out_of_range and the
    /// descriptions after it are not applied.
    void Play();
    /// Kills, without completing them, this tweener's tweens on the descriptions' elements.
    void Stop();
    void Restart();
    /// True while some tween this tweener started is still playing: false once they ended or were
    /// killed, and false after a Play that started none.
    [[nodiscard]] bool IsPlaying() const;
    /// The longest Time among the descriptions (0 without any).
    [[nodiscard]] float GetLongestTime() const;
    [[nodiscard]] bool HaveAnyLoopTween() const;

protected:
    void Awake() override;

private:
    void Apply(const UiAnimTweenObj& description);
    /// Kills this tweener's tweens on the description's elements, of `kind` only or of any kind.
    void KillOwnTweens(const UiAnimTweenObj& description, const TweenAnimType* kind);
    void OnTweenEnded(const Engine::Tween& tween);

    AnimType m_animType = AnimType::None;
    bool m_playOnAwake = false;
    std::vector<UiAnimTweenObj> m_animTweenObjs;
    std::unordered_map<Engine::Tween, TweenAnimType> m_tweensMap;
};

} // namespace Orvelle::Core::Ui
