#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvel {

/// A lobby visitor's errand. The four after `Applicant` do their service on the floor they are brought to.
enum class VIPType { None, Applicant, Engineer, TravelAgent, Deliveryman, Bellhop };

/// As saves spell it.
std::string_view vipTypeName(VIPType type);
/// `None` for a text that names no type.
VIPType vipTypeNamed(std::string_view name);

/// All that a save keeps of a resident; the rest follows from the seed.
struct HomletSave {
    int seed = 0;
    /// 0 leaves it to the seed.
    int dreamFloorId = 0;
    std::optional<std::string> costumeName;
    bool dreamed = false;

    /// None when the record is damaged.
    static std::optional<HomletSave> FromBlock(std::string_view block);
    std::string ToBlock() const;
};

} // namespace zorvel
