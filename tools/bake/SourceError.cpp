/*
 * Joins position and reason once, so `what()` alone tells where the mistake is.
 */
#include "bake/SourceError.h"

#include <fmt/core.h>

namespace zorvel::bake {

SourceError::SourceError(const std::filesystem::path& file, int line, std::string_view reason)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, reason)) {}

} // namespace zorvel::bake
