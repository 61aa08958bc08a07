#pragma once

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "framework/ui/animation/UiBaseAnimUtil.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvelle::Core::Ui {

/// The clip animation player: plays the clips of the Animation component on its object, picked by
/// request kind, index or chance, watches the clip until it stops and then reports the end.
///
/// Every play operation exists twice: counted (the player protocol) and with a callback. A new clip
/// ends the request whose clip was watched before it (its completion runs first). Nothing plays and
/// the request ends at once when the object is inactive ("Try to play animation on disabled object"),
/// when there is no clip ("Trying to play Null clip"), or when no entry has the requested kind. An
/// error inside a play operation is logged as a warning and the request ends. Disabling or destroying
/// the object stops the watch: a callback then does not run, while a counted request still counts
/// its end.
class UiAnimationComponent : public UiBaseAnimUtil {
public:
    /// Which clip (an index into the states) a request kind plays.
    class AnimClipType {
    public:
        AnimClipType(int index, Ui::AnimType type) : m_index(index), m_animType(type) {}
        [[nodiscard]] int Index() const { return m_index; }
        [[nodiscard]] Ui::AnimType GetAnimType() const { return m_animType; }

    private:
        int m_index;
        Ui::AnimType m_animType;
    };

    using Callback = std::function<void()>;

    void AddAnimClipType(AnimClipType entry) { m_animClipTypes.push_back(entry); }
    [[nodiscard]] int CountClips() const { return static_cast<int>(m_animClipTypes.size()); }
    /// True while a clip is watched.
    [[nodiscard]] bool IsPlaying() const { return m_watchRoutine.has_value(); }

    using UiBaseAnimUtil::Play;
    using UiBaseAnimUtil::PlayByIndex;
    using UiBaseAnimUtil::PlayByType;
    using UiBaseAnimUtil::PlayQueue;
    using UiBaseAnimUtil::PlayRandom;
    using UiBaseAnimUtil::PlayRandomRange;

    // The callback forms: `callback` runs when the request has ended.
    /// The default clip.
    void Play(Callback callback);
    /// The clip of the state at `index` (none outside the list).
    void PlayByIndex(int index, Callback callback);
    /// The clip of the first entry of that kind; with no such entry the callback runs at once.
    void PlayByType(AnimType type, Callback callback);
    /// The clip of a state chosen at random.
    void PlayRandom(Callback callback);
    /// The clip of the state at a random index from `index1` up to but not including `index2`.
    void PlayRandomRange(int index1, int index2, Callback callback);
    /// Queues every clip in state order; ends once the last has stopped (at once without clips).
    void PlayQueue(Callback callback);

    /// Stops every clip; the watched request ends at that frame's end. `index` is not used.
    void Stop() override;
    void StopByIndex(int index) override;
    /// Puts the object in the first pose of the default clip and leaves the Animation disabled. It
    /// plays and reports nothing.
    void Restart() override;

protected:
    void Awake() override;
    void OnDisable() override { EndWatchQuietly(); }
    void OnDestroy() override { EndWatchQuietly(); }

    void OnPlay(PlayRequestPtr request) override;
    void OnPlayByIndex(int index, PlayRequestPtr request) override;
    void OnPlayByType(AnimType type, PlayRequestPtr request) override;
    void OnPlayRandom(PlayRequestPtr request) override;
    void OnPlayRandomRange(int index1, int index2, PlayRequestPtr request) override;
    void OnPlayQueue(PlayRequestPtr request) override;

private:
    using ClipPtr = std::shared_ptr<const Engine::AnimationClip>;
    enum class Pick { Default, Index, Type, Random, RandomRange, Queue };
    struct Request {
        Pick pick;
        int index1 = 0;
        int index2 = 0;
        AnimType type = AnimType::None;
    };
    struct WatchRoutine {
        uint64_t id;
        Engine::CancellationTokenSource source;
    };

    static Callback Counted(PlayRequestPtr request);
    /// Runs a request, catching its errors; the completion runs exactly once.
    void Run(const Request& request, Callback completion);
    void RunUnguarded(const Request& request, const Callback& completion);
    Engine::Animation& GetAnimation();
    [[nodiscard]] ClipPtr DefaultClip();
    [[nodiscard]] ClipPtr StateClip(int index) const;
    [[nodiscard]] bool CheckActive(const Callback& completion) const;
    void StartClip(const ClipPtr& clip, const Callback& completion);
    void PlayAllQueued(const Callback& completion);
    /// Ends the watched request now (its completion runs).
    void InterruptWatch();
    /// Stops the watch without running its completion (the object went inactive or away).
    void EndWatchQuietly();
    void StartWatch(std::string clipName, Callback completion);
    void FinishWatch(uint64_t id);
    [[nodiscard]] bool StillPlays(const std::string& clipName) const;
    static Engine::Task<void> Watch(Engine::Ref<UiAnimationComponent> self, uint64_t id, std::string clipName,
                                    Engine::CancellationToken token);

    std::vector<AnimClipType> m_animClipTypes;
    Engine::Ref<Engine::Animation> m_animation;
    std::vector<ClipPtr> m_states; // the clips of the Animation's states, in its order, taken at Awake
    std::optional<WatchRoutine> m_watchRoutine;
    Callback m_lastAction;
    uint64_t _nextWatchId = 0;
};

} // namespace Orvelle::Core::Ui
