/*
 * Derives a resident's person and looks from the seed with one generator, so each draw depends on
 * those before it. Skills come from a generator of their own and leave that sequence alone.
 */
#include "residents/HomletTraits.h"

#include "engine/Random.h"
#include "residents/HomletTables.h"

namespace zorvel {
namespace {

constexpr int DAYS_IN_MONTH[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int NUM_GLASSES = 3;
constexpr int NUM_HAIR_ACCESSORIES = 3;
constexpr int NUM_FANCY_HATS = 17;
constexpr std::size_t LONGEST_FULL_NAME = 15;

Color randColor(SubtractiveRandom& random) {
    // Braces make the three draws run left to right; the arguments of a function call would have
    // no fixed order.
    return {float(random.nextDouble()), float(random.nextDouble()), float(random.nextDouble()), 1};
}

} // namespace

HomletTraits::HomletTraits(int seed) {
    using namespace homletTables;
    SubtractiveRandom random(seed);

    male = random.oneIn(2);
    firstName = random.pick(male ? maleNames() : femaleNames());
    lastName = random.pick(lastNames());
    from = random.pick(cities());
    bmonth = random.below(12) + 1;
    bday = random.below(DAYS_IN_MONTH[bmonth - 1]) + 1;

    skin = random.pick(skinColors());
    hair = random.pick(hairColors());
    shoes = random.pick(hairColors());
    pants = randColor(random);
    shirt = randColor(random);

    if (random.oneIn(7)) glasses = random.below(NUM_GLASSES);
    if (random.oneIn(5)) (male ? tie : earrings) = randColor(random);
    if (male && random.oneIn(3)) hairAccessory = random.below(NUM_HAIR_ACCESSORIES);
    if (random.oneIn(3)) {
        const bool fancy = random.oneIn(5);
        // Drawn for a plain hat too, so the draws for hatColor are the same either way.
        const int design = random.below(NUM_FANCY_HATS);
        hat = fancy ? "homlet-bhat" + std::to_string(design) : male ? "homlet-mhat0" : "homlet-fhat0";
        hatColor = randColor(random);
    }
}

std::string displayName(std::string_view firstName, std::string_view lastName) {
    // The 1 is the space between the names.
    const bool fits = firstName.size() + 1 + lastName.size() <= LONGEST_FULL_NAME;
    return (fits ? std::string(firstName) : std::string(firstName.substr(0, 1)) + ".") + " " + std::string(lastName);
}

int skillForSeed(int seed, FloorType type) {
    // Multiplied as unsigned, so a large product wraps round, where signed overflow would be
    // undefined.
    return EngineRandom(std::int32_t(std::uint32_t(seed) * std::uint32_t(type))).range(0, TOP_SKILL + 1);
}

} // namespace zorvel
