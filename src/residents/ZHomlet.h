#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Sprite.h"
#include "residents/HomletSave.h"
#include "residents/HomletTraits.h"

namespace zorvel {

struct ZCharacter;
struct ZCostume;

/// One of the tower's people. The origin is between the feet, and the art faces left.
class ZHomlet : public Node {
public:
    using CostumeName = std::optional<std::string_view>;

    /// `costumeName` names a costume or, failing that, a special character. One that names neither is only kept.
    explicit ZHomlet(int seed, CostumeName costumeName = std::nullopt);
    explicit ZHomlet(const HomletSave& save);

    /// Somebody new.
    static Ref<ZHomlet> stranger(CostumeName costumeName = std::nullopt);
    /// The special character of that id; a plain resident when there is none.
    static Ref<ZHomlet> character(std::string_view id);
    /// A second node of the same resident, standing still, in their own costume unless another is given.
    Ref<ZHomlet> Clone(CostumeName withCostume = std::nullopt) const;

    HomletSave toSave() const { return {_seed, dreamFloorId, _costumeName, dreamed}; }
    std::string ToBlock() const { return toSave().ToBlock(); }

    VIPType vipType = VIPType::None;
    int dreamFloorId;
    /// Has been placed in the dream job before, and the chip for it paid.
    bool dreamed = false;
    /// Off for a still portrait.
    bool animate = true;

    int seed() const { return _seed; }
    const HomletTraits& traits() const { return _traits; }
    std::string name() const;
    std::string_view from() const { return _traits.from; }
    std::string_view dreamFloorName() const;
    int SkillForType(FloorType ftype) const { return skillForSeed(_seed, ftype); }
    /// In coins.
    std::int64_t HireCost() const;

    const std::optional<std::string>& costumeStr() const { return _costumeName; }
    /// Null when none is worn.
    const ZCostume* costume() const { return _costume; }
    void SetCostume(const ZCostume* cost);
    void SetCharacter(const ZCharacter& ch);
    /// Shows a speech bubble around `contents`; null takes the bubble away.
    void SetSpeech(Node* contents);
    /// A bubble with a few black signs in it.
    void say(std::string_view text);

    float destX() const { return _destX; }
    /// Starts a walk.
    void setDestX(float x);
    bool arrived() const { return _arrived; }
    void MultWalkSpeed(float mult) { _walkSpeed *= mult; }

protected:
    void HandleUpdate() override;

private:
    void addLayers();
    Ref<Sprite> addLayer(std::string_view element, Color color);
    void wearFigure(std::string_view file, Color shoeColor);
    void walk();
    void yawnAndBlink(bool standing);
    void turnSpeech();

    int _seed;
    HomletTraits _traits;
    std::optional<std::string> _costumeName;
    const ZCostume* _costume = nullptr;
    const ZCharacter* _character = nullptr;

    Ref<Sprite> _shoes, _head, _eyes, _mouth, _hair;
    Ref<Sprite> _glasses, _hairAccessory, _earrings, _hat, _figure, _speech; // any of these may be null
    Ref<Node> _speechIcon;
    Element _shoesTogether, _shoesApart;

    float _destX = 0;
    bool _arrived = true;
    float _walkSpeed = 0.5f;
    float _lastPosX = 0;
    float _distTraveled = 0;
    int _blinkTimer = 0, _yawnTimer = 0; // frames left
};

} // namespace zorvel
