// Apart from the table, so that a program without the engine can link that.
#include "catalogue/ZFloorData.h"
#include "engine/Random.h"

namespace zorvel {

int ZFloorData::DreamFloorIdForSeed(std::int32_t seed) {
    EngineRandom random(seed);
    while (true) {
        const FloorInfo& floor = random.pick(info);
        if (isBusiness(floor.type)) return floor.id;
    }
}

} // namespace zorvel
