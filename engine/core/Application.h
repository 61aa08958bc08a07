#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Engine {

/// Facts about the running application and the few things it can ask of the platform.
class Application {
public:
    /// The application's version ("1.0.0").
    [[nodiscard]] static const std::string& Version();
    static void SetVersion(std::string version);
    /// The store identifier of the application.
    [[nodiscard]] static const std::string& Identifier();
    static void SetIdentifier(std::string identifier);

    /// The folder for data that persists between runs, as the app chose it (--data-dir, else
    /// DefaultPersistentDataPath). Empty until one is chosen: nothing is written to disk then.
    [[nodiscard]] static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);
    /// The user's data folder: $XDG_DATA_HOME/orvelle-arena when that is an absolute path, else
    /// ~/.local/share/orvelle-arena.
    [[nodiscard]] static std::filesystem::path DefaultPersistentDataPath();

    /// Frames per second the window paces itself to; -1 means the platform default.
    [[nodiscard]] static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// The system language as a lower-case English name ("english").
    [[nodiscard]] static const std::string& SystemLanguage();
    static void SetSystemLanguage(std::string language);

    /// Records the address and logs it; an http or https address then goes to the platform's opener
    /// (the window's web browser), when there is one. Other addresses (a store page) open nothing.
    static void OpenURL(const std::string& url);
    /// What opens web pages; none (headless): nothing is opened.
    static void SetURLOpener(std::function<void(const std::string&)> opener);
    [[nodiscard]] static const std::string& LastOpenedURL();

    /// Asks the main loop to end after this frame.
    static void Quit();
    [[nodiscard]] static bool IsQuitRequested();

    /// Back to the start-up values (tests).
    static void Reset();
};

} // namespace Engine
