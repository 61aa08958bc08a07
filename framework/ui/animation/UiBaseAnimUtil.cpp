/*
 * Turns each counted play call into one new request and passes it, with the call's own arguments,
 * to the matching hook of the concrete player; the request's only reference is moved in, so the
 * hook decides how long it lives.
 */
#include "framework/ui/animation/UiBaseAnimUtil.h"

namespace Orvelle::Core::Ui {

void UiBaseAnimUtil::Play(const PlayState& playState) {
    OnPlay(Begin(playState));
}

void UiBaseAnimUtil::PlayByIndex(int index, const PlayState& playState) {
    OnPlayByIndex(index, Begin(playState));
}

void UiBaseAnimUtil::PlayByType(AnimType type, const PlayState& playState) {
    OnPlayByType(type, Begin(playState));
}

void UiBaseAnimUtil::PlayRandom(const PlayState& playState) {
    OnPlayRandom(Begin(playState));
}

void UiBaseAnimUtil::PlayRandomRange(int index1, int index2, const PlayState& playState) {
    OnPlayRandomRange(index1, index2, Begin(playState));
}

void UiBaseAnimUtil::PlayQueue(const PlayState& playState) {
    OnPlayQueue(Begin(playState));
}

} // namespace Orvelle::Core::Ui
