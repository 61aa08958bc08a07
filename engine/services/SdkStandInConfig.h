#pragma once

#include "engine/services/AdFormat.h"
#include "engine/services/AdOutcome.h"
#include "engine/storage/JsonValue.h"

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A configuration of the SDK stand-in that cannot be used; the text names the file and the field.
class SdkConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How the ads of one placement behave.
struct AdPlacementConfig {
    /// False: the placement never has an ad.
    bool HasAds = true;
    /// Real milliseconds after the SDK starts before the first ad is there.
    int AvailableAfterMs = 0;
    /// This many availability checks answer false before the first ad is there.
    int AvailableAfterChecks = 0;
    /// How long its ads play, in real milliseconds; the SDK's AdDurationMs when absent.
    std::optional<int> DurationMs;
    /// The outcome of each show in turn; the last one repeats. Empty: every ad is watched.
    std::vector<AdOutcome> Outcomes;

    template <class V>
    void Fields(V& v) {
        v("HasAds", HasAds);
        v("AvailableAfterMs", AvailableAfterMs);
        v("AvailableAfterChecks", AvailableAfterChecks);
        v("DurationMs", DurationMs);
        v("Outcomes", Outcomes);
    }
};

/// What the stand-in answers in place of the publisher's servers: when it is ready, which
/// placements have ads and how their shows end, the remote configuration and consent.
struct SdkStandInConfig {
    /// The placement name that stands for every placement not listed.
    static constexpr const char* AnyPlacement = "*";

    /// The SDK reports itself initialised once both have passed since it was started (0 and 0:
    /// already when the start call returns).
    int InitializeAfterFrames = 1;
    int InitializeAfterMs = 0;
    /// How long an ad plays, in real milliseconds, unless its placement says otherwise.
    int AdDurationMs = 3000;
    /// The remote game configuration: a JSON object, handed to the game as it is.
    Json::Value RemoteConfig = Json::Value::object();
    /// Whether consent rules apply to this user; absent when the SDK cannot tell.
    std::optional<bool> ConsentApplicable;
    /// Placements by name; "*" covers those not listed. A placement covered by neither has no ads.
    std::map<std::string, AdPlacementConfig> Rewarded;
    std::map<std::string, AdPlacementConfig> Interstitial;

    template <class V>
    void Fields(V& v) {
        v("InitializeAfterFrames", InitializeAfterFrames);
        v("InitializeAfterMs", InitializeAfterMs);
        v("AdDurationMs", AdDurationMs);
        v("RemoteConfig", RemoteConfig);
        v("ConsentApplicable", ConsentApplicable);
        v("Rewarded", Rewarded);
        v("Interstitial", Interstitial);
    }

    /// The settings of a placement (its own, else "*"), or null when it has none.
    [[nodiscard]] const AdPlacementConfig* Placement(AdFormat format, const std::string& placement) const;

    /// Values the stand-in cannot work with, each naming its field: negative counts or times, a
    /// remote configuration that is not an object.
    [[nodiscard]] std::vector<std::string> Problems() const;

    /// Reads a JSON object of this form over the configuration: each member it gives replaces
    /// ours (a placement list replaces the whole list), members it lacks stay. `source` names the
    /// text in errors. Throws SdkConfigError, and then nothing has changed.
    void ReadOver(std::string_view text, const std::string& source);
    /// The same, from a file.
    void ReadOverFile(const std::filesystem::path& file);
};

/// The SDK's configuration asset (assets/config/sdk/Sdk.json): the application key the game
/// starts the SDK with, and how the stand-in behaves.
struct SdkConfig {
    std::string ApplicationKey;
    SdkStandInConfig StandIn;

    template <class V>
    void Fields(V& v) {
        v("ApplicationKey", ApplicationKey);
        v("StandIn", StandIn);
    }

    /// Reads the asset; throws SdkConfigError naming the file and the field.
    [[nodiscard]] static SdkConfig ReadFile(const std::filesystem::path& file);
};

} // namespace Engine
