/*
 * Plays effects from a pool through EffectManager and checks which player each request gets, when
 * players return, how fades end and how composites and configs behave. SetUp registers three
 * templates, gives them to the pool and builds a manager over it; a test then states the allowed
 * effects with SetEffectsProperties before it plays any. The Play helper returns the pooled player
 * itself, so comparing pointers shows whether a player was reused, taken over or added. Tests that
 * depend on time move the runtime forward, while the others make their requests within one frame
 * so that no effect can finish in between.
 */
#include "framework/effects/Effects.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "framework/effects/EffectConfig.h"
#include "support/EngineTest.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Orvelle::Core::Effects;

namespace {

/// A pool over three templates: "Sparks" (particles lasting a second), "Chime" (a two-second
/// sound) and "Burst" (a composite of two sparks, one offset to the right).
class EffectsTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        templates.Register("Prefabs/Effects/Sparks", [](Engine::GameObject& root) { AddSparks(root); });
        templates.Register("Prefabs/Effects/Chime", [](Engine::GameObject& root) {
            auto* source = root.AddComponent<Engine::AudioSource>();
            // 2 * 44100 samples at 44100 a second last two seconds. The fade tests run for 1.55
            // and 1.6 seconds, so a sound that has stopped there was stopped by its fade and not
            // by the end of the clip.
            source->SetClip(
                std::make_shared<Engine::AudioClip>("Chime", std::vector<float>(2 * 44100, 0.1f), 44100));
            root.AddComponent<AudioPlayer>()->m_audioSource = Engine::Ref<Engine::AudioSource>(source);
        });
        templates.Register("Prefabs/Effects/Burst", [](Engine::GameObject& root) {
            auto* composite = root.AddComponent<CompositePlayer>();
            for (float x : {0.0f, 2.0f}) {
                Engine::GameObject* part = Engine::GameObject::Create("Part", root.GetTransform());
                // The offset is local to the composite's root, so the parts move along with it
                // wherever it is placed.
                part->GetTransform()->SetLocalPosition({x, 0, 0});
                composite->m_effects.emplace_back(AddSparks(*part));
            }
        });
        effects = Engine::GameObject::Create("Effects")->AddComponent<Effects>();
        effects->SetTemplates(&templates);
        manager = std::make_unique<EffectManager>(*effects);
    }

    static ParticlePlayer* AddSparks(Engine::GameObject& object) {
        auto* particles = object.AddComponent<Engine::ParticleSystem>();
        particles->Main().loop = false;
        // Particles are emitted for half a second and live for another half, which is how the
        // whole effect comes to last about one second.
        particles->Main().duration = 0.5f;
        particles->Main().startLifetime = {0.5f};
        auto* player = object.AddComponent<ParticlePlayer>();
        player->m_particles.emplace_back(particles);
        return player;
    }
    EffectPlayer* Play(const std::string& name, Engine::Transform* parent = nullptr,
                       Engine::Vector3 at = {}) {
        return manager->PlayEffect(name, parent, at, Engine::Quaternion::Identity());
    }

    // The pool gets the address of this member, so the templates have to stay alive as long as it
    // makes players. Members are destroyed in reverse order, so the manager goes before them.
    Engine::ObjectTemplates templates;
    Effects* effects = nullptr;
    std::unique_ptr<EffectManager> manager;
};

} // namespace

TEST_F(EffectsTest, APlayerIsReusedTakenOverOrAddedAsTheMaximumSays) {
    struct Case {
        int maxCount;
        bool isStatic;
        int staticCount;
        int requests;
        size_t players;
    };
    // Two requests with a maximum of 1 share one player, and four with a maximum of 3 make three.
    // In the static cases the count of 5 replaces the maximum of 1: five requests fill five
    // players and the sixth takes one over.
    const Case cases[] = {{1, false, 0, 2, 1}, {3, false, 0, 4, 3}, {1, true, 5, 5, 5}, {1, true, 5, 6, 5}};
    for (const Case& c : cases) {
        EffectProperty property("Sparks", c.maxCount);
        property.m_isStatic = c.isStatic;
        property.m_staticCount = c.staticCount;
        effects->SetEffectsProperties({property});
        // Each case gets a pool of its own, so players left from an earlier case are not counted.
        Effects* fresh = Engine::GameObject::Create("Effects")->AddComponent<Effects>();
        fresh->SetTemplates(&templates);
        fresh->SetEffectsProperties({property});
        EffectManager freshManager(*fresh);
        freshManager.Init();
        std::vector<EffectPlayer*> started;
        // No frame passes between the requests, so no player finishes on its own. Each request
        // past the limit has to take over one that is still playing.
        for (int i = 0; i < c.requests; ++i) {
            started.push_back(freshManager.PlayEffect("Sparks", nullptr, {}, Engine::Quaternion::Identity()));
            ASSERT_NE(started.back(), nullptr);
        }
        EXPECT_EQ(fresh->Players("Sparks").size(), c.players) << c.maxCount << " " << c.requests;
        if (c.requests > static_cast<int>(c.players)) {
            // The one taken over is the least recently started, restarted.
            EXPECT_EQ(started.back(), started.front());
            EXPECT_TRUE(started.back()->IsPlaying());
        }
    }
}

