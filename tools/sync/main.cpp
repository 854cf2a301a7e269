/*
 * Command line of the sync service, with one subcommand to run the server and another to send a
 * gift straight into a data folder. Parsing fills local variables first, and then one of the two
 * branches runs on them. An exception from either ends up on stderr with exit code 1.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <iostream>

#include "protocol/SyncSettings.h"
#include "sync/Gift.h"
#include "sync/Server.h"

namespace {

using namespace zorvel;

// Counts from the clock's own epoch, so the result is a date only once the caller adds an offset.
template <class ChronoClock>
Ticks ticksOn() {
    using TickSpan = std::chrono::duration<Ticks, std::ratio<1, TICKS_PER_SECOND>>;
    return std::chrono::duration_cast<TickSpan>(ChronoClock::now().time_since_epoch()).count();
}

std::function<Ticks()> clockStartingAt(std::optional<Ticks> start) {
    if (!start) return [] { return UNIX_EPOCH + ticksOn<std::chrono::system_clock>(); };
    // A steady clock's epoch is arbitrary, so only its progress counts. With a start of 1000 and a
    // steady reading of 400 the offset is 600, and a later reading of 450 gives 1050. Changes to
    // the system time don't disturb it.
    const Ticks offset = *start - ticksOn<std::chrono::steady_clock>();
    return [offset] { return offset + ticksOn<std::chrono::steady_clock>(); };
}

void serveUntilInterrupted(const service::Server::Options& options) {
    // Blocked before the server's threads start, so that they inherit the mask and only sigwait sees the signals.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const service::Server server(options);
    // Printed only once the constructor has succeeded, and flushed so that a program reading the
    // output through a pipe sees it at once.
    std::cout << "listening on " << server.url() << std::endl;
    int received = 0;
    // Taking the signal here keeps it from killing the process, so the server is destroyed in the
    // normal way on return.
    sigwait(&signals, &received);
}

} // namespace

int main(int argc, char** argv) {
    service::Server::Options options{.sharedKey = SyncSettings::fromEnvironment().sharedKey};
    std::string data, clock, code, item;

    CLI::App app("The sync service of Loftkin Zorvel: cloud saves, friends, gifts and clubs.", "zorvel-sync");
    // Exactly one subcommand runs, which is why both can bind --data to the same variable.
    app.require_subcommand(1);

    auto* serve = app.add_subcommand("serve", "Answer games until interrupted");
    serve->add_option("--data", data, "The data folder; it is made if need be")->required();
    serve->add_option("--port", options.port, "0 takes a free one")->check(CLI::Range(0, 65535))->capture_default_str();
    serve->add_option("--listen", options.address, "The address to listen on")->capture_default_str();
    // CLI11 takes an empty string from a check as success and anything else as the error to show.
    serve->add_option("--clock", clock, "Start the clock at this time, for tests")->check([](const std::string& text) {
        return parseUtc(text) ? "" : "write it as 2027-03-01T12:00:00Z";
    });

    auto* gift = app.add_subcommand("gift", "Send a player a gift from the maker");
    gift->add_option("--data", data, "The service's data folder")->required()->check(CLI::ExistingDirectory);
    gift->add_option("code", code, "The player's friend code")->required();
    gift->add_option("item", item, "Such as c:5000, b:25, chip:10, roof:1:7 or vip:1")->required();

    // Returns from main itself on a bad command line or a request for help.
    CLI11_PARSE(app, argc, argv);
    try {
        if (*gift) {
            service::sendGift(data, code, item);
        } else {
            options.dataFolder = data;
            options.clock = clockStartingAt(parseUtc(clock));
            serveUntilInterrupted(options);
        }
    } catch (const std::exception& error) {
        std::cerr << "zorvel-sync: " << error.what() << '\n';
        return 1;
    }
}
