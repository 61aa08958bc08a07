/*
 * Registers builders that make a humanoid of primitives, with its headgear and item anchors,
 * beneath a template's root object. Each model name is paired with a function returning a
 * SkinLook; the registered lambda calls it when the template is built and passes the result to
 * BuildSkin. That makes the rig first, then the two heads, then the anchors, and hands them to a
 * CharacterSkinModelView. The anchors are computed from the same proportions as the body, so a
 * look must be complete before BuildSkin gets it. The preview rig takes another path and gets
 * components only, no figure.
 */
#include "game/gameplay/templates/HeroSkinTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rig/Humanoid.h"
#include "engine/rig/Rig.h"
#include "game/gameplay/entities/Entity.h"
#include "game/gameplay/equipment/ItemsBackpackView.h"
#include "game/gameplay/skins/CharacterSkinModelView.h"
#include "game/gameplay/skins/CharacterSkinningProvider.h"

#include <string>
#include <utility>
#include <vector>

namespace Core::Templates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::HumanoidLook;
using Engine::PrimitiveType;
using Engine::Rig;
using Engine::RigPrimitive;
using Engine::Transform;
using Engine::Vector3;
using Equipment::BodyPart;
using Heroes::CharacterSkinModelView;

constexpr Color Skin{0.98f, 0.82f, 0.70f};
constexpr Color DarkSkin{0.72f, 0.52f, 0.38f};

/// What sits on the bare head: a hat, a hood, hair. Shapes are placed on the head bone.
struct Headgear {
    // The names are kept as bare pointers, so they must outlive the look; string literals do.
    std::vector<std::pair<const char*, RigPrimitive>> shapes;
};

// Headgear uses fixed offsets from the head bone and is not rescaled with headSize, so a look that
// changes the head's size has to place its shapes to match.
struct SkinLook {
    HumanoidLook body;
    Headgear headgear;
};

// Head and hands share one skin colour. Proportions keep HumanoidLook's defaults until the calling
// skin function overrides them.
HumanoidLook Look(Color body, Color arms, Color legs, Color skin = Skin) {
    HumanoidLook look;
    look.bodyColor = body;
    look.armColor = arms;
    look.legColor = legs;
    look.headColor = skin;
    look.handColor = skin;
    return look;
}

// The body-part anchors sit where the items' models were made to be worn on a 1.8 m hero, but on the
// bones, so worn items follow the limbs.
void AddAnchors(Rig& rig, const HumanoidLook& look, CharacterSkinModelView::BodyPartAnchors& anchors) {
    // Most places are fractions of the figure's height, so they adapt to each build. At 1.8 the
    // helmet lies at 1.71, the body armour at 1.08, the shoes at 0.072, and the gloves at 0.81 up
    // and 0.36 forward.
    const float h = Engine::Humanoid::Height(look);
    // Positions are measured from the rig's root, not from the bone beside them. The back shield
    // lies 0.06 behind the body's back face: with a bodyDepth of 0.42 its z is -0.27. The
    // shoulders use leg and body lengths instead of the height, so a different head size does not
    // shift them. The hand entries stay empty because the loop skips their position.
    const struct {
        BodyPart part;
        const char* bone;
        Vector3 position;
    } places[] = {
        {BodyPart::Helmet, Engine::Humanoid::Head, {0, h * 0.95f, 0}},
        {BodyPart::BodyArmor, Engine::Humanoid::Body, {0, h * 0.6f, 0}},
        {BodyPart::Shoes, nullptr, {0, h * 0.04f, 0}},
        {BodyPart::BackShield, Engine::Humanoid::Body, {0, h * 0.62f, -look.bodyDepth * 0.5f - 0.06f}},
        {BodyPart::Gloves, Engine::Humanoid::Body, {0, h * 0.45f, h * 0.2f}},
        {BodyPart::LeftHandWeapon, Engine::Humanoid::LeftHand, {}},
        {BodyPart::RightHandWeapon, Engine::Humanoid::RightHand, {}},
        {BodyPart::Shoulders, Engine::Humanoid::Body, {0, look.legLength + look.bodyHeight * 0.92f, 0}},
    };
    Transform* root = rig.GetTransform();
    for (const auto& place : places) {
        // A null bone means the rig's root, so the shoes' anchor stays with the figure as a whole
        // instead of following one leg.
        Transform* bone = place.bone != nullptr ? rig.FindAnchor(place.bone) : root;
        // The name carries the enum's number, so reordering BodyPart renames the anchors.
        Transform* anchor = rig.AddBone("Anchor" + std::to_string(static_cast<int>(place.part)), bone);
        // Hand weapons sit in the hand; the others at their place on the standing figure, upright.
        if (place.part != BodyPart::LeftHandWeapon && place.part != BodyPart::RightHandWeapon) {
            // The offset is turned from root space into world space before it is assigned, so the
            // bone's own offset is not added a second time.
            anchor->SetPosition(root->TransformPoint(place.position));
        }
        // Taking the root's rotation keeps an item upright even on a bone that is turned at rest;
        // as the bone's child, the anchor still follows later movement.
        anchor->SetRotation(root->Rotation());
        anchors.emplace_back(place.part, anchor);
    }
}

