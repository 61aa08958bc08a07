/*
 * Builds the game's objects in code and registers each builder under its template names.
 * RegisterGameTemplates is the way in; a builder later gets an empty root object and fills it with
 * primitive parts, colliders and components, which it links through setters. Many builders share
 * one function for several names and read root.Name() to choose colours, configuration, body build
 * or item shape, so a template's name is part of its data. Fighters follow a common path: a
 * humanoid rig, an animator on the rig's object, an animator wrapper on the root, then the links
 * between entity, attack and wrapper.
 */
#include "game/gameplay/templates/GameTemplates.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/rig/Humanoid.h"
#include "engine/rig/Rig.h"
#include "engine/sensors/RangeSensor.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/boosters/BoosterCollector.h"
#include "game/gameplay/boosters/BoosterObject.h"
#include "game/gameplay/boosters/BoostersProvider.h"
#include "game/gameplay/boosters/MeshTrail.h"
#include "game/gameplay/entities/EntityAnimatorInterlayer.h"
#include "game/gameplay/entities/attack/DamageApplyNotifier.h"
#include "game/gameplay/entities/attack/EntityAttack.h"
#include "game/gameplay/entities/attack/MonsterAttack.h"
#include "game/gameplay/entities/attack/PlayerSplashMeleeAttack.h"
#include "game/gameplay/entities/enemies/AIBossPlayers.h"
#include "game/gameplay/entities/enemies/ArenaMonster.h"
#include "game/gameplay/entities/enemies/BonusBoss.h"
#include "game/gameplay/entities/enemies/Boss.h"
#include "game/gameplay/entities/enemies/EnemiesSensor.h"
#include "game/gameplay/entities/enemies/MovementToPlayer.h"
#include "game/gameplay/entities/player/DisableHandLayers.h"
#include "game/gameplay/entities/player/EquippingPlayer.h"
#include "game/gameplay/entities/player/FightingPlayers.h"
#include "game/gameplay/entities/player/PlayerAnimator.h"
#include "game/gameplay/entities/player/PlayerMovement.h"
#include "game/gameplay/equipment/EquipmentAnimationsOverride.h"
#include "game/gameplay/equipment/ItemModel.h"
#include "game/gameplay/equipment/ItemsBackpack.h"
#include "game/gameplay/equipment/ItemsBackpackView.h"
#include "game/gameplay/money/CollectableResource.h"
#include "game/gameplay/money/CollectableResourcesTrigger.h"
#include "game/gameplay/money/CounterBackpack.h"
#include "game/gameplay/money/MoneyByDamageEjector.h"
#include "game/gameplay/money/MoneySpawnPoint.h"
#include "game/gameplay/money/MoneySpawnPointsAggregator.h"
#include "game/gameplay/money/ResourcesBackpack.h"
#include "game/gameplay/platforms/DefaultEquippingPlatform.h"
#include "game/gameplay/platforms/EquippingPlatformWithBossDoor.h"
#include "game/gameplay/platforms/SpawnArea.h"
#include "game/gameplay/platforms/VelocityBoostEffector.h"
#include "game/gameplay/platforms/VelocityBoostEffectorView.h"
#include "game/gameplay/skins/CharacterSkinningProvider.h"
#include "game/gameplay/templates/HeroSkinTemplates.h"
#include "game/gameplay/templates/PedestalTemplates.h"
#include "game/shell/configs/MoneySpawnPointConfig.h"
#include "game/shell/configs/MovementBoosterConfig.h"
#include "game/shell/configs/PedestalLayoutConfig.h"
#include "game/shell/tools/Trigger.h"
#include "game/shell/tutorial/TutorialArrow.h"
#include "game/shell/tutorial/TutorialService.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Core::Templates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::PrimitiveType;
using Engine::Vector3;

// The ground colour fills the platforms' floors, the accent goes to borders, boss and monster
// bodies and item parts, and the pedestal colours are passed on to Pedestals.
struct Palette {
    Color ground;
    Color accent;
    PedestalPalette pedestal;
};

// Each environment's ground and accent; the template names begin with the environment.
Palette PaletteOf(const std::string& name) {
    // rfind with start 0 can match at the front alone, so this is a starts-with test:
    // "DesertGolem" passes, while a name with "Desert" further in does not.
    if (name.rfind("Desert", 0) == 0) {
        return {Color(0.93f, 0.78f, 0.49f),
                Color(0.80f, 0.36f, 0.18f),
                {Color(0.86f, 0.66f, 0.40f), Color(0.98f, 0.90f, 0.70f), Color(0.20f, 0.85f, 0.35f)}};
    }
    if (name.rfind("SciFi", 0) == 0) {
        return {Color(0.36f, 0.40f, 0.58f),
                Color(0.24f, 0.86f, 0.93f),
                {Color(0.26f, 0.29f, 0.40f), Color(0.60f, 0.92f, 1.00f), Color(0.20f, 0.95f, 0.45f)}};
    }
    // A name with neither prefix ends here with the Viking colours. EnvironmentOf falls back in
    // the same way, and the two must agree or a template would mix one environment's colours with
    // another's configuration.
    return {Color(0.46f, 0.72f, 0.42f),
            Color(0.62f, 0.30f, 0.20f),
            {Color(0.58f, 0.56f, 0.54f), Color(0.84f, 0.74f, 0.56f), Color(0.20f, 0.85f, 0.35f)}};
}

// Adds one coloured primitive under root; position and scale are local to root. Each call makes a
// material of its own, so recolouring one part later leaves the others as they are. The part is
// returned for callers that turn it or need its renderer.
GameObject* Part(GameObject& root, PrimitiveType type, const std::string& name, Vector3 position,
                 Vector3 scale, Color color) {
    GameObject* part = Engine::PrimitiveMesh::CreateObject(type, name, root.GetTransform());
    part->GetTransform()->SetLocalPosition(position);
    part->GetTransform()->SetLocalScale(scale);
    part->GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<Engine::Material>(name, color));
    return part;
}

// Makes a child that carries one kind of spawn area. TArea must be a component with
// SetSpawnPointSize; the position is local to the platform, so the area moves along with it.
template <class TArea>
TArea* Area(GameObject& root, const char* name, Vector3 position, Vector3 size) {
    GameObject* area = GameObject::Create(name, root.GetTransform());
    area->GetTransform()->SetLocalPosition(position);
    auto* component = area->AddComponent<TArea>();
    component->SetSpawnPointSize(size);
    return component;
}

// The environment a template belongs to: its name's first word.
std::string EnvironmentOf(const std::string& name) {
    // "Viking" is missing from the list because it is the answer for all other names. A new
    // environment needs an entry here and a branch in PaletteOf.
    for (const char* environment : {"Desert", "SciFi"}) {
        if (name.rfind(environment, 0) == 0) {
            return environment;
        }
    }
    return "Viking";
}

