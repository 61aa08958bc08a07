#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "framework/ui/PanelMap.h"
#include "framework/ui/UIData.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>

namespace Engine {
class Scene;
}

namespace Orvelle::Core::Ui {

class UiPanelBase;

/// Loads, shows, hides and unloads panels. A panel is a scene of its own, named after the panel,
/// whose first root object with a UiPanelBase holds the panel. The first show of a name loads the
/// scene additively, initialises the panel with its record and shows it; a hide plays the panel's
/// hide animation, then de-initialises it and unloads its scene.
///
/// Requests are fire-and-forget: a show that must load returns before the panel is shown; listen
/// to OnSceneLoaded (after the panel's Init, before its Show) when you need the panel ready.
///
/// A load that fails (no such scene, no panel in it, Init throws) logs an error, unloads what it
/// loaded and frees the name, so a later request tries again.
class UiManager {
public:
    UiManager();
    virtual ~UiManager();
    UiManager(const UiManager&) = delete;
    UiManager& operator=(const UiManager&) = delete;

    /// After a panel's scene loaded and its panel was initialised, before it is shown.
    Engine::Event<const std::string&> OnSceneLoaded;
    /// After a panel's scene unloaded and the panel left every book.
    Engine::Event<const std::string&> OnSceneUnloaded;

    /// The current panel, the one shown last: nothing before the first show, "" once it is hidden or
    /// reloaded, or after ResetUIData.
    [[nodiscard]] const std::optional<std::string>& PanelName() const { return _panelName; }

    /// Shows a panel without data.
    virtual void ShowUiPanel(const std::string& panelName, bool unloadCurrentOtherPanels);
    /// Reloads a panel without data.
    virtual void ReloadPanel(const std::string& panelName, bool unloadOtherPanels);
    /// Shows a panel with a record: dropped for the current panel, a hiding or unloading one, and one
    /// still loading (the request that started the load shows it). `unloadCurrentOtherPanels` closes
    /// every other shown panel and every other panel still loading.
    virtual void ShowUiPanel(const std::string& panelName, bool unloadCurrentOtherPanels,
                             std::shared_ptr<UIData> data);
    /// Starts the hide of a shown panel; nothing for a panel not shown or already hiding.
    virtual void HidePanel(const std::string& panelNameToHide);
    /// Unloads a shown panel (its hide animation starts, its unload does not wait for it) and then
    /// loads and shows it again with the record; for a panel not shown, the same as ShowUiPanel.
    virtual void ReloadPanel(const std::string& panelName, bool unloadCurrentOtherPanels,
                             std::shared_ptr<UIData> data);
    /// Runs a shown panel's Init again with the record; nothing else changes. Nothing for a panel
    /// that is not shown.
    virtual void ForceInitPanel(const std::string& panelName, std::shared_ptr<UIData> data);

    // The same with records of a given kind.
    template <class T>
    requires std::is_base_of_v<UIData, T>
    void ShowUiPanel(const std::string& panelName, bool unloadCurrentOtherPanels, std::shared_ptr<T> data) {
        ShowUiPanel(panelName, unloadCurrentOtherPanels, std::static_pointer_cast<UIData>(std::move(data)));
    }
    template <class T>
    requires std::is_base_of_v<UIData, T>
    void ReloadPanel(const std::string& panelName, bool unloadCurrentOtherPanels, std::shared_ptr<T> data) {
        ReloadPanel(panelName, unloadCurrentOtherPanels, std::static_pointer_cast<UIData>(std::move(data)));
    }
    template <class T>
    requires std::is_base_of_v<UIData, T>
    void ForceInitPanel(const std::string& panelName, std::shared_ptr<T> data) {
        ForceInitPanel(panelName, std::static_pointer_cast<UIData>(std::move(data)));
    }

    /// Forgets every panel in the books and clears the current name; hides and unloads nothing.
    void ResetUIData();

protected:
    [[nodiscard]] bool IsInitialised(const std::string& name) const { return _initedPanels.Contains(name); }
    [[nodiscard]] bool IsShowed(const std::string& name) const { return _showedPanels.Contains(name); }
    [[nodiscard]] bool IsLoading(const std::string& name) const { return _panelsInLoading.count(name) != 0; }
    /// True while a show that closes the other panels has marked the name to be closed.
    [[nodiscard]] bool IsMarkedToUnload(const std::string& name) const {
        return _panelsToUnload.count(name) != 0;
    }
    [[nodiscard]] UiPanelBase* FindInitialisedUiPanel(const std::string& name) const {
        return _initedPanels.Find(name);
    }

    /// Shown and not being hidden.
    PanelMap _showedPanels;
    /// Hide requested; an entry leaves when the panel's scene has unloaded.
    PanelMap _panelsToHide;
    /// Loaded and initialised; an entry leaves when the panel's scene has unloaded.
    PanelMap _initedPanels;

private:
    /// Loads and initialises a panel; true when the request that started the load should show it.
    Engine::Task<bool> InitPanel(std::string panelName, std::shared_ptr<UIData> data);
    Engine::Task<void> LoadAndShow(std::string panelName, bool unloadCurrentOtherPanels,
                                   std::shared_ptr<UIData> data);
    /// Frees a name whose load failed, unloading the scene it loaded when there is one.
    void FailLoad(const std::string& panelName, Engine::Scene* loaded, const std::string& reason);
    void ShowUiPanelInternal(UiPanelBase* panel, bool unloadCurrentOtherPanels);
    /// After a hide: de-initialises and unloads the panel, unless it is kept loaded.
    void TryDeinitAsync(UiPanelBase* panel);
    /// De-initialises `panel` and unloads its scene; on completion takes it out of the books (and
    /// clears the current name when it named this panel), then calls `callback` and raises
    /// OnSceneUnloaded.
    void DeInitAsyncBasePanel(UiPanelBase* panel, const std::string& panelName,
                              std::function<void(const std::string&)> callback);

    std::optional<std::string> _panelName;
    /// Load started, panel not initialised yet.
    std::set<std::string> _panelsInLoading;
    /// Marked by a show that closes the other panels.
    std::set<std::string> _panelsToUnload;
    /// Cancelled when the manager goes, so continuations that outlive it end quietly.
    Engine::CancellationTokenSource _lifetime;
};

} // namespace Orvelle::Core::Ui
