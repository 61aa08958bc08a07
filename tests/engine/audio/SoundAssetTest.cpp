/*
 * Follows sounds from JSON files to playable clips. Each test writes descriptions or scores into a
 * temporary folder, loads them through Assets with the sound kind registered, and lets
 * SoundLibrary build the clips at 8000 samples a second. Good input is compared with samples
 * synthesized directly. Bad input must fail with a message that points at the faulty member. Note
 * names are also checked on their own, without any files.
 */
#include "engine/audio/SoundAsset.h"

#include "engine/assets/Assets.h"
#include "engine/audio/SoundLibrary.h"
#include "support/TempFolder.h"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// A new fixture object is built for each test, so every test has its own folder.
class SoundAssetTest : public ::testing::Test {
protected:
    // Opening an output stream does not create missing folders, so this one must exist before
    // Sound writes to it.
    void SetUp() override { std::filesystem::create_directories(folder.Path() / "sounds"); }
    void Sound(const std::string& name, const std::string& json) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before anything reads it. Writing the same name again replaces the old content.
        std::ofstream(folder.Path() / "sounds" / (name + ".json")) << json;
    }
    /// Loads the folder into `library`; the problems when it cannot.
    std::string Load(SoundLibrary& library) {
        Assets assets;
        // The kind has to be known before the folder is loaded.
        SoundLibrary::RegisterAssetKind(assets);
        try {
            assets.Load(folder.Path());
        } catch (const AssetError& error) {
            // On failure the library is never filled. An empty result therefore means that the
            // files were accepted and the clips can be asked for.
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
    // The names come back in alphabetical order, although Tap was written first.
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"Hum", "Tap"}));
    auto tap = library.Clip("Tap");
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->Name(), "Tap");
    EXPECT_EQ(tap->Frequency(), 8000);
    // The length is a whole number of samples, so it may be off by up to one.
    EXPECT_NEAR(tap->Length(), 0.25f, 1.0f / 8000);

    SoundDescription expected;
    expected.waveform = Waveform::Square;
    expected.frequency = 880;
    expected.endFrequency = 1320;
    expected.length = 0.25f;
    expected.envelope = {0.01f, 0.02f, 0.5f, 0.05f};
    expected.volume = 0.5f;
    // The same description at the same rate gives the same samples, so the buffers are compared
    // exactly. A member that was read wrongly or skipped would show up here.
    EXPECT_EQ(tap->Samples(), SynthesizeSamples(expected, 8000)) << "every member was read";
    SoundDescription hum;
    hum.length = 0.5f;
    EXPECT_EQ(library.Clip("Hum")->Samples(), SynthesizeSamples(hum, 8000))
        << "members left out keep their defaults";
    // An unknown name gives null, so callers have to check for it.
    EXPECT_EQ(library.Clip("Missing"), nullptr);
}

TEST_F(SoundAssetTest, ABadDescriptionIsRefusedNamingItsMember) {
    struct Case {
        std::string json;
        std::string problem;
    };
    // Each problem holds just the beginning of the message where the rest is not of interest. The
    // limits differ by member: an endFrequency of 0 is valid and means no glide, while a frequency
    // of 0 is refused.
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
        // Every case overwrites the same file, so the folder holds one bad sound at a time and an
        // earlier case cannot supply the message.
        Sound("Bad", c.json);
        SoundLibrary library;
        std::string problems = Load(library);
        EXPECT_NE(problems.find("Bad.json: " + c.problem), std::string::npos)
            << c.json << " gave: " << problems;
    }
}

} // namespace

