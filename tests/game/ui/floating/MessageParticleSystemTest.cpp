/*
 * Checks how short texts travel through a particle system as packed numbers. The symbol grid turns
 * letters into cells, PackFloat joins three cells into one float, and ShowMessage spreads them
 * over two custom vectors of a single particle, from which MessageParticleRenderer::Unpack reads
 * the text back. The plain tests call the grid and the packing directly, while the fixture builds
 * an object from the template and looks at the particles it emits and what removes them.
 */
#include "game/ui/floating/MessageParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "game/ui/floating/MessageParticleRenderer.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using UI::Floating::MessageParticleRenderer;
using UI::Floating::MessageParticleSystem;
using UI::Floating::SymbolCell;
using UI::Floating::SymbolsData;

SymbolsData Symbols() {
    SymbolsData data;
    // Row 9: digits; row 8 starts with the letters.
    data.SymbolsTexture().SetChars("0123456789abcdefghijklmnopqrstuvwxyz+-!A");
    return data;
}

// A character's index in the list gives its cell: x is the index modulo 10, and y counts up from
// the bottom, so it is 9 less the index divided by 10. 'z' has index 35, hence column 5 and row 9
// - 3 = 6. An unknown character yields {0, 0}, which is also a real cell, so that result alone
// does not tell the two apart.
TEST(SymbolsTextureDataTest, CellsRunAlongRowsFromTheTopLeftAndIgnoreCase) {
    const SymbolsData data = Symbols();
    const auto& grid = data.SymbolsTexture();
    struct Case {
        char character;
        SymbolCell cell;
    } cases[] = {
        {'0', {0, 9}}, {'9', {9, 9}}, {'a', {0, 8}}, {'A', {0, 8}}, // the later 'A' never wins
        {'k', {0, 7}}, {'Z', {5, 6}}, {'~', {0, 0}},                // not in the grid
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grid.GetTextureCoordinates(c.character), c.cell) << c.character;
    }
    EXPECT_EQ(grid.CharacterAt({0, 8}), 'a');
    EXPECT_EQ(grid.CharacterAt({9, 0}), ' ') << "past the list";
}

TEST(SymbolsTextureDataTest, AListLongerThanTheGridKeepsItsFirstHundredCharacters) {
    SymbolsData data;
    // The hundred dots fill indices 0 to 99, so 'z' at index 100 has no cell and gives the same
    // answer as an unknown character.
    data.SymbolsTexture().SetChars(std::string(100, '.') + "z");
    EXPECT_EQ(data.SymbolsTexture().GetTextureCoordinates('z'), (SymbolCell{0, 0}));
}

TEST(MessageParticleSystemPackingTest, ThreeCellsPackAsSixDigits) {
    const std::vector<SymbolCell> cells = {{0, 9}, {1, 9}, {0, 0}};
    // Each cell gives the two digits x and y, first cell foremost: 09, 19 and 00 read together as
    // 091900.
    EXPECT_EQ(MessageParticleSystem::PackFloat(cells), 91900.0f);
    EXPECT_EQ(MessageParticleSystem::PackFloat({}), 0.0f);
    const std::vector<SymbolCell> full = {{9, 9}, {9, 9}, {9, 9}};
    // A float holds every whole number up to 16777216, so six digits fit without loss; a fourth
    // cell would need eight.
    EXPECT_EQ(MessageParticleSystem::PackFloat(full), 999999.0f) << "held exactly by a float";
}

TEST(MessageParticleSystemPackingTest, ColoursBecomeEightBitChannelsRoundedHalfToEven) {
    EXPECT_EQ(MessageParticleSystem::ToColor32(Engine::Color(1, 0, 0.5f, 1)),
              (std::array<uint8_t, 4>{255, 0, 128, 255}));
    // Channels are held within 0 to 1 first, so 2 gives 255 and -1 gives 0. The third comes to
    // 0.5, which goes to the even 0, where rounding half up would give 1.
    EXPECT_EQ(MessageParticleSystem::ToColor32(Engine::Color(2, -1, 0.5f / 255.0f, 0)),
              (std::array<uint8_t, 4>{255, 0, 0, 0}));
}

class MessageParticleSystemTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The template is given the address of the symbols, so they are a member of the fixture
        // and not a local of this method.
        Engine::ObjectTemplate made = MessageParticleSystem::Template(&symbols);
        object = Engine::Instantiate(made);
        messages = object->GetComponent<MessageParticleSystem>();
        system = object->GetComponent<Engine::ParticleSystem>();
    }

    SymbolsData symbols = Symbols();
    Engine::GameObject* object = nullptr;
    MessageParticleSystem* messages = nullptr;
    Engine::ParticleSystem* system = nullptr;
};

