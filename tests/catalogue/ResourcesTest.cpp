// Every picture and clip that a table names is among the baked resources.
#include "casino/CasinoPage.h"
#include "catalogue/ZElevatorData.h"
#include "catalogue/ZRoofData.h"
#include "foundation/PXSoundManager.h"
#include "game/ZGame.h"
#include "residents/ZCharacterTable.h"
#include "residents/ZCostumeTable.h"
#include "residents/ZMissionData.h"
#include "support/Game.h"

namespace zorvel {
namespace {

// Falls back to 1 for an element that is a single still picture, because the pointer comparison
// converts to 1 or 0. An element that is neither gives 0. Callers can therefore ask for mere
// presence with > 0 and for real movement with > 1.
int frameCount(std::string_view element) {
    const int frames = int(atlases().frames(element).size());
    return frames > 0 ? frames : atlases().find(element) != nullptr;
}

/// Gives the number of its animations.
int expectScenery(const auto& row) {
    EXPECT_TRUE(atlases().find(row.background())) << row.background();
    // The start frame may be as high as the frame count itself, so a still picture, which counts
    // as 1, accepts 0 and 1.
    for (const AnimationRecord& record : row.anims())
        EXPECT_LE(record.startframe, frameCount(record.element)) << record.element << " on " << row.background();
    return int(row.anims().size());
}

TEST(Resources, EveryRoomHasItsPictureProductsAndAnimations) {
    Game game;
    int animations = 0;
    for (const FloorInfo& floor : ZFloorData::info) {
        animations += expectScenery(floor);
        for (const std::string_view product : floor.prodimgs)
            EXPECT_TRUE(product.empty() || atlases().find(product)) << product;
    }
    // The loops above would pass without a single check if the table came out empty. The exact
    // total rules that out, and has to be changed whenever an animation is added or removed.
    EXPECT_EQ(animations, 581);
}

TEST(Resources, EveryLiftAndRoofHasItsPictures) {
    Game game;
    int onLifts = 0, onRoofs = 0;
    for (const LiftInfo& lift : ZElevatorData::info) {
        onLifts += expectScenery(lift);
        EXPECT_GT(frameCount(lift.door()), 1) << lift.name;
        EXPECT_TRUE(atlases().find("shaft_up" + std::to_string(lift.id))) << lift.name;
    }
    for (const RoofInfo& roof : ZRoofData::info) {
        // The lease lasts for one turn of the loop, so each roof is looked up while its own atlas
        // is held.
        const AtlasLease art(roof.atlas());
        onRoofs += expectScenery(roof);
    }
    EXPECT_EQ(onLifts, 22);
    EXPECT_EQ(onRoofs, 124);
}

TEST(Resources, EveryCostumeCharacterAndPropCanBeSeen) {
    Game game;
    for (const ZCostume& costume : ZCostumeTable::instance->costumes)
        EXPECT_GT(frameCount("costumes/" + costume.file), 0) << costume.name;
    for (const ZCharacter& character : ZCharacterTable::instance->characters)
        EXPECT_GT(frameCount("costumes/" + character.costume), 0) << character.id;
    for (const MissionRow& row : regularMissionRows()) {
        const auto mission = make<ZMission>(row);
        if (row.type != MissionType::FindProps) continue;
        // A prop with a frame time below 1 must have at least two frames. With a longer time a
        // still picture is enough.
        EXPECT_GT(frameCount(mission->PropElem()), mission->PropFrameTime() < 1 ? 1 : 0) << mission->PropElem();
    }
}

TEST(Resources, EveryCasinoHasItsOwnSetAndSounds) {
    Game game(towerWith({}));
    // Takes out what the start logged, so that the first sound read in the loop is the casino's
    // opening jingle.
    game.log();
    for (const FloorInfo* floor : ZPlayer::FloorInfosWithType(FloorType::Casino)) {
        ZGame::replacePage(makeCasinoPage(make<ZFloor>(floor->id), false));
        game.frames(1);
        const HostLog opening = game.log();
        EXPECT_THAT(opening.missing, IsEmpty()) << floor->name;
        // The other sounds are found by their names: a jingle "x/open" leads to "x/win" and
        // "x/lose". Slots are not asked for the latter.
        const std::string jingle = opening.sounds.at(0);
        PXSoundManager::PlaySound(replaceAll(jingle, "/open", "/win"));
        if (floor->subtype != FloorSubType::Slots) PXSoundManager::PlaySound(replaceAll(jingle, "/open", "/lose"));
        EXPECT_THAT(game.log().missing, IsEmpty()) << floor->name;
        // No count is negative, so a sum of 0 means that none of the three elements can be found.
        EXPECT_EQ(frameCount("sloticon0_") + frameCount("poker_bg") + frameCount("blackjack_bg"), 0) << "left loaded";
    }
}

} // namespace
} // namespace zorvel
