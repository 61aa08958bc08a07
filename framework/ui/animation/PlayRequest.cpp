#include "framework/ui/animation/PlayRequest.h"

#include "engine/core/Guarded.h"

namespace Orvelle::Core::Ui {

PlayRequest::PlayRequest(PlayState playState) : _playState(std::move(playState)) {
    if (_playState) {
        _playState(+1);
    }
}

PlayRequest::~PlayRequest() {
    // Runs while tweens, routines or players are torn down: the request's completion must not throw
    // out of here.
    Engine::Guarded([this] { End(); }, "the end of an animation request");
}

void PlayRequest::End() {
    if (_ended) {
        return;
    }
    _ended = true;
    if (_playState) {
        PlayState playState = std::move(_playState);
        _playState = nullptr;
        playState(-1);
    }
}

} // namespace Orvelle::Core::Ui
