#pragma once

#include <functional>
#include <memory>

namespace Orvelle::Core::Ui {

/// The counter an animation request hands its players: a player calls it with +1 when it starts
/// and with -1 when it has ended.
using PlayState = std::function<void(int)>;

/// One counted play request inside a player. Making it counts +1; it counts -1 exactly once: when
/// End() is called, or when the last handle to it goes away without that (the routine or tween that
/// held it was killed, the player was destroyed, an error unwound the play operation). So a started
/// player always ends. Without a counter it counts nothing.
class PlayRequest {
public:
    explicit PlayRequest(PlayState playState);
    ~PlayRequest();
    PlayRequest(const PlayRequest&) = delete;
    PlayRequest& operator=(const PlayRequest&) = delete;

    /// Counts -1 the first time; later calls do nothing.
    void End();
    [[nodiscard]] bool IsEnded() const { return _ended; }

private:
    PlayState _playState;
    bool _ended = false;
};

/// Players share a request among the tweens, waits and routines that may end it.
using PlayRequestPtr = std::shared_ptr<PlayRequest>;

} // namespace Orvelle::Core::Ui
