/*
 * Plays the sounds and the selection haptic of a sale. None of the play methods looks at the
 * buyer, so IsEquippingPlayer has to be asked before them.
 */
#include "game/gameplay/sellers/SellerFeedback.h"

#include "engine/services/Haptics.h"
#include "game/gameplay/entities/player/EquippingPlayer.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tools/Singleton.h"

namespace Core::Sellers {

namespace {
Sound::SoundManager* Sounds() {
    return Tools::Singleton<Sound::SoundManager>::Instance();
}
} // namespace

bool SellerFeedback::IsEquippingPlayer(const Equipment::IEquipmentBuyer* buyer) {
    // The cast yields null for a null buyer and for a buyer of another kind, so both give false.
    return dynamic_cast<const Entities::Player::EquippingPlayer*>(buyer) != nullptr;
}

void SellerFeedback::StartProgressSound() {
    // Without a sound manager the call does nothing.
    if (Sound::SoundManager* sounds = Sounds()) {
        sounds->SoundProgressBuyItem();
    }
}

void SellerFeedback::StopProgressSound() {
    if (Sound::SoundManager* sounds = Sounds()) {
        sounds->StopSoundProgressBuyItem();
    }
}

void SellerFeedback::BoughtSound() {
    if (Sound::SoundManager* sounds = Sounds()) {
        sounds->SoundBuyItem();
    }
}

void SellerFeedback::TickHaptic() {
    Engine::Haptics::Selection();
}

} // namespace Core::Sellers
