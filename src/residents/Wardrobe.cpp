/*
 * Loads the costume and character tables from comma-separated text resources and looks records up
 * in them. Each constructor passes its row reader to readTable, which turns any failure along the
 * way into one error naming the resource.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/Random.h"
#include "foundation/Text.h"
#include "platform/Host.h"
#include "residents/ZCharacterTable.h"
#include "residents/ZCostumeTable.h"

namespace zorvel {
namespace {

using Fields = std::vector<std::string_view>;

Color readColor(std::string_view field) {
    const Fields channels = split(field, '.');
    // A missing or unreadable channel throws here, which readTable catches. The field
    // "227.159.148" gives red 227, green 159 and blue 148.
    return Color::rgb(parseInt(channels.at(0)).value(), parseInt(channels.at(1)).value(),
                      parseInt(channels.at(2)).value());
}

/// One record for each line after the header.
template <class Record>
std::vector<Record> readTable(const std::string& path, Record (*readRecord)(const Fields&)) try {
    // Owns the characters that the lines and fields below only view, so the row readers copy what
    // they keep into strings.
    const std::string text = host().readResource(path).value();
    const Fields lines = split(trimmed(text), '\n');
    std::vector<Record> records;
    // Starts at 1 to pass over the header.
    for (std::size_t line = 1; line < lines.size(); ++line) records.push_back(readRecord(split(lines[line], ',')));
    return records;
} catch (const std::exception&) {
    throw std::runtime_error(path + " is missing or damaged");
}

ZCostume readCostume(const Fields& fields) {
    return {.name = std::string(fields.at(0)),
            .file = std::string(fields.at(1)),
            .cost = parseInt<std::int64_t>(fields.at(2)).value(),
            .shoe = readColor(fields.at(3))};
}

ZCharacter readCharacter(const Fields& fields) {
    // Commas part the fields, so the speech spells its own as "~": "Thanks~ friend" becomes
    // "Thanks, friend".
    return {.id = std::string(fields.at(0)),
            .name = std::string(fields.at(1)),
            .costume = std::string(fields.at(2)),
            .skinColor = readColor(fields.at(3)),
            .shoe = readColor(fields.at(4)),
            .missionComplete = replaceAll(fields.at(5), "~", ","),
            .holiday = std::string(fields.at(6))};
}

} // namespace

ZCostumeTable::ZCostumeTable() : Singleton(this), costumes(readTable("Text/costumes.txt", readCostume)) {}

const ZCostume* ZCostumeTable::costumeByName(std::string_view costumeName) const {
    const auto found = std::ranges::find(costumes, costumeName, &ZCostume::name);
    // The vector is const, so the pointer holds as long as the table does; ZHomlet keeps it.
    return found == costumes.end() ? nullptr : &*found;
}

const ZCostume& ZCostumeTable::randomCostume() const {
    return engineRandom().pick(costumes);
}

ZCharacterTable::ZCharacterTable() : Singleton(this), characters(readTable("Text/characters.txt", readCharacter)) {}

const ZCharacter* ZCharacterTable::characterById(std::string_view characterId) const {
    const auto found = std::ranges::find(characters, characterId, &ZCharacter::id);
    return found == characters.end() ? nullptr : &*found;
}

int ZCharacterTable::unlockableCount() const {
    // Those without a season are the ones who can be collected.
    return int(std::ranges::count(characters, "", &ZCharacter::holiday));
}

} // namespace zorvel
