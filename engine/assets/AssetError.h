#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

/// Configuration assets that are broken or asked for wrongly. When loading fails, Problems() holds
/// one line per problem, each naming the file and the field; what() joins them.
class AssetError : public std::runtime_error {
public:
    explicit AssetError(const std::string& problem) : AssetError(std::vector<std::string>{problem}) {}
    explicit AssetError(std::vector<std::string> problems)
        : std::runtime_error(Join(problems)), _problems(std::move(problems)) {}

    [[nodiscard]] const std::vector<std::string>& Problems() const { return _problems; }

private:
    static std::string Join(const std::vector<std::string>& problems) {
        std::string text;
        for (const auto& problem : problems) {
            text += text.empty() ? "" : "\n";
            text += problem;
        }
        return text;
    }

    std::vector<std::string> _problems;
};

} // namespace Engine
