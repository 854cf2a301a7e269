#include "platform/Desktop.h"

#include <thread>

#include "platform/desktop/FrameLoop.h"

namespace zorvel {

namespace {

using namespace std::chrono_literals;

/// Where the game looks for a link that came while it was not running.
constexpr std::string_view WAITING_LINK_KEY = "URLScheme_url";
/// Long enough for the game that holds the folder to start listening, or to finish quitting.
constexpr auto HANDOVER_PATIENCE = 5s;
constexpr auto HANDOVER_RETRY = 50ms;

/// None when the link has gone to the game that holds the folder.
std::optional<DataFolder> claimOrHandOver(const std::filesystem::path& path, const std::string& link) {
    const auto deadline = std::chrono::steady_clock::now() + HANDOVER_PATIENCE;
    while (true) {
        try {
            return DataFolder(path);
        } catch (const DataFolder::InUse&) {
            if (link.empty() || std::chrono::steady_clock::now() > deadline) throw;
        }
        if (LinkInbox::send(path, link)) return std::nullopt;
        std::this_thread::sleep_for(HANDOVER_RETRY);
    }
}

void keepForStart(const std::vector<std::string>& links) {
    if (!links.empty()) prefs().setString(WAITING_LINK_KEY, links.back());
}

} // namespace

void runOnDesktop(const DesktopOptions& options, const std::function<std::unique_ptr<App>()>& makeApp) {
    // The text stays out of the message: a link may hold an activation code.
    if (!options.link.empty() && !LinkInbox::isLink(options.link)) {
        throw std::runtime_error("the argument is not a lkzorvel:// link");
    }
    const auto folder =
        claimOrHandOver(options.dataFolder.empty() ? DataFolder::standardPath() : options.dataFolder, options.link);
    if (!folder) return;

    QuitSignals signals;
    LinkInbox inbox(folder->path());
    DesktopHost host(options, *folder);
    if (!options.link.empty()) keepForStart({options.link});
    {
        const auto app = makeApp();
        FrameLoop loop(host, *app, signals, inbox);
        loop.run();
        keepForStart(loop.waitingLinks());
        keepForStart(inbox.close());
    }
    if (!prefs().commit()) throw std::runtime_error("the last changes could not be saved");
}

} // namespace zorvel
