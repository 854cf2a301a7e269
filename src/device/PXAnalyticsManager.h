#pragma once

#include <string_view>

namespace zorvel::PXAnalyticsManager {

/// The one place where usage could be recorded. Nothing is.
inline void LogEvent(std::string_view /*eventId*/, std::string_view /*key*/ = {}, std::string_view /*value*/ = {}) {}

} // namespace zorvel::PXAnalyticsManager
