/*
 * Builds the game's settings from the SDK's remote JSON, starting from the defaults in the struct
 * and letting a visitor overwrite each member that can be read.
 */
#include "game/shell/ads/NimbraGameConfig.h"

#include "engine/core/Debug.h"
#include "engine/services/PublisherSdk.h"
#include "engine/storage/Json.h"

namespace Core::Ads {

namespace {
// Reads one member on its own, so one bad value does not cost the others.
struct LenientVisitor {
    const Engine::Json::Value& json;

    template <class M>
    void operator()(const char* name, M& member) {
        // A remote value that is not an object, or lacks the member, leaves the default without a
        // warning.
        if (!json.is_object() || !json.contains(name)) {
            return;
        }
        // The conversion works on a copy, so one that throws midway cannot leave the member half
        // written. For example, text under "LevelShowRateUs" logs a warning and the level stays 2.
        M value = member;
        try {
            Engine::Json::FromJson(json.at(name), value);
            member = value;
        } catch (const Engine::Json::JsonError& error) {
            Engine::Debug::LogWarning(std::string("The remote game configuration's ") + name +
                                      " is unusable, the default is kept: " + error.what());
        }
    }
    template <class M>
    void operator()(const char* name, M& member, Engine::Json::RequiredMember) {
        (*this)(name, member);
    }
};
} // namespace

NimbraGameConfig NimbraGameConfig::Current() {
    return FromJson(Engine::PublisherSdk::RemoteConfig());
}

NimbraGameConfig NimbraGameConfig::FromJson(const Engine::Json::Value& remote) {
    NimbraGameConfig config;
    LenientVisitor visitor{remote};
    config.Fields(visitor);
    return config;
}

} // namespace Core::Ads
