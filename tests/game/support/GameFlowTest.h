#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/services/PublisherSdk.h"
#include "framework/ui/UiPanelBase.h"
#include "game/shell/scenes/SceneLoader.h"
#include "game/shell/scenes/ScenesSwitcher.h"
#include "game/support/ShellTest.h"
#include "game/ui/panels/GameUIManager.h"

#include <algorithm>
#include <string>

namespace Orvelle::Testing {

/// What the whole-game runs share: finding things in the loaded scenes, panel and scene state, and
/// the analytics sent.
class GameFlowTest : public ShellTest {
protected:
    /// The first T (inactive ones too) under the roots of the loaded scene `sceneName`, or null.
    template <class T>
    static T* FindInScene(const char* sceneName) {
        Engine::Scene* scene = Engine::SceneManager::Get().GetSceneByName(sceneName);
        if (scene == nullptr) {
            return nullptr;
        }
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            if (T* found = root->GetComponentInChildren<T>(true)) {
                return found;
            }
        }
        return nullptr;
    }
    /// True while the panel `name` is open and initialised.
    bool PanelInited(const std::string& name) const {
        Orvelle::Core::Ui::UiPanelBase* panel = nullptr;
        return Resolve<UI::Panels::GameUIManager>().TryGetActivePanel(name, panel);
    }
    /// True once `scene` is the active gameplay scene and no switch is under way.
    bool Settled(const std::string& scene) const {
        return ::Core::Scenes::SceneLoader::NameActiveScene() == scene &&
               !Resolve<::Core::Scenes::ScenesSwitcher>().IsSwitching();
    }
    /// How many analytics events of that event or name were sent.
    static int CountEvents(const std::string& event) {
        const auto& events = Engine::PublisherSdk::AnalyticsEvents();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) {
            return e.Event == event || e.Name == event;
        }));
    }
};

} // namespace Orvelle::Testing
