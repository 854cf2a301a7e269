/*
 * Builds a command line with three subcommands and runs the one that is given. Each helper binds
 * its options to shared storage and registers a callback that does the work. The callbacks run
 * inside the parse in `main`, after their options are filled, so what they throw surfaces there.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "bake/art/Atlases.h"
#include "bake/art/ContactSheet.h"
#include "bake/audio/Bake.h"

namespace {

using namespace zorvel::bake;

void addArtCommand(CLI::App& app) {
    struct Paths {
        std::string sources = "assets/art", assets, placements;
    };
    // The parser writes to these strings after this function has returned, so they cannot be
    // locals. The callback's copy of the pointer keeps them alive.
    auto paths = std::make_shared<Paths>();
    auto* command = app.add_subcommand("art", "Bakes the pictures into atlases");
    command->add_option("--sources", paths->sources, "The art folder")->capture_default_str();
    command->add_option("--out", paths->assets, "The folder that receives Atlases/")->required();
    command->add_option("--placements", paths->placements, "The file that receives the animations' rows")->required();
    command->callback([paths] { bakeArt(paths->sources, paths->assets, paths->placements); });
}

void addSheetCommand(CLI::App& app) {
    // Shared for the same reason as the paths of the art command. The values already in it are the
    // defaults of options that are left out.
    auto options = std::make_shared<SheetOptions>();
    auto out = std::make_shared<std::string>("build/sheet.png");
    auto* command = app.add_subcommand("sheet", "Writes an enlarged contact sheet of pictures");
    command->add_option("pictures", options->wanted, "Names, globs, source files or folders/")->required();
    command->add_option("-o,--out", *out, "The PNG to write")->capture_default_str();
    command->add_option("--sources", options->sources, "The art folder")->capture_default_str();
    // A value outside the range ends the parse with an error, before any picture is read.
    command->add_option("-s,--scale", options->scale, "Pixels to a point")->check(CLI::Range(1, 32));
    command->add_option("-c,--columns", options->columns, "Pictures to a row")->check(CLI::PositiveNumber);
    command->add_option("-f,--frame", options->frame, "Show only this frame")->check(CLI::Range(1, 9999));
    // The delimiter lets one argument carry all four numbers, as in "0,0,16,16"; fewer are an
    // error.
    command->add_option("--crop", options->crop, "Show only X,Y,W,H")->delimiter(',')->expected(4);
    command->add_option("--back", options->back, "The colour behind the pictures");
    command->add_flag("--strip", options->strip, "Show a scene at every step of its longest animation");
    command->add_flag("--people", options->people, "Stand a few people in each room");
    command->add_flag("--pieces", options->pieces, "Show private pieces too");
    command->callback([options, out] { writePng(*out, contactSheet(*options)); });
}

void addAudioCommand(CLI::App& app) {
    struct Paths {
        std::filesystem::path sources, output;
    };
    auto paths = std::make_shared<Paths>();
    auto* command = app.add_subcommand("audio", "Bakes patches and scores into WAV clips");
    // Checked while parsing, so a mistyped folder is reported as a usage error and the bake does
    // not start.
    command->add_option("sources", paths->sources, "The folder of .sound files")
        ->required()
        ->check(CLI::ExistingDirectory);
    command->add_option("output", paths->output, "The folder for the clips")->required();
    command->callback([paths] { audio::bakeSounds(paths->sources, paths->output); });
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Turns the sources under assets/ into the game's atlases and clips.", "zorvel-bake");
    // Without this, a run that names no subcommand would do nothing and report success.
    app.require_subcommand(1);
    addArtCommand(app);
    addSheetCommand(app);
    addAudioCommand(app);

    try {
        // The macro catches the parser's own exceptions, `--help` among them, and returns their
        // exit code. The handler below is for failures of the bake itself.
        CLI11_PARSE(app, argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
