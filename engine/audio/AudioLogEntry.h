#pragma once

#include <cstdint>
#include <string>

namespace Engine {

enum class AudioLogKind {
    Play,        ///< the source's assigned clip started
    PlayOneShot, ///< a clip started once over what the source plays
    Stop,        ///< the source stopped what it played
};

/// One start or stop on an audio source, as the mixer's log keeps it.
struct AudioLogEntry {
    int frame = 0; ///< Time::FrameCount() when it happened
    AudioLogKind kind = AudioLogKind::Play;
    uint64_t sourceId = 0; ///< the source's InstanceId
    std::string clip;      ///< the clip started (empty for a stop)
    float volume = 1.0f;   ///< the one-shot's volume scale, else the source's volume
    float pitch = 1.0f;
    bool muted = false;
};

} // namespace Engine
