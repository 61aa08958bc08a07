/*
 * A small rig and whole humanoids are built, posed and measured in world space to check the
 * skeleton, its attached parts, its baked mesh and its fading ghost. Bones are transforms, so
 * turning one carries the bones, shapes and parts below it. Bake flattens the drawn shapes into
 * one mesh relative to the root, and a ghost shows such a copy where the rig stood, losing opacity
 * each Tick until it raises Faded. Expected values are mostly worked out from the live transforms,
 * so the tests hold for a turned and moved root.
 */
#include "engine/rig/Rig.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rig/Humanoid.h"
#include "engine/rig/RigGhost.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Checks the axes separately, so a failure shows which of them are off; the text says which
// measurement it was.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Needs at least one point, since it reads the first. Starting from that point with zero size
// keeps the origin out of the box unless the points surround it.
Bounds BoundsOf(const std::vector<Vector3>& points) {
    Bounds bounds(points.front(), Vector3::Zero());
    for (Vector3 p : points) {
        bounds.Encapsulate(p);
    }
    return bounds;
}

// The world box of one primitive object's mesh.
Bounds WorldBoundsOf(const GameObject& object) {
    // Moves each vertex to world space before boxing, which stays tight for a turned shape;
    // turning a finished local box would make it too large.
    const Matrix4x4 m = object.GetTransform()->LocalToWorldMatrix();
    std::vector<Vector3> points;
    for (Vector3 v : object.GetComponent<MeshFilter>()->GetMesh()->Vertices()) {
        points.push_back(m.MultiplyPoint3x4(v));
    }
    return BoundsOf(points);
}

class RigTest : public Orvelle::Testing::EngineTest {
protected:
    // A root turned and moved off the origin, an arm bone with a hand anchor, and two shapes.
    void SetUp() override {
        // The override replaces the base set-up, so it is called first, before objects are
        // created.
        EngineTest::SetUp();
        rig = Rig::Create("Rig");
        rig->GetTransform()->SetPosition({3, 0, -2});
        rig->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
        // The order of these calls matters to the Bake test: the arm is added before the torso,
        // and the hand before the arm's mesh, and baked vertices come out in that order.
        arm = rig->AddBone("Arm", nullptr, {0.5f, 1.5f, 0});
        hand = rig->AddBone("Hand", arm, {0, -0.6f, 0});
        torso = rig->AddPrimitive("Torso", {PrimitiveType::Cube, {0.5f, 1, 0.3f}, Color::Blue(), {0, 1, 0}});
        // A capsule 0.6 tall centred 0.3 below the bone has its top at the joint and its lower end
        // at the hand.
        armMesh = rig->AddPrimitive(
            "ArmMesh", {PrimitiveType::Capsule, {0.2f, 0.6f, 0.2f}, Color::Red(), {0, -0.3f, 0}}, arm);
    }

    Rig* rig = nullptr;
    Transform* arm = nullptr;
    Transform* hand = nullptr;
    GameObject* torso = nullptr;
    GameObject* armMesh = nullptr;
};

} // namespace

TEST_F(RigTest, PrimitivesTakeTheirSizeAndColourFromTheirDescription) {
    // The quarter turn swaps width and depth: 0.5 by 0.3 becomes 0.3 by 0.5. The capsule below is
    // equally wide both ways, so the turn leaves its size alone.
    ExpectNear(WorldBoundsOf(*torso).Size(), {0.3f, 1, 0.5f}, "the cube, turned a quarter about y");
    ExpectNear(WorldBoundsOf(*armMesh).Size(), {0.2f, 0.6f, 0.2f}, "the capsule is as tall as asked");
    ExpectNear(WorldBoundsOf(*armMesh).center, arm->TransformPoint({0, -0.3f, 0}), "hangs from its bone");
    EXPECT_EQ(torso->GetComponent<MeshRenderer>()->GetSharedMaterial()->GetColor(), Color::Blue());
    // Each primitive has its own material object, so recolouring one leaves the other as it is.
    EXPECT_NE(torso->GetComponent<MeshRenderer>()->GetSharedMaterial(),
              armMesh->GetComponent<MeshRenderer>()->GetSharedMaterial());
}

