/*
 * Shows one ranked row on a podium place by passing its name to a text and its skin and items to a
 * preview renderer. The widgets have to be set through the first Set before a row can appear; the
 * second may be called again for another row.
 */
#include "game/ui/leaderboard/LeaderBoardPedestal.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/render/TextureHandles.h"
#include "game/shell/heroes/CharacterTabRenderer.h"

namespace UI::LeaderBoard {

void LeaderBoardPedestal::Set(Engine::Text* text, Engine::RawImage* image,
                              Core::Heroes::CharacterTabRenderer* renderer) {
    _text = text;
    _image = image;
    _renderer = renderer;
}

// Each part is optional: the name is updated even when there is no renderer to draw the hero.
void LeaderBoardPedestal::Set(const LeaderBoardCellData& cell) {
    if (Engine::Text* text = _text.Get()) {
        text->SetColor(cell.IsPlayer ? playerNameColor : aiNameColor);
        text->SetText(cell.Name);
    }
    Core::Heroes::CharacterTabRenderer* renderer = _renderer.Get();
    if (renderer == nullptr) {
        return;
    }
    renderer->Init(cell.Skin, cell.EquipmentSkinConfig);
    // Read after Init, which is given the skin the rig is to show.
    Engine::GameObject* rig = renderer->PreviewRig();
    auto* animator = rig != nullptr ? rig->GetComponentInChildren<Engine::Animator>(true) : nullptr;
    const auto* library = Engine::DiContainer::Application().TryResolve<Engine::AnimationLibrary>();
    if (animator != nullptr && animator->Controller() != nullptr && library != nullptr) {
        // The empty owner makes this a non-owning pointer, so the animator's own controller is
        // never deleted here and must outlive the override.
        auto controller = std::make_shared<Engine::AnimatorOverrideController>(
            std::shared_ptr<const Engine::AnimatorController>(
                std::shared_ptr<const Engine::AnimatorController>{}, animator->Controller()));
        controller->SetOverride(defaultIdle, library->Clip(pedestalIdle));
        animator->SetOverrideController(controller);
    }
    if (Engine::RawImage* image = _image.Get(); image != nullptr && renderer->RenderTexture()) {
        image->SetTexture(Engine::TextureHandles::Publish(renderer->RenderTexture()));
    }
}

} // namespace UI::LeaderBoard
