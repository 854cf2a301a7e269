#include "platform/desktop/QuitSignals.h"

#include <sys/signalfd.h>

#include <csignal>

namespace zorvel {

QuitSignals::QuitSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    _signals = FileDescriptor(signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC));
    if (_signals) pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // A closed pipe or a file size limit is a failed write like any other.
    for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

bool QuitSignals::take() {
    signalfd_siginfo signal{};
    return read(_signals.get(), &signal, sizeof signal) == sizeof signal;
}

} // namespace zorvel
