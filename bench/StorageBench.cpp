/*
 * Times saving and loading a record of about 10 KB as a file, turning the same record into JSON
 * text and back, and parsing one object with very many keys. The file benchmarks hold a BenchData,
 * which points the storage at a temporary folder for as long as it lives. The text benchmarks
 * touch no files and name their format themselves.
 */
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/storage/Json.h"
#include "framework/data/Data.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// Fields hands each member to the visitor by name and by reference, so one list can serve a
// visitor that reads the values and one that fills them in. A member left out of the list is not
// visited at all.
struct ItemRecord {
    std::string Name;
    int Level = 0;
    float Damage = 0.0f;
    float Health = 0.0f;
    bool Bought = false;
    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Level", Level);
        v("Damage", Damage);
        v("Health", Health);
        v("Bought", Bought);
    }
};

struct HeroRecord {
    std::string Key;
    int Money = 0;
    std::vector<ItemRecord> Items;
    std::vector<int> StatLevels;
    template <class V>
    void Fields(V& v) {
        v("Key", Key);
        v("Money", Money);
        v("Items", Items);
        v("StatLevels", StatLevels);
    }
};

/// About 10 KB of indented JSON.
HeroRecord TenKilobyteRecord() {
    HeroRecord hero{"Character_Ada", 123456, {}, {}};
    for (int i = 0; i < 80; ++i) {
        // The values are matched to the members by position, so reordering ItemRecord changes what
        // they mean. Item 3 gets level 3, damage 10.8, health 303 and is not bought.
        hero.Items.push_back({std::string("Item_") + std::to_string(i), i % 7,
                              10.5f + static_cast<float>(i) * 0.1f, 300.0f + static_cast<float>(i),
                              i % 2 == 0});
    }
    for (int i = 0; i < 40; ++i) {
        hero.StatLevels.push_back(i * 3);
    }
    return hero;
}

/// A private data folder for the run, removed afterwards.
class BenchData {
public:
    BenchData() {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/orvelle-bench-XXXXXX";
        _root = ::mkdtemp(pattern);
        Engine::Application::SetPersistentDataPath(_root);
        Orvelle::Core::Ui::Data::ResetFileDataPath();
        Engine::Json::SetDefaultFormat(Engine::Json::Format::Indented);
        Engine::Debug::SetLogEnabled(false);
    }
    ~BenchData() {
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing, which
        // matters because an exception leaving a destructor ends the program.
        std::filesystem::remove_all(_root, ec);
    }

private:
    std::filesystem::path _root;
};

// Synchronous saves go to the disk (a temporary file, fsync, rename), so their time is mostly the disk's.
void BM_DataSaveToFile10KB(benchmark::State& state) {
    BenchData data;
    HeroRecord hero = TenKilobyteRecord();
    // Relies on the BenchData above having set the default format to indented; the size is taken
    // before the loop, so it costs no measured time.
    state.counters["bytes"] = static_cast<double>(Engine::Json::ToText(hero).size());
    for (auto _ : state) {
        Orvelle::Core::Ui::Data::SaveToFile(hero, "Hero");
    }
}
BENCHMARK(BM_DataSaveToFile10KB)->Unit(benchmark::kMicrosecond);

void BM_DataLoadFromFile10KB(benchmark::State& state) {
    BenchData data;
    // One save before the loop gives each iteration a file to read, under the same name.
    Orvelle::Core::Ui::Data::SaveToFile(TenKilobyteRecord(), "Hero");
    for (auto _ : state) {
        HeroRecord hero = Orvelle::Core::Ui::Data::LoadFromFile<HeroRecord>("Hero");
        benchmark::DoNotOptimize(hero);
    }
}
BENCHMARK(BM_DataLoadFromFile10KB)->Unit(benchmark::kMicrosecond);

void BM_JsonToText10KB(benchmark::State& state) {
    HeroRecord hero = TenKilobyteRecord();
    for (auto _ : state) {
        // The format is passed explicitly because no BenchData is created here to set the default.
        std::string text = Engine::Json::ToText(hero, Engine::Json::Format::Indented);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_JsonToText10KB)->Unit(benchmark::kMicrosecond);

void BM_JsonFromText10KB(benchmark::State& state) {
    std::string text = Engine::Json::ToText(TenKilobyteRecord(), Engine::Json::Format::Indented);
    for (auto _ : state) {
        HeroRecord hero = Engine::Json::FromText<HeroRecord>(text);
        benchmark::DoNotOptimize(hero);
    }
}
BENCHMARK(BM_JsonFromText10KB)->Unit(benchmark::kMicrosecond);

// A settings store of many keys: the time must grow with the key count, not with its square.
void BM_JsonParseObjectOfKeys(benchmark::State& state) {
    std::string text = "{";
    for (int64_t i = 0; i < state.range(0); ++i) {
        // Only the first key goes without a leading comma: two keys give {"key0":"1","key1":"1"}.
        text += (i == 0 ? "\"key" : ",\"key") + std::to_string(i) + "\":\"1\"";
    }
    text += '}';
    for (auto _ : state) {
        Engine::Json::Value json = Engine::Json::Parse(text);
        benchmark::DoNotOptimize(json);
    }
    state.SetComplexityN(state.range(0));
}
// The two sizes are ten times apart, so linear parsing takes about 10 times as long for the larger
// and quadratic about 100 times. Complexity() fits a curve to the sizes given to SetComplexityN.
BENCHMARK(BM_JsonParseObjectOfKeys)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
