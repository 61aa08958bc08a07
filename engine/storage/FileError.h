#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Engine {

/// A file operation that failed; the message names the file and the reason.
class FileError : public std::runtime_error {
public:
    FileError(std::filesystem::path path, const std::string& message)
        : std::runtime_error(message), _path(std::move(path)) {}

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace Engine
