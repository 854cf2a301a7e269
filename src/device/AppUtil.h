#pragma once

#include <string_view>

#include "foundation/PXUtils.h"
#include "platform/Host.h"
#include "platform/Settings.h"

namespace zorvel::AppUtil {

inline constexpr std::string_view PLATFORM_NAME = "Linux";

/// "major.minor.patch", or "UNAVAIL" in a development run.
inline std::string_view VersionString() {
    return host().isEditor() ? "UNAVAIL" : settings::VERSION;
}

/// Whether a save of that version needs a later game than this.
inline bool isNewerVersion(std::string_view version) {
    return PXUtils::versionStrToInt(version) > PXUtils::versionStrToInt(VersionString());
}

} // namespace zorvel::AppUtil
