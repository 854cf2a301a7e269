#pragma once

#include <string>

#include "platform/Host.h"

/// Reminders that the desktop shows while the game is minimised.
namespace zorvel::PXNotificationManager {

inline constexpr Ticks MinimumNotificationTime = 4 * TICKS_PER_SECOND;

/// One that is due within `MinimumNotificationTime` is left out.
inline void ScheduleNotification(Ticks fireDate, std::string titleText, std::string bodyText) {
    if (fireDate - utcNow() <= MinimumNotificationTime) return;
    host().scheduleNotification({fireDate, std::move(titleText), std::move(bodyText)});
}

inline void CancelAllNotifications() {
    host().cancelNotifications();
}

} // namespace zorvel::PXNotificationManager