// The environment's asset of kind T, else T's defaults (tests build templates without assets).
template <class T>
T EnvironmentConfig(const std::string& name, T fallback) {
    // Two things can be missing: the Assets service itself or an asset of type T under the
    // environment's name. Either way the fallback is returned. A found asset is copied, so the
    // caller's changes do not reach it.
    const auto* assets = Engine::DiContainer::Application().TryResolve<Engine::Assets>();
    const T* config = assets != nullptr ? assets->Find<T>(EnvironmentOf(name)) : nullptr;
    return config != nullptr ? *config : fallback;
}

// The coins lie in a lane down the middle, in rows between the hero's start and the door.
void MoneySpawnPoints(GameObject& root) {
    // The root's name picks the configuration, so "SciFiDoorPlatform" and "SciFiPlatform" both
    // look up "SciFi". All the points below share this one value.
    const auto config = EnvironmentConfig(root.Name(), Configs::Environment::MoneySpawnPointConfig{2.5f});
    GameObject* holder = GameObject::Create("MoneySpawnPoints", root.GetTransform());
    std::vector<Environment::MoneySpawnPoint*> points;
    // Four rows 3 apart and three columns 3 apart make 12 points. They are listed row by row, so
    // the first three lie at z -5, nearest the hero's area at z -8.
    for (float z : {-5.0f, -2.0f, 1.0f, 4.0f}) {
        for (float x : {-3.0f, 0.0f, 3.0f}) {
            GameObject* object = GameObject::Create("MoneySpawnPoint", holder->GetTransform());
            object->GetTransform()->SetLocalPosition({x, 0, z});
            auto* point = object->AddComponent<Environment::MoneySpawnPoint>();
            point->SetConfig(config);
            points.push_back(point);
        }
    }
    // The aggregator gets the finished list, so a point added to the holder after this line would
    // not be in it.
    holder->AddComponent<Environment::MoneySpawnPointsAggregator>()->SetSpawnPoints(points);
}

// A strip that pushes along its forward direction, with arrows that scroll.
void SpeedStrip(GameObject& root, Vector3 position, float yawDegrees,
                const Configs::Environment::MovementBoosterConfig& config) {
    GameObject* strip = GameObject::Create("SpeedStrip", root.GetTransform());
    strip->GetTransform()->SetLocalPosition(position);
    // The turn applies to the whole strip, its parts and its trigger as well as its direction. At
    // 90 or -90 degrees the 4 long side lies along x, so a strip at x -6 covers x -8 to -4 and
    // ends at the edge of the 16 wide ground.
    strip->GetTransform()->SetLocalEulerAngles({0, yawDegrees, 0});
    GameObject* look = Part(*strip, PrimitiveType::Cube, "StripLook", {0, 0.02f, 0}, {1.6f, 0.04f, 4.0f},
                            Color(0.30f, 0.90f, 1.00f));
    for (float z : {-1.2f, 0.0f, 1.2f}) {
        GameObject* arrow = Part(*strip, PrimitiveType::Cube, "Arrow", {0, 0.05f, z}, {0.8f, 0.03f, 0.25f},
                                 Color(1.0f, 1.0f, 1.0f));
        arrow->GetTransform()->SetLocalEulerAngles({0, 45, 0});
    }
    // The trigger is much taller than the flat look: 1.0 high with its centre at 0.5, it reaches
    // from the floor to y 1, so a body standing on the strip is inside it.
    auto* box = strip->AddComponent<Engine::BoxCollider>();
    box->SetTrigger(true);
    box->SetSize({1.6f, 1.0f, 4.0f});
    box->SetCenter({0, 0.5f, 0});
    auto* view = strip->AddComponent<Environment::VelocityBoostEffectorView>();
    view->SetMeshRenderer(look->GetComponent<Engine::MeshRenderer>());
    auto* effector = strip->AddComponent<Environment::VelocityBoostEffector>();
    effector->SetView(view);
    effector->SetConfig(config);
}

// Everything the two kinds of equipping platform have in common. The callers add the platform
// component themselves, and one of them the boss door.
void EquippingPlatformPieces(GameObject& root) {
    const Palette palette = PaletteOf(root.Name());
    // The cube is 0.5 high with its centre at -0.25, so its top is at y 0, the level on which the
    // other pieces stand. It covers x -8 to 8 and z -12 to 12.
    Part(root, PrimitiveType::Cube, "Ground", {0, -0.25f, 0}, {16, 0.5f, 24}, palette.ground);
    // At z 12.2 and 0.4 deep the border runs from 12.0 to 12.4, so it starts where the ground
    // ends.
    Part(root, PrimitiveType::Cube, "Border", {0, 0.1f, 12.2f}, {16, 0.6f, 0.4f}, palette.accent);
    Part(root, PrimitiveType::Cube, "Door", {0, 1.5f, 12.0f}, {3, 3, 0.3f}, Color(0.30f, 0.22f, 0.16f));
    // The areas follow the hero's way along z: the hero at -8, the rivals at 4 and the boss at 14,
    // which is past the ground's edge at 12.
    Area<Environment::PlayerSpawnArea>(root, "PlayerSpawnArea", {0, 0, -8}, {3, 0, 2});
    Area<Environment::AIPlayersSpawnArea>(root, "AIPlayersSpawnArea", {0, 0, 4}, {8, 0, 3});
    Area<Environment::BossBehindDoorSpawnArea>(root, "BossBehindDoorSpawnArea", {0, 0, 14}, {0, 0, 0});
    MoneySpawnPoints(root);
    // Both strips use the same configuration; 2.0 is the value when the environment has no asset
    // of this type.
    const auto boost = EnvironmentConfig(root.Name(), Configs::Environment::MovementBoosterConfig{2.0f});
    SpeedStrip(root, {-6, 0, -9}, 90, boost);
    SpeedStrip(root, {6, 0, 10}, -90, boost);
    GameObject* boosters = GameObject::Create("Boosters", root.GetTransform());
    auto* provider = boosters->AddComponent<Boosters::BoostersProvider>();
    // Without Assets the provider stays in place with no configurations set. The boosters' data
    // has one name for the whole game, while the spawn settings are looked up per environment.
    if (const auto* assets = Engine::DiContainer::Application().TryResolve<Engine::Assets>()) {
        provider->SetConfigs(
            assets->Find<Configs::Boosters::BoostersData>("Boosters"),
            assets->Find<Configs::Boosters::BoostersSpawnSettingConfig>(EnvironmentOf(root.Name())));
    }
    if (const auto* assets = Engine::DiContainer::Application().TryResolve<Engine::Assets>()) {
        // The environment's layout: every platform of a biome has the same pedestals.
        const std::string layoutName = EnvironmentOf(root.Name()) + "Platform";
        // The layout's name is built from the environment and not from the root's name, so
        // "DesertDoorPlatform" uses "DesertPlatform" too. Without such an asset the platform gets
        // no pedestals.
        if (const auto* layout = assets->Find<Configs::Environment::PedestalLayoutConfig>(layoutName)) {
            Pedestals(root, *layout, palette.pedestal);
        }
    }
}

