#include "engine/services/SdkStandInConfig.h"

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace Engine {

namespace {

void CheckNotNegative(std::vector<std::string>& problems, const std::string& field, int value) {
    if (value < 0) {
        problems.push_back(field + ": must not be negative, found " + std::to_string(value));
    }
}

void CheckPlacements(std::vector<std::string>& problems, const std::string& list,
                     const std::map<std::string, AdPlacementConfig>& placements) {
    for (const auto& [name, placement] : placements) {
        // Builds the path shown in messages, such as Rewarded["shop"].DurationMs: must not be
        // negative, found -5.
        const std::string field = list + "[\"" + name + "\"]";
        if (name.empty()) {
            problems.push_back(list + ": a placement needs a name");
        }
        CheckNotNegative(problems, field + ".AvailableAfterMs", placement.AvailableAfterMs);
        CheckNotNegative(problems, field + ".AvailableAfterChecks", placement.AvailableAfterChecks);
        if (placement.DurationMs) {
            CheckNotNegative(problems, field + ".DurationMs", *placement.DurationMs);
        }
    }
}

Json::Value ParseFile(const std::filesystem::path& file) {
    TextFile read = Files::ReadText(file);
    if (read.status == ReadStatus::Missing) {
        throw SdkConfigError(file.string() + ": no such file");
    }
    if (!read.Ok()) {
        throw SdkConfigError(file.string() + ": cannot be read (" + read.error + ")");
    }
    try {
        return Json::Parse(read.text, Json::ParseOptions{.rejectDuplicateKeys = true});
    } catch (const Json::JsonError& e) {
        throw SdkConfigError(file.string() + ": " + e.what());
    }
}

// `start` is a copy that supplies the values of members the JSON lacks; if reading throws, the
// half-filled copy is lost with it. Unknown members are errors, so a misspelt name is reported
// instead of ignored.
template <class T>
T ReadChecked(const Json::Value& json, T start, const std::string& source) {
    Json::ReadOptions options;
    options.rejectUnknownMembers = true;
    try {
        Json::FromJson(json, start, options);
    } catch (const Json::JsonError& e) {
        throw SdkConfigError(source + ": " + e.what());
    }
    return start;
}

// Reports all problems in one exception, one per line, each with the source in front. Does nothing
// when the list is empty.
void ThrowProblems(const std::vector<std::string>& problems, const std::string& source) {
    if (problems.empty()) {
        return;
    }
    std::string text;
    for (const std::string& problem : problems) {
        text += text.empty() ? "" : "\n";
        text += source + ": " + problem;
    }
    throw SdkConfigError(text);
}

// Reads into a copy, so a failure leaves the configuration as it was.
void ReadOverJson(SdkStandInConfig& config, const Json::Value& json, const std::string& source) {
    SdkStandInConfig read = ReadChecked(json, config, source);
    // Checks the merged result, so a bad value already in `config` makes the read fail too, unless
    // the JSON replaces it.
    ThrowProblems(read.Problems(), source);
    config = std::move(read);
}

} // namespace

// A placement's own entry hides "*" completely; the two are not merged. If "shop" sets only HasAds
// to false, it has no ads whatever "*" says. The pointer leads into this object's map, so
// replacing the configuration can leave it dangling.
const AdPlacementConfig* SdkStandInConfig::Placement(AdFormat format, const std::string& placement) const {
    const auto& list = format == AdFormat::Rewarded ? Rewarded : Interstitial;
    auto found = list.find(placement);
    if (found == list.end()) {
        found = list.find(AnyPlacement);
    }
    return found == list.end() ? nullptr : &found->second;
}

std::vector<std::string> SdkStandInConfig::Problems() const {
    std::vector<std::string> problems;
    CheckNotNegative(problems, "InitializeAfterFrames", InitializeAfterFrames);
    CheckNotNegative(problems, "InitializeAfterMs", InitializeAfterMs);
    CheckNotNegative(problems, "AdDurationMs", AdDurationMs);
    if (!RemoteConfig.is_object()) {
        problems.push_back("RemoteConfig: expected an object, found " + Json::Describe(RemoteConfig));
    }
    CheckPlacements(problems, "Rewarded", Rewarded);
    CheckPlacements(problems, "Interstitial", Interstitial);
    return problems;
}

void SdkStandInConfig::ReadOver(std::string_view text, const std::string& source) {
    Json::Value json;
    try {
        json = Json::Parse(text, Json::ParseOptions{.rejectDuplicateKeys = true});
    } catch (const Json::JsonError& e) {
        throw SdkConfigError(source + ": " + e.what());
    }
    ReadOverJson(*this, json, source);
}

void SdkStandInConfig::ReadOverFile(const std::filesystem::path& file) {
    ReadOverJson(*this, ParseFile(file), file.string());
}

SdkConfig SdkConfig::ReadFile(const std::filesystem::path& file) {
    SdkConfig config = ReadChecked(ParseFile(file), SdkConfig{}, file.string());
    std::vector<std::string> problems;
    if (config.ApplicationKey.empty()) {
        problems.emplace_back("ApplicationKey: missing or empty");
    }
    for (const std::string& problem : config.StandIn.Problems()) {
        problems.push_back("StandIn." + problem);
    }
    ThrowProblems(problems, file.string());
    return config;
}

} // namespace Engine
