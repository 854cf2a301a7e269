#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/TemporaryFolder.h"

namespace zorvel {

/// Whether the condition comes to hold within a generous time.
bool eventually(const std::function<bool()>& holds);

/// A program started by a test. It is killed when this object goes, and when the test dies.
class Process {
public:
    using Command = std::vector<std::string>;

    explicit Process(Command command);
    ~Process();

    void signal(int number) const;
    /// Waits for the end. -1 when a signal ended it or it would not end.
    int exitCode();

    std::string output() const { return read("output"); }
    std::string errors() const { return read("errors"); }
    /// Waits until the output holds that text.
    bool prints(const std::string& text) const;

private:
    std::string read(const char* stream) const;

    TemporaryFolder _streams;
    pid_t _id;
    std::optional<int> _exitCode;
};

} // namespace zorvel
