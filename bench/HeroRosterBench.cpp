#include "engine/assets/Assets.h"
#include "engine/storage/Json.h"
#include "game/shell/configs/GameAssets.h"
#include "game/shell/heroes/CharacterConfig.h"
#include "game/shell/heroes/SwitchCharacterService.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

namespace {

using Engine::Json::Value;

/// A configuration folder with `heroes` hero assets and one roster naming them all, opened a level
/// apart in reverse order so the roster has sorting to do.
class RosterFolder {
public:
    explicit RosterFolder(int heroes) {
        char pattern[] = "/tmp/orvelle-bench-roster-XXXXXX";
        _path = mkdtemp(pattern);
        std::filesystem::create_directories(_path / "heroes");
        std::filesystem::create_directories(_path / "hero-rosters");
        Value infos = Value::array();
        for (int i = 0; i < heroes; ++i) {
            const std::string name = "Hero" + std::to_string(i);
            Value hero = Value::object(
                {{"_skinCharacter", "ScoutModel"},
                 {"_characterContextInfo", Value::object({{"Price", 100 + i}, {"Name", name}})}});
            std::ofstream(_path / "heroes" / (name + ".json")) << hero.dump();
            infos.push_back(Value::object({{"CharacterConfig", name}, {"RequirementLevel", heroes - i}}));
        }
        std::ofstream(_path / "hero-rosters" / "Roster.json")
            << Value::object({{"_openCharacterInfos", infos}}).dump();
    }
    ~RosterFolder() { std::filesystem::remove_all(_path); }
    RosterFolder(const RosterFolder&) = delete;
    RosterFolder& operator=(const RosterFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Loading the roster's assets and building the ordered roster from them, as start-up does; the
// time per hero must stay flat as the roster grows.
void BM_LoadHeroRoster(benchmark::State& state) {
    const int heroes = static_cast<int>(state.range(0));
    RosterFolder folder(heroes);
    for (auto _ : state) {
        Engine::Assets assets;
        Core::Configs::RegisterGameAssets(assets);
        assets.Load(folder.Path());
        Core::Heroes::SwitchCharacterService service(assets.Get<Core::Heroes::CharactersData>("Roster"));
        benchmark::DoNotOptimize(service.CharacterInformationContainers().data());
    }
    state.SetComplexityN(heroes);
    state.counters["per_hero"] =
        benchmark::Counter(static_cast<double>(heroes),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadHeroRoster)
    ->RangeMultiplier(4)
    ->Range(256, 16384)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
