#pragma once

namespace Core::Entities {

/// The sound a fighter's hit feedback asks for: the hero and the rival in a turn-based fight make
/// the character sound, every other fighter the monster sound.
enum class TakeDamageSound {
    Character,
    Monster,
};

} // namespace Core::Entities