TEST_F(RigTest, FindAnchorPrefersTheRigsOwnBonesOverNamesInsideParts) {
    GameObject* sword = GameObject::Create("Sword");
    GameObject::Create("Arm", sword->GetTransform()); // a part with a child named like a bone
    ASSERT_TRUE(rig->Attach(*sword, "Hand"));

    EXPECT_EQ(rig->FindAnchor("Arm"), arm);
    EXPECT_EQ(rig->FindAnchor("Hand"), hand);
    // The root answers to its own name, attached parts can be found too, and an unknown name gives
    // null.
    EXPECT_EQ(rig->FindAnchor("Rig"), rig->GetTransform());
    EXPECT_EQ(rig->FindAnchor("Sword"), sword->GetTransform());
    EXPECT_EQ(rig->FindAnchor("Leg"), nullptr);
}

TEST_F(RigTest, AnAttachedPartKeepsItsOffsetAndFollowsTheAnchor) {
    GameObject* sword = GameObject::Create("Sword");
    // Set while the sword has no parent. Attach keeps these local values, so they become the
    // offset, turn and scale relative to the hand.
    sword->GetTransform()->SetLocalPosition({0, 0, 0.4f});
    sword->GetTransform()->SetLocalRotation(Quaternion::Euler(90, 0, 0));
    sword->GetTransform()->SetLocalScale({2, 2, 2});
    ASSERT_TRUE(rig->Attach(*sword, "Hand"));

    Transform* blade = sword->GetTransform();
    EXPECT_EQ(blade->Parent(), hand);
    ExpectNear(blade->LocalPosition(), {0, 0, 0.4f}, "local position kept");
    ExpectNear(blade->LocalScale(), {2, 2, 2}, "local scale kept");
    ExpectNear(blade->Position(), hand->TransformPoint({0, 0, 0.4f}), "placed at the anchor");

    // The arm swings forward and the rig walks on: the sword goes with the hand.
    arm->SetLocalRotation(Quaternion::Euler(-60, 0, 0));
    rig->GetTransform()->SetPosition({5, 0, 1});
    ExpectNear(blade->Position(), hand->TransformPoint({0, 0, 0.4f}), "follows the swing and the walk");
    // The hand's turn is applied outside the sword's own 90 degrees; the other order would give a
    // different direction once the arm swings.
    ExpectNear(blade->Forward(), hand->Rotation() * Quaternion::Euler(90, 0, 0) * Vector3::Forward(),
               "turns with the hand");
}

TEST_F(RigTest, AttachRefusesUnknownAnchorsAndTheRigItself) {
    GameObject* sword = GameObject::Create("Sword");
    sword->GetTransform()->SetPosition({7, 0, 0});
    EXPECT_FALSE(rig->Attach(*sword, "Tail"));
    // A refused attach must leave the part untouched, with neither parent nor position changed.
    EXPECT_EQ(sword->GetTransform()->Parent(), nullptr);
    ExpectNear(sword->GetTransform()->Position(), {7, 0, 0}, "left where it was");

    // Hanging the root from its own hand would make a loop in the hierarchy.
    EXPECT_FALSE(rig->Attach(*rig->GetGameObject(), "Hand"));
    EXPECT_EQ(rig->GetTransform()->Parent(), nullptr);
}

TEST_F(RigTest, ADetachedPartStaysWhereItWasAndNoLongerFollows) {
    GameObject* sword = GameObject::Create("Sword");
    sword->GetTransform()->SetLocalPosition({0, 0, 0.4f});
    ASSERT_TRUE(rig->Attach(*sword, "Hand"));
    // World pose taken by value before detaching. Attach keeps local values but Detach keeps world
    // ones, so the local position has to change from its offset of 0.4 to this point.
    const Vector3 dropped = sword->GetTransform()->Position();
    const Quaternion droppedTurn = sword->GetTransform()->Rotation();

    ASSERT_TRUE(rig->Detach(*sword));
    EXPECT_EQ(sword->GetTransform()->Parent(), nullptr);
    ExpectNear(sword->GetTransform()->Position(), dropped, "world position kept");
    EXPECT_NEAR(Quaternion::Angle(sword->GetTransform()->Rotation(), droppedTurn), 0.0f, 0.01f);

    rig->GetTransform()->SetPosition({10, 0, 10});
    ExpectNear(sword->GetTransform()->Position(), dropped, "stays behind");
    // A detached part is also gone from the anchor search.
    EXPECT_EQ(rig->FindAnchor("Sword"), nullptr);

    EXPECT_FALSE(rig->Detach(*sword)) << "not in the rig any more";
    EXPECT_FALSE(rig->Detach(*rig->GetGameObject())) << "the rig cannot leave itself";
}