TEST_F(EffectsTest, AnIdlePlayerIsUsedBeforeAnyTakeOver) {
    effects->SetEffectsProperties({EffectProperty("Sparks", 3)});
    EffectPlayer* first = Play("Sparks");
    EffectPlayer* second = Play("Sparks");
    first->Stop();
    // The maximum of 3 left room for another player, so this shows that an idle one is preferred
    // to adding as well as to taking over.
    EXPECT_EQ(Play("Sparks"), first);
    EXPECT_EQ(effects->Players("Sparks").size(), 2u);
    EXPECT_NE(second, first);
}

TEST_F(EffectsTest, AFinishedPlayerReturnsToThePoolAndStopAllEmptiesTheActiveList) {
    effects->SetEffectsProperties({EffectProperty("Sparks", 3), EffectProperty("Chime", 1)});
    Engine::GameObject* anchor = Engine::GameObject::Create("Anchor");
    EffectPlayer* sparks = Play("Sparks", anchor->GetTransform(), {1, 2, 3});
    EXPECT_EQ(sparks->GetTransform()->Parent(), anchor->GetTransform());
    EXPECT_EQ(sparks->GetTransform()->LocalPosition(), (Engine::Vector3{1, 2, 3}));
    // The particles end after about a second, well within the 200 frames. The return to the pool
    // needs no call from the test: the player leaves the active list, is deactivated and goes back
    // under the pool's object.
    ASSERT_TRUE(runtime->RunUntil([&] { return effects->ActiveEffects().empty(); }, 200));
    EXPECT_FALSE(sparks->GetGameObject()->ActiveSelf());
    EXPECT_EQ(sparks->GetTransform()->Parent(), effects->GetTransform());

    Play("Sparks");
    Play("Chime");
    EXPECT_EQ(effects->ActiveEffects().size(), 2u);
    // The list is empty directly after this call, without a frame in between.
    manager->StopAllActiveEffects();
    EXPECT_TRUE(effects->ActiveEffects().empty());
}

TEST_F(EffectsTest, AudioFadesToSilenceOverItsTimeThenStopsOrHoldsAGivenVolume) {
    effects->SetEffectsProperties({EffectProperty("Chime", 2)});
    auto* faded = dynamic_cast<AudioPlayer*>(Play("Chime"));
    ASSERT_NE(faded, nullptr);
    faded->Fade();
    // Half the volume after 0.75 seconds, and silence by 1.55, fit an even fade over 1.5 seconds.
    // The tolerance of 0.05 allows for a drift of about four frames.
    runtime->RunSeconds(0.75);
    EXPECT_NEAR(faded->m_audioSource->Volume(), 0.5f, 0.05f);
    EXPECT_TRUE(faded->IsPlaying());
    runtime->RunSeconds(0.8);
    EXPECT_FALSE(faded->IsPlaying());
    EXPECT_EQ(faded->m_audioSource->Volume(), 0.0f);

    // The faded player is idle again, so this request can get the same object, which was left at
    // volume 0.
    auto* held = dynamic_cast<AudioPlayer*>(Play("Chime"));
    // With a target volume and false, the fade ends at 0.5 and the sound goes on playing there
    // instead of being stopped.
    held->Fade(0.5f, false);
    runtime->RunSeconds(1.6);
    EXPECT_EQ(held->m_audioSource->Volume(), 0.5f);
    EXPECT_TRUE(held->IsPlaying());
    EXPECT_EQ(dynamic_cast<AudioPlayer*>(Play("Chime"))->m_audioSource->Volume(), 1.0f)
        << "a new play is loud";
}

