#pragma once

#include "engine/animation/AnimationLibrary.h"
#include "engine/assets/Assets.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/ObjectTemplates.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>

namespace Orvelle::App {

/// The configuration assets a run reads once, before anything starts: the engine's presentation
/// kinds (sprite sheets, sounds, clips and animator controllers) and the game's own, from one folder
/// (see ConfigFolder). Loading fills the sprite, sound and animation libraries; the run's end empties the
/// sprite library again.
/// The game's object templates are registered first, so the check finds every template name that
/// is not.
class Configuration {
public:
    Configuration();
    ~Configuration();
    Configuration(const Configuration&) = delete;
    Configuration& operator=(const Configuration&) = delete;

    /// Declares every kind (the game's, the engine's among them, and any `registerMoreKinds` adds),
    /// reads the folder, checks the game's assets and fills the libraries. False when anything is
    /// wrong, with one line per problem on `err` (each naming the file or the asset, and the field).
    bool Load(const std::filesystem::path& root,
              const std::function<void(Engine::Assets&)>& registerMoreKinds, std::ostream& err);

    [[nodiscard]] const std::shared_ptr<Engine::Assets>& Assets() const { return _assets; }
    [[nodiscard]] const std::shared_ptr<Engine::SoundLibrary>& Sounds() const { return _sounds; }
    [[nodiscard]] const std::shared_ptr<Engine::AnimationLibrary>& Animations() const { return _animations; }
    [[nodiscard]] const std::shared_ptr<Engine::ObjectTemplates>& Templates() const { return _templates; }

private:
    std::shared_ptr<Engine::Assets> _assets;
    std::shared_ptr<Engine::SoundLibrary> _sounds;
    std::shared_ptr<Engine::AnimationLibrary> _animations;
    std::shared_ptr<Engine::ObjectTemplates> _templates;
};

} // namespace Orvelle::App
