/*
 * Moves a whole tower by moving one container, `_floorCont`, and places storeys, numbers, motor,
 * car and roof inside it. Touches shift the container directly and leave a speed behind. Each
 * frame, `scroll` either glides towards `_zoomY` or lets that speed run out, and `updateStoreys`
 * hides what is far off and updates a few storeys. A new touch clears both the glide and the
 * speed, so the finger takes over at once.
 */
#include "tower/TowerView.h"

#include <cmath>

#include "engine/Scene.h"
#include "game/ZHud.h"
#include "tower/ZNoteMenu.h"

namespace zorvel {
namespace {

constexpr float STOREY = Storey::FloorHeight;
constexpr float SHAFT_WIDTH = 32;
/// Shaft and room together are centred on the screen.
constexpr float SHAFT_LEFT = -(SHAFT_WIDTH + Storey::FloorWidth) / 2;
constexpr float ROOM_LEFT = SHAFT_LEFT + SHAFT_WIDTH;
constexpr float ROOF_LEFT = SHAFT_LEFT - 5;
/// From the top left corner of a room.
constexpr Vec2 NUMBER{-18, -38.5f};
constexpr Vec2 MOTOR{-18, -20.5f};

/// The ground's first height above the HUD's bar.
constexpr float FIRST_GROUND = 19;
constexpr float SKY_PARALLAX = 0.1f;
constexpr float CLEARANCE_ABOVE_NOTES = 28;
// `CullFloors` skips moves of less than one storey, so a margin of two keeps a hidden storey from
// reaching the screen before the next cull.
constexpr float CULL_MARGIN = 2 * STOREY;

/// A touch that moves less is a tap.
constexpr float DRAG_THRESHOLD = 5;
/// Every 1/60 s a glide covers this share of its way, and a fling loses this share of its speed.
constexpr float GLIDE = 0.1f;
constexpr float FRICTION = 0.125f;
/// A tower's storeys take turns so that each is updated about once a second.
constexpr std::size_t ROTATION = 60;

/// The top edge of the HUD's bar.
float groundLevel() {
    return ZHud::marginBottom - screen().halfHeight;
}

float framesPassed() {
    return scene().deltaTime() * 60;
}

void stretchAcrossScreen(Sprite& picture) {
    picture.setWidth(screen().width);
    picture.setScaleY(picture.scaleX());
}

} // namespace

TowerView::TowerView(int liftId, int roofId) {
    _skyline = addAt<Sprite>({0, groundLevel()}, "skyline", anchors::BOTTOM);
    stretchAcrossScreen(*_skyline);

    _floorCont = addAt<Node>({0, groundLevel() + FIRST_GROUND});
    _floorFloorCont = _floorCont->add<Node>();
    _shaftNumCont = _floorCont->add<Node>();
    // The car's height turns the motor, not time.
    _liftMotor = _floorCont->add<FASprite>("liftmotor", std::numeric_limits<float>::max());
    _liftCont = _floorCont->addAt<Node>({SHAFT_LEFT, 0});
    stretchAcrossScreen(*_floorCont->add<Sprite>("dirt", anchors::TOP));

    // Both calls use the containers made above. No storeys are stacked yet, so the roof starts on
    // the ground until `stack` lifts it.
    setLift(make<ZElevator>(liftId));
    setRoof(make<ZRoof>(roofId));
}

void TowerView::setLift(ZElevator* lift) {
    if (_lift) lift->setY(_lift->y());
    _liftCont->removeAllChildren();
    _liftCont->addChild(_lift = lift);
}

void TowerView::setRoof(ZRoof* roof) {
    if (_roof) _roof->removeFromContainer();
    _floorFloorCont->addChild(_roof = roof);
    _roof->setPosition(ROOF_LEFT, shaftTop());
}

void TowerView::stack(std::vector<Ref<Storey>> storeys) {
    // `_storeys` already holds the new list inside the loop, while the old one lives until the
    // loop ends. A storey found in both keeps its place in the container.
    for (Storey* old : std::exchange(_storeys, std::move(storeys))) {
        if (std::ranges::find(_storeys, old, &Ref<Storey>::get) == _storeys.end()) old->removeFromContainer();
    }
    _shaftNumCont->removeAllChildren();
    for (int story = 1; Storey * storey : _storeys) {
        storey->story = story;
        storey->setPosition(ROOM_LEFT, STOREY * float(story - 1));
        if (!storey->container()) _floorFloorCont->addChild(storey);
        // The empty slot on top has no number.
        if (storey != _storeys.back()) {
            _shaftNumCont->addAt<ZLabel>(storey->position() + Vec2{0, STOREY} + NUMBER, std::to_string(story))
                ->setAlpha(0.75f);
        }
        ++story;
    }
    _roof->setY(shaftTop());
    // Storeys just added would otherwise lie in front of the roof.
    _roof->moveToFront();
    _liftMotor->setPosition(Vec2{ROOM_LEFT, shaftTop()} + MOTOR);
    // The tower has not moved, so without this reset `CullFloors` would return early and leave the
    // new storeys unchecked.
    _lastCullY.reset();
    CullFloors();
}

void TowerView::setZoomY(float towery) {
    // Solves for the container's y at which `towery` lands 28 points above the note bar; this
    // holds at scale 1.
    _zoomY = groundLevel() + ZNoteMenu::noteHeight() + CLEARANCE_ABOVE_NOTES - towery;
}

void TowerView::setZoomedOut(bool zoomedOut) {
    _zoomedOut = zoomedOut;
    _zoomY.reset();
    _floorCont->setY(groundLevel() + (zoomedOut ? 0 : STOREY));
    _floorCont->setScale(zoomedOut ? 1 / screen().displayScale : 1);
    _lastCullY.reset();
    CullFloors();
}

void TowerView::glideTowards(float y) {
    // At 60 frames a second, a gap of 100 points shrinks by 10, then by 9, so the glide slows as
    // it arrives.
    _floorCont->setY(_floorCont->y() + (y - _floorCont->y()) * GLIDE * framesPassed());
}

void TowerView::scroll(bool held) {
    if (!_zoomY) {
        // A finger that has moved keeps `_dragLen` above 0, which holds back the fling until the
        // touch ends and sets it to 0 again.
        if (!held && _dragLen == 0) coast();
    } else if (std::abs(*_zoomY - _floorCont->y()) < 1) {
        _zoomY.reset();
    } else {
        glideTowards(*_zoomY);
    }
    _skyline->setY(groundLevel() + (_floorCont->y() - groundLevel()) * SKY_PARALLAX);
    // The motor advances one frame for every two points of the car's height, and so turns
    // backwards when the car comes down.
    _liftMotor->SetFrame(int(_lift->y()) / 2);
}

void TowerView::coast() {
    const float y = _floorCont->y();
    const float highest = _zoomedOut ? groundLevel() : -screen().halfHeight / 2;
    // At this y the top of the shaft lies on the screen's bottom edge; the scale matters because
    // the tower shrinks when zoomed out.
    const float lowest = -shaftTop() * _floorCont->scale() - screen().halfHeight;
    if (y > highest || y < lowest) {
        _velY = 0;
        if (_zoomedOut && y > highest) return _floorCont->setY(highest);
        glideTowards(std::clamp(y, lowest, highest));
    } else if (_velY != 0) {
        _floorCont->setY(y + _velY * framesPassed());
        _velY -= _velY * FRICTION * framesPassed();
        // Below one point per 1/60 s the fling ends, and the tower settles on a whole point.
        if (std::abs(_velY) >= 1) return;
        _floorCont->setY(std::nearbyint(_floorCont->y()));
        _velY = 0;
    }
}

void TowerView::updateStoreys() {
    CullFloors();
    if (_storeys.empty()) return;
    // With 130 storeys, tick 5 updates storeys 5, 65 and 125; with ten storeys, one is updated
    // each frame.
    for (std::size_t i = _tick % _storeys.size(); i < _storeys.size(); i += ROTATION) _storeys[i]->UpdateFloor(false);
    ++_tick;
}

void TowerView::CullFloors() {
    if (_lastCullY && std::abs(_floorCont->y() - *_lastCullY) < STOREY) return;
    _lastCullY = _floorCont->y();

    const float reach = screen().halfHeight + CULL_MARGIN;
    const auto screenY = [this](const Node& node) { return _floorCont->y() + node.y() * _floorCont->scale(); };
    const auto& numbers = _shaftNumCont->children();
    for (std::size_t i = 0; i < _storeys.size(); ++i) {
        Storey& storey = *_storeys[i];
        const bool near = screenY(storey) + STOREY >= -reach && screenY(storey) <= reach;
        // There is one number fewer than there are storeys, as the top slot has none.
        if (i < numbers.size()) numbers[i]->setVisible(near);
        if (near == storey.isVisible()) continue;
        storey.setVisible(near);
        // A hidden storey does not keep its labels up to date.
        if (near) storey.UpdateFloor(true);
    }
    _roof->setVisible(screenY(*_roof) <= screen().halfHeight + STOREY);
}

Storey* TowerView::storeyAt(Vec2 point) const {
    const float index = std::floor(_floorCont->globalToLocal(point).y / STOREY);
    // The range is checked while the index is still a float, because a negative one must not be
    // converted to an unsigned index.
    return index >= 0 && index < float(_storeys.size()) ? _storeys[std::size_t(index)].get() : nullptr;
}

bool TowerView::HandleSingleTouchBegan(const Touch& touch) {
    _zoomY.reset();
    _velY = _dragLen = 0;
    _lastTouchY = touch.position.y;
    return true;
}

void TowerView::HandleSingleTouchMoved(const Touch& touch) {
    const float moved = touch.position.y - std::exchange(_lastTouchY, touch.position.y);
    _dragLen += std::abs(moved);
    // Averages the old speed with the newest move, which evens out jerks: two moves of 8 from rest
    // give 4, then 6.
    _velY += (moved - _velY) / 2;
    _floorCont->setY(_floorCont->y() + moved);
    if (_zoomedOut && _floorCont->y() > groundLevel()) {
        _floorCont->setY(groundLevel());
        _velY = 0;
    }
}

void TowerView::HandleSingleTouchEnded(const Touch& touch) {
    // The exchange comes first so that the drag length is cleared in the zoomed-out view too.
    if (std::exchange(_dragLen, 0) >= DRAG_THRESHOLD || _zoomedOut) return;
    // A tap on the bottom strip goes to the ground, and one on the equally high strip at the top
    // goes to the highest slot.
    if (touch.position.y <= groundLevel()) {
        setZoomY(0);
    } else if (touch.position.y >= -groundLevel()) {
        setZoomY(shaftTop() - STOREY);
    } else {
        handleTap(touch.position);
    }
}

} // namespace zorvel
