/*
 * Feeds JSON text to ReadAnimationClip and checks both outcomes: a clip whose name, length, wrap
 * mode and tracks match the text, or an AnimationDataError that says what is wrong and where. The
 * source name is an argument, so it shows up in messages although no file is opened. Neither test
 * needs a running engine; both work on parsed JSON alone.
 */
#include "engine/animation/AnimationJson.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Engine;

TEST(AnimationJsonTest, ReadsAClipWithStraightAndShapedKeys) {
    auto json = nlohmann::json::parse(R"({
        "name": "Show", "length": 0.5, "wrap": "PingPong",
        "tracks": [
            {"path": "Panel/Icon", "property": "localScale.x", "curve": [[0, 0], [0.25, 2], [0.5, 1]]},
            {"property": "localPosition.y",
             "curve": {"keys": [[0, 0, 0, 0], [1, 1, 0, 0]], "postWrap": "Loop"}}
        ]})");
    AnimationClip clip = ReadAnimationClip(json, "show.json");
    EXPECT_EQ(clip.Name(), "Show");
    EXPECT_FLOAT_EQ(clip.Length(), 0.5f);
    EXPECT_EQ(clip.GetWrapMode(), WrapMode::PingPong);
    ASSERT_EQ(clip.Tracks().size(), 2u);
    const AnimationTrack& scale = clip.Tracks()[0];
    EXPECT_EQ(scale.path, "Panel/Icon");
    EXPECT_NEAR(scale.curve.Evaluate(0.125f), 1.0f, 1e-5f) << "keys without tangents join in straight lines";
    EXPECT_NEAR(scale.curve.Evaluate(0.375f), 1.5f, 1e-5f);
    const AnimationTrack& move = clip.Tracks()[1];
    EXPECT_EQ(move.path, "");
    // Two keys with flat tangents give the curve 3t² - 2t³, so at 0.25 the value is 0.1875 -
    // 0.03125 = 0.15625, where a straight line would give 0.25. The curve's own Loop then brings
    // 1.25 back to 0.25, whatever the clip's PingPong and its length of 0.5 say.
    EXPECT_NEAR(move.curve.Evaluate(0.25f), 0.15625f, 1e-5f);
    EXPECT_NEAR(move.curve.Evaluate(1.25f), 0.15625f, 1e-5f);
}

TEST(AnimationJsonTest, BadDataIsRefusedWithTheSourceAndTheField) {
    struct Case {
        const char* json;
        const char* mentions;
    };
    const Case cases[] = {
        {R"([1, 2])", "clips.json: a clip must be an object"},
        {R"({"length": 1})", "needs \"name\""},
        {R"({"name": "A", "length": "long"})", "clips.json length: must be a number"},
        {R"({"name": "A", "length": -1})", "must not be negative"},
        {R"({"name": "", "length": 1})", "name: must not be empty"},
        {R"({"name": "A", "length": 1, "wrap": "Forever"})", "wrap: must be \"Once\""},
        {R"({"name": "A", "length": 1, "tracks": {}})", "tracks: must be an array"},
        {R"({"name": "A", "length": 1, "tracks": [{"curve": [[0, 1]]}]})", "tracks[0]: needs \"property\""},
        {R"({"name": "A", "length": 1, "tracks": [{"property": "x", "curve": []}]})",
         "tracks[0].curve: must be"},
        {R"({"name": "A", "length": 1, "tracks": [{"property": "x", "curve": [[0, 1, 2]]}]})",
         "tracks[0].curve[0]: must be [time, value]"},
        {R"({"name": "A", "length": 1, "tracks": [{"property": "x", "curve": [[1, 0], [0, 1]]}]})",
         "curve[1]: comes before"},
        {R"({"name": "A", "length": 1, "tracks": [{"property": "x", "curve": {"keys": [[0, 1]], "postWrap": 3}}]})",
         "postWrap: must be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The texts are all well-formed JSON, so parse succeeds and the refusal has to come from
        // the reader. An exception of another type would escape this catch and fail the test.
        try {
            (void)ReadAnimationClip(nlohmann::json::parse(c.json), "clips.json");
            ADD_FAILURE() << "accepted";
        } catch (const AnimationDataError& error) {
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
        }
    }
}
