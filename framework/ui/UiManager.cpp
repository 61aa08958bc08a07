/*
 * Loads, shows, hides and unloads UI panels, each living in a scene that carries the panel's name.
 * A show request loads the scene, initialises its panel and then shows it; a hide ends in
 * TryDeinitAsync, which either keeps the panel loaded or unloads its scene. Name sets and maps
 * track panels that are loading, initialised, shown, hiding or marked for unloading, and
 * _panelName holds the current one. Work that finishes later checks the lifetime token before it
 * touches the manager.
 */
#include "framework/ui/UiManager.h"

#include "engine/async/CompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/ui/Logger.h"
#include "framework/ui/UiPanelBase.h"

#include <exception>
#include <vector>

namespace Orvelle::Core::Ui {

namespace {
constexpr const char* LogTitle = "UiManager";
}

UiManager::UiManager() = default;
UiManager::~UiManager() {
    // Pending loads and callbacks hold a bare this; the cancelled token makes them return before
    // using it.
    _lifetime.Cancel();
}

void UiManager::ShowUiPanel(const std::string& panelName, bool unloadCurrentOtherPanels) {
    ShowUiPanel(panelName, unloadCurrentOtherPanels, std::shared_ptr<UIData>{});
}

void UiManager::ReloadPanel(const std::string& panelName, bool unloadOtherPanels) {
    ReloadPanel(panelName, unloadOtherPanels, std::shared_ptr<UIData>{});
}

void UiManager::ShowUiPanel(const std::string& panelName, bool unloadCurrentOtherPanels,
                            std::shared_ptr<UIData> data) {
    if (_panelName == panelName || _panelsToHide.Contains(panelName)) {
        return;
    }
    if (unloadCurrentOtherPanels) {
        // This only marks the names. Shown panels are closed in ShowUiPanelInternal, and those
        // still loading when their InitPanel finishes.
        _panelsToUnload.insert(_panelsInLoading.begin(), _panelsInLoading.end());
        for (const std::string& name : _initedPanels.Keys()) {
            _panelsToUnload.insert(name);
        }
    }
    // Must follow the marking above, or the requested panel would close itself. It also lifts a
    // mark that an earlier request put on this panel while it was loading.
    _panelsToUnload.erase(panelName);
    if (UiPanelBase* panel = FindInitialisedUiPanel(panelName)) {
        ShowUiPanelInternal(panel, unloadCurrentOtherPanels);
        return;
    }
    // The request that started the load will show the panel; the data of this one is not used.
    if (IsLoading(panelName)) {
        return;
    }
    LoadAndShow(panelName, unloadCurrentOtherPanels, std::move(data)).Forget();
}

// The name and data are taken by value because the coroutine outlives the caller's arguments. The
// token is likewise copied before the wait, so it can be read after the manager is gone.
Engine::Task<void> UiManager::LoadAndShow(std::string panelName, bool unloadCurrentOtherPanels,
                                          std::shared_ptr<UIData> data) {
    Engine::CancellationToken lifetime = _lifetime.Token();
    const bool show = co_await InitPanel(panelName, std::move(data));
    if (lifetime.IsCancellationRequested() || !show) {
        co_return;
    }
    if (UiPanelBase* panel = FindInitialisedUiPanel(panelName)) {
        ShowUiPanelInternal(panel, unloadCurrentOtherPanels);
    }
}

Engine::Task<bool> UiManager::InitPanel(std::string panelName, std::shared_ptr<UIData> data) {
    if (IsInitialised(panelName) || IsLoading(panelName)) {
        co_return false;
    }
    // Marked before the wait, so a second request for the same name does not start another load.
    _panelsInLoading.insert(panelName);
    Engine::CancellationToken lifetime = _lifetime.Token();
    Engine::SceneOperationPtr operation = Engine::SceneManager::Get().LoadSceneAsync(panelName);
    co_await operation;
    if (lifetime.IsCancellationRequested()) {
        co_return false;
    }

    Engine::Scene* scene = operation->GetScene();
    if (scene == nullptr) {
        FailLoad(panelName, nullptr, operation->Error());
        co_return false;
    }
    UiPanelBase* panel = nullptr;
    // The first root object with a panel wins.
    for (Engine::GameObject* root : scene->GetRootGameObjects()) {
        if ((panel = root->GetComponent<UiPanelBase>()) != nullptr) {
            break;
        }
    }
    if (panel == nullptr) {
        FailLoad(panelName, scene, "no root object of its scene has a panel");
        co_return false;
    }

    // Comes before Init, so the panel already has its manager when Init runs.
    panel->InitUiManager(this);
    std::string initError;
    // An exception must not escape here: the name would stay among the loading ones and block
    // later requests for it.
    try {
        panel->Init(std::move(data));
    } catch (const std::exception& error) {
        initError = error.what();
    } catch (...) {
        initError = "unknown error";
    }
    if (!initError.empty()) {
        FailLoad(panelName, scene, "its Init failed: " + initError);
        co_return false;
    }

    _initedPanels.TryAdd(panelName, panel);
    _panelsInLoading.erase(panelName);
    // A later show closed the other panels while this one loaded: it is closed as soon as it is
    // ready, and the request that loaded it does not show it.
    const bool closed = _panelsToUnload.erase(panelName) != 0;
    if (closed) {
        TryDeinitAsync(panel);
    }
    // Raised for a panel that is being closed too; only the return value tells the caller not to
    // show it.
    OnSceneLoaded.Raise(panelName);
    co_return !closed;
}

// Forgets the name in both sets, so the panel can be requested again and an old unload mark does
// not close the next load. The scene is null when the load itself failed and there is nothing to
// unload.
void UiManager::FailLoad(const std::string& panelName, Engine::Scene* loaded, const std::string& reason) {
    Logger::Error("Panel " + panelName + " could not be loaded: " + reason, LogTitle);
    _panelsInLoading.erase(panelName);
    _panelsToUnload.erase(panelName);
    if (loaded != nullptr) {
        Engine::SceneManager::Get().UnloadSceneAsync(loaded);
    }
}

void UiManager::ShowUiPanelInternal(UiPanelBase* panel, bool unloadCurrentOtherPanels) {
    // Hiding the other panels runs panel code that may destroy this one, so it is checked again
    // after the loop.
    Engine::Ref<UiPanelBase> shown(panel);
    if (unloadCurrentOtherPanels) {
        // The names are collected first because HidePanel changes the shown panels. Marks on
        // panels still loading stay for InitPanel.
        std::vector<std::string> toHide;
        for (const std::string& name : _showedPanels.Keys()) {
            if (_panelsToUnload.count(name) != 0) {
                toHide.push_back(name);
            }
        }
        for (const std::string& name : toHide) {
            _panelsToUnload.erase(name);
            HidePanel(name);
        }
    }
    if (!shown) {
        return;
    }
    const std::string name = panel->Scene();
    for (const PanelMap::Entry& entry : _showedPanels.Entries()) {
        if (UiPanelBase* other = entry.panel.Get()) {
            other->ApplyOverlay(name);
        }
    }
    panel->Show();
    // Copied before _panelName changes, so the panel's overlay gets the name that was current
    // until now.
    const std::optional<std::string> previous = _panelName;
    panel->ApplyOverlay(previous);
    _showedPanels.TryAdd(name, panel);
    _panelName = name;
}

void UiManager::HidePanel(const std::string& panelNameToHide) {
    if (_panelsToHide.Contains(panelNameToHide) || !_showedPanels.Contains(panelNameToHide)) {
        return;
    }
    UiPanelBase* panel = _showedPanels.Find(panelNameToHide);
    Engine::Ref<UiPanelBase> ref(panel);
    Engine::CompletionSource<void> hideEnded;
    // The callback may run inside Hide or later; hideEnded, shared with it, tells the code below
    // which one happened.
    panel->Hide([this, lifetime = _lifetime.Token(), hideEnded](UiPanelBase* hidden) mutable {
        hideEnded.TrySetResult();
        if (!lifetime.IsCancellationRequested()) {
            TryDeinitAsync(hidden);
        }
    });
    if (!ref) {
        return;
    }
    // If the hide ended inside the call, TryDeinitAsync looked for this entry before it existed,
    // so a panel kept loaded is removed again below.
    _panelsToHide.TryAdd(panelNameToHide, panel);
    _showedPanels.Remove(panelNameToHide);
    if (_panelName == panelNameToHide) {
        _panelName = "";
    }
    // A panel kept loaded whose hide ended inside the call: it may be shown again.
    if (hideEnded.IsCompleted() && panel->IsNotDeInitAsync()) {
        _panelsToHide.RemoveIfHolds(panelNameToHide, panel->InstanceId());
    }
}

void UiManager::TryDeinitAsync(UiPanelBase* panel) {
    if (panel->IsNotDeInitAsync()) {
        // It stays loaded and initialised; once hidden it can be shown again.
        _panelsToHide.RemoveIfHolds(panel->Scene(), panel->InstanceId());
        return;
    }
    DeInitAsyncBasePanel(panel, panel->Scene(), {});
}

void UiManager::DeInitAsyncBasePanel(UiPanelBase* panel, const std::string& panelName,
                                     std::function<void(const std::string&)> callback) {
    Engine::Ref<UiPanelBase> ref(panel);
    // Read now because the panel may be gone when the unload completes. Matching by id then leaves
    // a newer panel under the same name in the maps.
    const uint64_t instanceId = panel->InstanceId();
    Engine::Guarded([panel] { panel->DeInit(); }, [&] { return "the DeInit of panel " + panelName; });
    Engine::SceneManager& scenes = Engine::SceneManager::Get();
    // Unload the copy that holds this panel: after ResetUIData another copy of the name may be loaded.
    Engine::Scene* own = ref ? ref->GetGameObject()->GetScene() : nullptr;
    // A destroyed panel, or one in a persistent scene, has no scene of its own to unload, so the
    // name is used.
    Engine::SceneOperationPtr operation = own != nullptr && !own->IsPersistent()
                                              ? scenes.UnloadSceneAsync(own)
                                              : scenes.UnloadSceneAsync(panelName);
    operation->OnCompleted([this, lifetime = _lifetime.Token(), panelName, instanceId,
                            callback = std::move(callback)](Engine::SceneOperation&) {
        if (lifetime.IsCancellationRequested()) {
            return;
        }
        _initedPanels.RemoveIfHolds(panelName, instanceId);
        _showedPanels.RemoveIfHolds(panelName, instanceId);
        _panelsToHide.RemoveIfHolds(panelName, instanceId);
        // A panel shown while its scene unloaded must not leave its name as the current one.
        if (_panelName == panelName && !_showedPanels.Contains(panelName)) {
            _panelName = "";
        }
        // Runs after the maps are cleaned, so the reload's ShowUiPanel no longer finds the old
        // panel and loads a new one.
        if (callback) {
            callback(panelName);
        }
        OnSceneUnloaded.Raise(panelName);
    });
}

void UiManager::ReloadPanel(const std::string& panelName, bool unloadCurrentOtherPanels,
                            std::shared_ptr<UIData> data) {
    UiPanelBase* panel = _showedPanels.Find(panelName);
    if (panel == nullptr) {
        ShowUiPanel(panelName, unloadCurrentOtherPanels, std::move(data));
        return;
    }
    Engine::Ref<UiPanelBase> ref(panel);
    // The empty callback keeps TryDeinitAsync out, so the panel is unloaded below even if it is
    // one that normally stays loaded.
    panel->Hide({});
    if (!ref) {
        return;
    }
    DeInitAsyncBasePanel(panel, panelName,
                         [this, unloadCurrentOtherPanels, data = std::move(data)](const std::string& name) {
                             ShowUiPanel(name, unloadCurrentOtherPanels, data);
                         });
    if (_panelName == panelName) {
        _panelName = "";
    }
}

// Runs Init again on a shown panel without reloading its scene; for other names nothing happens.
void UiManager::ForceInitPanel(const std::string& panelName, std::shared_ptr<UIData> data) {
    if (UiPanelBase* panel = _showedPanels.Find(panelName)) {
        panel->Init(std::move(data));
    }
}

// Only clears the bookkeeping: no panel is hidden, no scene is unloaded, and the lifetime token
// stays valid.
void UiManager::ResetUIData() {
    _initedPanels.Clear();
    _showedPanels.Clear();
    _panelsToHide.Clear();
    _panelsInLoading.clear();
    _panelsToUnload.clear();
    _panelName = "";
}

} // namespace Orvelle::Core::Ui
