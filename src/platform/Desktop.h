#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/App.h"
#include "platform/Renderer.h"

namespace zorvel {

struct DesktopOptions {
    std::string title;
    /// Empty for the user's XDG data folder.
    std::filesystem::path dataFolder;
    /// None for the standard size, or less on a small display.
    std::optional<PixelSize> size;
    bool editor = false;
    /// A deep link to start with, or empty.
    std::string link;
    /// The resource without which the assets count as missing.
    std::string essentialResource;
};

/// Runs an app in a window, with the machine's clock, speakers and network, until the player or the app ends it.
/// When another game holds the data folder, the link goes to that one and no app is made.
///
/// Throws, with one line for the player, when the game cannot start or its last changes cannot be saved.
void runOnDesktop(const DesktopOptions& options, const std::function<std::unique_ptr<App>()>& makeApp);

} // namespace zorvel
