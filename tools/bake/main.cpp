#include <CLI/CLI.hpp>
#include <iostream>

#include "bake/audio/Bake.h"

int main(int argc, char** argv) {
    CLI::App app("Turns the sources under assets/ into the game's atlases and clips.", "zorvel-bake");
    app.require_subcommand(1);

    std::filesystem::path soundSources, soundOutput;
    CLI::App* audio = app.add_subcommand("audio", "Bake patches and scores into WAV clips");
    audio->add_option("sources", soundSources, "The folder of .sound files")->required()->check(CLI::ExistingDirectory);
    audio->add_option("output", soundOutput, "The folder for the clips")->required();
    audio->callback([&] { zorvel::bake::audio::bakeSounds(soundSources, soundOutput); });

    try {
        CLI11_PARSE(app, argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
