/*
 * Loads a folder of JSON files into typed, linked records and checks what comes out or which
 * problems are reported. Types are declared first, one folder for each kind, then a single Load
 * reads the files, fills the records through their Fields templates and ties references to the
 * assets they name. A failed load throws one AssetError carrying the whole list of problems and
 * leaves nothing to look up. The cases start from the same small valid folder and add or overwrite
 * files in it, so each expected problem has a known cause.
 */
#include "engine/assets/Assets.h"

#include "support/TempDir.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;
using Orvelle::Testing::TempDir;

namespace {

// A plain nested record with no kind of its own. It is written inline in the level's JSON, and
// problems in it get a dotted path such as CurrencyReward.MoneyRewardForWin.
struct Reward {
    int MoneyRewardForWin = 0;
    int MoneyRewardForLose = 0;
    template <class V>
    void Fields(V& v) {
        v("MoneyRewardForWin", MoneyRewardForWin);
        v("MoneyRewardForLose", MoneyRewardForLose);
    }
};

// Base of the records in one kind. The virtual destructor makes the type polymorphic, which the
// dynamic_cast in the loading test needs.
struct FightConfig {
    virtual ~FightConfig() = default;
    float TimerSeconds = 30.0f;
    template <class V>
    void Fields(V& v) {
        v("TimerSeconds", TimerSeconds);
    }
};

struct BossFightConfig : FightConfig {
    int BossHealth = 100;
    template <class V>
    void Fields(V& v) {
        // Fields is a template and so cannot be virtual: a derived record has to visit the base's
        // fields itself, or TimerSeconds in a Boss file would be an unknown field.
        FightConfig::Fields(v);
        v("BossHealth", BossHealth);
    }
};

struct ArenaFightConfig : FightConfig {
    int Rivals = 3;
    template <class V>
    void Fields(V& v) {
        FightConfig::Fields(v);
        v("Rivals", Rivals);
    }
};

struct LevelConfig {
    std::string Title;
    Reward CurrencyReward;
    // Fight may point to any registered fight, while Boss accepts the derived type alone, although
    // both look in the same folder. The visiting order below is also the order in which the
    // unknown-field message lists the names.
    AssetRef<FightConfig> Fight;
    AssetRef<BossFightConfig> Boss;
    template <class V>
    void Fields(V& v) {
        v("Title", Title);
        v("CurrencyReward", CurrencyReward);
        v("Fight", Fight);
        v("Boss", Boss);
    }
};

struct LevelsData {
    std::vector<AssetRef<LevelConfig>> Levels;
    template <class V>
    void Fields(V& v) {
        v("Levels", Levels);
    }
};

// Is given to no kind, so asking for it or referring to it must be reported at run time.
struct Unregistered {
    template <class V>
    void Fields(V&) {}
};

struct Orphan {
    AssetRef<Unregistered> Target;
    template <class V>
    void Fields(V& v) {
        v("Target", Target);
    }
};

void Declare(Assets& assets) {
    // The kinds are declared in this order and the message about an unknown kind lists them so,
    // which makes the order part of the expected texts. levels-data comes before the levels it
    // refers to, so references cannot depend on the order of declaration.
    assets.RegisterKind<LevelsData>("levels-data");
    assets.RegisterKind<LevelConfig>("levels");
    assets.RegisterKind<FightConfig>("fights");
    // The name is the value of "type" in the JSON. FightConfig itself gets none, so every file in
    // fights has to name Boss or Arena.
    assets.RegisterType<FightConfig, BossFightConfig>("Boss");
    assets.RegisterType<FightConfig, ArenaFightConfig>("Arena");
}

/// A small valid configuration folder; cases overwrite or add files to break it.
void WriteValid(const TempDir& root) {
    TempDir::Write(root / "levels-data" / "Main.json", R"({"Levels": ["Level_1", "Level_2"]})");
    TempDir::Write(root / "levels" / "Level_1.json", R"({
        "Title": "Forest",
        "CurrencyReward": {"MoneyRewardForWin": 150, "MoneyRewardForLose": 50},
        "Fight": "Arena_1"
    })");
    TempDir::Write(root / "levels" / "Level_2.json",
                   R"({"Title": "Boss", "Fight": "Boss_1", "Boss": "Boss_1"})");
    // TimerSeconds is left out on purpose: the loading test expects the member's default of 30 to
    // remain.
    TempDir::Write(root / "fights" / "Arena_1.json", R"({"type": "Arena", "Rivals": 5})");
    TempDir::Write(root / "fights" / "Boss_1.json",
                   R"({"type": "Boss", "TimerSeconds": 45.5, "BossHealth": 900})");
    // A file that is not JSON is passed over at the root, whereas a stray .json file there counts
    // as a problem.
    TempDir::Write(root / "README.txt", "not an asset");
}

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Declare(assets);
        WriteValid(root);
    }

    /// Loads and returns the problems (none when it loaded).
    std::vector<std::string> Problems() {
        try {
            assets.Load(root.Path());
            return {};
        } catch (const AssetError& e) {
            return e.Problems();
        }
    }

    TempDir root;
    Assets assets;
};

} // namespace

