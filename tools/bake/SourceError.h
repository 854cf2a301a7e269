#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace zorvel::bake {

/// A mistake in an art or sound source. Its text reads "file:line: reason".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, int line, std::string_view reason);
};

} // namespace zorvel::bake
