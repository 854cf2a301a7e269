#pragma once

#include <string_view>

#include "platform/Host.h"
#include "platform/Settings.h"

namespace zorvel::AppUtil {

inline constexpr std::string_view PLATFORM_NAME = "Linux";

/// "major.minor.patch", or "UNAVAIL" in a development run.
inline std::string_view VersionString() {
    return host().isEditor() ? "UNAVAIL" : settings::VERSION;
}

} // namespace zorvel::AppUtil
