/*
 * Checks how an arena's monsters are created, sent in and counted. The fixture registers monster
 * templates, binds them in a container and gives the spawner one point. StartArena() calls Init,
 * which returns a handler holding the monsters, and writes its kill events to a list of strings.
 * Tests advance exact frames to bring monsters in and deal damage to kill them, then compare the
 * active count or the list of events.
 */
#include "game/gameplay/spawners/ArenaMonstersSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/di/DiContainer.h"
#include "game/gameplay/entities/ManualStats.h"
#include "game/gameplay/equipment/ManualStatsData.h"
#include "game/support/ExactFrameTest.h"

#include <memory>
#include <string>
#include <vector>

using namespace Core::Spawners;
using Orvelle::Testing::ExactFrameTest;

namespace {

// Adds nothing to Entity; it gives the templates a concrete fighter to make.
class TestMonster final : public Core::Entities::Entity {};

/// Two kinds of monster, two and one of them, coming in every 3 s (192 frames of 1/64 s).
class ArenaMonstersSpawnerTest : public ExactFrameTest {
protected:
    void SetUp() override {
        ExactFrameTest::SetUp();
        for (const char* name : {"Raider", "Berserker"}) {
            templates.Register(name, [](Engine::GameObject& root) {
                // Each monster gets its own stats object. The tests' hit of 100 is enough to kill
                // it.
                root.AddComponent<TestMonster>()->SetStats(
                    std::make_shared<Core::Entities::ManualStats>(Core::Equipment::ManualStatsData(1, 10)));
            });
        }
        container.Bind<Engine::ObjectTemplates>().FromInstance(&templates);
        Engine::GameObject* object = Engine::GameObject::Create("Spawner");
        spawner = object->AddComponent<ArenaMonstersSpawner>();
        Engine::GameObject* point = Engine::GameObject::Create("Point", object->GetTransform());
        point->GetTransform()->SetPosition({5, 0, 5});
        spawner->SetSpawnPoints({point->GetTransform()});
        data.Monsters = {{2, "Raider"}, {1, "Berserker"}};
        data.SpawnDeltaTime = 3.0f;
    }
    // Called by the tests and not by SetUp, so that one can change the data or templates first.
    // The events belong to the handler, so subscribing has to follow Init, when the first monster
    // is already in.
    void StartArena() {
        handler = spawner->Init(data, *runner, container);
        killedSub =
            handler->MonsterKilled().Subscribe([this](int left) { events.push_back(std::to_string(left)); });
        allSub = handler->AllMonstersKilled().Subscribe([this] { events.push_back("all"); });
    }
    // Monsters still waiting their turn exist but are inactive, so this gives the number that have
    // come in.
    [[nodiscard]] int Active() const {
        int active = 0;
        for (auto* monster : handler->DefinedMonsters()) {
            active += monster->GetGameObject()->ActiveSelf() ? 1 : 0;
        }
        return active;
    }

    Engine::ObjectTemplates templates;
    Engine::DiContainer container;
    ArenaMonstersSpawner* spawner = nullptr;
    ArenaMonstersSpawnerData data;
    // Declared after the templates and container and before the subscriptions: members are
    // destroyed in reverse, so the listeners go first and the handler goes before what it was
    // built from.
    std::unique_ptr<ArenaMonstersSpawner::ArenaMonstersSpawnerHandler> handler;
    Engine::Subscription killedSub;
    Engine::Subscription allSub;
    std::vector<std::string> events;
};

TEST_F(ArenaMonstersSpawnerTest, AllAreMadeAtOnceAndComeInOneIntervalApart) {
    StartArena();
    ASSERT_EQ(handler->DefinedMonsters().size(), 3u) << "the one already in counts";
    EXPECT_EQ(Active(), 1);
    EXPECT_EQ(handler->DefinedMonsters()[0]->GetTransform()->Position(), Engine::Vector3(5, 0, 5));
    // 191 frames fall one short of the 192 that make 3 s; two more carry the count past it and the
    // second monster comes in.
    Tick(191);
    EXPECT_EQ(Active(), 1);
    Tick(2);
    EXPECT_EQ(Active(), 2);
    Tick(192);
    EXPECT_EQ(Active(), 3);
    const size_t running = runner->RunningCount();
    // After the last monster the spawning waits one more interval, finds nothing queued and ends,
    // hence one running routine fewer.
    Tick(192);
    EXPECT_EQ(runner->RunningCount(), running - 1) << "the empty queue stops the spawning";
}

TEST_F(ArenaMonstersSpawnerTest, KillsCountTheWaitingAndTheLastOneIsReportedOnceAndNeverAsZero) {
    StartArena();
    auto monsters = handler->DefinedMonsters();
    // Two of the three are still waiting but count as left, so the first kill reports 2.
    monsters[0]->ApplyDamage(100);
    monsters[0]->ApplyDamage(100);
    EXPECT_EQ(events, (std::vector<std::string>{"2"})) << "a dead monster hit again is not counted twice";
    // Brings in the other two, as the second comes after 193 frames and the third 192 later.
    Tick(193 + 192);
    monsters[1]->ApplyDamage(100);
    monsters[2]->ApplyDamage(100);
    monsters[2]->ApplyDamage(100);
    EXPECT_EQ(events, (std::vector<std::string>{"2", "1", "all"}));
}

TEST_F(ArenaMonstersSpawnerTest, ADisposedHandlerReportsNothing) {
    StartArena();
    handler->Dispose();
    // The monsters can still be reached and killed after Dispose; just the reports have stopped.
    handler->DefinedMonsters()[0]->ApplyDamage(100);
    EXPECT_TRUE(events.empty());
}

TEST_F(ArenaMonstersSpawnerTest, ATemplateThatMakesNoFighterIsSkippedWithAnError) {
    templates.Register("Rock", [](Engine::GameObject&) {});
    // Both rocks are passed over and the raider listed after them is still made, leaving one
    // monster.
    data.Monsters = {{2, "Rock"}, {1, "Raider"}};
    StartArena();
    EXPECT_EQ(handler->DefinedMonsters().size(), 1u);
    EXPECT_TRUE(log.Contains("\"Rock\" makes no fighter"));
}

} // namespace