TEST_F(RigTest, BakeCopiesTheDrawnPrimitivesAtTheirPosesRelativeToTheRoot) {
    GameObject* coin = PrimitiveMesh::CreateObject(PrimitiveType::Sphere, "Coin");
    coin->GetTransform()->SetLocalScale({0.1f, 0.1f, 0.1f});
    ASSERT_TRUE(rig->Attach(*coin, "Hand"));
    GameObject* hidden = rig->AddPrimitive("Hidden", {PrimitiveType::Cube, Vector3::One(), Color::White()});
    // This shape and the next are left out for different reasons: one has an inactive object, the
    // other a disabled renderer on an active object.
    hidden->SetActive(false);
    GameObject* off = rig->AddPrimitive("Off", {PrimitiveType::Cube, Vector3::One(), Color::White()});
    off->GetComponent<MeshRenderer>()->SetEnabled(false);
    arm->SetLocalRotation(Quaternion::Euler(-45, 0, 0));

    Mesh baked;
    rig->Bake(baked);

    // Depth first: the arm bone (its hand, holding the coin, then its mesh) before the torso.
    const std::vector<const GameObject*> drawn{coin, armMesh, torso};
    // The totals come from the source meshes, so the checks do not depend on how finely each
    // primitive is divided.
    size_t vertices = 0;
    int triangles = 0;
    for (const GameObject* part : drawn) {
        vertices += part->GetComponent<MeshFilter>()->GetMesh()->Vertices().size();
        triangles += part->GetComponent<MeshFilter>()->GetMesh()->TriangleCount();
    }
    EXPECT_EQ(baked.Vertices().size(), vertices) << "inactive and disabled shapes are left out";
    EXPECT_EQ(baked.TriangleCount(), triangles);
    EXPECT_FALSE(baked.IsConvex());

    // Placed at the root's position and turn, each part of the copy covers its original.
    const Transform* root = rig->GetTransform();
    // Baked vertices are relative to the root's position and turn, so this matrix brings them back
    // to world space for comparison with the originals.
    const Matrix4x4 placed = Matrix4x4::TRS(root->Position(), root->Rotation(), Vector3::One());
    // Vertices lie part after part in the order of the list above, and this index marks where the
    // current part begins. A wrong order would box vertices of two parts together.
    size_t first = 0;
    for (const GameObject* part : drawn) {
        const size_t count = part->GetComponent<MeshFilter>()->GetMesh()->Vertices().size();
        std::vector<Vector3> points;
        for (size_t i = first; i < first + count; ++i) {
            points.push_back(placed.MultiplyPoint3x4(baked.Vertices()[i]));
        }
        const Bounds expected = WorldBoundsOf(*part);
        ExpectNear(BoundsOf(points).center, expected.center, part->Name());
        ExpectNear(BoundsOf(points).Size(), expected.Size(), part->Name());
        first += count;
    }
    // The shapes are scaled unevenly, which changes the length of a transformed normal, so Bake
    // has to leave them at unit length again.
    for (Vector3 n : baked.Normals()) {
        EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-4f);
    }

    // A later bake sees the new pose; the mesh is reused.
    arm->SetLocalRotation(Quaternion::Identity());
    // The count must stay the same, not double: Bake replaces the content of the mesh it is given.
    rig->Bake(baked);
    EXPECT_EQ(baked.Vertices().size(), vertices);
}