void BuildSkin(GameObject& root, const SkinLook& look) {
    // The humanoid's bones and shapes, made under the template's root.
    Rig* figure = Engine::Humanoid::Create(look.body, "Figure", root.GetTransform());
    // The figure must have a head anchor with a child named HeadMesh, since both are used directly
    // below.
    Transform* head = figure->FindAnchor(Engine::Humanoid::Head);
    Transform* headMesh = head->Find("HeadMesh");

    // The bare head with its headgear, and the plain head a helmet is worn over.
    GameObject* nativeHead = GameObject::Create("NativeHead", head);
    // The existing face mesh moves under NativeHead, so switching that one object hides the face
    // and its headgear together.
    headMesh->SetParent(nativeHead->GetTransform(), false);
    for (const auto& [name, shape] : look.headgear.shapes) {
        figure->AddPrimitive(name, shape, nativeHead->GetTransform());
    }
    GameObject* headForHelmet = GameObject::Create("HeadForHelmet", head);
    // This copy of the head has no hat or horns that could stick out of a helmet. It is raised by
    // half its size to rest on the neck: a headSize of 0.36 puts its centre at 0.18.
    figure->AddPrimitive("PlainHeadMesh",
                         {look.body.headShape,
                          Vector3::One() * look.body.headSize,
                          look.body.headColor,
                          {0, look.body.headSize * 0.5f, 0}},
                         headForHelmet->GetTransform());
    // Only one of the two heads may show at a time; the bare one does at first.
    headForHelmet->SetActive(false);

    CharacterSkinModelView::BodyPartAnchors anchors;
    AddAnchors(*figure, look.body, anchors);
    // A figure without a Torso anchor gives the view a null renderer instead of failing here.
    Transform* torso = figure->FindAnchor("Torso");
    root.AddComponent<CharacterSkinModelView>()->Set(
        nullptr, anchors,
        torso != nullptr ? torso->GetGameObject()->GetComponent<Engine::MeshRenderer>() : nullptr, nativeHead,
        headForHelmet);
}

// Headgear shapes, placed on the head bone (its origin is the neck; the head is headSize tall).
RigPrimitive Shape(PrimitiveType type, Vector3 size, Color color, Vector3 position) {
    return {type, size, color, position};
}

SkinLook Warden() {
    SkinLook look{Look({0.20f, 0.45f, 0.85f}, {0.20f, 0.45f, 0.85f}, {0.22f, 0.24f, 0.34f}), {}};
    look.body.bodyWidth = 0.56f;
    look.headgear.shapes = {
        {"Hair",
         Shape(PrimitiveType::Sphere, {0.40f, 0.20f, 0.40f}, {0.42f, 0.27f, 0.15f}, {0, 0.33f, -0.02f})},
        {"Collar",
         Shape(PrimitiveType::Cylinder, {0.30f, 0.06f, 0.30f}, {0.85f, 0.70f, 0.20f}, {0, 0.02f, 0})},
    };
    return look;
}

