/*
 * A follower on one humanoid copies the pose of another whose proportions differ. Follow pairs the
 * bones of the two rigs, and each later Tick carries turns over as they are and moves as offsets
 * from the figure's own rest position. With no source, or no rig beside the follower, nothing is
 * paired.
 */
#include "engine/rig/RigPoseFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/rig/Humanoid.h"
#include "engine/rig/Rig.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

class RigPoseFollowerTest : public Orvelle::Testing::EngineTest {};

TEST_F(RigPoseFollowerTest, AFigureOfOtherProportionsTakesTheTurnsAndTheMovesOfTheSourceBones) {
    Engine::HumanoidLook small;
    Engine::HumanoidLook tall;
    tall.legLength = small.legLength * 1.5f;
    tall.bodyHeight = small.bodyHeight * 1.4f;
    Engine::Rig* source = Engine::Humanoid::Create(small, "Source");
    Engine::Rig* figure = Engine::Humanoid::Create(tall, "Figure");
    auto* follower = figure->GetGameObject()->AddComponent<Engine::RigPoseFollower>();
    // Called while both rigs still stand as Create left them, so the changes made below are
    // departures from that pose.
    follower->Follow(source);
    ASSERT_GT(follower->PairedBones(), 5u);

    Transform* sourceArm = source->FindAnchor(Engine::Humanoid::LeftArm);
    Transform* figureArm = figure->FindAnchor(Engine::Humanoid::LeftArm);
    Transform* sourceBody = source->FindAnchor(Engine::Humanoid::Body);
    Transform* figureBody = figure->FindAnchor(Engine::Humanoid::Body);
    // Copied before the Tick, which moves this bone.
    const Vector3 figureBodyRest = figureBody->LocalPosition();
    sourceArm->SetLocalRotation(Quaternion::Euler(40, 0, 0));
    sourceBody->SetLocalPosition(sourceBody->LocalPosition() + Vector3{0, 0.1f, 0});
    Tick();

    EXPECT_NEAR(Quaternion::Angle(figureArm->LocalRotation(), Quaternion::Euler(40, 0, 0)), 0.0f, 0.01f);
    EXPECT_NEAR(figureBody->LocalPosition().y, figureBodyRest.y + 0.1f, 1e-4f) << "its own height, moved";
    // Guards against copying the source's position outright: longer legs put this body higher, so
    // equal heights would mean its proportions were lost.
    EXPECT_NE(figureBody->LocalPosition().y, sourceBody->LocalPosition().y);
}

TEST_F(RigPoseFollowerTest, NoSourceOrNoRigFollowsNothing) {
    Engine::Rig* figure = Engine::Humanoid::Create({}, "Figure");
    auto* follower = figure->GetGameObject()->AddComponent<Engine::RigPoseFollower>();
    follower->Follow(nullptr);
    EXPECT_EQ(follower->PairedBones(), 0u);
    // The source is a real rig this time, but the follower's own object has none.
    auto* loose = Engine::GameObject::Create("Loose")->AddComponent<Engine::RigPoseFollower>();
    loose->Follow(figure);
    EXPECT_EQ(loose->PairedBones(), 0u);
    // Both unpaired followers must also get through a frame.
    Tick();
}

} // namespace
