#pragma once

#include <stdexcept>
#include <string>

namespace Engine::Json {

/// A value that could not be read from JSON or written to it. The text names the field path
/// ("Items[2].Size.Width: expected an integer, found \"ten\"").
class JsonError : public std::runtime_error {
public:
    JsonError(std::string path, std::string message);

    /// The field path where it happened; empty for the document itself.
    [[nodiscard]] const std::string& Path() const { return _path; }
    /// What went wrong, without the path.
    [[nodiscard]] const std::string& Message() const { return _message; }

private:
    std::string _path;
    std::string _message;
};

} // namespace Engine::Json
