#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

namespace Engine {
class Assets;
class ObjectTemplates;
class Runtime;
} // namespace Engine

namespace Core::Bootstrap {

/// Puts the game on a fresh runtime: reads and checks the configuration assets, starts the
/// publisher's SDK, registers the gameplay and panel scenes, fills the application container and
/// loads the first scene, "Bootstrap", whose GameBootstrap runs the start-up.
class GameApplication {
public:
    explicit GameApplication(std::filesystem::path configFolder);

    /// Throws Engine::AssetError (every problem, each naming its file and field) or
    /// std::invalid_argument when the configuration cannot be played; nothing is started then.
    void Start(Engine::Runtime& runtime);
    /// One line on where the run ended: the gameplay scene and the level.
    void Report(std::ostream& out) const;
    /// Why the start-up stopped on an error (it then asks the application to quit); empty while the
    /// game runs as it should.
    [[nodiscard]] std::string Failure() const;

    [[nodiscard]] const Engine::Assets& Assets() const { return *_assets; }

    /// Reads, registers and checks the assets of a configuration folder, template names included.
    [[nodiscard]] static std::shared_ptr<Engine::Assets>
    LoadAssets(const std::filesystem::path& configFolder);
    /// A registry holding every object template of the game.
    [[nodiscard]] static std::shared_ptr<Engine::ObjectTemplates> MakeTemplates();
    /// Registers the game's scenes with their builders.
    static void RegisterScenes(Engine::Runtime& runtime, std::shared_ptr<const Engine::Assets> assets);

private:
    std::filesystem::path _configFolder;
    std::shared_ptr<Engine::Assets> _assets;
};

} // namespace Core::Bootstrap