TEST_F(AssetsTest, LoadsRecordsTypesAndReferences) {
    ASSERT_EQ(Problems(), std::vector<std::string>{});
    ASSERT_TRUE(assets.IsLoaded());

    const LevelsData& main = assets.Get<LevelsData>("Main");
    ASSERT_EQ(main.Levels.size(), 2u);
    // Addresses are compared because a reference must lead to the one stored record, not to an
    // equal copy.
    EXPECT_EQ(&*main.Levels[0], &assets.Get<LevelConfig>("Level_1"));
    const LevelConfig& first = *main.Levels[0];
    EXPECT_EQ(first.Title, "Forest");
    EXPECT_EQ(first.CurrencyReward.MoneyRewardForWin, 150);
    // Level_1.json has no "Boss" key. An absent reference is allowed and tests as false; just
    // reading through it throws.
    EXPECT_FALSE(first.Boss.IsSet());
    EXPECT_FALSE(first.Boss);
    EXPECT_THROW((void)first.Boss.Get(), AssetError);

    const auto* arena = dynamic_cast<const ArenaFightConfig*>(&first.Fight.Get());
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->Rivals, 5);
    EXPECT_EQ(arena->TimerSeconds, 30.0f);

    const LevelConfig& second = *main.Levels[1];
    EXPECT_EQ(second.Boss->BossHealth, 900);
    EXPECT_EQ(second.Boss->TimerSeconds, 45.5f);
    // The same asset is reached as FightConfig and as BossFightConfig, so the cast brings both
    // pointers to the base type before comparing.
    EXPECT_EQ(&second.Fight.Get(), static_cast<const FightConfig*>(&assets.Get<BossFightConfig>("Boss_1")));

    EXPECT_EQ(assets.Names<FightConfig>(), (std::vector<std::string>{"Arena_1", "Boss_1"}));
    // Asking by derived type filters the kind: Arena_1 is in the same folder but is not a
    // BossFightConfig.
    EXPECT_EQ(assets.Names<BossFightConfig>(), std::vector<std::string>{"Boss_1"});
    static_assert(std::is_same_v<decltype(assets.Get<LevelConfig>("Level_1")), const LevelConfig&>);
}

