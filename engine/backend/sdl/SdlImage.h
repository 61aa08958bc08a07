#pragma once

#include "engine/render/Texture2D.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

/// Reads an image file (PNG and the other formats SDL_image knows) into a texture; null, with the
/// reason in `error`, when the file is missing or not an image.
[[nodiscard]] std::shared_ptr<Texture2D> LoadImageTexture(const std::filesystem::path& path,
                                                          std::string* error = nullptr);

} // namespace Engine
