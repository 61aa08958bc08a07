#pragma once

namespace Core::Environment {

/// The environment of a level: its look, music, progress-bar borders and league.
enum class TypeEnvironment { None = -1, Viking = 0, Desert = 1, SciFi = 2 };

} // namespace Core::Environment