namespace {

TEST_F(SoundAssetTest, AScoreBecomesOneClipAsLongAsItsLongestTrack) {
    // 120 beats a minute: a beat is half a second; the second track lasts 3 beats.
    Sound("Tune", R"({"tempo": 120, "tracks": [
                        {"waveform": "Square", "notes": "C4 | E4+G4:0.5 -:0.5"},
                        {"notes": "A3:2 Bb2"}]})");
    Sound("Jingle", R"({"tempo": 120, "loop": false, "tracks": [{"gate": 1, "notes": "C5 C5",
                        "envelope": {"release": 0.4}}]})");
    SoundLibrary library;
    ASSERT_EQ(Load(library), "");
    // A note without a length lasts one beat, so "A3:2 Bb2" is 3 beats, or 1.5 s. The shorter
    // first track does not cut the clip.
    EXPECT_FLOAT_EQ(library.Clip("Tune")->Length(), 1.5f) << "a loop is cut to its beats";
    // Two beats make exactly 1 s: the release of 0.4 s adds nothing to the length, even in a score
    // that does not loop.
    EXPECT_FLOAT_EQ(library.Clip("Jingle")->Length(), 1.0f);
    // Compares the pointers, not the samples: a second request must hand out the same clip.
    EXPECT_EQ(library.Clip("Tune"), library.Clip("Tune")) << "made once";
}

TEST(SoundScoreTest, NoteNamesAreTwelveToneEqualPitchesFromA4) {
    struct Case {
        const char* name;
        std::optional<float> hz;
    };
    // A pitch is 440 * 2^(n / 12), with n semitones counted from A4. C4 lies 9 below, giving
    // 261.6256, and Bb1 lies 35 below, giving 58.27. A valid name is a capital from A to G, an
    // optional sharp or flat and a single octave digit; C9 is beyond the accepted range.
    const std::vector<Case> cases = {
        {"A4", 440.0f},        {"A5", 880.0f},       {"A3", 220.0f},       {"C4", 261.6256f},
        {"C#4", 277.1826f},    {"Db4", 277.1826f},   {"Bb1", 58.27047f},   {"H4", std::nullopt},
        {"C", std::nullopt},   {"C9", std::nullopt}, {"c4", std::nullopt}, {"C#", std::nullopt},
        {"C44", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<float> hz = NoteFrequency(c.name);
        // Ends the test on a mismatch, so the expected value below is read only when there is one.
        ASSERT_EQ(hz.has_value(), c.hz.has_value());
        if (hz) {
            EXPECT_NEAR(*hz, *c.hz, 0.01f);
        }
    }
}

TEST_F(SoundAssetTest, ABadScoreIsRefusedNamingItsMember) {
    struct Case {
        std::string json;
        std::string problem;
    };
    // Tracks are numbered from 0 in messages. The last two cases break a rule about the score as a
    // whole, so no member is named: empty notes last 0 s, and at 60 beats a minute 64 + 64 beats
    // last 128 s, above the limit of 120.
    const std::vector<Case> cases = {
        {R"({"tempo": 0, "tracks": [{"notes": "C4"}]})", "tempo: must be above 0 and at most 400"},
        {R"({"tracks": [{"notes": "C4 X4"}]})", "tracks[0].notes: \"X4\": not a note"},
        {R"({"tracks": [{"notes": "C4:0"}]})", "tracks[0].notes: \"C4:0\": a length in beats"},
        {R"({"tracks": [{"notes": "C4:two"}]})", "tracks[0].notes: \"C4:two\": a length in beats"},
        {R"({"tracks": [{"notes": "C4"}, {"gate": 0, "notes": "C4"}]})", "tracks[1].gate: must be above 0"},
        {R"({"tracks": [{"volume": 2, "notes": "C4"}]})", "tracks[0].volume: must be from 0 to 1"},
        {R"({"tracks": [{"notes": ""}]})", "a score must last above 0 and at most 120 s"},
        {R"({"tempo": 60, "tracks": [{"notes": "C4:64 C4:64"}]})",
         "a score must last above 0 and at most 120 s"},
    };
    for (const Case& c : cases) {
        Sound("Bad", c.json);
        SoundLibrary library;
        std::string problems = Load(library);
        EXPECT_NE(problems.find(c.problem), std::string::npos) << c.json << " gave: " << problems;
    }
}

} // namespace
