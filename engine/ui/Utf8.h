#pragma once

#include <cstdint>
#include <string_view>

namespace Engine::Utf8 {

/// The code point at `i` in UTF-8 text, moving `i` past it. A malformed or cut-off sequence reads
/// as U+FFFD and moves one byte, so any bytes can be walked.
[[nodiscard]] uint32_t Next(std::string_view text, size_t& i);

/// True for marks drawn on the character before them (they add no width).
[[nodiscard]] bool IsCombining(uint32_t codePoint);

} // namespace Engine::Utf8
