/*
 * Turns the command line into options and runs the app with them. The exit code is the parser's
 * when there is nothing to run, 1 for an escaped standard exception, otherwise RunApp's result.
 */
#include "app/AppLoop.h"
#include "app/ConfigFolder.h"
#include "app/Game.h"
#include "app/Options.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    using namespace Orvelle::App;
    OptionsResult parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ShouldRun()) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message << '\n';
        return parsed.exitCode;
    }
    try {
        return RunApp(*parsed.options, MakeGameHooks(ConfigFolder()), std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "orvelle-arena: fatal: " << error.what() << '\n';
        return 1;
    }
}
