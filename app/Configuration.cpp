#include "app/Configuration.h"

#include "engine/assets/AssetError.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteRegistry.h"

#include <ostream>
#include <system_error>

namespace Orvelle::App {

namespace {
constexpr const char* Prefix = "orvelle-arena: ";
}

Configuration::Configuration()
    : _assets(std::make_shared<Engine::Assets>()), _sounds(std::make_shared<Engine::SoundLibrary>()) {}

Configuration::~Configuration() {
    Engine::SpriteLibrary::Clear();
    Engine::SpriteRegistry::Clear();
}

std::filesystem::path Configuration::DefaultRoot() {
    std::error_code ec;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        std::filesystem::path beside = program.parent_path() / "assets" / "config";
        if (std::filesystem::is_directory(beside, ec)) {
            return beside;
        }
    }
    return std::filesystem::path(ORVELLE_SOURCE_DIR) / "assets" / "config";
}

bool Configuration::Load(const std::filesystem::path& root,
                         const std::function<void(Engine::Assets&)>& registerGameKinds, std::ostream& err) {
    try {
        Engine::SpriteLibrary::RegisterAssetKind(*_assets);
        Engine::SoundLibrary::RegisterAssetKind(*_assets);
        if (registerGameKinds) {
            registerGameKinds(*_assets);
        }
        _assets->Load(root);
        Engine::SpriteLibrary::Load(*_assets);
        _sounds->Load(*_assets);
    } catch (const Engine::AssetError& error) {
        err << Prefix << "the configuration in '" << root.string() << "' cannot be used:\n";
        for (const std::string& problem : error.Problems()) {
            err << Prefix << "  " << problem << '\n';
        }
        return false;
    }
    return true;
}

} // namespace Orvelle::App