void EquippingPlatform(GameObject& root) {
    EquippingPlatformPieces(root);
    root.AddComponent<Environment::DefaultEquippingPlatform>();
}

// The same platform with a door to the boss in its far wall; the door hides itself when it wakes.
void EquippingPlatformWithDoor(GameObject& root) {
    EquippingPlatformPieces(root);
    GameObject* door = GameObject::Create("BossDoor", root.GetTransform());
    // The gate, 0.4 deep at z 11.4, fills 11.2 to 11.6 and so stands clear of the plain door,
    // which starts at 11.85. Moving it back by 0.3 or more would make the two overlap.
    door->GetTransform()->SetLocalPosition({0, 0, 11.4f});
    Part(*door, PrimitiveType::Cube, "Gate", {0, 1.5f, 0}, {3.2f, 3.0f, 0.4f}, Color(0.95f, 0.30f, 0.22f));
    auto* box = door->AddComponent<Engine::BoxCollider>();
    box->SetTrigger(true);
    // One unit deep around the same centre, the trigger covers z 10.9 to 11.9 and reaches 0.3 out
    // in front of the gate, so a hero touches it before reaching the gate's face.
    box->SetSize({3.0f, 3.0f, 1.0f});
    box->SetCenter({0, 1.5f, 0});
    // In C++17 the object a method is called on is evaluated before the arguments, so BossDoor is
    // added first and the Trigger it receives second.
    door->AddComponent<Environment::BossDoor>()->SetTrigger(door->AddComponent<Tools::Trigger>());
    root.AddComponent<Environment::EquippingPlatformWithBossDoor>();
}

void FightPlatform(GameObject& root) {
    const Palette palette = PaletteOf(root.Name());
    Part(root, PrimitiveType::Cylinder, "Ground", {0, -0.25f, 0}, {20, 0.25f, 20}, palette.ground);
    // Wider than the ground by one unit and set lower, the ring shows as an accent rim around the
    // floor without covering it.
    Part(root, PrimitiveType::Cylinder, "Ring", {0, -0.45f, 0}, {21, 0.2f, 21}, palette.accent);
    root.AddComponent<Environment::FightPlatform>();
}

// The coin is the same for all three environments: the names differ, but the colour is fixed and
// the palette is not used.
void Coin(GameObject& root) {
    Part(root, PrimitiveType::Cylinder, "Coin", {0, 0.3f, 0}, {0.6f, 0.06f, 0.6f},
         Color(0.95f, 0.76f, 0.19f));
}

// Gives a fighter its attack and an animator wrapper over `animator` playing `controller`.
template <class TEntity>
TEntity* Armed(GameObject& root, Engine::Animator* animator, const char* controller) {
    // All three components are added before any is linked, since the wrapper needs the entity and
    // the entity needs both the attack and the wrapper. TEntity must therefore offer SetAttack and
    // InitAnimator.
    auto* entity = root.AddComponent<TEntity>();
    auto* attack = root.AddComponent<Entities::EntityAttack>();
    auto* wrapper = root.AddComponent<Entities::EntityAnimatorInterlayer>();
    wrapper->SetEntity(entity);
    wrapper->SetControllerName(controller);
    wrapper->SetAnimator(animator);
    entity->SetAttack(attack);
    // The wrapper is handed over last, when its entity, controller name and animator are already
    // set.
    entity->InitAnimator(wrapper);
    // Its hits float up as red numbers over its head.
    root.AddComponent<Entities::DamageApplyNotifier>()->SetOffset({0, 2.4f, 0});
    return entity;
}

// A boss: a humanoid about twice a hero's height; its build (broad, heavy or tall) and colours
// follow its name, so the bosses of one biome stand apart.

// Where a hero model is put on the fighter.
template <class TFighter>
void Skinnable(GameObject& root, TFighter* fighter, Equipment::ItemsBackpackView* view) {
    // Bosses, arena monsters and FightingRival do not call this, so they are built without a
    // provider and keep the humanoid they are made with.
    root.AddComponent<Heroes::CharacterSkinningProvider>()->Set(fighter, view);
}

template <class TBoss>
TBoss* BossOf(GameObject& root) {
    const Palette palette = PaletteOf(root.Name());
    const std::string& name = root.Name();
    Engine::HumanoidLook look;
    // The name's hash gives one of three builds: 0 has a box head, 1 is broad with a round body, 2
    // is taller. std::hash may give other values in another standard library, so no code should
    // count on a certain boss having a certain build.
    const size_t build = std::hash<std::string>{}(name) % 3;
    // Each length below is multiplied by this. Legs, body and head add up to 0.8 + 0.62 + 0.36 =
    // 1.78, which gives about 3.3 at 1.85 and about 3.7 at 2.1, against a hero's 1.8.
    const float scale = build == 2 ? 2.1f : 1.85f;
    look.legLength = 0.8f * scale;
    look.legThickness = 0.22f * scale * (build == 1 ? 1.4f : 1.0f);
    look.hipWidth = 0.3f * scale;
    look.bodyHeight = 0.62f * scale;
    // The broad build widens the body and the legs but not the height: the width goes from 0.62 *
    // 1.85 = 1.15 to about 1.55.
    look.bodyWidth = 0.62f * scale * (build == 1 ? 1.35f : 1.0f);
    look.bodyDepth = 0.4f * scale;
    look.bodyShape = build == 1 ? PrimitiveType::Sphere : PrimitiveType::Cube;
    look.headSize = 0.36f * scale;
    look.headShape = build == 0 ? PrimitiveType::Cube : PrimitiveType::Sphere;
    look.armLength = 0.66f * scale;
    look.armThickness = 0.18f * scale;
    look.handSize = 0.2f * scale;
    look.bodyColor = palette.accent;
    look.armColor = palette.accent;
    look.headColor = Color(0.35f, 0.12f, 0.10f);
    look.handColor = Color(0.35f, 0.12f, 0.10f);
    look.legColor = Color(0.22f, 0.18f, 0.20f);
    Engine::Rig* rig = Engine::Humanoid::Create(look, Heroes::CharacterSkinningProvider::DefaultLookName,
                                                root.GetTransform());
    // The animator sits on the rig's object, whereas the wrapper that Armed adds sits on the root;
    // the wrapper is what ties the two together.
    auto* animator = rig->GetGameObject()->AddComponent<Engine::Animator>();
    auto* boss = Armed<TBoss>(root, animator, "Boss");
    // Replaces the offset of 2.4 that Armed has just set for a hero-sized fighter: 2.4 * 1.85 =
    // 4.44, or 5.04 for the tall build. It must stay after the call to Armed, which adds the
    // notifier.
    root.GetComponent<Entities::DamageApplyNotifier>()->SetOffset({0, 2.4f * scale, 0});
    return boss;
}

void Boss(GameObject& root) {
    BossOf<Entities::Enemies::Boss>(root);
}

