/*
 * Puts a fighter and its damage notifier on one object, hits the fighter with real damage calls
 * and looks at the messages that come out. The two senders are fakes that append each call to a
 * list, so the list that grows shows which sender the notifier chose. The fixture hands both
 * senders over but selects neither: a test does that first, through one of the Init calls or
 * through SetSender and a tick.
 */
#include "game/gameplay/entities/attack/DamageApplyNotifier.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/entities/attack/IMessageSender.h"
#include "game/gameplay/entities/enemies/Boss.h"
#include "support/EngineTest.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Core::Entities::DamageApplyNotifier;

class RecordingSender final : public Core::Entities::IMessageSender {
public:
    struct Message {
        std::string text;
        Engine::Vector3 position;
        Engine::Color color;
        float size = 0;
    };
    void ShowMessage(const std::string& text, Engine::Vector3 position, Engine::Color color,
                     float size) override {
        messages.push_back({text, position, color, size});
    }
    std::vector<Message> messages;
};

/// A fighter with 10 health points and its notifier, over two recording senders.
class DamageApplyNotifierTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create("Fighter");
        object->GetTransform()->SetPosition({1, 0, 2});
        fighter = object->AddComponent<Core::Entities::Enemies::Boss>();
        fighter->SetStats(
            std::make_shared<Core::Entities::ManualStats>(Core::Equipment::ManualStatsData(3, 10)));
        notifier = object->AddComponent<DamageApplyNotifier>();
        notifier->SetSenders(&text, &particles);
    }

    // The notifier holds pointers to these two members. The second test shows that `particles`,
    // passed second, is the one chosen by ArenaPlayer.
    RecordingSender text;
    RecordingSender particles;
    Core::Entities::Enemies::Boss* fighter = nullptr;
    DamageApplyNotifier* notifier = nullptr;
};

TEST_F(DamageApplyNotifierTest, EachHitShowsTheDamageAskedAboveTheFighterThroughTheChosenSender) {
    notifier->InitDefault(*fighter);
    fighter->ApplyDamage(4);
    fighter->ApplyDamage(25); // more than the 6 points left
    ASSERT_EQ(text.messages.size(), 2u);
    EXPECT_TRUE(particles.messages.empty());
    EXPECT_EQ(text.messages[0].text, "4");
    EXPECT_EQ(text.messages[1].text, "25") << "the damage asked, not the health removed";
    EXPECT_EQ(text.messages[0].position, Engine::Vector3(1, 1, 2)) << "one unit up by default";
    EXPECT_EQ(text.messages[0].color, Engine::Color::White());
    EXPECT_EQ(text.messages[0].size, 5.0f);

    // The owner is followed already, so this call has to switch the sender without adding a second
    // subscription. A leftover one would show as a third entry in `text` or as two entries in
    // `particles`.
    notifier->InitArenaPlayer(*fighter);
    fighter->ApplyDamage(1);
    EXPECT_EQ(text.messages.size(), 2u) << "following the owner once, not twice";
    ASSERT_EQ(particles.messages.size(), 1u);
    EXPECT_EQ(particles.messages[0].text, "1");
}

TEST_F(DamageApplyNotifierTest, TheTemplatesSenderIsTakenAtStartAndNothingIsShownOnceTheNotifierIsGone) {
    notifier->SetSender(DamageApplyNotifier::Sender::ArenaPlayer);
    // SetSender merely records the choice; the owner and the actual sender are looked up when the
    // notifier starts, which needs a tick.
    Tick();
    EXPECT_EQ(notifier->Owner(), fighter);
    EXPECT_EQ(notifier->CurrentSender(), &particles);
    // Destroyed at once rather than at the end of a frame, because the next line already hits the
    // fighter, which outlives its notifier.
    Engine::Object::DestroyImmediate(notifier);
    fighter->ApplyDamage(2);
    EXPECT_TRUE(particles.messages.empty());
}

} // namespace
