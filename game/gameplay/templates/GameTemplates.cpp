#include "game/gameplay/templates/GameTemplates.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "game/gameplay/entities/enemies/AIBossPlayers.h"
#include "game/gameplay/entities/enemies/Boss.h"
#include "game/gameplay/entities/player/EquippingPlayer.h"
#include "game/gameplay/entities/player/FightingPlayers.h"
#include "game/gameplay/platforms/DefaultEquippingPlatform.h"
#include "game/gameplay/platforms/SpawnArea.h"

#include <memory>
#include <string>
#include <vector>

namespace Core::Templates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::PrimitiveType;
using Engine::Vector3;

struct Palette {
    Color ground;
    Color accent;
};

// Each environment's ground and accent; the template names begin with the environment.
Palette PaletteOf(const std::string& name) {
    if (name.rfind("Desert", 0) == 0) {
        return {Color(0.93f, 0.78f, 0.49f), Color(0.80f, 0.36f, 0.18f)};
    }
    if (name.rfind("SciFi", 0) == 0) {
        return {Color(0.36f, 0.40f, 0.58f), Color(0.24f, 0.86f, 0.93f)};
    }
    return {Color(0.46f, 0.72f, 0.42f), Color(0.62f, 0.30f, 0.20f)};
}

GameObject* Part(GameObject& root, PrimitiveType type, const std::string& name, Vector3 position,
                 Vector3 scale, Color color) {
    GameObject* part = Engine::PrimitiveMesh::CreateObject(type, name, root.GetTransform());
    part->GetTransform()->SetLocalPosition(position);
    part->GetTransform()->SetLocalScale(scale);
    part->GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<Engine::Material>(name, color));
    return part;
}

template <class TArea>
TArea* Area(GameObject& root, const char* name, Vector3 position, Vector3 size) {
    GameObject* area = GameObject::Create(name, root.GetTransform());
    area->GetTransform()->SetLocalPosition(position);
    auto* component = area->AddComponent<TArea>();
    component->SetSpawnPointSize(size);
    return component;
}

void EquippingPlatform(GameObject& root) {
    const Palette palette = PaletteOf(root.Name());
    Part(root, PrimitiveType::Cube, "Ground", {0, -0.25f, 0}, {16, 0.5f, 24}, palette.ground);
    Part(root, PrimitiveType::Cube, "Border", {0, 0.1f, 12.2f}, {16, 0.6f, 0.4f}, palette.accent);
    Part(root, PrimitiveType::Cube, "Door", {0, 1.5f, 12.0f}, {3, 3, 0.3f}, Color(0.30f, 0.22f, 0.16f));
    Area<Environment::PlayerSpawnArea>(root, "PlayerSpawnArea", {0, 0, -8}, {3, 0, 2});
    Area<Environment::AIPlayersSpawnArea>(root, "AIPlayersSpawnArea", {0, 0, 4}, {8, 0, 3});
    Area<Environment::BossBehindDoorSpawnArea>(root, "BossBehindDoorSpawnArea", {0, 0, 14}, {0, 0, 0});
    root.AddComponent<Environment::DefaultEquippingPlatform>();
}

void FightPlatform(GameObject& root) {
    const Palette palette = PaletteOf(root.Name());
    Part(root, PrimitiveType::Cylinder, "Ground", {0, -0.25f, 0}, {20, 0.25f, 20}, palette.ground);
    Part(root, PrimitiveType::Cylinder, "Ring", {0, -0.45f, 0}, {21, 0.2f, 21}, palette.accent);
    root.AddComponent<Environment::FightPlatform>();
}

void Coin(GameObject& root) {
    Part(root, PrimitiveType::Cylinder, "Coin", {0, 0.3f, 0}, {0.6f, 0.06f, 0.6f},
         Color(0.95f, 0.76f, 0.19f));
}

// A fighter: a body, a head and the anchors items attach to.
void Fighter(GameObject& root, float height, Color body, Color head) {
    Part(root, PrimitiveType::Capsule, "Body", {0, height * 0.5f, 0},
         {height * 0.45f, height * 0.35f, height * 0.45f}, body);
    Part(root, PrimitiveType::Sphere, "Head", {0, height * 0.95f, 0},
         {height * 0.3f, height * 0.3f, height * 0.3f}, head);
    for (const char* anchor : {"RightHand", "LeftHand", "Back"}) {
        GameObject::Create(anchor, root.GetTransform());
    }
}

void Boss(GameObject& root) {
    const Palette palette = PaletteOf(root.Name());
    Fighter(root, 3.2f, palette.accent, Color(0.35f, 0.12f, 0.10f));
    root.AddComponent<Entities::Enemies::Boss>();
}

constexpr Color RivalColor{0.86f, 0.22f, 0.26f};
constexpr Color HeroColor{0.20f, 0.55f, 0.95f};
constexpr Color SkinColor{0.98f, 0.82f, 0.70f};

void Rival(GameObject& root) {
    Fighter(root, 1.8f, RivalColor, SkinColor);
    root.AddComponent<Entities::Enemies::AIBossPlayer>();
}

void Monster(GameObject& root) {
    const Palette palette = PaletteOf(root.Name());
    Fighter(root, 1.4f, palette.accent, Color(0.20f, 0.20f, 0.22f));
    root.AddComponent<Entities::Enemies::Enemy>();
}

template <class TFighter>
void Hero(GameObject& root) {
    Fighter(root, 1.8f, HeroColor, SkinColor);
    root.AddComponent<TFighter>();
}

void FightingRival(GameObject& root) {
    Fighter(root, 1.8f, RivalColor, SkinColor);
    root.AddComponent<Entities::Enemies::FightingAIBossPlayer>();
}

void ItemModel(GameObject& root) {
    const Palette palette = PaletteOf(root.Name());
    Part(root, PrimitiveType::Cube, "Model", {0, 0.4f, 0}, {0.5f, 0.5f, 0.5f}, palette.accent);
}

struct Family {
    std::vector<const char*> names;
    void (*build)(GameObject&);
};

} // namespace

void RegisterGameTemplates(Engine::ObjectTemplates& templates) {
    const Family families[] = {
        {{"VikingPlatform", "DesertPlatform", "SciFiPlatform"}, &EquippingPlatform},
        {{"VikingFightPlatform", "DesertFightPlatform", "SciFiFightPlatform"}, &FightPlatform},
        {{"VikingCoin", "DesertCoin", "SciFiCoin"}, &Coin},
        {{"VikingJarlBoss", "VikingTrollBoss", "VikingWarlordBoss", "DesertSphinxBoss", "DesertTyrantBoss",
          "DesertVizierBoss", "SciFiDreadnoughtBoss", "SciFiOverseerBoss", "SciFiVaultBoss"},
         &Boss},
        {{"AIRival"}, &Rival},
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
    templates.Register(EquippingPlayerTemplate, &Hero<Entities::Player::EquippingPlayer>);
    templates.Register(BossFightingPlayerTemplate, &Hero<Entities::Player::BossFightingPlayer>);
    templates.Register(ArenaFightingPlayerTemplate, &Hero<Entities::Player::ArenaFightingPlayer>);
    templates.Register(FightingAIBossPlayerTemplate, &FightingRival);
    for (const Family& family : families) {
        for (const char* name : family.names) {
            templates.Register(name, family.build);
        }
    }
}

} // namespace Core::Templates