// A bonus boss: a boss whose coins pop out of its chest.
void BonusBoss(GameObject& root) {
    auto* boss = BossOf<Entities::Enemies::BonusBoss>(root);
    GameObject* chest = GameObject::Create("MoneyByDamageEjector", root.GetTransform());
    // This height is not scaled, but it suits both sizes: it lies between the leg length and legs
    // plus body, which is 1.48 to 2.63 at scale 1.85 and 1.68 to 2.98 at 2.1.
    chest->GetTransform()->SetLocalPosition({0, 2.2f, 0});
    auto* ejector = chest->AddComponent<Environment::MoneyByDamageEjector>();
    // The link goes both ways: the ejector knows whose damage it belongs to, and the boss knows
    // its ejector.
    ejector->SetOwner(boss);
    boss->SetMoneyByDamageEjector(ejector);
}

// Rivals are red and heroes blue in the equipping stage and in the fights alike, so a fighter
// keeps its colour from one scene to the next. SkinColor is for heads and hands.
constexpr Color RivalColor{0.86f, 0.22f, 0.26f};
constexpr Color HeroColor{0.20f, 0.55f, 0.95f};
constexpr Color SkinColor{0.98f, 0.82f, 0.70f};

// An arena monster: a squat humanoid in its biome's accent that chases the hero on a body of its
// own and hits on contact; its configuration has the template's name.
void Monster(GameObject& root) {
    const Palette palette = PaletteOf(root.Name());
    Engine::HumanoidLook look;
    // An even hash makes the monster heavy, with a round and wider body; an odd one makes it slim
    // and boxy. Fields of the look that are not set here keep the defaults of HumanoidLook.
    const bool heavy = std::hash<std::string>{}(root.Name()) % 2 == 0;
    look.legLength = 0.55f;
    look.bodyHeight = heavy ? 0.7f : 0.5f;
    look.bodyWidth = heavy ? 0.75f : 0.5f;
    look.bodyShape = heavy ? PrimitiveType::Sphere : PrimitiveType::Cube;
    look.headShape = PrimitiveType::Cube;
    look.bodyColor = palette.accent;
    look.armColor = palette.accent;
    look.headColor = Color(0.20f, 0.20f, 0.22f);
    look.handColor = Color(0.20f, 0.20f, 0.22f);
    look.legColor = Color(0.15f, 0.15f, 0.17f);
    Engine::Rig* rig = Engine::Humanoid::Create(look, Heroes::CharacterSkinningProvider::DefaultLookName,
                                                root.GetTransform());
    auto* animator = rig->GetGameObject()->AddComponent<Engine::Animator>();
    auto* monster = root.AddComponent<Entities::Enemies::ArenaMonster>();
    monster->SetConfigName(root.Name());
    // The body and the movement are linked by hand below: the movement gets the body, then the
    // monster gets the movement.
    auto* body = root.AddComponent<Engine::Rigidbody>();
    auto* collider = root.AddComponent<Engine::CapsuleCollider>();
    collider->SetRadius(0.45f);
    collider->SetHeight(1.6f);
    // A capsule 1.6 high with its centre at 0.8 runs from y 0 to 1.6, so the root's origin is at
    // the monster's feet. Height and centre have to change together.
    collider->SetCenter({0, 0.8f, 0});
    auto* movement = root.AddComponent<Entities::Enemies::MovementToPlayer>();
    movement->SetRigidbody(body);
    monster->SetMovementToPlayer(movement);
    auto* attack = root.AddComponent<Entities::MonsterAttack>();
    auto* notifier = root.AddComponent<Entities::DamageApplyNotifier>();
    notifier->SetSender(Entities::DamageApplyNotifier::Sender::ArenaPlayer);
    notifier->SetOffset({0, 1.2f, 0});
    notifier->SetColor(Color(1.0f, 0.45f, 0.05f)); // stands out on the arena's pale floor
    // Done here and not through Armed, because Armed would add an EntityAttack, while this monster
    // strikes through MonsterAttack. The order of the links is the same.
    auto* wrapper = root.AddComponent<Entities::EntityAnimatorInterlayer>();
    wrapper->SetEntity(monster);
    wrapper->SetControllerName("Humanoid");
    wrapper->SetAnimator(animator);
    monster->SetAttack(attack);
    monster->InitAnimator(wrapper);
}

// The anchors of HeroAnchors and the capsules of the equipping buyer and the arena hero are
// measured from this height, so changing it moves them together. The visible humanoid does not
// read it.
constexpr float HeroHeight = 1.8f;

// The hero's anchors, one per body part an item can take, placed on the fighter's body.
Equipment::ItemsBackpackView::Anchors HeroAnchors(GameObject& root) {
    using Equipment::BodyPart;
    const float h = HeroHeight;
    // Places are fractions of the height, measured from the feet. The helmet sits at 1.8 * 1.02 =
    // 1.836, just over the top, the shield at 0.396 behind the body and the weapons at 0.54 to
    // either side.
    const std::pair<BodyPart, Vector3> places[] = {
        {BodyPart::Helmet, {0, h * 1.02f, 0}},
        {BodyPart::BodyArmor, {0, h * 0.5f, 0}},
        {BodyPart::Shoes, {0, h * 0.04f, 0}},
        {BodyPart::BackShield, {0, h * 0.55f, -h * 0.22f}},
        {BodyPart::Gloves, {0, h * 0.45f, h * 0.2f}},
        {BodyPart::LeftHandWeapon, {-h * 0.3f, h * 0.45f, 0}},
        {BodyPart::RightHandWeapon, {h * 0.3f, h * 0.45f, 0}},
        {BodyPart::Shoulders, {0, h * 0.78f, 0}},
    };
    Equipment::ItemsBackpackView::Anchors anchors;
    for (const auto& [part, position] : places) {
        // The anchor's name ends in the number of the body part's enum value. It hangs on the root
        // and not on a bone, so items here do not follow the limbs; HeroRigAnchors is the variant
        // that does.
        GameObject* anchor =
            GameObject::Create("Anchor" + std::to_string(static_cast<int>(part)), root.GetTransform());
        anchor->GetTransform()->SetLocalPosition(position);
        anchors.emplace_back(part, anchor->GetTransform());
    }
    return anchors;
}

