#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "catalogue/ZFloorData.h"
#include "foundation/FASprite.h"
#include "foundation/ZLabel.h"
#include "platform/Host.h"
#include "residents/ZHomlet.h"
#include "tower/FloorSave.h"
#include "tower/Scenery.h"

namespace zorvel {

/// What a floor of the player's tower and one of a friend's have in common: the room with its shaft, walls and name
/// bar, and the people in it. The origin is the room's bottom left corner.
///
/// A storey has slots: a business's workers by tier, a hotel's beds, the lobby's places for visitors. Anybody else on
/// it only walks about.
class Storey : public Node {
public:
    static constexpr float FloorWidth = 128;
    static constexpr float FloorHeight = 56;

    static Color TypeColor(FloorType type);
    static std::string_view TypeString(FloorType type);

    /// 1 for the lowest; the tower sets it.
    int story = 0;

    const FloorInfo& info() const { return _info; }
    int floorId() const { return _info.id; }
    FloorType ftype() const { return _info.type; }
    FloorSubType subtype() const { return _info.subtype; }
    std::string_view name() const { return _info.name; }
    Color floorColor() const { return _nameLbl->color(); }
    int lvl() const { return _level; }
    bool isConstructed() const { return utcNow() >= _openDate; }

    int slotCount() const { return int(_residents.size()); }
    /// Null for an empty slot, and for one that the storey does not have.
    ZHomlet* GuestAtBed(int b) const { return b >= 0 && b < slotCount() ? _residents[std::size_t(b)].get() : nullptr; }
    int residentCount() const;
    bool HasEmptyBed() const { return residentCount() < slotCount(); }
    bool AllBedsEmpty() const { return residentCount() == 0; }
    bool ContainsGuest(const ZHomlet* g) const;
    /// Those who work in their dream job, and of them those who have the top skill for it.
    int NumDreamers() const;
    int NumPerfectDreamers() const;

    /// Brings the storey up to the present. Unless forced, it does so at most about once a second.
    void UpdateFloor(bool force);
    void SwitchShaft(int liftId);

protected:
    /// Takes the look, level, opening date and residents from `save`. The derived constructor ends with an update.
    Storey(const FloorSave& save, int liftId);

    virtual void tick() = 0;

    /// Takes down the scaffolding when construction has ended, and says whether it did.
    bool finishConstruction();
    void CheckPlayersClub();
    void showLevel();
    /// Shrinks a name that would run under so many points at the right end of the bar.
    void keepNameClearOf(float width) { _nameLbl->shrinkToFit(FloorWidth + 2 - width - _nameLbl->x()); }
    void showStars();
    /// Sends on those who have got where they were going, and lets go of those who have left.
    void moveWalkers();

    /// Both bring somebody onto the storey without a slot: to stroll about, or from the door out to the right.
    void addStroller(ZHomlet* hml);
    void addPasserBy(ZHomlet* hml);
    static float randomSpot();
    /// Whether a sale is to be shown by a customer; not too often, and only on the screen.
    bool wantsCustomer();
    void addCustomer(ZHomlet* customer, int tier);

    /// Over the room and its shade, under the walls and the bar.
    Ref<FASprite> addOverlay(std::string_view element, float frameTime = FASprite::DEFAULT_FRAME_TIME);

    static constexpr float DOOR_X = 43;
    static constexpr float FEET_Y = 2;

    const FloorInfo& _info;
    int _level;
    Ticks _openDate;
    std::vector<Ref<ZHomlet>> _residents;

    /// The layers, from back to front.
    Ref<Sprite> _shaft;
    Ref<Scenery> _room;
    Ref<Node> _propCont;
    Ref<Sprite> _lightsOut;
    Ref<Node> _overlays;
    Ref<Node> _frame;

    /// In the frame.
    Ref<Sprite> _extRight;
    /// One for each product, bed or place; hidden during construction.
    Ref<Node> _statusIcons;
    Ref<ZLabel> _lvlLbl;

private:
    void addFrame();
    void addStatusIcons();
    void addPeople(const FloorSave& save);
    void showName();

    std::array<Ref<Sprite>, rules::TIERS> _shaftStars;
    Ref<ZLabel> _nameLbl;
    Ref<FASprite> _constructionOverlay;
    Ref<FASprite> _playersClubOverlay;
    double _lastUpdateTime = 0;
    Ticks _lastCustomerTime = 0;
};

} // namespace zorvel
