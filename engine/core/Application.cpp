#include "engine/core/Application.h"

#include "engine/core/Debug.h"

#include <cstdlib>
#include <functional>

namespace Engine {

namespace {
struct AppState {
    std::string version =
#ifdef ORVELLE_VERSION
        ORVELLE_VERSION;
#else
        "0.0.0";
#endif
    std::string identifier = "com.orvelle.arena";
    // Nothing is stored on disk until the app chooses a folder: a test, a benchmark or a tool that
    // makes a runtime never writes into the user's own data.
    std::filesystem::path dataPath;
    int targetFrameRate = -1;
    std::string language = "english";
    std::string lastUrl;
    std::function<void(const std::string&)> urlOpener;
    bool quitRequested = false;
};

AppState& State() {
    static AppState state;
    return state;
}
} // namespace

const std::string& Application::Version() {
    return State().version;
}
void Application::SetVersion(std::string version) {
    State().version = std::move(version);
}
const std::string& Application::Identifier() {
    return State().identifier;
}
void Application::SetIdentifier(std::string identifier) {
    State().identifier = std::move(identifier);
}
const std::filesystem::path& Application::PersistentDataPath() {
    return State().dataPath;
}
void Application::SetPersistentDataPath(std::filesystem::path path) {
    State().dataPath = std::move(path);
}

std::filesystem::path Application::DefaultPersistentDataPath() {
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME");
        xdg != nullptr && *xdg != '\0' && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "orvelle-arena";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "orvelle-arena";
    }
    return std::filesystem::current_path() / "orvelle-arena-data";
}

int Application::TargetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}
const std::string& Application::SystemLanguage() {
    return State().language;
}
void Application::SetSystemLanguage(std::string language) {
    State().language = std::move(language);
}

void Application::OpenURL(const std::string& url) {
    State().lastUrl = url;
    Debug::Log("Open URL: " + url);
    // Only web pages leave the game: other schemes (a store's) have nothing to open them here.
    const bool webPage = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (webPage && State().urlOpener) {
        State().urlOpener(url);
    } else if (!webPage) {
        Debug::Log("No application opens \"" + url + "\" on this platform");
    }
}

void Application::SetURLOpener(std::function<void(const std::string&)> opener) {
    State().urlOpener = std::move(opener);
}

const std::string& Application::LastOpenedURL() {
    return State().lastUrl;
}
void Application::Quit() {
    State().quitRequested = true;
}
bool Application::IsQuitRequested() {
    return State().quitRequested;
}

void Application::Reset() {
    std::filesystem::path path = State().dataPath;
    State() = AppState{};
    State().dataPath = std::move(path);
}

} // namespace Engine
