/*
 * Holds references to the game's sound configurations and hands them out as plain pointers.
 * Getters of one sound go through Single, which turns an unset reference into null; getters of a
 * list go through Random, which draws anew on each call. There are no setters: Fields passes the
 * members to a visitor, which can read or fill them. Callers must test the pointer for null and
 * must not delete it.
 */
#pragma once

#include "engine/assets/AssetRef.h"
#include "game/gameplay/environment/TypeEnvironment.h"
#include "game/shell/sound/BackgroundSound.h"
#include "game/shell/sound/MultiSoundConfig.h"
#include "game/shell/sound/SoundConfig.h"

#include <vector>

namespace Sound {

/// The game's sound table. Each property is the sound of one moment, or null when none is set; a
/// list property picks one of its entries at random on every read (null for an empty list). The
/// two repeating sounds must be MultiSoundConfigs: the loader refuses any other sound there.
class SoundConfigCollection {
public:
    static constexpr const char* BASE = "Base";
    static constexpr const char* CHARACTER = "Character";
    static constexpr const char* MONSTER = "Monster";
    static constexpr const char* GAMEPLAY = "Gameplay";

    // Base
    [[nodiscard]] const SoundConfig* SoundButtonTap() const { return Single(_soundButtonTap); }
    [[nodiscard]] const SoundConfig* SoundUpgradeButtonTap() const { return Single(_soundUpgradeButtonTap); }
    [[nodiscard]] const SoundConfig* SoundShowPopupBonusLevel() const {
        return Single(_soundShowPopupBonusLevel);
    }
    [[nodiscard]] const SoundConfig* SoundShowPopupBossLevel() const {
        return Single(_soundShowPopupBossLevel);
    }
    /// The music of the first entry for `typeEnvironment`, or null.
    [[nodiscard]] const SoundConfig*
    GetBackgroundMusic(Core::Environment::TypeEnvironment typeEnvironment) const;

    // Character
    [[nodiscard]] const MultiSoundConfig* SoundMoveCharacter() const { return Single(_soundMoveCharacter); }
    // Two reads in a row can give different sounds, so a caller that needs both the clip and the
    // volume must read once and keep the pointer.
    [[nodiscard]] const SoundConfig* SoundCharacterMeleeHit() const {
        return Random(_soundsCharacterMeleeHits);
    }
    [[nodiscard]] const SoundConfig* SoundCharacterRangeHit() const {
        return Random(_soundsCharacterRangeHits);
    }
    [[nodiscard]] const SoundConfig* SoundCharacterTakeDamage() const {
        return Random(_soundsCharacterTakeDamage);
    }

    // Monster
    [[nodiscard]] const SoundConfig* SoundMonsterHit() const { return Random(_soundsMonsterHits); }
    [[nodiscard]] const SoundConfig* SoundMonsterTakeDamage() const {
        return Random(_soundsMonsterTakeDamage);
    }

    // Gameplay
    [[nodiscard]] const SoundConfig* SoundCollectionResources() const {
        return Random(_soundsCollectionResources);
    }
    [[nodiscard]] const SoundConfig* SoundBuyItem() const { return Single(_soundBuyItem); }
    // Returned as a MultiSoundConfig so that the caller can read DelayCall without a cast.
    [[nodiscard]] const MultiSoundConfig* SoundProgressBuyItem() const {
        return Single(_soundProgressBuyItem);
    }
    [[nodiscard]] const SoundConfig* SoundLose() const { return Single(_soundLose); }
    [[nodiscard]] const SoundConfig* SoundWin() const { return Single(_soundWin); }
    [[nodiscard]] const SoundConfig* SoundShowRewardMoney() const { return Single(_soundShowRewardMoney); }
    [[nodiscard]] const SoundConfig* SoundFlyMoney() const { return Single(_soundFlyMoney); }
    [[nodiscard]] const SoundConfig* SoundPulseTimeOut() const { return Single(_soundPulseTimeOut); }
    // Null can mean an empty list, but also that the drawn entry has no sound set while others do.
    [[nodiscard]] const SoundConfig* SoundDropMoneyWithMonster() const {
        return Random(_soundsDropMoneyWithMonster);
    }

    // A new sound needs a member, a line here and a getter. The string is the key the visitor
    // sees, so changing it changes the name under which the data must supply the sound.
    template <class V>
    void Fields(V& v) {
        v("_soundButtonTap", _soundButtonTap);
        v("_soundUpgradeButtonTap", _soundUpgradeButtonTap);
        v("_soundShowPopupBonusLevel", _soundShowPopupBonusLevel);
        v("_soundShowPopupBossLevel", _soundShowPopupBossLevel);
        // The elements here are BackgroundSound records with a Fields of their own, unlike the
        // other lists, whose elements are asset references.
        v("_soundBackgroundsMusic", _soundBackgroundsMusic);
        v("_soundMoveCharacter", _soundMoveCharacter);
        v("_soundsCharacterMeleeHits", _soundsCharacterMeleeHits);
        v("_soundsCharacterRangeHits", _soundsCharacterRangeHits);
        v("_soundsCharacterTakeDamage", _soundsCharacterTakeDamage);
        v("_soundsMonsterHits", _soundsMonsterHits);
        v("_soundsMonsterTakeDamage", _soundsMonsterTakeDamage);
        v("_soundsCollectionResources", _soundsCollectionResources);
        v("_soundBuyItem", _soundBuyItem);
        v("_soundProgressBuyItem", _soundProgressBuyItem);
        v("_soundLose", _soundLose);
        v("_soundWin", _soundWin);
        v("_soundShowRewardMoney", _soundShowRewardMoney);
        v("_soundFlyMoney", _soundFlyMoney);
        v("_soundPulseTimeOut", _soundPulseTimeOut);
        v("_soundsDropMoneyWithMonster", _soundsDropMoneyWithMonster);
    }

private:
    using Entry = Engine::AssetRef<SoundConfig>;
    using List = std::vector<Entry>;

    // A template so that one function serves both reference types and keeps the exact pointer
    // type; a MultiSoundConfig does not come back as its base.
    template <class T>
    [[nodiscard]] static const T* Single(const Engine::AssetRef<T>& entry) {
        return entry ? &entry.Get() : nullptr;
    }
    // Inside this class the plain name Random means this function, so the engine's generator has
    // to be written as Engine::Random.
    [[nodiscard]] static const SoundConfig* Random(const List& list);

    Entry _soundButtonTap;
    Entry _soundUpgradeButtonTap;
    Entry _soundShowPopupBonusLevel;
    Entry _soundShowPopupBossLevel;
    // Order matters when an environment appears twice: GetBackgroundMusic returns the first
    // entry's sound.
    std::vector<BackgroundSound> _soundBackgroundsMusic;
    // Typed as the derived class because a plain Entry would give access only to the clip and
    // volume, not to the repeat delay.
    Engine::AssetRef<MultiSoundConfig> _soundMoveCharacter;
    // The draw is by index, so repeating a sound in a list gives it more chances: in A, A, B two
    // of the three indices give A.
    List _soundsCharacterMeleeHits;
    List _soundsCharacterRangeHits;
    List _soundsCharacterTakeDamage;
    List _soundsMonsterHits;
    List _soundsMonsterTakeDamage;
    List _soundsCollectionResources;
    Entry _soundBuyItem;
    Engine::AssetRef<MultiSoundConfig> _soundProgressBuyItem;
    Entry _soundLose;
    Entry _soundWin;
    Entry _soundShowRewardMoney;
    Entry _soundFlyMoney;
    Entry _soundPulseTimeOut;
    List _soundsDropMoneyWithMonster;
};

} // namespace Sound
