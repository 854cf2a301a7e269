#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Time.h"

namespace zorvel {

/// A clock that moves only when it is told to.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(Ticks start) : _start(start) {}

    Ticks utcNow() const override { return std::clamp<Ticks>(_start + elapsed(), 0, MAX_TICKS); }
    double realTime() const override { return _seconds; }

    void advance(double seconds) { _seconds += seconds; }
    /// Moves the wall clock alone, no further than the calendar reaches.
    void skip(Ticks span) { _start += std::clamp(span, -utcNow(), MAX_TICKS - utcNow()); }

private:
    Ticks elapsed() const { return std::llround(_seconds * TICKS_PER_SECOND); }

    Ticks _start;
    double _seconds = 0;
};

} // namespace zorvel