TEST_F(MessageParticleSystemTest, AMessageIsOneParticleCarryingItsLettersAndTheirCount) {
    ASSERT_NE(messages, nullptr);
    messages->ShowMessage("a1", {2, 0, 3}, Engine::Color(1, 1, 1, 1), 5.0f);
    ASSERT_EQ(system->ParticleCount(), 1);
    const Engine::Particle& p = system->Particles().front();
    EXPECT_EQ(p.custom1.x, 81900.0f) << "cells (0, 8) and (1, 9)";
    // The two vectors hold 8 floats of 3 cells, 24 in all: 23 letters and a last cell {0, count}.
    // Here the eighth float is 00 00 02, which is 2.
    EXPECT_EQ(p.custom2.w, 2.0f) << "the last cell holds the count";
    EXPECT_EQ(p.position, Engine::Vector3(2, 1, 3)) << "one unit above the point";
    const float scale = 5.0f * system->Main().startSizeMultiplier;
    EXPECT_EQ(p.startSize, Engine::Vector3(2 * scale, scale, scale));
    EXPECT_EQ(MessageParticleRenderer::Unpack(p, symbols.SymbolsTexture()), "a1");

    messages->ShowMessage("-25", {0, 0, 0}, Engine::Color(1, 0.5f, 0, 1), 5.0f);
    ASSERT_EQ(system->ParticleCount(), 2);
    EXPECT_EQ(system->Particles()[0].custom1.x, 81900.0f) << "the earlier message keeps its letters";
    EXPECT_EQ(MessageParticleRenderer::Unpack(system->Particles()[1], symbols.SymbolsTexture()), "-25");
    EXPECT_EQ(system->Particles()[1].startColor, Engine::Color(1, 128 / 255.0f, 0, 1));

    // Looked at after two messages, so a stream added on each call would be counted twice.
    const auto& streams = object->GetComponent<Engine::ParticleSystemRenderer>()->ActiveVertexStreams();
    for (auto stream : {Engine::ParticleVertexStream::UV2, Engine::ParticleVertexStream::Custom1XYZW,
                        Engine::ParticleVertexStream::Custom2XYZW}) {
        EXPECT_EQ(std::count(streams.begin(), streams.end(), stream), 1) << "added once";
    }
}

TEST_F(MessageParticleSystemTest, ALongMessageKeepsItsFirstTwentyThreeLetters) {
    const std::string message = "123456789012345678901234567890";
    const auto cells = messages->CellsOf(message);
    EXPECT_EQ(cells[MessageParticleSystem::MaxLetters], (SymbolCell{0, 23}));
    messages->ShowMessage(message, {}, Engine::Color::White(), 1.0f);
    const Engine::Particle& p = system->Particles().front();
    EXPECT_EQ(MessageParticleRenderer::Unpack(p, symbols.SymbolsTexture()), message.substr(0, 23));
    EXPECT_EQ(p.startSize.x, 23 * system->Main().startSizeMultiplier);
}

TEST_F(MessageParticleSystemTest, AnEmptyMessagePacksToNothing) {
    messages->ShowMessage("", {}, Engine::Color::White(), 1.0f);
    ASSERT_EQ(system->ParticleCount(), 1);
    EXPECT_EQ(system->Particles().front().custom1, Engine::Vector4::Zero());
    EXPECT_EQ(system->Particles().front().custom2, Engine::Vector4::Zero());
}

TEST_F(MessageParticleSystemTest, NumbersFadeAwayAndAreClearedWhenTheirGameplaySceneGoes) {
    messages->ShowMessage("7", {}, Engine::Color::White(), 1.0f);
    Tick(90);
    EXPECT_EQ(system->ParticleCount(), 0) << "a number lasts under a second and a half";

    auto& scenes = Engine::SceneManager::Get();
    // Kept across scene loads, the object does not lose its particles by being destroyed with a
    // scene; the event itself has to clear them.
    Engine::SceneManager::Get().DontDestroyOnLoad(object);
    messages->ShowMessage("7", {}, Engine::Color::White(), 1.0f);
    scenes.SceneUnloaded.Raise("GameEquipment");
    EXPECT_EQ(system->ParticleCount(), 1) << "a panel going leaves the fight's numbers";
    scenes.SceneUnloaded.Raise("ArenaFightScene");
    EXPECT_EQ(system->ParticleCount(), 0);
}

} // namespace
