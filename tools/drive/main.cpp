/*
 * Sets up a driver from the command line, then answers each line of standard input with one on
 * standard output. It ends when the input does or when the game stops running. Failures outside
 * single commands go to standard error with exit code 1.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>

#include "drive/Script.h"
#include "platform/ScreenSize.h"

namespace {

using namespace zorvel;

std::string readSave(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    // The empty braces are the iterator that marks the end of the stream. Binary mode keeps the
    // line ends as they are.
    return {std::istreambuf_iterator<char>(file), {}};
}

template <class T>
T required(std::optional<T> value, const char* complaint) {
    if (!value) throw std::runtime_error(complaint);
    return *value;
}

} // namespace

int main(int argc, char** argv) {
    Driver::Options options;
    options.host.clock = UNIX_EPOCH + std::time(nullptr) * TICKS_PER_SECOND;
    // Being set is enough; the value is not looked at here.
    options.host.network = std::getenv("ZORVEL_SYNC_HOST") != nullptr;
    std::string saveFile, size = "540x960", clock;

    CLI::App app("Plays the game without a window: one command a line in, one line of JSON out.", "zorvel-drive");
    app.add_option("--data", options.host.dataFolder, "The data folder (default: a temporary one)");
    app.add_option("--save", saveFile, "A file whose text is stored as the save before start-up");
    app.add_option("--size", size, "The screen in pixels")->capture_default_str();
    app.add_option("--clock", clock, "Where the clock starts, as 2027-03-01T12:00:00Z (default: now)");
    app.add_option("--seed", options.host.seed, "Seeds the game's chances")->capture_default_str();
    app.add_flag("--editor", options.host.editor, "A development run, with the debug menu");
    // Usage errors and `--help` return from here, before a driver exists.
    CLI11_PARSE(app, argc, argv);

    try {
        options.host.size = required(parseScreenSize(size), "--size takes a width and a height, such as 540x960");
        if (!clock.empty())
            options.host.clock = required(parseUtc(clock), "--clock takes a time such as 2027-03-01T12:00:00Z");
        if (!saveFile.empty()) options.save = readSave(saveFile);

        Driver driver(std::move(options));
        // Asks the game first, so that no further line is taken from the input once it has
        // stopped.
        for (std::string line; driver.isRunning() && std::getline(std::cin, line);) {
            // `endl` flushes, so a program at the other end of a pipe can wait for each answer
            // before it sends the next command.
            std::cout << followCommand(driver, line) << std::endl;
        }
        // The end of input closes the game in an orderly way, with a pause first. If the game has
        // already stopped, the pause has no effect.
        driver.quit();
    } catch (const std::exception& error) {
        std::cerr << "zorvel-drive: " << error.what() << '\n';
        return 1;
    }
}
