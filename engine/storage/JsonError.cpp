/*
 * Builds the what() text before the path is moved into its member; an empty path adds no prefix.
 */
#include "engine/storage/JsonError.h"

namespace Engine::Json {

JsonError::JsonError(std::string path, std::string message)
    : std::runtime_error((path.empty() ? std::string() : path + ": ") + message), _path(std::move(path)),
      _message(std::move(message)) {}

} // namespace Engine::Json
