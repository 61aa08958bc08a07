/*
 * Loads configuration folders through Configuration and checks what becomes available, what is
 * forgotten afterwards and how problems are reported. One test uses the shipped folder, and the
 * others write small JSON files into a temporary one. The folder directly under the root names the
 * asset kind and the file name gives the asset's name, so "extras/First.json" is found as "First"
 * of the kind registered as "extras". Loading also fills the global sprite registry, which is why
 * its contents are checked as well.
 */
#include "app/Configuration.h"

#include "app/ConfigFolder.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteRegistry.h"
#include "support/TempFolder.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

using Orvelle::App::Configuration;

namespace {

struct Level {
    int reward = 0;
    template <class V>
    void Fields(V& v) {
        v("reward", reward);
    }
};

class ConfigurationTest : public ::testing::Test {
protected:
    // Creates the parent folders first, since opening an output stream does not make them. The
    // stream is closed by the end of the statement, so Load sees the whole text.
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((folder.Path() / relative).parent_path());
        std::ofstream(folder.Path() / relative) << text;
    }

    Orvelle::Testing::TempFolder folder;
    std::ostringstream err;
};

TEST_F(ConfigurationTest, TheShippedConfigurationLoadsWithTheDemosSpritesAndSounds) {
    Configuration configuration;
    // The empty braces pass no registration hook, which Load accepts: the engine's own kinds are
    // enough here.
    ASSERT_TRUE(configuration.Load(Orvelle::App::ConfigFolder(), {}, err)) << err.str();
    EXPECT_NE(configuration.Sounds()->Clip("Tap"), nullptr);
    EXPECT_NE(Engine::SpriteLibrary::Find("ButtonBlue"), nullptr);
}

TEST_F(ConfigurationTest, TheGamesKindsLoadBesideTheEnginesAndTheRunsEndForgetsTheSprites) {
    Write("sprites/Default.json", R"({"sprites": [{"name": "Coin", "size": [32, 32]}]})");
    Write("sounds/Ping.json", R"({"frequency": 660})");
    Write("extras/First.json", R"({"reward": 25})");
    {
        // The inner scope ends the configuration's life before the last two checks. Its
        // destruction is what must take "Coin" out of the sprite lookups.
        Configuration configuration;
        ASSERT_TRUE(configuration.Load(
            folder.Path(), [](Engine::Assets& assets) { assets.RegisterKind<Level>("extras"); }, err))
            << err.str();
        EXPECT_EQ(configuration.Assets()->Get<Level>("First").reward, 25);
        EXPECT_NE(configuration.Sounds()->Clip("Ping"), nullptr);
        EXPECT_TRUE(Engine::SpriteRegistry::Contains("Coin"));
    }
    EXPECT_EQ(Engine::SpriteLibrary::Find("Coin"), nullptr);
    EXPECT_FALSE(Engine::SpriteRegistry::Contains("Coin"));
}

TEST_F(ConfigurationTest, EveryProblemIsListedWithItsFileAndField) {
    // Three files with one mistake apiece: an unknown shape, a volume of 3 where 0 to 1 is
    // allowed, and an undeclared kind. A single Load has to report the three together rather than
    // stop at the first.
    Write("sprites/Default.json", R"({"sprites": [{"name": "Coin", "shape": "Blob"}]})");
    Write("sounds/Ping.json", R"({"volume": 3})");
    Write("extras/First.json", R"({"reward": 25})"); // a kind nobody declared
    Configuration configuration;
    EXPECT_FALSE(configuration.Load(folder.Path(), {}, err));
    const std::string text = err.str();
    EXPECT_EQ(
        text.rfind("orvelle-arena: the configuration in '" + folder.Path().string() + "' cannot be used:\n",
                   0),
        0u)
        << text;
    EXPECT_NE(text.find("Default.json: sprites[0].shape: expected one of"), std::string::npos) << text;
    EXPECT_NE(text.find("Ping.json: volume: must be from 0 to 1"), std::string::npos) << text;
    EXPECT_NE(text.find("extras: unknown kind \"extras\""), std::string::npos) << text;
    // A refused configuration must not leave its sprites behind, even though "Coin" had a readable
    // name.
    EXPECT_EQ(Engine::SpriteLibrary::Find("Coin"), nullptr);
}

TEST_F(ConfigurationTest, TemplateNamesNobodyRegisteredAreListedWithTheirFields) {
    // Registered and unregistered names are mixed on purpose. Here the coin is known and the
    // misspelt platform is not.
    Write(
        "visual-settings/Look.json",
        R"({"Type": 0, "CollectableResourceTemplate": "VikingCoin", "FightPlatformTemplate": "VikingFightPlatfrm"})");
    // The second monster is the unknown one, so the expected path ends in Monsters[1], counting
    // from 0.
    Write("fight-modes/Arena.json", R"({"type": "ArenaFightModeConfig", "_monstersSpawnerData":
          {"Monsters": [{"Count": 2, "MonsterTemplate": "VikingRaider"}, {"Count": 1, "MonsterTemplate": "Gnoll"}]}})");
    Write("fight-modes/Boss.json",
          R"({"type": "BossFightModeConfig", "_bossStats": {"_damage": 5, "_healthPoints": 50},
          "BossTemplate": "VikingJarlBoss"})");
    Configuration configuration;
    EXPECT_FALSE(configuration.Load(folder.Path(), {}, err));
    const std::string text = err.str();
    EXPECT_NE(
        text.find("visual-settings/Look: FightPlatformTemplate: must name a registered object template, "
                  "found \"VikingFightPlatfrm\""),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("fight-modes/Arena: _monstersSpawnerData.Monsters[1].MonsterTemplate: must name a "
                        "registered object template, found \"Gnoll\""),
              std::string::npos)
        << text;
    // Names that are registered must not turn up in the report, so npos is the passing result
    // here.
    EXPECT_EQ(text.find("VikingCoin"), std::string::npos) << text;
    EXPECT_EQ(text.find("VikingRaider"), std::string::npos) << text;
    EXPECT_EQ(text.find("VikingJarlBoss"), std::string::npos) << text;
}

} // namespace
