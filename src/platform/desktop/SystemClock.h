/*
 * Gives the wall time as ticks, rounded down, and the real time as seconds since the clock was
 * made.
 */
#pragma once

#include <chrono>

#include "platform/Time.h"

namespace zorvel {

class SystemClock final : public Clock {
public:
    Ticks utcNow() const override {
        using TickSpan = std::chrono::duration<Ticks, std::ratio<1, TICKS_PER_SECOND>>;
        return UNIX_EPOCH + std::chrono::floor<TickSpan>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
    double realTime() const override {
        // The steady clock does not jump when the system time is set.
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

} // namespace zorvel
