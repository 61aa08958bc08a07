/*
 * Builds a platform's pedestals from its layout: the stone, the buy zones, the texts, the effects
 * and the components that run them. Pedestals creates one holder under the root, derives the
 * environment from the root's name and has PedestalAt build each place. There the visible parts
 * come first, because the view, the requirement and the pedestal are then wired to them by
 * pointer. The finished pedestals go to the aggregator, which must have the whole list before its
 * rows are filled. Configs are looked up by environment name and fall back to defaults.
 */
#include "game/gameplay/templates/PedestalTemplates.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/pedestals/EquipmentItemPedestal.h"
#include "game/gameplay/pedestals/EquipmentItemPedestalsAggregator.h"
#include "game/shell/configs/PedestalLayoutConfig.h"
#include "game/shell/configs/PedestalSellerConfig.h"
#include "game/shell/configs/PedestalViewConfig.h"
#include "game/shell/tutorial/TutorialArrowMarker.h"

#include <memory>
#include <string>

namespace Core::Templates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::PrimitiveType;
using Engine::Vector3;

// Scale applied to each text's canvas: the 44 by 18 rectangle in WorldText becomes 3.52 by 1.44 in
// the scene.
constexpr float CanvasUnit = 0.08f;

GameObject* Piece(Engine::Transform* parent, PrimitiveType type, const char* name, Vector3 position,
                  Vector3 scale, Color color, bool lit = true) {
    GameObject* part = Engine::PrimitiveMesh::CreateObject(type, name, parent);
    part->GetTransform()->SetLocalPosition(position);
    part->GetTransform()->SetLocalScale(scale);
    // Each piece gets a material of its own, so recolouring one, such as a ring that shows
    // progress, leaves the others unchanged.
    auto material = std::make_shared<Engine::Material>(name, color);
    material->SetLit(lit);
    part->GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return part;
}

// The environment's asset of kind T named `name`, else `fallback` (tests build without assets).
template <class T>
T Config(const std::string& name, T fallback) {
    // Either step may come up empty: no Assets registered, or no asset of that name. Both lead to
    // the fallback, and the caller gets a copy in either case.
    const auto* assets = Engine::DiContainer::Application().TryResolve<Engine::Assets>();
    const T* config = assets != nullptr ? assets->Find<T>(name) : nullptr;
    return config != nullptr ? *config : fallback;
}

std::string EnvironmentOf(const std::string& name) {
    for (const char* environment : {"Desert", "SciFi"}) {
        // Only the start of the name counts: "DesertFight" gives "Desert", while "OldDesert" or an
        // empty name falls through to "Viking".
        if (name.rfind(environment, 0) == 0) {
            return environment;
        }
    }
    return "Viking";
}

Configs::Environment::PedestalSellerConfig DefaultSeller() {
    Configs::Environment::PedestalSellerConfig config;
    // Stands in when the environment has no seller asset: a straight curve from 0 at 0 to 1 at 1.
    config.AnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    config.SellingTime = 1.5f;
    return config;
}

// The floor zone: a tile, a ring that fills around it, the price above and the trigger.
Environment::BuyPoint* BuyPointAt(GameObject& pedestal, const char* name, Vector3 at,
                                  const PedestalPalette& palette, Color fill) {
    GameObject* object = GameObject::Create(name, pedestal.GetTransform());
    object->GetTransform()->SetLocalPosition(at);
    // The three discs are stacked by height and width: rim at 0.02 and 2.0 wide, fill at 0.03 and
    // 1.9, tile at 0.04 and 1.5. Each lower disc shows as a ring around the one above, and the
    // small height steps keep their faces from flickering through each other.
    GameObject* ring = Piece(object->GetTransform(), PrimitiveType::Cylinder, "Fill", {0, 0.03f, 0},
                             {1.9f, 0.02f, 1.9f}, fill, false);
    GameObject* tile = Piece(object->GetTransform(), PrimitiveType::Cylinder, "Tile", {0, 0.04f, 0},
                             {1.5f, 0.02f, 1.5f}, palette.tile);
    Piece(object->GetTransform(), PrimitiveType::Cylinder, "Rim", {0, 0.02f, 0}, {2.0f, 0.01f, 2.0f},
          Color(0.1f, 0.1f, 0.12f, 0.6f), false);
    Engine::Text* price = WorldText(object->GetTransform(), "Price", 0, 0.45f, 0, 5.0f, Color::White());
    auto* box = object->AddComponent<Engine::BoxCollider>();
    // A trigger reports contact without blocking, so the player can walk onto the zone. With a
    // height of 1 and its centre at 0.5, the box stands on the floor.
    box->SetTrigger(true);
    box->SetSize({1.8f, 1.0f, 1.8f});
    box->SetCenter({0, 0.5f, 0});
    auto* trigger = object->AddComponent<Tools::Trigger>();
    auto* point = object->AddComponent<Environment::BuyPoint>();
    point->SetTrigger(trigger);
    point->SetProgressImage(ring->GetComponent<Engine::MeshRenderer>());
    point->SetProgressTile(tile->GetComponent<Engine::MeshRenderer>());
    point->SetPriceText(price);
    // Progress starts at 0, after the ring and the tile have been handed over.
    point->SetProcessValue(0.0f);
    return point;
}