// The money counter behind the hero: a plate with the count on it, in the scene.
Environment::CounterBackpack* MoneyCounter(GameObject& root, Environment::ResourcesBackpack& backpack) {
    // The counter is made from UI components, which need a RectTransform in place of a plain
    // transform, hence CreateWith for this object, the plate and the label.
    GameObject* object =
        GameObject::CreateWith<Engine::RectTransform>("CounterBackpack", root.GetTransform());
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::Canvas::RenderMode::WorldSpace);
    canvas->SetPixelsPerUnit(8.0f);
    Engine::RectTransform* rect = Engine::RectTransform::Of(object);
    rect->SetSizeDelta({22, 10});
    // The canvas measures 22 by 10 in its own units; scaled by 0.08 that is 1.76 by 0.8 beside a
    // hero 1.8 high.
    rect->SetLocalScale(Vector3::One() * 0.08f);
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    GameObject* plate = GameObject::CreateWith<Engine::RectTransform>("Floor", object->GetTransform());
    // Anchors from corner to corner with a size delta of 0 make the plate fill its parent, so it
    // follows the canvas size above. The label is laid out the same way.
    Engine::RectTransform::Of(plate)->SetAnchors({0, 0}, {1, 1});
    Engine::RectTransform::Of(plate)->SetSizeDelta({0, 0});
    auto* background = plate->AddComponent<Engine::Image>();
    background->SetColor(Color(0.10f, 0.12f, 0.18f, 0.85f));
    GameObject* label = GameObject::CreateWith<Engine::RectTransform>("Count", object->GetTransform());
    Engine::RectTransform::Of(label)->SetAnchors({0, 0}, {1, 1});
    Engine::RectTransform::Of(label)->SetSizeDelta({0, 0});
    auto* text = label->AddComponent<Engine::Text>();
    text->SetFontSize(6.0f);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetColor(Color(1.0f, 0.86f, 0.25f));
    auto* counter = object->AddComponent<Environment::CounterBackpack>();
    counter->SetViews(background, text, group);
    counter->SetRoot(root.GetTransform());
    counter->SetMoneyBackpack(&backpack);
    // The counter starts hidden. This comes last, when its views, root and backpack are all set.
    counter->ForceHide();
    return counter;
}

// A fighter of the turn-based fights: a humanoid of a hero's size whose animator plays the
// humanoid graph, so its swings land on their hit events.
Engine::Animator* FightingFigure(GameObject& root, Color body) {
    // Returns the animator without a controller. The callers name the controller on the wrapper
    // they put around it, either through Armed or by hand in ArenaHero.
    Engine::HumanoidLook look;
    look.bodyColor = body;
    look.armColor = body;
    look.headColor = SkinColor;
    look.handColor = SkinColor;
    Engine::Rig* rig = Engine::Humanoid::Create(look, Heroes::CharacterSkinningProvider::DefaultLookName,
                                                root.GetTransform());
    return rig->GetGameObject()->AddComponent<Engine::Animator>();
}

// The anchors of a humanoid hero: weapons in the hands (they swing with the arms), the helmet on
// the head, armour and shoulders on the body, the shield on the back, shoes and gloves low on the
// body.
Equipment::ItemsBackpackView::Anchors HeroRigAnchors(Engine::Rig& rig, const Engine::HumanoidLook& look) {
    using Engine::Humanoid;
    using Equipment::BodyPart;
    // One anchor: the body part, the rig anchor it hangs on and its offset from there. A null bone
    // means that it gets no bone as its parent.
    struct Place {
        BodyPart part;
        const char* bone;
        Vector3 at;
    };
    // Shoes and gloves are each one model holding a left and a right piece, so they cannot hang on
    // a single foot or hand: the shoes take no bone and the gloves hang on the body. Each weapon
    // has a hand of its own. With the buyer's head size of 0.46 the helmet sits about 0.25 from
    // the head bone.
    const Place places[] = {
        {BodyPart::Helmet, Humanoid::Head, {0, look.headSize * 0.55f, 0}},
        {BodyPart::BodyArmor, Humanoid::Body, {0, look.bodyHeight * 0.5f, 0}},
        {BodyPart::Shoes, nullptr, {0, 0.04f, 0}},
        {BodyPart::BackShield, Humanoid::Back, {0, 0, -0.05f}},
        {BodyPart::Gloves, Humanoid::Body, {0, -look.armLength * 0.7f, 0}},
        {BodyPart::LeftHandWeapon, Humanoid::LeftHand, {0, 0, 0}},
        {BodyPart::RightHandWeapon, Humanoid::RightHand, {0, 0, 0}},
        {BodyPart::Shoulders, Humanoid::Body, {0, look.bodyHeight, 0}},
    };
    Equipment::ItemsBackpackView::Anchors anchors;
    for (const Place& place : places) {
        Engine::Transform* bone = place.bone != nullptr ? rig.FindAnchor(place.bone) : nullptr;
        // Made with AddBone rather than as a plain child object, so the anchor belongs to the rig
        // and moves with its parent bone.
        Engine::Transform* anchor =
            rig.AddBone("Anchor" + std::to_string(static_cast<int>(place.part)), bone, place.at);
        anchors.emplace_back(place.part, anchor);
    }
    return anchors;
}

// The hero's animator: the humanoid graph with its hand layers, the clip swaps of the weapons and
// the hand layers faded out while attacking or dying.
void HeroAnimator(GameObject& root, Engine::Rig& rig, Equipment::ItemsBackpackView& view) {
    auto* animator = rig.GetGameObject()->AddComponent<Engine::Animator>();
    // Without an animation library the animator is left without a controller, and the rest of the
    // set-up still runs.
    if (const auto* library = Engine::DiContainer::Application().TryResolve<Engine::AnimationLibrary>()) {
        animator->SetController(library->Controller("Humanoid"));
    }
    auto* wrapper = root.AddComponent<Entities::PlayerAnimator>();
    wrapper->SetAnimator(animator);
    wrapper->SetWeaponAnimations({"Humanoid_LeftHandAttack", "Humanoid_RightHandAttack", "", ""});
    // This overload ties the wrapper to the item view, whose anchors must be set by now.
    // EquippingBuyer calls another Init on the same wrapper later, once the buyer exists.
    wrapper->Init(view);
    root.AddComponent<Entities::DisableHandLayers>()->Init(animator, 0.3f, 0.5f);
}

template <class TFighter>
void Hero(GameObject& root) {
    Engine::Animator* animator = FightingFigure(root, HeroColor);
    auto* view = root.AddComponent<Equipment::ItemsBackpackView>();
    view->Init(HeroAnchors(root));
    // Armed runs first because it is an argument: it adds the fighter with its attack and wrapper,
    // and the provider is then given the finished fighter.
    Skinnable(root, Armed<TFighter>(root, animator, "Humanoid"), view);
}

