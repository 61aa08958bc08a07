#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/shell/heroes/CharacterInformationContainer.h"

#include <memory>
#include <string>

namespace Core::Equipment {
class EquipmentSkinConfig;
}

namespace Core::Heroes {

class SwitchCharacterService;

/// The hero preview: a copy of the preview rig under `_content` wearing a hero's model, turned to
/// face `_camera`, which draws it into a texture of the reference texture's settings. The menu's
/// preview follows the heroes picked in the roster; the podium's shows one hero in an equipment
/// look. One rig is shown at a time; the texture is made once and kept until the renderer goes.
///
///     renderer->Set(content, std::make_shared<RenderTexture>(512, 512), camera, "HeroPreviewRig");
///     renderer->Init(heroes);
///     rawImage->SetTexture(TextureHandles::Publish(renderer->RenderTexture()));
class CharacterTabRenderer final : public Engine::Component {
public:
    /// The layer the preview is drawn on, and only it by the preview camera.
    [[nodiscard]] static int PreviewLayer();

    /// What the scene's author sets: the parent of the preview, the texture whose settings the
    /// preview texture copies, the preview camera and the rig template (a fighter that can wear a
    /// hero model).
    void Set(Engine::Transform* content, std::shared_ptr<Engine::RenderTexture> renderTextureReference,
             Engine::Camera* camera, std::string skinTarget);

    /// Shows the selected hero, then each hero picked (Clicked), owned or not.
    void Init(SwitchCharacterService& service);
    /// Shows `skin`, dressed in the equipment look when one is given.
    void Init(const std::string& skin, const Equipment::EquipmentSkinConfig* equipmentSkinConfig);

    /// The preview texture, null before the first preview.
    [[nodiscard]] const std::shared_ptr<Engine::RenderTexture>& RenderTexture() const {
        return _renderTexture;
    }
    /// The rig shown now, or nullptr.
    [[nodiscard]] Engine::GameObject* PreviewRig() const { return _rendererRef.Get(); }

protected:
    void OnDestroy() override;

private:
    void OnClicked(const CharacterInformationContainer& hero);
    void Create(const std::string& skin, const Equipment::EquipmentSkinConfig* equipmentSkinConfig);
    void CreateRenderTexture();

    Engine::Ref<Engine::Transform> _content;
    std::shared_ptr<Engine::RenderTexture> _renderTextureReference;
    Engine::Ref<Engine::Camera> _camera;
    std::string _skinTarget;

    SwitchCharacterService* _switchCharacterService = nullptr;
    Engine::Subscription _clicked;
    Engine::Ref<Engine::GameObject> _rendererRef;
    std::shared_ptr<Engine::RenderTexture> _renderTexture;
};

} // namespace Core::Heroes