Environment::EquipmentItemPedestal* PedestalAt(GameObject& holder,
                                               const Configs::Environment::PedestalPlace& place,
                                               const PedestalPalette& palette,
                                               const std::string& environment) {
    GameObject* object = GameObject::Create("Pedestal", holder.GetTransform());
    // The layout gives only X and Z; pedestals stand at the holder's floor level.
    object->GetTransform()->SetLocalPosition({place.X, 0, place.Z});
    Engine::Transform* t = object->GetTransform();
    // Stone and its broken twin, shown while the pedestal is locked.
    GameObject* model = GameObject::Create("Model", t);
    Piece(model->GetTransform(), PrimitiveType::Cube, "Base", {0, 0.2f, 0}, {1.5f, 0.4f, 1.5f},
          palette.stone);
    Piece(model->GetTransform(), PrimitiveType::Cylinder, "Column", {0, 0.7f, 0}, {0.9f, 0.35f, 0.9f},
          palette.stone);
    Piece(model->GetTransform(), PrimitiveType::Cube, "Top", {0, 1.08f, 0}, {1.3f, 0.12f, 1.3f},
          palette.tile);
    GameObject* broken = GameObject::Create("BrokenModel", t);
    Piece(broken->GetTransform(), PrimitiveType::Cube, "Base", {0, 0.2f, 0}, {1.5f, 0.4f, 1.5f},
          Color(0.35f, 0.35f, 0.38f));
    GameObject* shard = Piece(broken->GetTransform(), PrimitiveType::Cube, "Shard", {0.15f, 0.55f, 0},
                              {0.7f, 0.5f, 0.7f}, Color(0.42f, 0.42f, 0.45f));
    shard->GetTransform()->SetLocalEulerAngles({0, 30, 18});
    // The whole stone is the one active at first; both models go to the requirement below.
    broken->SetActive(false);
    // The solid box is on the pedestal itself, not on either model, so it blocks the same way
    // whichever of them is shown. It spans heights 0 to 1.2, just above the top slab's upper face
    // at 1.14.
    auto* solid = object->AddComponent<Engine::BoxCollider>();
    solid->SetSize({1.5f, 1.2f, 1.5f});
    solid->SetCenter({0, 0.6f, 0});

    GameObject* viewPort = GameObject::Create("ItemViewPort", t);
    viewPort->GetTransform()->SetLocalPosition({0, 1.75f, 0});
    // Whatever is parented here is enlarged 1.4 times.
    viewPort->GetTransform()->SetLocalScale({1.4f, 1.4f, 1.4f});
    Engine::Text* inscription = WorldText(t, "Inscription", 0, 2.9f, 0, 4.5f, Color::White());
    Engine::Text* lock = WorldText(t, "LockText", 0, 1.9f, 0, 6.0f, Color(1.0f, 0.85f, 0.3f));

    // Effects: a soft shine under the item, a gold ring for a new item, a violet one for an ad.
    GameObject* shine = Piece(t, PrimitiveType::Sphere, "Shine", {0, 1.75f, 0}, {1.1f, 0.15f, 1.1f},
                              Color(1.0f, 1.0f, 0.85f, 0.25f), false);
    GameObject* fresh = Piece(t, PrimitiveType::Cylinder, "NewItem", {0, 0.02f, 0}, {2.1f, 0.02f, 2.1f},
                              Color(1.0f, 0.82f, 0.15f), false);
    GameObject* ads = Piece(t, PrimitiveType::Cylinder, "AdsItem", {0, 0.02f, 0}, {2.1f, 0.02f, 2.1f},
                            Color(0.66f, 0.34f, 0.95f), false);
    auto* effects = object->AddComponent<Environment::EquipmentItemEffects>();
    effects->SetEffects(shine, fresh, ads);

    // The buy point lies toward the centre line.
    const float toCentre = place.X > 0 ? -2.1f : 2.1f;
    Environment::BuyPoint* buyPoint =
        BuyPointAt(*object, "BuyPoint", {toCentre, 0, 0}, palette, palette.fill);
    // Stays null on an ordinary pedestal, and the calls below rely on that to tell the two kinds
    // apart.
    Environment::BuyPoint* adsBuyPoint = nullptr;
    if (place.IsRewardPedestal) {
        // It shares the ordinary buy point's spot and differs in its fill, the same violet as the
        // ad ring.
        adsBuyPoint =
            BuyPointAt(*object, "AdsBuyPoint", {toCentre, 0, 0}, palette, Color(0.66f, 0.34f, 0.95f));
    }

    auto* view = object->AddComponent<Environment::EquipmentItemPedestalView>();
    // The shine is also held by the effects component, so two components refer to this one object.
    view->SetViewPort(viewPort->GetTransform(), shine);
    view->SetConfig(Config(environment, Configs::Environment::PedestalViewConfig{}));
    view->TextView().SetInscription(inscription);
    view->TextView().SetTextSpawnPointBuyItem(viewPort->GetTransform());

    auto* requirement = object->AddComponent<Environment::RequirementOpenPedestal>();
    // A reward pedestal passes its ad buy point here, any other its ordinary one. WorldText
    // returns the inner label, so Parent() is needed to reach the canvas object that carries the
    // whole text.
    requirement->SetObjects((adsBuyPoint != nullptr ? adsBuyPoint : buyPoint)->GetGameObject(),
                            inscription->GetTransform()->Parent()->GetGameObject(), viewPort, lock,
                            lock->GetTransform()->Parent()->GetGameObject(), model, broken);
    requirement->SetRequirementLevel(place.RequirementLevel);

    auto* pedestal = object->AddComponent<Environment::EquipmentItemPedestal>();
    // A place may have no item; the pedestal then gets a null config.
    pedestal->SetConfig(place.Item ? &place.Item.Get() : nullptr);
    pedestal->SetParts(view, buyPoint, adsBuyPoint, requirement, effects);
    pedestal->SetSellerConfig(Config(environment, DefaultSeller()));
    pedestal->SetRewardPedestal(place.IsRewardPedestal);
    return pedestal;
}

} // namespace

