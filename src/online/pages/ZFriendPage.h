#pragma once

#include <string>

#include "engine/Singleton.h"
#include "online/ZFriend.h"
#include "tower/TowerView.h"

namespace zorvel {

/// A friend's tower, to scroll through and to play the casinos of. `instance` is set for as long as the visit lasts.
class ZFriendPage : public TowerView, public Singleton<ZFriendPage> {
public:
    ZFriendPage(const std::string& name, std::string code, const ZFriend& tower);

    const std::string& code() const { return _code; }

    void Update() override;
    void RemovedFromStack() override { instance = nullptr; }
    bool hidesTower() const override { return true; }

private:
    void handleTap(Vec2 point) override;

    std::string _code;
};

} // namespace zorvel