// A buyer of the equipping stage moves, buys and carries the money: its body, its movement, the
// items backpack, a pick-up sphere around it, the coin stack on its back, the booster collector
// and the speed-up's trail.
template <class TBuyer, class TMovement>
TBuyer* EquippingBuyer(GameObject& root, Color color) {
    // TBuyer decides who buys and TMovement who steers it; the rest is the same for the hero and
    // the rival. The looks set here are a little stouter than those of FightingFigure, which sets
    // colours alone.
    Engine::HumanoidLook look;
    look.bodyColor = color;
    look.armColor = color;
    look.headColor = SkinColor;
    look.handColor = SkinColor;
    look.bodyWidth = 0.62f;
    look.bodyDepth = 0.4f;
    look.headSize = 0.46f;
    look.armThickness = 0.18f;
    look.legThickness = 0.24f;
    Engine::Rig* rig = Engine::Humanoid::Create(look, Heroes::CharacterSkinningProvider::DefaultLookName,
                                                root.GetTransform());
    // A little larger than life, so the buyers stand out on the platform.
    rig->GetTransform()->SetLocalScale(Vector3::One() * 1.25f);
    // The order matters: the anchors need the rig, the animator wrapper needs the view with its
    // anchors, and the items backpack needs the view to show what it holds.
    auto* view = root.AddComponent<Equipment::ItemsBackpackView>();
    view->Init(HeroRigAnchors(*rig, look));
    HeroAnimator(root, *rig, *view);
    root.AddComponent<Equipment::ItemsBackpack>()->SetView(view);
    auto* body = root.AddComponent<Engine::Rigidbody>();
    auto* movement = root.AddComponent<TMovement>();
    movement->SetRigidbody(body);
    auto* capsule = root.AddComponent<Engine::CapsuleCollider>();
    capsule->SetRadius(0.4f);
    capsule->SetHeight(HeroHeight);
    // The capsule runs from y 0 to 1.8. It sits on the root, so the scale of 1.25 given to the rig
    // does not enlarge it: the buyer looks bigger than the body it collides with.
    capsule->SetCenter({0, HeroHeight * 0.5f, 0});
    auto* buyer = root.AddComponent<TBuyer>();
    // Buyer and wrapper have to know each other, so each is given to the other. The wrapper was
    // added by HeroAnimator, which must therefore run before this.
    buyer->InitAnimator(root.GetComponent<Entities::PlayerAnimator>());
    if (auto* wrapper = root.GetComponent<Entities::PlayerAnimator>()) {
        wrapper->Init(*buyer);
    }
    Skinnable(root, buyer, view);
    GameObject* sphereObject = GameObject::Create("PickUpSphere", root.GetTransform());
    auto* sphere = sphereObject->AddComponent<Engine::SphereCollider>();
    sphere->SetTrigger(true);
    // Three times as wide as the body's capsule of 0.4, so coins are picked up before the buyer
    // stands on them.
    sphere->SetRadius(1.2f);
    sphere->SetCenter({0, 0.5f, 0});
    // The mask lets through the layer of collectable money alone, so other bodies and triggers
    // near the buyer do not count as pick-ups.
    sphere->SetTriggerMask(Engine::LayerMask::Of(Environment::CollectableResource::CollectableMoneyLayer()));
    auto* trigger = sphereObject->AddComponent<Environment::CollectableResourcesTrigger>();
    // On the buyer itself, not on its look, which a worn skin switches off.
    GameObject* back = GameObject::Create("MoneyBack", root.GetTransform());
    // The back's world position is copied once, after the rig was scaled. Taken before the
    // scaling, or as a local position, it would miss the 1.25 and put the stack inside the body.
    back->GetTransform()->SetPosition(rig->FindAnchor(Engine::Humanoid::Back)->Position());
    GameObject* stack = GameObject::Create("MoneyStack", back->GetTransform());
    auto* backpack = stack->AddComponent<Environment::ResourcesBackpack>();
    backpack->SetResourcesTrigger(trigger);
    // Magnet coins rise late: a slow start, then the whole way up.
    backpack->SetMagnetCurve(Engine::AnimationCurve{{0, 0}, {0.3f, 0.2f}, {1, 1}});
    // The collector gets the two things that boosters act on, the buyer's movement and its money
    // backpack, so both must exist by now.
    root.AddComponent<Boosters::BoosterCollector>()->Set(movement, backpack);
    root.AddComponent<Boosters::MeshTrail>()->Init(root.GetTransform());
    return buyer;
}

void EquippingHero(GameObject& root) {
    auto* player =
        EquippingBuyer<Entities::Player::EquippingPlayer, Entities::Player::PlayerMovement>(root, HeroColor);
    root.SetTag("Player");
    // EquippingBuyer put this backpack two levels down, under MoneyBack and MoneyStack, so the
    // search below the root finds it and it can be used without a check.
    auto* backpack = root.GetComponentInChildren<Environment::ResourcesBackpack>();
    player->SetResourcesBackpack(backpack);
    player->SetCounterBackpack(MoneyCounter(root, *backpack));
}

// The stage's rival: a buyer in red whose legs decide for themselves.
void Rival(GameObject& root) {
    // Unlike the hero, the rival gets no tag and no money counter, though it carries money in the
    // same kind of backpack.
    EquippingBuyer<Entities::Enemies::AIBossPlayer, Entities::Enemies::AIEquipmentStageMovement>(root,
                                                                                                 RivalColor);
}

// Declared ahead because Booster uses it; the body stands further down with the other tests on
// names.
bool NameHas(const std::string& name, const char* word);

// A booster pick-up: a bright tile with the kind's icon, floating and turning over a money point.
void Booster(GameObject& root) {
    // A name without "Magnet" counts as the speed-up, so a third kind of booster would take the
    // speed-up's colour until it has a case of its own.
    const bool magnet = NameHas(root.Name(), "Magnet");
    const Color glow = magnet ? Color(0.95f, 0.25f, 0.85f) : Color(0.20f, 1.0f, 0.55f);
    GameObject* look = GameObject::Create("Look", root.GetTransform());
    look->GetTransform()->SetLocalPosition({0, 0.9f, 0});
    Part(*look, PrimitiveType::Cube, "Frame", {0, 0, 0}, {1.0f, 1.0f, 0.18f}, glow);
    // The icon is 0.22 thick and the frame 0.18, so it stands out by 0.02 on both faces and is not
    // hidden inside the frame.
    GameObject* icon =
        Part(*look, PrimitiveType::Cube, "Icon", {0, 0, 0}, {0.8f, 0.8f, 0.22f}, Color::White());
    Part(root, PrimitiveType::Cylinder, "Halo", {0, 0.03f, 0}, {1.3f, 0.03f, 1.3f}, glow);
    // The look floats between 0.9 and 1.2, back and forth without end. The tween moves the child
    // and not the root, so the trigger and the halo stay where they are.
    Engine::Tweens::LocalMoveY(look->GetTransform(), 1.2f, 0.6f)
        .SetEase(Engine::Ease::InOutSine)
        .SetLoops(-1, Engine::LoopType::Yoyo);
    auto* sphere = root.AddComponent<Engine::SphereCollider>();
    sphere->SetTrigger(true);
    // With its centre at 0.8 and a radius of 0.7 the sphere spans y 0.1 to 1.5, so a buyer's
    // capsule meets it at walking height.
    sphere->SetRadius(0.7f);
    sphere->SetCenter({0, 0.8f, 0});
    // The renderer passed on is the icon's, so the picture can be set there while the frame keeps
    // its glow.
    root.AddComponent<Boosters::BoosterObject>()->SetViewSprite(icon->GetComponent<Engine::MeshRenderer>());
}

// The speed-up's dust at the buyer's feet.
void RunParticles(GameObject& root) {
    auto* particles = root.AddComponent<Engine::ParticleSystem>();
    particles->Main().duration = 1.0f;
    // The effect starts at once and repeats its one second until it is stopped or destroyed.
    particles->Main().loop = true;
    particles->Play();
}

