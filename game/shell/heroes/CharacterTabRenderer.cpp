/*
 * Shows one hero model on a rig and has a camera draw it into a texture of its own. Set stores the
 * scene references, and either Init then builds the first rig through Create and the texture
 * through CreateRenderTexture. With the roster version, later clicks come back through OnClicked
 * and rebuild only the rig, so the texture stays the same for whoever displays it. Rig and camera
 * are tied together by the layer from PreviewLayer.
 */
#include "game/shell/heroes/CharacterTabRenderer.h"

#include "engine/core/Debug.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Quaternion.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/LayerMask.h"
#include "game/gameplay/entities/Entity.h"
#include "game/gameplay/equipment/EquipmentSkinProvider.h"
#include "game/gameplay/equipment/IEquipCustomization.h"
#include "game/gameplay/skins/CharacterSkinFactory.h"
#include "game/gameplay/skins/CharacterSkinModelView.h"
#include "game/gameplay/skins/ISkinning.h"
#include "game/shell/heroes/SwitchCharacterService.h"

namespace Core::Heroes {

namespace {

constexpr const char* PreviewLayerName = "HeroPreview";

// Goes down the whole hierarchy, because a layer set on a parent does not reach its children by
// itself.
void SetLayer(Engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SetLayer(*object.Child(i), layer);
    }
}

} // namespace

// Uses the layer that already has the preview name, or else gives that name to the highest unnamed
// one. With the top layer named and the next one free, the next one is taken; later calls find it
// by name and agree on it. Layer 0 is never claimed, and the result is negative when no layer is
// free.
int CharacterTabRenderer::PreviewLayer() {
    int layer = Engine::LayerMask::NameToLayer(PreviewLayerName);
    for (int candidate = Engine::LayerMask::LayerCount - 1; layer < 0 && candidate > 0; --candidate) {
        if (Engine::LayerMask::LayerToName(candidate).empty()) {
            Engine::LayerMask::SetLayerName(candidate, PreviewLayerName);
            layer = candidate;
        }
    }
    return layer;
}

void CharacterTabRenderer::Set(Engine::Transform* content,
                               std::shared_ptr<Engine::RenderTexture> renderTextureReference,
                               Engine::Camera* camera, std::string skinTarget) {
    // Must run before Init: Create needs the content and the rig name, and CreateRenderTexture
    // needs the reference texture and the camera.
    _content = content;
    _renderTextureReference = std::move(renderTextureReference);
    _camera = camera;
    _skinTarget = std::move(skinTarget);
}

void CharacterTabRenderer::Init(SwitchCharacterService& service) {
    _switchCharacterService = &service;
    // The handler captures this, so the subscription is held in a member and reset in OnDestroy.
    _clicked =
        service.Clicked.Subscribe([this](const CharacterInformationContainer& hero) { OnClicked(hero); });
    Create(service.SelectedCharacter().SkinCharacter, nullptr);
    CreateRenderTexture();
}

void CharacterTabRenderer::Init(const std::string& skin,
                                const Equipment::EquipmentSkinConfig* equipmentSkinConfig) {
    Create(skin, equipmentSkinConfig);
    CreateRenderTexture();
}

void CharacterTabRenderer::OnClicked(const CharacterInformationContainer& hero) {
    // A hero without a model name leaves the rig shown now in place.
    if (!hero.SkinCharacter.empty()) {
        Create(hero.SkinCharacter, nullptr);
    }
}

void CharacterTabRenderer::Create(const std::string& skin,
                                  const Equipment::EquipmentSkinConfig* equipmentSkinConfig) {
    Engine::Transform* content = _content.Get();
    Engine::DiContainer& container = Engine::DiContainer::Application();
    const auto* templates = container.TryResolve<Engine::ObjectTemplates>();
    // Checked before the old rig is destroyed, so a failed setup keeps the preview that was there.
    if (content == nullptr || templates == nullptr || !templates->Contains(_skinTarget)) {
        Engine::Debug::LogError("The hero preview has no content or no rig \"" + _skinTarget + "\"");
        return;
    }
    if (Engine::GameObject* shown = _rendererRef.Get()) {
        Engine::Object::Destroy(shown);
    }
    Engine::GameObject* rig = templates->Instantiate(_skinTarget, content, container);
    _rendererRef = rig;
    auto* skinning = rig->GetComponentInChildren<ISkinning>(true);
    // When the model cannot be made, or the rig has no place for it, the rig is still shown and
    // the steps below still run.
    if (CharacterSkinModelView* made =
            CharacterSkinFactory(skin, *templates, container).Spawn(rig->GetTransform());
        made != nullptr && skinning != nullptr) {
        made->Init(rig->GetComponent<Entities::Entity>());
        skinning->InitSkinning(*made);
        made->GetTransform()->SetLocalPosition({});
    }
    if (equipmentSkinConfig != nullptr) {
        if (auto* backpack = rig->GetComponentInChildren<Equipment::IEquipCustomization>(true)) {
            Equipment::EquipmentSkinProvider().Init(*backpack, equipmentSkinConfig);
        }
    }
    rig->GetTransform()->SetLocalPosition({});
    rig->GetTransform()->SetLocalRotation(Engine::Quaternion::Euler(0, 180, 0));
    // Done last, so that the model and whatever else was added under the rig above get the layer
    // too.
    SetLayer(*rig, PreviewLayer());
}

void CharacterTabRenderer::CreateRenderTexture() {
    // A second Init keeps the first texture. Without a reference texture there is no size to copy,
    // and the camera is left as it was.
    if (_renderTexture || !_renderTextureReference) {
        return;
    }
    _renderTexture = std::make_shared<Engine::RenderTexture>(_renderTextureReference->Width(),
                                                             _renderTextureReference->Height(),
                                                             _renderTextureReference->Depth(), "HeroPreview");
    if (Engine::Camera* camera = _camera.Get()) {
        camera->SetTargetTexture(_renderTexture);
        camera->SetCullingMask(static_cast<int>(Engine::LayerMask::Of(PreviewLayer()).Value()));
    }
}

void CharacterTabRenderer::OnDestroy() {
    _clicked.Reset();
    if (_renderTexture) {
        // The camera lets go of the texture before it is released, so it is not left drawing into
        // a released target.
        if (Engine::Camera* camera = _camera.Get()) {
            camera->SetTargetTexture(nullptr);
        }
        _renderTexture->Release();
        _renderTexture.reset();
    }
}

} // namespace Core::Heroes