TEST_F(RigTest, AGhostCoversTheRigThenFadesOutFrameByFrame) {
    arm->SetLocalRotation(Quaternion::Euler(-30, 0, 0));
    RigGhost* ghost = RigGhost::Create();
    int faded = 0;
    Subscription subscription = ghost->Faded.Subscribe([&](RigGhost* which) {
        EXPECT_EQ(which, ghost);
        ++faded;
    });
    Material trail("Trail", Color{0.4f, 0.8f, 1.0f, 1.0f});
    trail.SetFloat("_Alpha", 0.5f);
    // Starts from the material's 0.5 and loses 0.2 a frame.
    ghost->Capture(*rig, trail, 0.2f);

    const Transform* placed = ghost->GetTransform();
    ExpectNear(placed->Position(), rig->GetTransform()->Position(), "at the root");
    EXPECT_NEAR(Quaternion::Angle(placed->Rotation(), rig->GetTransform()->Rotation()), 0.0f, 0.01f);
    const Mesh& copy = *ghost->GetComponent<MeshFilter>()->GetMesh();
    const Matrix4x4 toWorld = placed->LocalToWorldMatrix();
    std::vector<Vector3> armPoints;
    const size_t armCount = armMesh->GetComponent<MeshFilter>()->GetMesh()->Vertices().size();
    // Nothing is in the hand here, so the arm's mesh is the first one baked and its vertices open
    // the copy.
    for (size_t i = 0; i < armCount; ++i) {
        armPoints.push_back(toWorld.MultiplyPoint3x4(copy.Vertices()[i]));
    }
    ExpectNear(BoundsOf(armPoints).center, WorldBoundsOf(*armMesh).center, "the swung arm");

    // The rig moves on; the ghost stays where it was captured.
    rig->GetTransform()->SetPosition({0, 0, 9});
    MeshRenderer* renderer = ghost->GetComponent<MeshRenderer>();
    EXPECT_TRUE(renderer->Enabled());
    EXPECT_FLOAT_EQ(renderer->GetSharedMaterial()->GetFloat("_Alpha"), 0.5f);
    EXPECT_EQ(renderer->GetSharedMaterial()->GetColor(), trail.GetColor());
    // The ghost fades a material of its own; writing to the caller's would fade whatever else uses
    // it.
    EXPECT_FLOAT_EQ(trail.GetFloat("_Alpha"), 0.5f) << "the given material is not touched";

    // From 0.5 the steps are 0.3, 0.1 and then -0.1, which is held at 0.
    const float expected[] = {0.3f, 0.1f, 0.0f};
    for (float alpha : expected) {
        Tick();
        EXPECT_NEAR(ghost->Alpha(), alpha, 1e-6f);
        EXPECT_NEAR(renderer->GetSharedMaterial()->GetFloat("_Alpha"), alpha, 1e-6f);
    }
    EXPECT_FALSE(ghost->IsFading());
    EXPECT_FALSE(renderer->Enabled());
    // Further frames after the fade must not raise the event again.
    Tick(3);
    EXPECT_EQ(faded, 1) << "raised once";
    // The place where SetUp put the rig, although the rig has since gone to (0, 0, 9).
    ExpectNear(placed->Position(), {3, 0, -2}, "never moved with the rig");

    // Captured again, it starts over (the material without "_Alpha" starts at 1).
    ghost->Capture(*rig, Material("Plain"), 0.5f);
    EXPECT_TRUE(ghost->IsFading());
    EXPECT_TRUE(renderer->Enabled());
    EXPECT_FLOAT_EQ(ghost->Alpha(), 1.0f);
    // From 1 at 0.5 a frame, two frames reach 0. The same ghost and subscription serve again, so
    // the count goes from one to two.
    Tick(2);
    EXPECT_EQ(faded, 2);
}

TEST_F(RigTest, AGhostOfAClearMaterialFadesOnTheNextFrameWithoutDrawing) {
    RigGhost* ghost = RigGhost::Create();
    int faded = 0;
    Subscription subscription = ghost->Faded.Subscribe([&](RigGhost*) { ++faded; });
    Material clear("Clear");
    clear.SetFloat("_Alpha", 0.0f);
    ghost->Capture(*rig, clear, 0.1f);
    // With no opacity to begin with, the renderer is off straight after Capture, before a frame
    // has run.
    EXPECT_FALSE(ghost->GetComponent<MeshRenderer>()->Enabled());
    Tick();
    EXPECT_EQ(faded, 1);
}

using HumanoidTest = Orvelle::Testing::EngineTest;

