#pragma once

#include <array>
#include <string>

namespace Orvelle::Core::Ui {

/// The unit words of StringUtils, chosen by the device's system language
/// (Engine::Application::SystemLanguage).
class StringUtilsTranslate {
public:
    /// Bytes, kilo, mega, giga and tera units.
    [[nodiscard]] static std::array<std::string, 5> GetSizeTranslate();
    /// Days, hours, minutes and seconds units; `isFull` gives the words (" days"), else the letters.
    [[nodiscard]] static std::array<std::string, 4> GetTimeTranslate(bool isFull);
};

} // namespace Orvelle::Core::Ui