TEST_F(EffectsTest, FadingAnInactivePlayerStopsItAtOnce) {
    effects->SetEffectsProperties({EffectProperty("Sparks", 1)});
    EffectPlayer* player = Play("Sparks");
    player->GetGameObject()->SetActive(false);
    // An inactive object cannot play its fade out over the coming frames, so Fade ends the effect
    // at once. No frame passes before the checks, and the player has already left the active list.
    player->Fade();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(effects->ActiveEffects().empty());
}

TEST_F(EffectsTest, AMissingTemplateIsWarnedAboutOnceAndPlaysNothing) {
    effects->SetEffectsProperties({EffectProperty("Smoke", 1)});
    EXPECT_EQ(Play("Smoke"), nullptr);
    EXPECT_EQ(Play("Smoke"), nullptr);
    EXPECT_EQ(Play("Unknown"), nullptr);
    // Three requests give one warning. The second "Smoke" is not reported again, and "Unknown",
    // which has no property at all, returns null without a warning.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1);
    EXPECT_TRUE(log.Has("Effect prefab not found"));
}

TEST_F(EffectsTest, ACompositePlacesOnlyItselfAndKeepsItsParts) {
    effects->SetEffectsProperties({EffectProperty("Burst", 1)});
    Engine::GameObject* anchor = Engine::GameObject::Create("Anchor");
    anchor->GetTransform()->SetPosition({10, 0, 0});
    auto* burst = dynamic_cast<CompositePlayer*>(Play("Burst", anchor->GetTransform()));
    ASSERT_NE(burst, nullptr);
    ASSERT_EQ(burst->m_effects.size(), 2u);
    EffectPlayer* right = burst->m_effects[1].Get();
    EXPECT_EQ(right->GetTransform()->Parent(), burst->GetTransform());
    // The part keeps its local offset of 2 under a composite placed at the anchor's 10, which
    // gives 12. Had the parts been placed one by one, this offset would be lost.
    EXPECT_FLOAT_EQ(right->GetTransform()->Position().x, 12.0f);
    EXPECT_TRUE(burst->IsPlaying());

    // The stop moves the composite out from under the anchor before the anchor is destroyed. As
    // its child it would be destroyed along with it.
    burst->Stop();
    Engine::Object::Destroy(anchor);
    Tick();
    // The composite went back to the pool with its parts; the anchor's end takes none of them.
    EXPECT_EQ(burst->GetTransform()->Parent(), effects->GetTransform());
    EXPECT_EQ(right->GetTransform()->Parent(), burst->GetTransform());
    // With a maximum of 1 the same composite has to come back, and its parts follow it to the new
    // place without being placed themselves.
    EXPECT_EQ(Play("Burst", nullptr, {0, 0, 5}), burst);
    EXPECT_FLOAT_EQ(right->GetTransform()->Position().z, 5.0f);
}

TEST_F(EffectsTest, AConfigStopsItsLastPlayerBeforePlayingAgain) {
    effects->SetEffectsProperties({EffectProperty("Chime", 3)});
    Engine::GameObject* anchor = Engine::GameObject::Create("Anchor");
    anchor->GetTransform()->SetPosition({4, 0, 0});
    EffectConfig config("Chime", anchor->GetTransform());
    // The manager is set by hand, before the first play. The config gets a plain pointer, and the
    // fixture stays the owner.
    config.m_effectManager = manager.get();
    EffectPlayer* first = config.PlayEffectInPos();
    ASSERT_NE(first, nullptr);
    // The anchor serves as a place and not as a parent: under the anchor, a player at the same
    // spot would have a local position of zero.
    EXPECT_EQ(first->GetTransform()->LocalPosition(), (Engine::Vector3{4, 0, 0}));
    EffectPlayer* second = config.PlayEffectInPos();
    // The stopped first player may be the very one that plays again. In that case `first` is
    // playing rightly, so the check fails just when a different player was started while the first
    // went on.
    EXPECT_FALSE(first->IsPlaying() && first != second);
    EXPECT_TRUE(config.IsPlaying());
    config.StopEffect();
    EXPECT_FALSE(config.IsPlaying());
    EffectConfig empty("", anchor->GetTransform());
    EXPECT_EQ(empty.PlayEffectInParent(), nullptr);
}