// The arena's hero stands its ground: monsters touch its body, and its splash hits every enemy
// within reach.
void ArenaHero(GameObject& root) {
    Engine::Animator* animator = FightingFigure(root, HeroColor);
    auto* view = root.AddComponent<Equipment::ItemsBackpackView>();
    view->Init(HeroAnchors(root));
    // Built without Armed, since this hero needs PlayerSplashMeleeAttack in place of EntityAttack.
    // It also gets no DamageApplyNotifier, which Armed would have added.
    auto* hero = root.AddComponent<Entities::Player::ArenaFightingPlayer>();
    Skinnable(root, hero, view);
    auto* collider = root.AddComponent<Engine::CapsuleCollider>();
    collider->SetRadius(0.4f);
    collider->SetHeight(HeroHeight);
    collider->SetCenter({0, HeroHeight * 0.5f, 0});
    auto* sensor = root.AddComponent<Engine::RangeSensor>();
    // The reach goes well past contact: a monster touches the hero at 0.4 + 0.45 = 0.85 between
    // their centres, inside the 1.8 of the sensor.
    sensor->SetRadius(1.8f);
    auto* enemies = root.AddComponent<Entities::Enemies::EnemiesSensor>();
    // The attack learns of its targets through a chain: RangeSensor feeds EnemiesSensor, and that
    // is given to the attack.
    enemies->SetSensor(sensor);
    auto* attack = root.AddComponent<Entities::PlayerSplashMeleeAttack>();
    attack->SetEnemiesSensor(enemies);
    auto* wrapper = root.AddComponent<Entities::EntityAnimatorInterlayer>();
    wrapper->SetEntity(hero);
    wrapper->SetControllerName("Humanoid");
    wrapper->SetAnimator(animator);
    hero->SetAttack(attack);
    hero->InitAnimator(wrapper);
}

void FightingRival(GameObject& root) {
    Engine::Animator* animator = FightingFigure(root, RivalColor);
    // The view shows the rival's items on anchors fixed to its root. No skinning provider is
    // added, so this humanoid stays its look.
    root.AddComponent<Equipment::ItemsBackpackView>()->Init(HeroAnchors(root));
    Armed<Entities::Enemies::FightingAIBossPlayer>(root, animator, "Humanoid");
}

bool NameHas(const std::string& name, const char* word) {
    // Finds the word anywhere in the name and minds the case: "HandAxe" has "Axe", but "Crossbow"
    // does not have "Bow", which is why the lists below name both.
    return name.find(word) != std::string::npos;
}

bool IsRanged(const std::string& name) {
    return NameHas(name, "Bow") || NameHas(name, "Crossbow") || NameHas(name, "Sling") ||
           NameHas(name, "Pistol") || NameHas(name, "Rifle");
}

bool IsMelee(const std::string& name) {
    // "VikingThrowingAxeModel" contains "Axe", so it counts as melee and takes the melee clips. A
    // new weapon needs its word here or in IsRanged, or it gets no clips at all.
    return NameHas(name, "Axe") || NameHas(name, "Dagger") || NameHas(name, "Scimitar") ||
           NameHas(name, "Baton") || NameHas(name, "Blade");
}

// An item's model, worn with the local rotation (-90, 0, 0): its local x, y and z are the wearer's
// width, depth (backwards) and height. The shape tells the body part, the colours the biome.
void ItemShape(GameObject& root, const std::string& name) {
    // The item's name comes as a parameter because root is a child called "PlayerView" or
    // "PostamentView", which says nothing about the item or its environment.
    const Palette palette = PaletteOf(name);
    const Color metal(0.72f, 0.74f, 0.78f);
    const Color wood(0.45f, 0.30f, 0.18f);
    // The first word that matches wins, and a name that matches none ends as a melee weapon in the
    // last branch, so a new kind of armour needs a branch of its own.
    if (NameHas(name, "Helmet")) {
        Part(root, PrimitiveType::Sphere, "Dome", {0, 0, 0.02f}, {0.62f, 0.62f, 0.45f}, metal);
        Part(root, PrimitiveType::Cube, "Crest", {0, 0, 0.22f}, {0.12f, 0.5f, 0.12f}, palette.accent);
    } else if (NameHas(name, "BodyArmor")) {
        Part(root, PrimitiveType::Cube, "Plate", {0, 0, 0}, {0.9f, 0.9f, 0.62f}, palette.accent);
    } else if (NameHas(name, "Shoes")) {
        // As local y points backwards, the -0.08 moves both shoes a little forward of the ankle
        // line.
        Part(root, PrimitiveType::Cube, "Left", {-0.18f, -0.08f, 0}, {0.26f, 0.45f, 0.16f}, palette.accent);
        Part(root, PrimitiveType::Cube, "Right", {0.18f, -0.08f, 0}, {0.26f, 0.45f, 0.16f}, palette.accent);
    } else if (NameHas(name, "BackShield")) {
        Part(root, PrimitiveType::Cube, "Shield", {0, 0.04f, 0}, {0.8f, 0.08f, 0.9f}, palette.accent);
        Part(root, PrimitiveType::Sphere, "Boss", {0, 0.08f, 0}, {0.22f, 0.1f, 0.22f}, metal);
    } else if (NameHas(name, "Gloves")) {
        Part(root, PrimitiveType::Sphere, "Left", {-0.62f, 0, 0}, {0.24f, 0.24f, 0.24f}, palette.accent);
        // The gloves lie 0.62 to either side of one shared anchor on the middle of the body, which
        // brings them out to where the hands hang.
        Part(root, PrimitiveType::Sphere, "Right", {0.62f, 0, 0}, {0.24f, 0.24f, 0.24f}, palette.accent);
    } else if (NameHas(name, "Shoulders")) {
        Part(root, PrimitiveType::Sphere, "Left", {-0.42f, 0, 0}, {0.36f, 0.36f, 0.26f}, palette.accent);
        Part(root, PrimitiveType::Sphere, "Right", {0.42f, 0, 0}, {0.36f, 0.36f, 0.26f}, palette.accent);
    } else if (NameHas(name, "Bow") || NameHas(name, "Crossbow") || NameHas(name, "Sling") ||
               NameHas(name, "Pistol") || NameHas(name, "Rifle")) {
        // Ranged: a stock held forward.
        const bool long_ = NameHas(name, "Rifle") || NameHas(name, "Bow");
        // Rifles and bows get a stock of 0.8 and the other ranged weapons one of 0.45. The
        // crossbow is among the short ones, because its small b does not match "Bow".
        Part(root, PrimitiveType::Cube, "Stock", {0, -0.3f, 0}, {0.1f, long_ ? 0.8f : 0.45f, 0.14f}, wood);
        Part(root, PrimitiveType::Cube, "Head", {0, -0.55f, 0.06f}, {0.45f, 0.1f, 0.1f}, palette.accent);
    } else {
        // Melee: a handle and a blade raised above the fist.
        Part(root, PrimitiveType::Cube, "Handle", {0, 0, 0.2f}, {0.07f, 0.07f, 0.55f}, wood);
        Part(root, PrimitiveType::Cube, "Blade", {0, 0, 0.62f}, {0.3f, 0.06f, 0.4f},
             NameHas(name, "Axe") ? metal : palette.accent);
    }
}

