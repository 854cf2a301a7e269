/*
 * Draws one storey, with its shaft, room, people and name bar, and keeps count of its residents.
 * Construction builds the layers from back to front and then fills in the people from the save.
 * After that `UpdateFloor` paces the regular `tick`, while other calls bring the overlays, stars
 * and labels up to date. The residents have fixed places in `_residents`; walkers in the room's
 * people layer may also be passers-by, who leave at the right edge.
 */
#include "tower/Storey.h"

#include "engine/Scene.h"
#include "online/ZGlobalEvent.h"

namespace zorvel {
namespace {

constexpr float ROOM_HEIGHT = 48;
constexpr float BAR_TEXT_Y = ROOM_HEIGHT - 1;
constexpr float NAME_GAP = 6;
constexpr float ICON_SCALE = 0.5f;
constexpr Vec2 FIRST_STAR{-26, 51};

constexpr int LEFTMOST_SPOT = 8, RIGHTMOST_SPOT = 120;
constexpr float EXIT_X = 134;

constexpr double SECONDS_BETWEEN_UPDATES = 0.9;
constexpr Ticks TIME_BETWEEN_CUSTOMERS = TICKS_PER_SECOND / 2;

} // namespace

Color Storey::TypeColor(FloorType type) {
    switch (type) {
    case FloorType::Food: return Color::rgb(103, 255, 55);
    case FloorType::Retail: return Color::rgb(228, 114, 254);
    case FloorType::Ent: return Color::rgb(251, 116, 29);
    case FloorType::Casino: return Color::rgb(255, 228, 2);
    default: return colors::WHITE;
    }
}

std::string_view Storey::TypeString(FloorType type) {
    switch (type) {
    case FloorType::Food: return "Food";
    case FloorType::Retail: return "Retail";
    case FloorType::Ent: return "Entertainment";
    case FloorType::Casino: return "Casino";
    default: return "None";
    }
}

// Later children cover earlier ones: the dark sheet lies over the room, overlays over the sheet,
// the frame over both. `showName` needs the frame's labels and icons, and it tells from
// `_constructionOverlay` whether the floor is open, so it follows both.
Storey::Storey(const FloorSave& save, int liftId)
    : _info(ZFloorData::info[std::size_t(save.floorId)]),
      _level(save.level),
      _openDate(save.openDate),
      _residents(ftype() == FloorType::Lobby ? rules::LOBBY_PLACES : rules::HOTEL_BEDS),
      _shaft(add<Sprite>(Element(), anchors::BOTTOM_RIGHT)),
      _room(add<Scenery>(_info.background(), _info.anims())),
      _propCont(add<Node>()),
      _lightsOut(makeRectangle(FloorWidth + 0.5f, ROOM_HEIGHT, colors::BLACK.withAlpha(0.7f), anchors::BOTTOM_LEFT)) {
    SwitchShaft(liftId);
    _lightsOut->setVisible(false);
    addChild(_lightsOut);
    _overlays = add<Node>();
    addFrame();
    if (!isConstructed()) _constructionOverlay = addOverlay("construction");
    showName();
    addPeople(save);
}

void Storey::addFrame() {
    _frame = add<Node>();
    for (Ref<Sprite>& star : _shaftStars) {
        star = _frame->add<Sprite>("big_star");
        star->setScale(ICON_SCALE);
        star->setVisible(false);
    }
    _frame->addAt<Sprite>({-_shaft->width(), 0}, "exteriorleft_night", anchors::BOTTOM_RIGHT)->setHeight(FloorHeight);
    _extRight = _frame->addAt<Sprite>({FloorWidth, 0}, "exteriorright_night", anchors::BOTTOM_LEFT);
    _frame->addAt<Sprite>({0, ROOM_HEIGHT}, "floor_bar", anchors::BOTTOM_LEFT);
    addStatusIcons();
    _nameLbl = _frame->addAt<ZLabel>({0, BAR_TEXT_Y}, "", anchors::BOTTOM_LEFT);
    _nameLbl->setShadowBelow(false);
    _lvlLbl = _frame->addAt<ZLabel>({FloorWidth + 1, BAR_TEXT_Y}, "", anchors::BOTTOM_RIGHT);
}

void Storey::addStatusIcons() {
    _statusIcons = _frame->add<Node>();
    // The empty container remains, as `showName` uses it for this type too.
    if (ftype() == FloorType::None) return;
    const bool products = isBusiness(ftype());
    for (int i = 0; i < slotCount(); ++i) {
        const auto icon =
            _statusIcons->add<Sprite>(products ? "floor_bar_prodstatus" : "tiny_pip_icon", anchors::BOTTOM_LEFT);
        icon->setScale(ICON_SCALE);
        // Product icons 10 wide would stand at 0, 14 and 28.
        icon->setPosition(products ? Vec2{(icon->width() + 4) * float(i), ROOM_HEIGHT - 0.5f}
                                   : Vec2{2 + (icon->width() + 2) * float(i), ROOM_HEIGHT + 1});
    }
}

// The save has `LOBBY_PLACES` slots, so `_residents` must not be longer than that. A floor of type
// None ignores them and fills its places with builders.
void Storey::addPeople(const FloorSave& save) {
    for (std::size_t i = 0; i < _residents.size(); ++i) {
        const FloorSave::Slot& slot = save.slots[i];
        if (ftype() == FloorType::None) {
            _residents[i] = ZHomlet::stranger("construction");
        } else if (slot.resident) {
            _residents[i] = make<ZHomlet>(*slot.resident);
            if (ftype() == FloorType::Lobby) _residents[i]->vipType = slot.vipType;
        }
        if (_residents[i]) addStroller(_residents[i]);
    }
    // The floor's own character only strolls here. It is not in `_residents`, so it is never
    // counted as one.
    if (_info.character && !_info.hidechar) addStroller(ZHomlet::character(*_info.character));
}

void Storey::showName() {
    // Goes by the overlay, not the date: the floor stays "coming soon" until `finishConstruction`
    // takes the overlay away.
    const bool open = !_constructionOverlay;
    const auto& icons = _statusIcons->children();
    _statusIcons->setVisible(open);
    _nameLbl->setText(!open ? "coming soon" : ftype() == FloorType::Lobby ? "LOBBY" : name());
    _nameLbl->setColor(open ? TypeColor(ftype()) : colors::WHITE);
    // Measured from the last icon's x: an icon at 28 puts the name at 34. Without icons, or with
    // hidden ones, it stands at 6.
    _nameLbl->setX((open && !icons.empty() ? icons.back()->x() : 0) + NAME_GAP);
}

int Storey::residentCount() const {
    return slotCount() - int(std::ranges::count(_residents, nullptr, &Ref<ZHomlet>::get));
}

bool Storey::ContainsGuest(const ZHomlet* g) const {
    // Without the check, null would match an empty place.
    return g && std::ranges::count(_residents, g, &Ref<ZHomlet>::get) > 0;
}

int Storey::NumDreamers() const {
    return int(std::ranges::count_if(_residents,
                                     [this](const ZHomlet* hml) { return hml && hml->dreamFloorId == floorId(); }));
}

int Storey::NumPerfectDreamers() const {
    return int(std::ranges::count_if(_residents, [this](const ZHomlet* hml) {
        return hml && hml->dreamFloorId == floorId() && hml->SkillForType(ftype()) == TOP_SKILL;
    }));
}

// Does nothing until 0.9 seconds of scene time have passed since the last update, unless forced. A
// forced update starts the wait anew.
void Storey::UpdateFloor(bool force) {
    if (!force && scene().time() - _lastUpdateTime < SECONDS_BETWEEN_UPDATES) return;
    tick();
    _lastUpdateTime = scene().time();
}

void Storey::SwitchShaft(int liftId) {
    _shaft->setElementByName("shaft_up" + std::to_string(liftId));
}

Ref<FASprite> Storey::addOverlay(std::string_view element, float frameTime) {
    auto overlay = _overlays->add<FASprite>(element, frameTime);
    overlay->setAnchor(anchors::BOTTOM_LEFT);
    return overlay;
}

// True just once, on the first call after construction has ended, so a caller can tie the opening
// to it.
bool Storey::finishConstruction() {
    if (!_constructionOverlay || !isConstructed()) return false;
    // Clears the member first, because `showName` reads it.
    std::exchange(_constructionOverlay, nullptr)->removeFromContainer();
    showName();
    return true;
}

// Can be called repeatedly: it adds or removes the overlay only when the answer has changed.
void Storey::CheckPlayersClub() {
    const bool hosts = ftype() == FloorType::Casino && isConstructed() && floorId() == ZGlobalEvent::floorID();
    if (hosts && !_playersClubOverlay) _playersClubOverlay = addOverlay("contest", 0.5f);
    if (!hosts && _playersClubOverlay) std::exchange(_playersClubOverlay, nullptr)->removeFromContainer();
}

void Storey::showLevel() {
    if (ftype() != FloorType::None && ftype() != FloorType::Lobby)
        _lvlLbl->setText(std::string("L").append(std::to_string(_level)));
}

void Storey::showStars() {
    const int stars = NumDreamers();
    // Perfect dreamers are among the dreamers, so this never exceeds `stars`, and the golden ones
    // fill the row from the left.
    const int golden = NumPerfectDreamers();
    for (int i = 0; Sprite * star : _shaftStars) {
        star->setVisible(i < stars);
        if (i < stars) star->setElementByName(i < golden ? "big_star" : "big_star_silver");
        // Keeps the row centred: for each star short of `TIERS` it starts half a star's width
        // further right. The width is read after the element is set.
        star->setPosition(FIRST_STAR + Vec2{star->width() * (float(i++) + float(rules::TIERS - stars) / 2), 0});
    }
}

float Storey::randomSpot() {
    return float(sharedRandom().range(LEFTMOST_SPOT, RIGHTMOST_SPOT));
}

void Storey::moveWalkers() {
    const auto& people = _room->peopleLayer->children();
    // Backwards, since removing a walker shifts those after it. The cast below relies on the layer
    // holding nothing but `ZHomlet`s.
    for (std::size_t i = people.size(); i-- > 0;) {
        auto& walker = static_cast<ZHomlet&>(*people[i]);
        if (!walker.arrived()) continue;
        // Only passers-by are sent this far. Once out of the layer, a customer can be lent again
        // by `CustomerPool`.
        if (walker.x() > FloorWidth) {
            walker.removeFromContainer();
        } else if (sharedRandom().oneIn(4)) {
            // One chance in four per call, so people stand still for a while between walks.
            walker.setDestX(randomSpot());
        }
    }
}

void Storey::addStroller(ZHomlet* hml) {
    // Index 0 puts newcomers behind those already in the room.
    _room->peopleLayer->addChildAt(hml, 0);
    hml->setPosition(randomSpot(), FEET_Y);
    hml->setDestX(randomSpot());
}

void Storey::addPasserBy(ZHomlet* hml) {
    _room->peopleLayer->addChildAt(hml, 0);
    hml->setPosition(DOOR_X, FEET_Y);
    hml->setDestX(EXIT_X);
}

// A true result uses up the turn by recording the time, so call it only when a customer can
// follow. A failed draw records nothing, and the next call may draw again.
bool Storey::wantsCustomer() {
    if (!isVisible() || utcNow() - _lastCustomerTime <= TIME_BETWEEN_CUSTOMERS) return false;
    if (!sharedRandom().oneIn(rules::TIERS)) return false;
    _lastCustomerTime = utcNow();
    return true;
}

// `customer` must not be null, though `CustomerPool::GetCustomer` can return null, and `tier` must
// be a valid index into the floor's product images.
void Storey::addCustomer(ZHomlet* customer, int tier) {
    const auto product = make<Sprite>(_info.prodimgs[std::size_t(tier)]);
    product->setScale(ICON_SCALE);
    customer->SetSpeech(product);
    addPasserBy(customer);
}

} // namespace zorvel
