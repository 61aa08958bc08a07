/*
 * Creates the scene's floating text and binds that one object under two types.
 */
#include "game/shell/installers/FloatingTextBinding.h"

#include "engine/di/DiContainer.h"
#include "game/gameplay/entities/attack/DamageApplyNotifier.h"
#include "game/ui/floating/DisappearingText.h"

namespace Core::Installers {

void BindDisappearingText(Engine::DiContainer& container, Engine::Transform* parent) {
    auto* text = UI::Floating::DisappearingText::Create(parent);
    container.Bind<UI::Floating::DisappearingText>().FromInstance(text);
    // The id keeps this sender apart from the particle message system, which the project installer
    // binds to the same interface.
    container.Bind<Entities::IMessageSender>(Entities::DamageApplyNotifier::DisappearingTextId)
        .FromInstance(static_cast<Entities::IMessageSender*>(text));
}

} // namespace Core::Installers
