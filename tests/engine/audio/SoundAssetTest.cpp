#include "engine/audio/SoundAsset.h"

#include "engine/assets/Assets.h"
#include "engine/audio/SoundLibrary.h"
#include "support/TempFolder.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class SoundAssetTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folder.Path() / "sounds"); }
    void Sound(const std::string& name, const std::string& json) {
        std::ofstream(folder.Path() / "sounds" / (name + ".json")) << json;
    }
    /// Loads the folder into `library`; the problems when it cannot.
    std::string Load(SoundLibrary& library) {
        Assets assets;
        SoundLibrary::RegisterAssetKind(assets);
        try {
            assets.Load(folder.Path());
        } catch (const AssetError& error) {
            return error.what();
        }
        library.Load(assets, 8000);
        return {};
    }

    Orvelle::Testing::TempFolder folder;
};

TEST_F(SoundAssetTest, DescriptionsBecomeClipsNamedAfterTheirFiles) {
    Sound("Tap", R"({"waveform": "Square", "frequency": 880, "endFrequency": 1320, "length": 0.25,
                     "envelope": {"attack": 0.01, "decay": 0.02, "sustain": 0.5, "release": 0.05},
                     "volume": 0.5})");
    Sound("Hum", R"({"length": 0.5})");
    SoundLibrary library;
    ASSERT_EQ(Load(library), "");
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"Hum", "Tap"}));
    auto tap = library.Clip("Tap");
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->Name(), "Tap");
    EXPECT_EQ(tap->Frequency(), 8000);
    EXPECT_NEAR(tap->Length(), 0.25f, 1.0f / 8000);

    SoundDescription expected;
    expected.waveform = Waveform::Square;
    expected.frequency = 880;
    expected.endFrequency = 1320;
    expected.length = 0.25f;
    expected.envelope = {0.01f, 0.02f, 0.5f, 0.05f};
    expected.volume = 0.5f;
    EXPECT_EQ(tap->Samples(), SynthesizeSamples(expected, 8000)) << "every member was read";
    SoundDescription hum;
    hum.length = 0.5f;
    EXPECT_EQ(library.Clip("Hum")->Samples(), SynthesizeSamples(hum, 8000))
        << "members left out keep their defaults";
    EXPECT_EQ(library.Clip("Missing"), nullptr);
}

TEST_F(SoundAssetTest, ABadDescriptionIsRefusedNamingItsMember) {
    struct Case {
        std::string json;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {R"({"waveform": "Sawtooth"})", "waveform: expected one of Sine, Square, Triangle, Saw, Noise"},
        {R"({"frequency": 0})", "frequency: must be above 0 and at most 20000 Hz, found 0"},
        {R"({"endFrequency": -5})", "endFrequency: must be from 0 (no glide) to 20000 Hz"},
        {R"({"length": -1})", "length: must be above 0 and at most 10 s"},
        {R"({"length": 11})", "length: must be above 0 and at most 10 s, found 11"},
        {R"({"volume": 1.5})", "volume: must be from 0 to 1, found 1.5"},
        {R"({"envelope": {"sustain": 2}})", "envelope.sustain: must be from 0 to 1"},
        {R"({"envelope": {"attack": -0.1}})", "envelope.attack: must be from 0 to 10 s"},
        {R"({"pitch": 2})", "pitch: unknown field"},
        {R"({"length": "long"})", "length: expected a number"},
    };
    for (const Case& c : cases) {
        Sound("Bad", c.json);
        SoundLibrary library;
        std::string problems = Load(library);
        EXPECT_NE(problems.find("Bad.json: " + c.problem), std::string::npos)
            << c.json << " gave: " << problems;
    }
}

} // namespace
