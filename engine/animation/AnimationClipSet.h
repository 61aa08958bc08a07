#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationJson.h"
#include "engine/storage/Json.h"

#include <memory>
#include <vector>

namespace Engine {

/// One file of the kind "animation-clips": clips in the form ReadAnimationClip reads,
/// {"clips": [{"name": "Humanoid_Idle", "length": 1.6, "wrap": "Loop", "tracks": [...], "events": [...]}]}.
/// Clip names are shared by every file of the kind.
struct AnimationClipSet {
    std::vector<std::shared_ptr<const AnimationClip>> clips;

    template <class V>
    void Fields(V& v) {
        v("clips", clips);
    }
};

} // namespace Engine

namespace Engine::Json {

template <>
struct Adapter<std::shared_ptr<const AnimationClip>> {
    static void Read(const Value& json, std::shared_ptr<const AnimationClip>& out, Reader& reader) {
        try {
            out = std::make_shared<const AnimationClip>(ReadAnimationClip(nlohmann::json(json), "clip"));
        } catch (const AnimationDataError& error) {
            reader.Fail(error.what());
        }
    }
    static Value Write(const std::shared_ptr<const AnimationClip>&, Writer& writer) {
        writer.Fail("clips are read from their assets, not written");
    }
};

} // namespace Engine::Json
