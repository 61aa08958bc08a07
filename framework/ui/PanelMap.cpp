/*
 * Keeps named panels in a list searched from the front, each held by a Ref that reads as empty
 * once its panel is destroyed. Dead entries are not swept out: Keys and Entries filter them, and
 * TryAdd replaces one when its name is used again.
 */
#include "framework/ui/PanelMap.h"

#include "framework/ui/UiPanelBase.h"

#include <algorithm>

namespace Orvelle::Core::Ui {

std::vector<PanelMap::Entry>::iterator PanelMap::At(const std::string& name) {
    return std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.name == name; });
}

UiPanelBase* PanelMap::Find(const std::string& name) const {
    for (const Entry& entry : _entries) {
        if (entry.name == name) {
            // Null therefore means either an unknown name or a panel that is gone.
            return entry.panel.Get();
        }
    }
    return nullptr;
}

bool PanelMap::TryAdd(const std::string& name, UiPanelBase* panel) {
    auto it = At(name);
    if (it != _entries.end()) {
        if (it->panel) {
            return false;
        }
        // A reused name moves to the end of the order, since the new entry is appended.
        _entries.erase(it);
    }
    _entries.push_back({name, Engine::Ref<UiPanelBase>(panel)});
    return true;
}

bool PanelMap::Remove(const std::string& name) {
    auto it = At(name);
    if (it == _entries.end()) {
        return false;
    }
    _entries.erase(it);
    return true;
}

bool PanelMap::RemoveIfHolds(const std::string& name, uint64_t panelInstanceId) {
    auto it = At(name);
    // A dead entry is removed whatever id is passed; a live one goes only if the id matches, so a
    // newer panel under the same name stays.
    if (it == _entries.end() || (it->panel && it->panel->InstanceId() != panelInstanceId)) {
        return false;
    }
    _entries.erase(it);
    return true;
}

std::vector<std::string> PanelMap::Keys() const {
    std::vector<std::string> keys;
    for (const Entry& entry : _entries) {
        if (entry.panel) {
            keys.push_back(entry.name);
        }
    }
    return keys;
}

std::vector<PanelMap::Entry> PanelMap::Entries() const {
    std::vector<Entry> live;
    for (const Entry& entry : _entries) {
        if (entry.panel) {
            live.push_back(entry);
        }
    }
    return live;
}

} // namespace Orvelle::Core::Ui
