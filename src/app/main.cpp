/*
 * Turns the command line into DesktopOptions, runs the game on the desktop and maps the result to
 * an exit code. Parsing writes into options through the references that describeOptions registers,
 * so options has to outlive the parse. Help, usage errors and other failures arrive in main as
 * exceptions and are told apart by type.
 */
#include <CLI/CLI.hpp>

#include "game/ZGame.h"
#include "platform/Desktop.h"
#include "platform/Log.h"
#include "platform/ScreenSize.h"
#include "platform/Settings.h"

namespace zorvel {
namespace {

constexpr int EXIT_USAGE = 2;

void describeOptions(CLI::App& commandLine, DesktopOptions& options) {
    const auto setSize = [&options](const std::string& text) {
        // Runs during the parse. An empty result becomes a ValidationError, which is a CLI::Error
        // and so ends in EXIT_USAGE.
        options.size = parseScreenSize(text);
        if (!options.size)
            throw CLI::ValidationError("--size", "give a width and a height of 160 to 8192, as in 540x960");
    };
    commandLine.set_version_flag("--version", options.title + " " + std::string(settings::VERSION));
    commandLine.add_option("link", options.link, "A lkzorvel:// link; it goes to the running game if there is one");
    commandLine.add_option("--data", options.dataFolder, "Where the tower is kept (default: ~/.local/share/zorvel)")
        ->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", setSize,
            "The window's size (default: the largest multiple of 180x320, up to 1080x1920, that fits the screen)")
        ->type_name("WxH");
    commandLine.add_flag("--editor", options.editor, "A development run, with the debug menu");
}

} // namespace
} // namespace zorvel

int main(int argc, char** argv) {
    using namespace zorvel;
    DesktopOptions options{.title = "Loftkin Zorvel", .essentialResource = "Atlases/game.json"};
    CLI::App commandLine("Loftkin Zorvel: build and run a resort tower.", "zorvel");
    describeOptions(commandLine, options);
    // CLI::Success derives from CLI::Error, and that from std::exception, so the handlers must go
    // from the narrowest type to the widest; otherwise --help would be reported as a usage error.
    try {
        commandLine.parse(argc, argv);
        runOnDesktop(options, [] { return std::make_unique<ZGame>(); });
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        return commandLine.exit(helpOrVersion);
    } catch (const CLI::Error& error) {
        warn(std::string(error.what()) + " (see --help)");
        return EXIT_USAGE;
    } catch (const std::exception& error) {
        warn(error.what());
        return EXIT_FAILURE;
    }
}
