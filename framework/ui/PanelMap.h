#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/UiPanelBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvelle::Core::Ui {

/// Panels by exact name, in the order they were added, so that walking them is deterministic.
/// An entry whose panel was destroyed reads as absent.
class PanelMap {
public:
    struct Entry {
        std::string name;
        Engine::Ref<UiPanelBase> panel;
    };

    [[nodiscard]] bool Contains(const std::string& name) const { return Find(name) != nullptr; }
    /// The live panel under `name`, or nullptr.
    [[nodiscard]] UiPanelBase* Find(const std::string& name) const;
    /// Adds the panel unless a live one is already there (then the map is unchanged); true when added.
    bool TryAdd(const std::string& name, UiPanelBase* panel);
    /// Removes the entry of `name`; true when there was one.
    bool Remove(const std::string& name);
    /// Removes the entry of `name` only when it holds the panel of that instance id or a destroyed one.
    bool RemoveIfHolds(const std::string& name, uint64_t panelInstanceId);
    void Clear() { _entries.clear(); }

    /// The names of the live entries, in order (a copy, safe to act on while walking).
    [[nodiscard]] std::vector<std::string> Keys() const;
    /// The live entries, in order (a copy).
    [[nodiscard]] std::vector<Entry> Entries() const;
    [[nodiscard]] size_t Count() const { return Keys().size(); }
    [[nodiscard]] bool Empty() const { return Count() == 0; }

private:
    std::vector<Entry>::iterator At(const std::string& name);

    std::vector<Entry> _entries;
};

} // namespace Orvelle::Core::Ui