SkinLook Scout() {
    SkinLook look{Look({0.24f, 0.66f, 0.32f}, {0.30f, 0.74f, 0.36f}, {0.36f, 0.28f, 0.18f}), {}};
    look.body.legLength = 0.86f;
    look.body.bodyWidth = 0.44f;
    look.body.armThickness = 0.13f;
    // The peak shares the cap's colour and lies 0.22 forward and 0.04 below the cap's centre, so
    // the two read as one piece.
    look.headgear.shapes = {
        {"Cap", Shape(PrimitiveType::Cylinder, {0.40f, 0.10f, 0.40f}, {0.95f, 0.55f, 0.12f}, {0, 0.34f, 0})},
        {"Peak", Shape(PrimitiveType::Cube, {0.28f, 0.03f, 0.16f}, {0.95f, 0.55f, 0.12f}, {0, 0.30f, 0.22f})},
    };
    return look;
}

SkinLook Mystic() {
    SkinLook look{Look({0.52f, 0.26f, 0.78f}, {0.52f, 0.26f, 0.78f}, {0.40f, 0.18f, 0.60f}), {}};
    look.body.bodyShape = PrimitiveType::Cylinder;
    look.body.legLength = 0.7f;
    look.body.bodyHeight = 0.72f;
    // The hat is a stepped cone: the centres rise through 0.33, 0.43 and 0.60 while the widths
    // shrink through 0.56, 0.34 and 0.20. Moving one step means moving those above it, the star at
    // 0.74 included.
    look.headgear.shapes = {
        {"HatBrim",
         Shape(PrimitiveType::Cylinder, {0.56f, 0.04f, 0.56f}, {0.30f, 0.12f, 0.50f}, {0, 0.33f, 0})},
        {"HatLow",
         Shape(PrimitiveType::Cylinder, {0.34f, 0.18f, 0.34f}, {0.30f, 0.12f, 0.50f}, {0, 0.43f, 0})},
        {"HatHigh",
         Shape(PrimitiveType::Cylinder, {0.20f, 0.18f, 0.20f}, {0.30f, 0.12f, 0.50f}, {0, 0.60f, 0})},
        {"Star", Shape(PrimitiveType::Sphere, {0.12f, 0.12f, 0.12f}, {1.0f, 0.86f, 0.25f}, {0, 0.74f, 0})},
    };
    return look;
}

SkinLook Titan() {
    SkinLook look{Look({0.55f, 0.56f, 0.60f}, {0.86f, 0.42f, 0.16f}, {0.30f, 0.30f, 0.34f}), {}};
    look.body.bodyWidth = 0.72f;
    look.body.bodyDepth = 0.42f;
    look.body.armThickness = 0.22f;
    look.body.legThickness = 0.26f;
    look.body.hipWidth = 0.34f;
    look.body.handSize = 0.22f;
    look.body.headShape = PrimitiveType::Cube;
    look.body.headSize = 0.36f;
    // The horns mirror each other at 0.16 from the middle, within the cube head's half width of
    // 0.18, and their centres lie above its top at 0.36, so they rise from the top of the head.
    look.headgear.shapes = {
        {"LeftHorn",
         Shape(PrimitiveType::Capsule, {0.08f, 0.22f, 0.08f}, {0.95f, 0.92f, 0.84f}, {-0.16f, 0.42f, 0})},
        {"RightHorn",
         Shape(PrimitiveType::Capsule, {0.08f, 0.22f, 0.08f}, {0.95f, 0.92f, 0.84f}, {0.16f, 0.42f, 0})},
    };
    return look;
}

