/*
 * Builds a resident's figure out of tinted sprite layers and animates it. The seed's traits decide
 * the layers, and a costume or character then lays a single figure over them, hiding some and
 * recolouring others. HandleUpdate drives the rest in order: walking, feet, yawning and blinking,
 * speech, and narrowing at the wall. Each step relies on the position, facing or mouth that the
 * earlier ones left behind.
 */
#include "residents/ZHomlet.h"

#include <cmath>

#include "catalogue/ZFloorData.h"
#include "engine/Scene.h"
#include "foundation/FASprite.h"
#include "foundation/ZLabel.h"
#include "residents/ZCharacterTable.h"
#include "residents/ZCostumeTable.h"

namespace zorvel {
namespace {

constexpr Vec2 BUBBLE{-0.5f, 22.5f};
constexpr Vec2 BUBBLE_CONTENTS = BUBBLE + Vec2{-0.5f, 1.5f};
/// Points walked between two changes of the feet.
constexpr float STRIDE = 4;
/// Walkers narrow from here on, as they slip behind a floor's right wall.
constexpr float SQUEEZE_X = 129, HARD_SQUEEZE_X = 131;

// In frames.
constexpr int YAWN_LENGTH = 60, YAWN_EVERY = 1800;
// The EVERY figures are odds for each update, not fixed intervals, so blinks and yawns come
// irregularly.
constexpr int BLINK_LENGTH = 16, BLINK_EVERY = 360;
constexpr float SHUT_EYES_ALPHA = 0.1f;

constexpr int COINS_PER_SKILL_POINT = 50;

// Like the two helpers below, counts on a layer whose y is its middle.
float topOf(const Sprite& layer) {
    return layer.y() + layer.height() / 2;
}

void standOn(Sprite& layer, float y) {
    layer.setY(y + layer.height() / 2);
}

void hangFrom(Sprite& layer, float y) {
    layer.setY(y - layer.height() / 2);
}

// Takes null for the parts that a resident does not have.
void hide(std::initializer_list<Sprite*> layers) {
    for (Sprite* layer : layers) {
        if (layer) layer->setVisible(false);
    }
}

} // namespace

ZHomlet::ZHomlet(int seed, CostumeName costumeName)
    : dreamFloorId(ZFloorData::DreamFloorIdForSeed(seed)), _seed(seed), _traits(seed), _costumeName(costumeName) {
    setUpdates(Updates::WhileVisible);
    // Comes before any costume, since wearFigure recolours the shoes and hides layers made here.
    addLayers();
    if (!costumeName) return;
    if (const ZCostume* outfit = ZCostumeTable::instance->costumeByName(*costumeName)) {
        SetCostume(outfit);
    } else if (const ZCharacter* special = ZCharacterTable::instance->characterById(*costumeName)) {
        // A name that is neither an outfit's nor a character's id leaves the resident in the
        // seed's own clothes.
        SetCharacter(*special);
    }
}

ZHomlet::ZHomlet(const HomletSave& save) : ZHomlet(save.seed, save.costumeName) {
    // 0 keeps the floor that the seed has already chosen.
    if (save.dreamFloorId > 0) dreamFloorId = save.dreamFloorId;
    dreamed = save.dreamed;
}

Ref<ZHomlet> ZHomlet::stranger(CostumeName costumeName) {
    return make<ZHomlet>(sharedRandom().next(), costumeName);
}

Ref<ZHomlet> ZHomlet::character(std::string_view id) {
    // An unknown id leaves the plain resident of seed 0.
    auto resident = make<ZHomlet>(0);
    if (const ZCharacter* special = ZCharacterTable::instance->characterById(id)) resident->SetCharacter(*special);
    return resident;
}

Ref<ZHomlet> ZHomlet::Clone(CostumeName withCostume) const {
    // Without a costume asked for, the twin wears the current one. The shared seed gives it the
    // same traits.
    if (!withCostume && _costume) withCostume = _costume->name;
    auto twin = make<ZHomlet>(_seed, withCostume);
    twin->vipType = vipType;
    twin->dreamFloorId = dreamFloorId;
    // Comes last, so the character's figure replaces any costume put on above.
    if (_character) twin->SetCharacter(*_character);
    return twin;
}

std::string ZHomlet::name() const {
    return _character ? displayName(_character->name, "") : displayName(_traits.firstName, _traits.lastName);
}

std::string_view ZHomlet::dreamFloorName() const {
    return ZFloorData::info[std::size_t(dreamFloorId)].name;
}

std::int64_t ZHomlet::HireCost() const {
    // Skills of 3, 5, 0 and 9 cost 50 * 17 = 850.
    return COINS_PER_SKILL_POINT * (SkillForType(FloorType::Food) + SkillForType(FloorType::Retail) +
                                    SkillForType(FloorType::Ent) + SkillForType(FloorType::Casino));
}

Ref<Sprite> ZHomlet::addLayer(std::string_view element, Color color) {
    auto layer = add<Sprite>(element);
    layer->setColor(color);
    return layer;
}

void ZHomlet::addLayers() {
    _shoes = addLayer("homlet-shoes0", _traits.shoes);
    _shoesTogether = _shoes->element();
    _shoesApart = atlases().get("homlet-shoes1");
    // The feet stand at y 0, and the pants and shirt are stacked up from there.
    standOn(*_shoes, 0);
    const auto pants = addLayer("homlet-pants", _traits.pants);
    standOn(*pants, topOf(*_shoes));
    const auto shirt = addLayer("homlet-shirt", _traits.shirt);
    standOn(*shirt, topOf(*pants));

    _head = addLayer("homlet-head", _traits.skin);
    _head->setY(shirt->y() + shirt->height() + shirt->height() / 10);
    _eyes = addLayer("homlet-eyes", colors::WHITE);
    _eyes->setY(_head->y() + 1.5f * _eyes->height());
    _mouth = addLayer("homlet-mouth", colors::WHITE);
    _mouth->setPosition(-_head->width() / 12, _head->y());
    _mouth->setVisible(false);
    _hair = addLayer(_traits.male ? "homlet-hair0" : "homlet-hair1", _traits.hair);
    hangFrom(*_hair, topOf(*_head));

    if (_traits.glasses) {
        _glasses = addLayer("homlet-glasses" + std::to_string(*_traits.glasses), colors::WHITE);
        _glasses->setY(_eyes->y());
    }
    if (_traits.tie) hangFrom(*addLayer("homlet-tie", *_traits.tie), topOf(*shirt));
    if (_traits.hairAccessory) {
        _hairAccessory = addLayer("homlet-hacc" + std::to_string(*_traits.hairAccessory), _traits.hair);
        _hairAccessory->setX(-_eyes->width() / 10);
        hangFrom(*_hairAccessory, _eyes->y() - _eyes->height() / 2);
    }
    if (_traits.earrings) {
        _earrings = addLayer("homlet-earrings", *_traits.earrings);
        _earrings->setPosition(-1, _head->y());
    }
    if (!_traits.hat.empty()) {
        _hat = addLayer(_traits.hat, _traits.hatColor);
        _hat->setAnchorY(0);
        // An odd width centred on 0 would put both edges on half points; a hat 9 wide now runs
        // from -5 to 4.
        _hat->setX(int(_hat->width()) % 2 == 1 ? -0.5f : 0);
    }
}

void ZHomlet::wearFigure(std::string_view file, Color shoeColor) {
    // At most one figure is worn, so a change of costume takes the old one off first.
    if (_figure) _figure->removeFromContainer();
    _figure = add<FASprite>("costumes/" + std::string(file));
    _figure->setAnchorY(0);
    _shoes->setColor(shoeColor);
    hide({_hat, _earrings});
}

void ZHomlet::SetCostume(const ZCostume* cost) {
    if (!cost) return;
    _costume = cost;
    _costumeName = cost->name;
    wearFigure(cost->file, cost->shoe);
}

void ZHomlet::SetCharacter(const ZCharacter& ch) {
    // Kept as a pointer, so the record must outlive the resident, as those in the character table
    // do.
    _character = &ch;
    _costumeName = ch.costume;
    wearFigure(ch.costume, ch.shoe);
    hide({_glasses, _hairAccessory, _hair});
    _head->setColor(ch.skinColor);
}

void ZHomlet::SetSpeech(Node* contents) {
    if (_speech) {
        _speech->removeFromContainer();
        _speechIcon->removeFromContainer();
    }
    // A bubble taken away while the mouth is open would otherwise leave it open.
    _mouth->setVisible(false);
    _speechIcon = contents;
    _speech = contents ? addAt<Sprite>(BUBBLE, "speech") : nullptr;
    // Null contents only remove the old bubble.
    if (!contents) return;
    contents->setPosition(BUBBLE_CONTENTS);
    addChild(contents);
    // Needed at once, because HandleUpdate turns nothing while animate is off.
    turnSpeech();
}

void ZHomlet::say(std::string_view text) {
    SetSpeech(make<ZLabel>(text, colors::BLACK, colors::CLEAR));
}

void ZHomlet::setDestX(float x) {
    _destX = x;
    _arrived = false;
}

void ZHomlet::HandleUpdate() {
    if (!animate) return;
    if (!_arrived) walk();

    // Measured from the last update's position, so the feet also step when something other than
    // walk moves the resident.
    const float moved = std::abs(x() - std::exchange(_lastPosX, x()));
    // One cycle is 8 points, feet apart for the first 4 and together for the rest: 6 + 3 wraps to
    // 1, which is apart.
    _distTraveled = std::fmod(_distTraveled + moved, 2 * STRIDE);
    _shoes->setElement(moved > 0 && _distTraveled < STRIDE ? _shoesApart : _shoesTogether);

    yawnAndBlink(moved == 0);
    if (_speech) {
        turnSpeech();
        // Open for the second half of each second. Set after yawnAndBlink, so speech has the last
        // word on the mouth.
        _mouth->setVisible(std::fmod(scene().time(), 1) > 0.5);
    }
    // Comes after walk, which resets the width to 1 on the way. At 130 the width is 0.75 and at
    // 132 it is 0.25; copysign keeps the facing.
    if (x() > SQUEEZE_X) setScaleX(std::copysign(x() > HARD_SQUEEZE_X ? 0.25f : 0.75f, scaleX()));
}

void ZHomlet::walk() {
    const float left = _destX - x();
    // Speed is in points per thirtieth of a second, so a speed of 1 moves half a point in a frame
    // of 1/60 second.
    const float step = _walkSpeed * 30 * scene().deltaTime();
    // Anything nearer than one step counts as arrived, so a long frame cannot overshoot and swing
    // back.
    _arrived = std::abs(left) < std::max(_walkSpeed, step);
    setX(_arrived ? _destX : x() + std::copysign(step, left));
    // The unflipped figure faces left. On arrival it keeps its last facing.
    if (!_arrived) setScaleX(left > 0 ? -1 : 1);
}

void ZHomlet::yawnAndBlink(bool standing) {
    if (_yawnTimer > 0) {
        // A yawn under way runs to its end even if the resident starts walking; only its start
        // needs standing still and silence.
        if (--_yawnTimer == 0) _mouth->setVisible(false);
    } else if (standing && !_speech && sharedRandom().oneIn(YAWN_EVERY)) {
        _yawnTimer = YAWN_LENGTH;
        _mouth->setVisible(true);
    } else if (_blinkTimer > 0) {
        --_blinkTimer;
    } else if (sharedRandom().oneIn(BLINK_EVERY)) {
        _blinkTimer = BLINK_LENGTH;
    }
    // Shut eyes are drawn faint rather than swapped for another picture.
    _eyes->setAlpha(_yawnTimer > 0 || _blinkTimer > 0 ? SHUT_EYES_ALPHA : 1);
}

/// Neither the bubble nor what it says turns round with the speaker.
void ZHomlet::turnSpeech() {
    // The resident's own scale multiplies this, so the product is -1 whichever way the speaker
    // faces.
    _speech->setScaleX(-scaleX());
    // scaleY supplies the size, because scaleX may carry the sign of an earlier turn.
    _speechIcon->setScaleX(std::copysign(_speechIcon->scaleY(), scaleX()));
}

} // namespace zorvel
