#pragma once

namespace UI::Heroes {

/// Whether a hero button shows the hero last picked.
enum class SelectionState { None = 0, Selected = 1, Deselected = 2 };

} // namespace UI::Heroes