// Makes two nested objects: the outer one holds the canvas, the position and the scale, the inner
// one only the text. A font size of 4.5 comes out 0.36 high in the scene.
Engine::Text* WorldText(Engine::Transform* parent, const char* name, float x, float y, float z,
                        float fontSize, Color color) {
    GameObject* object = GameObject::CreateWith<Engine::RectTransform>(name, parent);
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::Canvas::RenderMode::WorldSpace);
    canvas->SetPixelsPerUnit(8.0f);
    Engine::RectTransform* rect = Engine::RectTransform::Of(object);
    rect->SetSizeDelta({44, 18});
    rect->SetLocalPosition({x, y, z});
    rect->SetLocalScale(Vector3::One() * CanvasUnit);
    GameObject* label = GameObject::CreateWith<Engine::RectTransform>("Text", object->GetTransform());
    Engine::RectTransform* labelRect = Engine::RectTransform::Of(label);
    // Anchors from corner to corner with no extra size make the label exactly as large as its
    // canvas, so centred text is centred on the given position.
    labelRect->SetAnchors({0, 0}, {1, 1});
    labelRect->SetSizeDelta({0, 0});
    auto* text = label->AddComponent<Engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetColor(color);
    text->SetSpriteAsset("icons");
    // The result is the inner label; to move or hide the whole text, go through its parent.
    return text;
}

void Pedestals(GameObject& root, const Configs::Environment::PedestalLayoutConfig& layout,
               const PedestalPalette& palette) {
    GameObject* holder = GameObject::Create("Pedestals", root.GetTransform());
    // The root must already bear its platform's name here, since this prefix selects the configs
    // of each pedestal.
    const std::string environment = EnvironmentOf(root.Name());
    std::vector<Environment::EquipmentItemPedestal*> pedestals;
    for (const Configs::Environment::PedestalPlace& place : layout.Pedestals) {
        Environment::EquipmentItemPedestal* pedestal = PedestalAt(*holder, place, palette, environment);
        if (place.TutorialArrow) {
            pedestal->GetGameObject()->AddComponent<Tutorial::TutorialArrowMarker>();
        }
        pedestals.push_back(pedestal);
    }
    auto* aggregator = holder->AddComponent<Environment::EquipmentItemPedestalsAggregator>();
    // An empty layout still yields a holder and an aggregator, with an empty list.
    aggregator->SetPedestals(std::move(pedestals));
    // Must follow SetPedestals, because the rows are filled from that list.
    aggregator->AutoFillRows();
}

} // namespace Core::Templates
