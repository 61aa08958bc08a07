/*
 * Loads the configuration assets once and shares them, with the libraries built from them, through
 * shared pointers. The constructor prepares empty containers and the templates, Load fills them,
 * and the destructor empties the static libraries.
 */
#include "app/Configuration.h"

#include "engine/assets/AssetError.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/gameplay/templates/GameTemplates.h"
#include "game/shell/configs/GameAssets.h"

#include <ostream>

namespace Orvelle::App {

namespace {
constexpr const char* Prefix = "orvelle-arena: ";
}

Configuration::Configuration()
    : _assets(std::make_shared<Engine::Assets>()), _sounds(std::make_shared<Engine::SoundLibrary>()),
      _animations(std::make_shared<Engine::AnimationLibrary>()),
      _templates(std::make_shared<Engine::ObjectTemplates>()) {
    Core::Templates::RegisterGameTemplates(*_templates);
}

Configuration::~Configuration() {
    // These three are static and would keep their content after the run, even from a Load that
    // failed halfway; the members are released through their shared pointers.
    Engine::SpriteLibrary::Clear();
    Engine::SpriteRegistry::Clear();
    Engine::TextureLibrary::Clear();
}

bool Configuration::Load(const std::filesystem::path& root,
                         const std::function<void(Engine::Assets&)>& registerMoreKinds, std::ostream& err) {
    try {
        // Kinds have to be declared before the folder is read, and validation comes before the
        // libraries are filled. Only AssetError is turned into a false result; other exceptions
        // pass to the caller.
        Core::Configs::RegisterGameAssets(*_assets);
        if (registerMoreKinds) {
            registerMoreKinds(*_assets);
        }
        _assets->Load(root);
        Core::Configs::ValidateGameAssets(*_assets, _templates.get());
        Engine::SpriteLibrary::Load(*_assets);
        Engine::TextureLibrary::Load(*_assets);
        _sounds->Load(*_assets);
        _animations->Load(*_assets);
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
