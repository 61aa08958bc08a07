/*
 * Checks how a platform made of several parts turns one active index into the state of its parts.
 * The fixture builds five parts under one root, and the tests set the index and read back looks,
 * started and paused flags, and spawn areas. Parts up to the index are open, the next one is shown
 * locked, and those after it are hidden. Starting goes to the active part alone, while a pause
 * goes to all five.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/gameplay/platforms/GradualOpeningEquippingPlatform.h"
#include "game/gameplay/platforms/MultiGradualOpeningEquippingPlatform.h"
#include "game/gameplay/platforms/PlatformUnlockView.h"
#include "game/gameplay/platforms/SpawnArea.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Core::Environment {
namespace {

using Engine::GameObject;

/// A platform of five parts opening one after another, each with a fence shown only while it is
/// open and a player spawn area.
class MultiPlatformTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Make();
    }

    // Builds a new platform and points the fixture at it; clearing both lists first keeps parts of
    // an earlier call out of Looks(). The parts are handed over once all are complete, and the
    // tick lets a frame pass before a test sets an index.
    void Make() {
        parts.clear();
        fences.clear();
        GameObject* root = GameObject::Create("Platform");
        platform = root->AddComponent<MultiGradualOpeningEquippingPlatform>();
        std::vector<EquippingPlatformBase*> list;
        for (int i = 0; i < 5; ++i) {
            GameObject* object = GameObject::Create("Part" + std::to_string(i), root->GetTransform());
            GameObject::Create("Spawn", object->GetTransform())->AddComponent<PlayerSpawnArea>();
            GameObject* fence = GameObject::Create("Fence", object->GetTransform());
            auto* view = object->AddComponent<PlatformUnlockView>();
            // The fence becomes the visible sign of the lock state: it is off while the part is
            // locked, which is how Looks() tells 'l' from 'o'.
            view->SetDisableObjectsWhenLock({fence});
            auto* part = object->AddComponent<GradualOpeningEquippingPlatform>();
            part->SetPlatformUnlockView(view);
            parts.push_back(part);
            fences.push_back(fence);
            list.push_back(part);
        }
        platform->SetSubPlatforms(list);
        Tick();
    }

    /// Per part: 'h' hidden, 'l' shown locked (fence off), 'o' shown open.
    [[nodiscard]] std::string Looks() const {
        std::string looks;
        for (size_t i = 0; i < parts.size(); ++i) {
            // The part is tested first because ActiveSelf gives an object's own flag, so a fence
            // under a hidden part could still read as on.
            if (!parts[i]->GetGameObject()->ActiveSelf()) {
                looks += 'h';
            } else {
                looks += fences[i]->ActiveSelf() ? 'o' : 'l';
            }
        }
        return looks;
    }

    MultiGradualOpeningEquippingPlatform* platform = nullptr;
    std::vector<GradualOpeningEquippingPlatform*> parts;
    // Runs parallel to parts: the fence at an index belongs to the part at that index.
    std::vector<GameObject*> fences;
};

TEST_F(MultiPlatformTest, TheActivePartDecidesWhichPartsAreOpenLockedOrHidden) {
    struct Case {
        int index;
        bool unlockImmediate;
        const char* looks;
    };
    // With index 2, parts 0 to 2 are open, part 3 is locked and part 4 is hidden, giving "ooolh".
    // Index -1 opens none but still shows part 0 as locked, and index 4 leaves no part to lock.
    // The immediate flag must not change the result.
    for (const Case& c : {Case{0, false, "olhhh"}, Case{-1, false, "lhhhh"}, Case{2, false, "ooolh"},
                          Case{2, true, "ooolh"}, Case{4, false, "ooooo"}}) {
        // A new platform for each case, so no look is carried over from the case before.
        Make();
        platform->SetActiveSubPlatformIndex(c.index, c.unlockImmediate);
        EXPECT_EQ(Looks(), c.looks) << "index " << c.index;
        EXPECT_EQ(platform->ActiveSubPlatformIndex(), c.index);
    }
}

TEST_F(MultiPlatformTest, TheStageStartsOnTheActivePartWhilePauseReachesEveryPart) {
    platform->SetActiveSubPlatformIndex(1, false);
    platform->StartStage();
    platform->SetPause(true);
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i]->IsStarted(), i == 1) << i;
        EXPECT_TRUE(parts[i]->IsPaused()) << i;
    }
    EXPECT_EQ(platform->SubPlatform(), parts[1]);
    EXPECT_EQ(platform->PlayerSpawnArea(), parts[1]->PlayerSpawnArea());
}

TEST_F(MultiPlatformTest, AnIndexOutsideThePartsHasNoActivePartAndStartsNothing) {
    // One below the first index and one past the last of the five parts. Starting the stage must
    // be harmless for both, which the loop below confirms on the parts.
    for (int index : {-1, 5}) {
        platform->SetActiveSubPlatformIndex(index, false);
        EXPECT_EQ(platform->SubPlatform(), nullptr) << index;
        EXPECT_EQ(platform->PlayerSpawnArea(), nullptr) << index;
        EXPECT_EQ(platform->BossBehindDoorSpawnArea(), nullptr) << index;
        platform->StartStage();
    }
    for (GradualOpeningEquippingPlatform* part : parts) {
        EXPECT_FALSE(part->IsStarted());
    }
}

} // namespace
} // namespace Core::Environment