TEST_F(HumanoidTest, BonesSitWhereTheProportionsPutThem) {
    HumanoidLook look;
    look.legLength = 1.0f;
    look.bodyHeight = 0.8f;
    look.bodyWidth = 0.6f;
    look.bodyDepth = 0.4f;
    look.armThickness = 0.2f;
    look.armLength = 0.7f;
    look.hipWidth = 0.3f;
    Rig* rig = Humanoid::Create(look, "Hero");
    struct Case {
        const char* bone;
        Vector3 position;
    };
    // The proportions give these by hand. The head is at 1.0 + 0.8 = 1.8. An arm is 0.3 + 0.1 =
    // 0.4 to the side, half the body and half the arm, and at 1.7, half an arm's thickness below
    // the top. The hand is 0.7 lower, at 1.0. Legs are half of 0.3 to each side. The back is at
    // 1.0 + 0.55 * 0.8 = 1.44, half the depth behind.
    const Case cases[] = {
        {Humanoid::Body, {0, 1.0f, 0}},         {Humanoid::Head, {0, 1.8f, 0}},
        {Humanoid::LeftArm, {-0.4f, 1.7f, 0}},  {Humanoid::RightArm, {0.4f, 1.7f, 0}},
        {Humanoid::LeftHand, {-0.4f, 1.0f, 0}}, {Humanoid::RightHand, {0.4f, 1.0f, 0}},
        {Humanoid::LeftLeg, {-0.15f, 1.0f, 0}}, {Humanoid::RightLeg, {0.15f, 1.0f, 0}},
        {Humanoid::Back, {0, 1.44f, -0.2f}},
    };
    for (const Case& c : cases) {
        // The rig was not moved after Create, so world positions can be compared with the table
        // directly.
        Transform* bone = rig->FindAnchor(c.bone);
        ASSERT_NE(bone, nullptr) << c.bone;
        ExpectNear(bone->Position(), c.position, c.bone);
    }
    ExpectNear(rig->FindAnchor(Humanoid::Back)->Forward(), Vector3::Back(), "the back faces backwards");

    // Stands on the ground, as tall as its parts.
    Mesh baked;
    rig->Bake(baked);
    // The lowest vertex must touch y = 0, so placing the root on the floor stands the figure on
    // it, and Height must agree with the mesh actually drawn.
    EXPECT_NEAR(baked.GetBounds().Min().y, 0.0f, 1e-4f);
    EXPECT_NEAR(baked.GetBounds().Max().y, Humanoid::Height(look), 1e-4f);
}

TEST_F(HumanoidTest, LimbsSwingAboutTheirJointsAndCarryWhatIsAttached) {
    HumanoidLook look;
    Rig* rig = Humanoid::Create(look, "Hero");
    Transform* arm = rig->FindAnchor(Humanoid::RightArm);
    Transform* hand = rig->FindAnchor(Humanoid::RightHand);
    // Copied before the swing, as both the fixed joint and the hand are measured from it.
    const Vector3 shoulder = arm->Position();
    GameObject* sword = GameObject::Create("Sword");
    ASSERT_TRUE(rig->Attach(*sword, Humanoid::RightHand));

    // Raised straight forward: the hand is an arm's length in front of the shoulder.
    arm->SetLocalRotation(Quaternion::Euler(-90, 0, 0));
    ExpectNear(arm->Position(), shoulder, "the joint stays put");
    // At rest the hand hangs at (0, -armLength, 0) from the shoulder; -90 degrees about x takes
    // that to (0, 0, armLength).
    ExpectNear(hand->Position(), shoulder + Vector3{0, 0, look.armLength}, "the hand");
    ExpectNear(sword->GetTransform()->Position(), hand->Position(), "the sword in it");
}

TEST_F(HumanoidTest, EachPartWearsItsColour) {
    HumanoidLook look;
    // The five colours differ, so a part wearing another part's colour is caught.
    look.bodyColor = Color::Red();
    look.headColor = Color::Yellow();
    look.armColor = Color::Green();
    look.handColor = Color::White();
    look.legColor = Color::Black();
    Rig* rig = Humanoid::Create(look, "Hero");
    struct Case {
        const char* bone;
        Color color;
    };
    const Case cases[] = {
        {Humanoid::Body, look.bodyColor},     {Humanoid::Head, look.headColor},
        {Humanoid::LeftArm, look.armColor},   {Humanoid::RightArm, look.armColor},
        {Humanoid::LeftHand, look.handColor}, {Humanoid::RightHand, look.handColor},
        {Humanoid::LeftLeg, look.legColor},   {Humanoid::RightLeg, look.legColor},
    };
    for (const Case& c : cases) {
        // The search goes down from the bone and takes the first renderer. An arm also carries its
        // hand, which has a shape in another colour, so the arm's own shape has to be found before
        // the hand's.
        const MeshRenderer* renderer =
            rig->FindAnchor(c.bone)->GetGameObject()->GetComponentInChildren<MeshRenderer>();
        ASSERT_NE(renderer, nullptr) << c.bone;
        EXPECT_EQ(renderer->GetSharedMaterial()->GetColor(), c.color) << c.bone;
    }
}
