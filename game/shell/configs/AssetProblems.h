#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Debug.h"

#include <sstream>
#include <string>
#include <vector>

namespace Core::Configs {

/// Collects what is wrong with the game's assets, one line per problem, each prefixed with the
/// asset it is about ("levels/Viking1: _fightConfig: must name a fight configuration").
class AssetProblems {
public:
    void Enter(const std::string& kind, const std::string& name) { _where = kind + "/" + name + ": "; }

    void Add(const std::string& field, const std::string& problem) {
        _lines.push_back(_where + field + ": " + problem);
    }

    template <class N>
    void AtLeast(const std::string& field, N value, N minimum) {
        if (!(value >= minimum)) {
            std::ostringstream text;
            text << "must be at least " << minimum << ", found " << value;
            Add(field, text.str());
        }
    }

    template <class N>
    void Within(const std::string& field, N value, N minimum, N maximum) {
        if (!(value >= minimum && value <= maximum)) {
            std::ostringstream text;
            text << "must be from " << minimum << " to " << maximum << ", found " << value;
            Add(field, text.str());
        }
    }

    /// A reference that must name an asset.
    template <class R>
    void Set(const std::string& field, const R& reference) {
        if (!reference) {
            Add(field, "must name an asset");
        }
    }

    /// Something the game can run with but the author should hear of: a warning in the engine log,
    /// prefixed like a problem.
    void Warn(const std::string& field, const std::string& note) const {
        Engine::Debug::LogWarning(_where + field + ": " + note);
    }

    [[nodiscard]] std::vector<std::string>& Lines() { return _lines; }

    /// Throws Engine::AssetError listing every problem, when there are any.
    void ThrowIfAny() {
        if (!_lines.empty()) {
            throw Engine::AssetError(std::move(_lines));
        }
    }

private:
    std::string _where;
    std::vector<std::string> _lines;
};

/// Runs `check` on every asset of T's kind, with the problems entered on that asset.
template <class T, class Check>
void ForEachAsset(const Engine::Assets& assets, AssetProblems& problems, const std::string& kind,
                  Check check) {
    for (const std::string& name : assets.Names<T>()) {
        problems.Enter(kind, name);
        check(assets.Get<T>(name));
    }
}

} // namespace Core::Configs
