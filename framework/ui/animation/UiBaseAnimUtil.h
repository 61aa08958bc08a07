#pragma once

#include "engine/core/Component.h"
#include "framework/ui/animation/AnimType.h"
#include "framework/ui/animation/PlayRequest.h"

namespace Orvelle::Core::Ui {

/// Base of every animation player. A request comes with an optional counter (`playState`): the
/// player counts +1 when it starts and -1 when that request has ended, so whoever sent the request
/// knows when every player is done.
///
/// The counted operations are fixed here: each makes a PlayRequest (the +1) and hands it to the
/// player's hook, which ends it when the animation is over. A player must implement every hook, and
/// a request it drops (a killed tween or routine, a destroyed player, an error) still counts -1, so
/// no request can be left unfinished.
class UiBaseAnimUtil : public Engine::Component {
public:
    /// Plays everything.
    void Play(const PlayState& playState);
    void PlayByIndex(int index, const PlayState& playState);
    void PlayByType(AnimType type, const PlayState& playState);
    void PlayRandom(const PlayState& playState);
    /// Plays one of the indexes from `index1` up to but not including `index2`.
    void PlayRandomRange(int index1, int index2, const PlayState& playState);
    /// Plays everything, one after the other.
    void PlayQueue(const PlayState& playState);
    virtual void Stop() = 0;
    virtual void StopByIndex(int index) = 0;
    virtual void Restart() = 0;

    // The same requests, not counted (game code that only wants the look to change).
    void Play() { Play(PlayState{}); }
    void PlayByIndex(int index) { PlayByIndex(index, PlayState{}); }
    void PlayByType(AnimType type) { PlayByType(type, PlayState{}); }
    void PlayRandom() { PlayRandom(PlayState{}); }

protected:
    // The player's side of the counted operations, in the order above. `request` has counted +1;
    // end it when the animation is over (or let it go).
    virtual void OnPlay(PlayRequestPtr request) = 0;
    virtual void OnPlayByIndex(int index, PlayRequestPtr request) = 0;
    virtual void OnPlayByType(AnimType type, PlayRequestPtr request) = 0;
    virtual void OnPlayRandom(PlayRequestPtr request) = 0;
    virtual void OnPlayRandomRange(int index1, int index2, PlayRequestPtr request) = 0;
    virtual void OnPlayQueue(PlayRequestPtr request) = 0;

    /// Ends the request (its -1), once.
    static void OnPlayEnded(const PlayRequestPtr& request) {
        if (request) {
            request->End();
        }
    }

private:
    static PlayRequestPtr Begin(const PlayState& playState) {
        return std::make_shared<PlayRequest>(playState);
    }
};

} // namespace Orvelle::Core::Ui