// Both looks carry the same shape: worn it lies as the anchor's rotation puts it, on a pedestal it
// stands up by itself.
void ItemModel(GameObject& root) {
    // The item is built twice, once for each place where it can be seen, and ItemModel is given
    // both transforms. Changes to the shape belong in ItemShape, so that the two stay alike.
    GameObject* worn = GameObject::Create("PlayerView", root.GetTransform());
    ItemShape(*worn, root.Name());
    GameObject* standing = GameObject::Create("PostamentView", root.GetTransform());
    standing->GetTransform()->SetLocalEulerAngles({-90, 0, 0});
    ItemShape(*standing, root.Name());
    root.AddComponent<Equipment::ItemModel>()->AssignViews(worn->GetTransform(), standing->GetTransform());
    // Weapons bring the hero's clips for holding and swinging them.
    const std::string& name = root.Name();
    // Armour, helmets and the other worn pieces pass neither test and get no override. The clips
    // are listed as left attack, right attack, idle and run.
    if (IsRanged(name)) {
        root.AddComponent<Equipment::EquipmentAnimationsOverride>(
            Equipment::WeaponAnimations{"Hero_RangedAttack_Left", "Hero_RangedAttack_Right",
                                        "Hero_HoldRanged_Idle", "Hero_HoldRanged_Run"});
    } else if (IsMelee(name)) {
        root.AddComponent<Equipment::EquipmentAnimationsOverride>(Equipment::WeaponAnimations{
            "Hero_MeleeAttack_Left", "Hero_MeleeAttack_Right", "Hero_HoldMelee_Idle", "Hero_HoldMelee_Run"});
    }
}

// A set of template names that share one builder. The builder is a plain function pointer, so it
// can keep no state of its own and learns from the root's name which member it is building.
struct Family {
    std::vector<const char*> names;
    void (*build)(GameObject&);
};

// A bright arrow pointing down at a pedestal, bobbing over it.
void TutorialArrow(GameObject& root) {
    // The root is lifted to 3.4 and the visible arrow hangs below it as a child, so the bobbing
    // runs on the child and whoever places the root does not disturb it.
    root.GetTransform()->SetPosition({0, 3.4f, 0});
    GameObject* body = GameObject::Create("Arrow", root.GetTransform());
    const Color yellow(1.0f, 0.84f, 0.1f);
    Part(*body, PrimitiveType::Cylinder, "Shaft", {0, 0.55f, 0}, {0.22f, 0.45f, 0.22f}, yellow);
    GameObject* tip = Part(*body, PrimitiveType::Cube, "Tip", {0, 0, 0}, {0.55f, 0.55f, 0.3f}, yellow);
    // Turned by 45 degrees, the square shows a corner downwards as the arrow's point. The corner
    // lies about 0.39 below the centre, half the diagonal of 0.55.
    tip->GetTransform()->SetLocalEulerAngles({0, 0, 45});
    // The body goes from 0 up to 0.35 and back without end, so the point stays at about 3.0 or
    // higher above the root's starting level.
    Engine::Tweens::LocalMoveY(body->GetTransform(), 0.35f, 0.5f)
        .SetEase(Engine::Ease::InOutSine)
        .SetLoops(-1, Engine::LoopType::Yoyo);
    root.AddComponent<Tutorial::TutorialArrow>();
}

} // namespace

void RegisterGameTemplates(Engine::ObjectTemplates& templates) {
    // A name added here must start with its environment's word to get those colours and settings,
    // and an item's name must hold one of the words that ItemShape looks for.
    const Family families[] = {
        {{"VikingPlatform", "DesertPlatform", "SciFiPlatform"}, &EquippingPlatform},
        {{"VikingDoorPlatform", "DesertDoorPlatform", "SciFiDoorPlatform"}, &EquippingPlatformWithDoor},
        {{"VikingFightPlatform", "DesertFightPlatform", "SciFiFightPlatform"}, &FightPlatform},
        {{"VikingCoin", "DesertCoin", "SciFiCoin"}, &Coin},
        {{"VikingJarlBoss", "VikingWarlordBoss", "DesertTyrantBoss", "DesertVizierBoss",
          "SciFiDreadnoughtBoss", "SciFiOverseerBoss"},
         &Boss},
        {{"VikingTrollBoss", "DesertSphinxBoss", "SciFiVaultBoss"}, &BonusBoss},
        {{"AIRival"}, &Rival},
        {{"SpeedUpBooster", "MagnetBooster"}, &Booster},
        {{"RunParticles"}, &RunParticles},
        {{"VikingBerserker", "VikingRaider", "DesertGolem", "DesertScarab", "SciFiDrone", "SciFiMech"},
         &Monster},
        {{"VikingAxeModel",       "VikingBackShieldModel",  "VikingBodyArmorModel",  "VikingBowModel",
          "VikingGlovesModel",    "VikingHandAxeModel",     "VikingHelmetModel",     "VikingShoesModel",
          "VikingShouldersModel", "VikingThrowingAxeModel", "DesertBackShieldModel", "DesertBodyArmorModel",
          "DesertCrossbowModel",  "DesertDaggerModel",      "DesertGlovesModel",     "DesertHelmetModel",
          "DesertScimitarModel",  "DesertShoesModel",       "DesertShouldersModel",  "DesertSlingModel",
          "SciFiBackShieldModel", "SciFiBatonModel",        "SciFiBladeModel",       "SciFiBodyArmorModel",
          "SciFiGlovesModel",     "SciFiHelmetModel",       "SciFiPistolModel",      "SciFiRifleModel",
          "SciFiShoesModel",      "SciFiShouldersModel"},
         &ItemModel},
    };
    // The scenes' own templates: the hero of each scene and the rival of the AI fight.
    templates.Register(EquippingPlayerTemplate, &EquippingHero);
    // Hero is a template, so each fighter class that uses it gives a separate builder function
    // that can be registered like the others.
    templates.Register(BossFightingPlayerTemplate, &Hero<Entities::Player::BossFightingPlayer>);
    templates.Register(ArenaFightingPlayerTemplate, &ArenaHero);
    templates.Register(FightingAIBossPlayerTemplate, &FightingRival);
    templates.Register(Tutorial::TutorialService::TutorialArrowTemplate, &TutorialArrow);
    for (const Family& family : families) {
        for (const char* name : family.names) {
            // The names are string literals and the builders plain functions, so nothing that is
            // registered points into the local table, which is gone after this call.
            templates.Register(name, family.build);
        }
    }
    // The hero skins are registered by a function of their own into the same set of templates, so
    // their names must not clash with those above.
    RegisterHeroSkinTemplates(templates);
}

} // namespace Core::Templates
