/*
 * Keeps notifications until a caller asks, with the current ticks, for those that are due.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "platform/Host.h"

namespace zorvel {

/// Notifications that wait for their time, in the order they were scheduled.
class NotificationQueue {
public:
    void add(Notification notification) { _pending.push_back(std::move(notification)); }
    void clear() { _pending.clear(); }
    const std::vector<Notification>& pending() const { return _pending; }

    std::vector<Notification> takeDue(Ticks now) {
        const auto isDue = [now](const Notification& notification) { return notification.due <= now; };
        std::vector<Notification> due;
        // Both passes use the same test, so what is copied out is exactly what is erased, and both
        // keep the order of `add`.
        std::ranges::copy_if(_pending, std::back_inserter(due), isDue);
        std::erase_if(_pending, isDue);
        return due;
    }

private:
    std::vector<Notification> _pending;
};

} // namespace zorvel
