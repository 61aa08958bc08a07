#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "framework/ui/animation/UiBaseAnimUtil.h"
#include "framework/ui/animation/UiTweener.h"

#include <vector>

namespace Orvelle::Core::Ui {

/// The tween animation player: answers requests with its tweeners, by kind, index, chance or one
/// after the other, and reports when they are done.
///
/// A request ends when the tweeners it waits for are done: for tweeners with a looping description,
/// after their longest time (in whole milliseconds, truncated); otherwise once none of them plays any
/// more, which is looked at when the request is made and then every 100 ms (so up to about 100 ms late).
/// Both waits run in real time. A request that is done when it is made ends before the call returns.
class UiTweenerComponent : public UiBaseAnimUtil {
public:
    /// How often a request looks whether its tweeners still play, in real time.
    static constexpr int PollMilliseconds = 100;

    void AddTweener(UiTweener* tweener) { m_tweeners.emplace_back(tweener); }
    [[nodiscard]] int TweenerCount() const { return static_cast<int>(m_tweeners.size()); }

    /// Stops every tweener (not counted).
    void Stop() override;
    /// Stops the tweener at `index` (std::out_of_range outside the list; not counted).
    void StopByIndex(int index) override;
    /// Stops and plays every tweener again (not counted).
    void Restart() override;

protected:
    /// Plays every tweener; waits for all of them.
    void OnPlay(PlayRequestPtr request) override;
    /// Plays the tweener at `index` unless it plays already or was the last one played this way, and
    /// stops every other tweener that plays; waits for that tweener. Out of the list: std::out_of_range.
    void OnPlayByIndex(int index, PlayRequestPtr request) override;
    /// Plays the tweeners of that kind; waits for all tweeners, those of other kinds too.
    void OnPlayByType(AnimType type, PlayRequestPtr request) override;
    /// Plays one tweener chosen at random; waits for it.
    void OnPlayRandom(PlayRequestPtr request) override;
    /// Plays the tweener at a random index from `index1` up to but not including `index2`.
    void OnPlayRandomRange(int index1, int index2, PlayRequestPtr request) override;
    /// Stops everything, then starts the tweeners one after the other, each after the longest time of
    /// the one before; the request ends when the last one's time has run out. A queue started earlier
    /// goes on.
    void OnPlayQueue(PlayRequestPtr request) override;

private:
    UiTweener& At(int index) const;
    /// Ends `request` once `tweeners` are done (see the class comment).
    void WaitFor(std::vector<Engine::Ref<UiTweener>> tweeners, PlayRequestPtr request);
    static Engine::Task<void> Wait(std::vector<Engine::Ref<UiTweener>> tweeners, PlayRequestPtr request,
                                   Engine::CancellationToken token);

    std::vector<Engine::Ref<UiTweener>> m_tweeners;
    Engine::Ref<UiTweener> m_lastPlayedTween;
};

} // namespace Orvelle::Core::Ui
