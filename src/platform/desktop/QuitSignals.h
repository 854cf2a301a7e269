#pragma once

#include "platform/FileDescriptor.h"

namespace zorvel {

/// Makes SIGINT, SIGTERM and SIGHUP something to ask about, for the rest of the process. Make it before any thread
/// starts, since threads inherit the holding back of signals.
class QuitSignals {
public:
    QuitSignals();

    /// Whether one has come since the last call.
    bool take();

private:
    FileDescriptor _signals;
};

} // namespace zorvel