TEST_F(AssetsTest, AskingForTheWrongAssetSaysWhat) {
    ASSERT_EQ(Problems(), std::vector<std::string>{});
    struct Case {
        std::function<void()> ask;
        const char* message;
    };
    const Case cases[] = {
        {[&] { (void)assets.Get<LevelConfig>("Level_9"); },
         R"(there is no asset "Level_9" of the kind "levels")"},
        {[&] { (void)assets.Get<BossFightConfig>("Arena_1"); },
         R"(the asset "Arena_1" of the kind "fights" is a )"},
        {[&] { (void)assets.Get<Unregistered>("x"); }, "no asset kind holds the type "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            c.ask();
            ADD_FAILURE() << "no error";
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // Find answers null where Get throws, including for an asset that exists but has another type.
    EXPECT_EQ(assets.Find<BossFightConfig>("Arena_1"), nullptr);
    EXPECT_NE(assets.Find<ArenaFightConfig>("Arena_1"), nullptr);
}

TEST_F(AssetsTest, BrokenDataIsReportedByFileAndField) {
    struct Case {
        const char* name;
        std::string file; // written, relative to the root
        std::string content;
        std::string problem;    // after "<root>/<where>: "
        std::string where = {}; // when it is not `file`
    };
    // Files with broken content mostly go to new names such as Level_9, which nothing refers to.
    // Breaking Level_1 would add a second problem, as Main lists it. A bad reference does not make
    // the record itself missing, so those cases can overwrite Level_2 and still give one problem.
    const Case cases[] = {
        {"unknown kind", "leveles/Level_1.json", "{}", R"(unknown kind "leveles")", "leveles"},
        {"not JSON", "levels/Level_9.json", R"({"Title": "Forest",})", "not valid JSON: "},
        {"a key given twice", "levels/Level_9.json", R"({"Title": "Forest", "Title": "Ice"})",
         "Title: the key is given twice"},
        {"a number too large", "levels/Level_9.json", R"({"CurrencyReward": {"MoneyRewardForWin": 1e400}})",
         "CurrencyReward.MoneyRewardForWin: not valid JSON: number overflow"},
        {"nested too deep", "levels/Level_9.json", R"({"Title": )" + std::string(100000, '['),
         "Title[0][0][0]"},
        {"not an object", "levels/Level_9.json", "[]", "expected an object, found an array"},
        {"wrong type", "levels/Level_9.json", R"({"CurrencyReward": {"MoneyRewardForWin": "150"}})",
         R"(CurrencyReward.MoneyRewardForWin: expected an integer, found "150")"},
        {"unknown field", "levels/Level_9.json", R"({"Titel": "Forest"})",
         "Titel: unknown field (the fields are: Title, CurrencyReward, Fight, Boss)"},
        {"missing type", "fights/Arena_9.json", R"({"Rivals": 2})",
         "type: missing (the types are: Arena, Boss)"},
        {"unknown type", "fights/Arena_9.json", R"({"type": "Duel"})",
         R"(type: unknown type "Duel" (the types are: Arena, Boss))"},
        {"type not text", "fights/Arena_9.json", R"({"type": 1})",
         "type: expected the name of a type, found 1"},
        {"field of another type", "fights/Arena_9.json", R"({"type": "Arena", "BossHealth": 5})",
         "BossHealth: unknown field"},
        {"missing reference", "levels-data/Main.json", R"({"Levels": ["Level_1", "Level_3"]})",
         R"(Levels[1]: there is no asset "Level_3" of the kind "levels")"},
        {"reference of the wrong type", "levels/Level_2.json", R"({"Boss": "Arena_1"})",
         R"(Boss: the asset "Arena_1" of the kind "fights" is a )"},
        {"reference not a name", "levels/Level_9.json", R"({"Fight": 3})",
         "Fight: expected the name of an asset (a string), found 3"},
        {"empty reference", "levels/Level_2.json", R"({"Fight": ""})", "Fight: an empty asset name"},
        {"asset outside a kind", "Stray.json", "{}", "an asset belongs in the folder of its kind"},
        {"folder in a kind", "levels/old/Level_0.json", "{}", "folders inside a kind's folder are not read",
         "levels/old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder and a new Assets for each case keep one case's broken file from showing up
        // in the next.
        TempDir fresh;
        WriteValid(fresh);
        TempDir::Write(fresh / c.file, c.content);
        Assets broken;
        Declare(broken);
        std::vector<std::string> problems;
        try {
            broken.Load(fresh.Path());
        } catch (const AssetError& e) {
            problems = e.Problems();
        }
        ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
        // The path is normally that of the written file. For an unknown kind or a nested folder
        // the problem belongs to the folder, which `where` then names.
        std::string where = (fresh / (c.where.empty() ? c.file : c.where)).string();
        EXPECT_TRUE(problems[0].starts_with(where + ": " + c.problem)) << problems[0];
        EXPECT_FALSE(broken.IsLoaded());
        // Level_2 is intact in most cases, but a failed load must not offer the part that was
        // read.
        EXPECT_EQ(broken.Find<LevelConfig>("Level_2"), nullptr);
    }
}

TEST_F(AssetsTest, EveryProblemIsReportedAtOnce) {
    TempDir::Write(root / "levels" / "Level_1.json", R"({"Title": 1})");
    TempDir::Write(root / "fights" / "Arena_1.json", R"({"type": "Duel"})");
    TempDir::Write(root / "sounds" / "Click.json", "{}");
    std::vector<std::string> problems = Problems();
    // Reading goes on after a problem, and references are checked once all files are read. That is
    // why the problem in levels-data comes last, after the one in sounds, although its folder
    // sorts earlier.
    ASSERT_EQ(problems.size(), 4u) << ::testing::PrintToString(problems);
    // Main lists the broken level, so it reports it missing too.
    EXPECT_NE(problems[0].find("fights/Arena_1.json: type: unknown type"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("levels/Level_1.json: Title: expected a string"), std::string::npos)
        << problems[1];
    EXPECT_NE(
        problems[2].find("sounds: unknown kind \"sounds\" (the kinds are: levels-data, levels, fights)"),
        std::string::npos)
        << problems[2];
    EXPECT_NE(problems[3].find(R"(levels-data/Main.json: Levels[0]: there is no asset "Level_1")"),
              std::string::npos)
        << problems[3];
}

TEST_F(AssetsTest, ReferencesToATypeWithoutAKindAreReported) {
    assets.RegisterKind<Orphan>("orphans");
    TempDir::Write(root / "orphans" / "One.json", R"({"Target": "x"})");
    std::vector<std::string> problems = Problems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("One.json: Target: no asset kind holds the type "), std::string::npos)
        << problems[0];
}

TEST_F(AssetsTest, DeclarationsAreCheckedAndLoadingHappensOnce) {
    // The four refusals are a folder name already taken, a type that already has a kind, a type
    // name used twice, and a second name for a registered type. The extra parentheses keep the
    // macro from splitting its argument at the template's comma.
    EXPECT_THROW(assets.RegisterKind<Reward>("levels"), std::logic_error);
    EXPECT_THROW(assets.RegisterKind<LevelConfig>("other-levels"), std::logic_error);
    EXPECT_THROW((assets.RegisterType<FightConfig, BossFightConfig>("Boss")), std::logic_error);
    EXPECT_THROW((assets.RegisterType<FightConfig, BossFightConfig>("Boss2")), std::logic_error);
    // A folder that does not exist fails the load without using up the one allowed, so the next
    // call still succeeds. Only after that success are further loads and declarations refused.
    EXPECT_THROW(assets.Load(root / "absent"), AssetError);
    ASSERT_EQ(Problems(), std::vector<std::string>{});
    EXPECT_THROW(assets.Load(root.Path()), std::logic_error);
    EXPECT_THROW(assets.RegisterKind<Reward>("rewards"), std::logic_error);
}
