#pragma once

namespace Orvelle::Core::Ui {

/// The switchable settings, by the numbers the stored keys ("Setting_<n>") carry.
enum class SettingsType { Sound = 0, Music = 1, Vibro = 2 };

} // namespace Orvelle::Core::Ui
