#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "residents/MissionRows.h"
#include "residents/MissionSave.h"

namespace zorvel {

/// A mission being played: a copy of its row, with the state that it gathers.
class ZMission : public Object {
public:
    explicit ZMission(const MissionRow& row);

    /// The player's mission when it is of that type and not yet done; otherwise null.
    static ZMission* open(MissionType type);
    /// Completes the player's mission when it is of that type and bound to that floor.
    static void reportDone(MissionType type, int floorId);
    /// Completes the player's mission when it asks for a visit to that screen.
    static void reportVisit(GameScreen screen);

    const int id;
    const MissionType mType;
    const std::string_view charId;
    /// What these two mean depends on the type.
    std::optional<std::string> propStr;
    int count;
    FloorType floorType;
    /// The catalogue id of the floor that it is bound to; 0 for none.
    int floorId = 0;
    bool populated = false;
    /// The reward waits to be collected.
    bool completed = false;

    /// Binds it to a floor, or hides its residents or props in the tower. That may already complete it.
    void Populate();
    /// Hidden residents and props are not saved, so a restored mission hides them again.
    bool ShouldRepop() const { return mType == MissionType::FindPips || mType == MissionType::FindProps; }
    /// Whether the HUD shows how many are left.
    bool isCounted() const { return ShouldRepop() || mType == MissionType::AddGuests; }

    /// Both tell the HUD.
    void complete();
    void countDown();

    std::string DisplayText() const;
    std::string_view PropElem() const;
    float PropFrameTime() const;

    std::string_view RewardIcon() const;
    std::int64_t RewardAmt() const;
    void GiveReward() const;

    MissionSave toSave() const { return {id, floorId, propStr, count, floorType, completed}; }
    /// Takes over a save's progress. False when that cannot belong to this mission.
    [[nodiscard]] bool restore(const MissionSave& save);

private:
    void bindFloor();
    void hideItems();

    std::string_view _text;
};

} // namespace zorvel
