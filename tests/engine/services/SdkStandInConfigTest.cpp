/*
 * Tests how the SDK's settings are read from JSON: the asset in the source tree, text laid over
 * existing settings, and input that has to be refused. ReadOver changes a configuration in place,
 * while ReadFile builds a complete one with the application key. Both report trouble by throwing
 * SdkConfigError, whose message names the source and the field.
 */
#include "engine/services/SdkStandInConfig.h"

#include "support/TempDir.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;
using Orvelle::Testing::TempDir;

namespace {

// Runs the action and returns the text of the SdkConfigError it throws. Any other exception type
// passes through and fails the test.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const SdkConfigError& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(SdkStandInConfigTest, TheShippedAssetIsUsable) {
    const SdkConfig config =
        SdkConfig::ReadFile(std::filesystem::path(ORVELLE_SOURCE_DIR) / "assets/config/sdk/Sdk.json");
    EXPECT_EQ(config.ApplicationKey.size(), 7u);
    // The character is taken as unsigned because std::islower is undefined for negative values.
    EXPECT_TRUE(std::all_of(config.ApplicationKey.begin(), config.ApplicationKey.end(), [](unsigned char c) {
        return std::islower(c) != 0;
    })) << config.ApplicationKey;
    EXPECT_EQ(config.StandIn.RemoteConfig.at("LevelShowRateUs"), 2);
    // Placement returns a pointer, and null means that no entry applies to that name.
    EXPECT_NE(config.StandIn.Placement(AdFormat::Rewarded, "ad_rewarded_multiplyReward"), nullptr);
    EXPECT_NE(config.StandIn.Placement(AdFormat::Interstitial, "ad_interstitial_menu"), nullptr);
}

TEST(SdkStandInConfigTest, AnOverrideReplacesOnlyTheMembersItGives) {
    SdkStandInConfig config;
    config.AdDurationMs = 4000;
    config.ConsentApplicable = true;
    config.Rewarded["a"].AvailableAfterMs = 100;
    config.Rewarded["b"] = {};
    // A member given as null is not the same as one left out: null clears ConsentApplicable, while
    // AdDurationMs is absent and keeps 4000.
    config.ReadOver(R"({
        "InitializeAfterFrames": 7,
        "ConsentApplicable": null,
        "Rewarded": {"a": {"Outcomes": ["ClosedEarly", "Watched"], "DurationMs": 250}}
    })",
                    "override");
    EXPECT_EQ(config.InitializeAfterFrames, 7);
    EXPECT_EQ(config.AdDurationMs, 4000) << "not given: kept";
    EXPECT_EQ(config.ConsentApplicable, std::nullopt);
    ASSERT_EQ(config.Rewarded.size(), 1u) << "a placement list is replaced whole";
    const AdPlacementConfig& a = config.Rewarded.at("a");
    // The new entry for "a" starts from defaults, so the 100 set before is gone and "b" no longer
    // exists.
    EXPECT_EQ(a.AvailableAfterMs, 0);
    EXPECT_EQ(a.DurationMs, std::optional<int>(250));
    EXPECT_EQ(a.Outcomes, (std::vector<AdOutcome>{AdOutcome::ClosedEarly, AdOutcome::Watched}));
}

TEST(SdkStandInConfigTest, BadValuesAreRefusedNamingTheFieldAndChangeNothing) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Messages give the path down to the element, such as Outcomes[0] inside Rewarded["x"]. An
    // unknown member is refused too, so a misspelt name cannot pass unnoticed.
    const std::vector<Case> cases = {
        {"{", "f.json: "},
        {"[1]", "f.json: expected an object, found an array"},
        {R"({"AdDurationMs": "long"})", "f.json: AdDurationMs: expected an integer, found \"long\""},
        {R"({"InitialiseAfterFrames": 3})", "f.json: InitialiseAfterFrames"},
        {R"({"Rewarded": {"x": {"Outcomes": ["Skipped"]}}})",
         "f.json: Rewarded[\"x\"].Outcomes[0]: expected \"Watched\", \"ClosedEarly\" or \"Failed\", found "
         "\"Skipped\""},
        {R"({"InitializeAfterMs": -5})", "f.json: InitializeAfterMs: must not be negative, found -5"},
        {R"({"Interstitial": {"y": {"DurationMs": -1}}})",
         "f.json: Interstitial[\"y\"].DurationMs: must not be negative, found -1"},
        {R"({"Rewarded": {"z": {"AvailableAfterChecks": -2}}})",
         "f.json: Rewarded[\"z\"].AvailableAfterChecks: must not be negative"},
        {R"({"RemoteConfig": [2]})", "f.json: RemoteConfig: expected an object, found an array"},
    };
    for (const Case& c : cases) {
        SdkStandInConfig config;
        config.AdDurationMs = 1234;
        const std::string message = MessageOf([&] { config.ReadOver(c.text, "f.json"); });
        EXPECT_NE(message.find(c.message), std::string::npos) << c.text << " gave: " << message;
        // The value set before the read must survive, so a refused text leaves the configuration
        // as it was.
        EXPECT_EQ(config.AdDurationMs, 1234) << c.text;
        EXPECT_TRUE(config.RemoteConfig.is_object()) << c.text;
    }
}

TEST(SdkStandInConfigTest, FilesThatCannotBeUsedSayWhy) {
    TempDir dir;
    EXPECT_EQ(MessageOf([&] { SdkStandInConfig().ReadOverFile(dir / "none.json"); }),
              (dir / "none.json").string() + ": no such file");
    TempDir::Write(dir / "sdk.json", R"({"StandIn": {"AdDurationMs": -1}})");
    // The problems are collected and reported together, one on each line: the absent key and the
    // negative duration both appear.
    EXPECT_EQ(MessageOf([&] { (void)SdkConfig::ReadFile(dir / "sdk.json"); }),
              (dir / "sdk.json").string() + ": ApplicationKey: missing or empty\n" +
                  (dir / "sdk.json").string() + ": StandIn.AdDurationMs: must not be negative, found -1");
}