SkinLook Nomad() {
    SkinLook look{Look({0.90f, 0.56f, 0.22f}, {0.90f, 0.56f, 0.22f}, {0.55f, 0.38f, 0.22f}, DarkSkin), {}};
    look.body.bodyShape = PrimitiveType::Capsule;
    // The jewel's z of 0.21 is nearly half the turban's depth of 0.44, which leaves it showing at
    // the front instead of buried inside.
    look.headgear.shapes = {
        {"Turban", Shape(PrimitiveType::Sphere, {0.44f, 0.26f, 0.44f}, {0.96f, 0.94f, 0.88f}, {0, 0.33f, 0})},
        {"Jewel",
         Shape(PrimitiveType::Sphere, {0.08f, 0.08f, 0.08f}, {0.15f, 0.75f, 0.55f}, {0, 0.33f, 0.21f})},
        {"Scarf",
         Shape(PrimitiveType::Cylinder, {0.34f, 0.08f, 0.34f}, {0.78f, 0.16f, 0.18f}, {0, 0.03f, 0})},
    };
    return look;
}

// The rivals: red fighters, each with its biome's headgear.
SkinLook Rival(const std::vector<std::pair<const char*, RigPrimitive>>& headgear) {
    // Only the headgear varies between rivals; build and colours are the same for each.
    SkinLook look{Look({0.86f, 0.22f, 0.26f}, {0.86f, 0.22f, 0.26f}, {0.30f, 0.16f, 0.16f}), {}};
    look.headgear.shapes = headgear;
    return look;
}

SkinLook VikingRival() {
    const Color horn{0.95f, 0.92f, 0.84f};
    // The horns' centres at 0.22 lie just beyond the cap's half width of 0.21, so they stand out
    // at its sides.
    return Rival({
        {"Cap", Shape(PrimitiveType::Sphere, {0.42f, 0.24f, 0.42f}, {0.60f, 0.62f, 0.66f}, {0, 0.31f, 0})},
        {"LeftHorn", Shape(PrimitiveType::Capsule, {0.07f, 0.24f, 0.07f}, horn, {-0.22f, 0.40f, 0})},
        {"RightHorn", Shape(PrimitiveType::Capsule, {0.07f, 0.24f, 0.07f}, horn, {0.22f, 0.40f, 0})},
    });
}

SkinLook DesertRival() {
    return Rival({
        {"Headscarf",
         Shape(PrimitiveType::Sphere, {0.42f, 0.30f, 0.42f}, {0.20f, 0.16f, 0.14f}, {0, 0.30f, -0.02f})},
        {"Band", Shape(PrimitiveType::Cylinder, {0.40f, 0.05f, 0.40f}, {0.95f, 0.78f, 0.25f}, {0, 0.30f, 0})},
    });
}

SkinLook SciFiRival() {
    return Rival({
        {"Visor",
         Shape(PrimitiveType::Cube, {0.34f, 0.09f, 0.10f}, {0.24f, 0.90f, 0.96f}, {0, 0.22f, 0.16f})},
        {"Antenna",
         Shape(PrimitiveType::Cylinder, {0.03f, 0.20f, 0.03f}, {0.70f, 0.72f, 0.78f}, {0.10f, 0.46f, 0})},
    });
}

void PreviewRig(GameObject& root) {
    auto* view = root.AddComponent<Equipment::ItemsBackpackView>();
    root.AddComponent<Heroes::CharacterSkinningProvider>()->Set(root.AddComponent<Entities::Entity>(), view);
}

} // namespace

void RegisterHeroSkinTemplates(Engine::ObjectTemplates& templates) {
    templates.Register(HeroPreviewRigTemplate, &PreviewRig);
    // The table holds function pointers, so registering builds no look.
    const std::pair<const char*, SkinLook (*)()> skins[] = {
        {"WardenModel", &Warden},
        {"ScoutModel", &Scout},
        {"MysticModel", &Mystic},
        {"TitanModel", &Titan},
        {"NomadModel", &Nomad},
        {"VikingRivalModel", &VikingRival},
        {"DesertRivalModel", &DesertRival},
        {"SciFiRivalModel", &SciFiRival},
    };
    for (const auto& [name, look] : skins) {
        // The pointer is copied into the lambda because the table is local and gone by the time a
        // template is built. Calling it on each build gives every instance a fresh look.
        templates.Register(name, [look = look](GameObject& root) { BuildSkin(root, look()); });
    }
}

} // namespace Core::Templates
