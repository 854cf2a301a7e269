/*
 * Shows a checkbox and a caption for each setting, and switches the setting when either is tapped.
 * One constant table holds the captions, places, getters and setters, and the page builds its rows
 * from it in the same order, which Update relies on to pair them again. A tap only calls the
 * setter; Update then picks each box's picture from the getter, so the page keeps no copy of the
 * state that could go stale.
 */
#include "game/ZOptionsPage.h"

#include "device/AppUtil.h"
#include "device/ZDebugMenu.h"
#include "foundation/PXSoundManager.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZGame.h"
#include "game/ZPlayer.h"
#include "tower/ZTowerPage.h"

namespace zorvel {
namespace {

constexpr Vec2 DEBUG_BUTTON{0, -60};
constexpr Vec2 VERSION{-62, -88};
/// How far from a caption a touch still switches its setting.
constexpr float CAPTION_REACH = 5;

void switchMusic(bool on) {
    ZPlayer::setMusicEnabled(on);
    if (on) PXSoundManager::PlayMusicTrack(-1);
}

// Off takes effect at once, but on waits for the dialog's callback, so until then the box still
// shows the offers as off.
void switchVideos(bool on) {
    if (!on) {
        ZPlayer::setVideosEnabled(false);
        return;
    }
    ZDialogQueue::ask(ZTowerPage::AD_AGREEMENT, "No,Yes", ZPlayer::instance, [] {
        // Without the consent on record, the next start would switch the offers off again.
        ZPlayer::setVideoCheck(true);
        ZPlayer::setVideosEnabled(true);
    });
}

struct Setting {
    std::string_view caption;
    Vec2 position;
    bool (*isOn)();
    void (*set)(bool);
};

constexpr Setting SETTINGS[] = {
    {"Music", {-56, 90}, ZPlayer::musicEnabled, switchMusic},
    {"SFX", {0, 90}, ZPlayer::soundEnabled, ZPlayer::setSoundEnabled},
    {"notifications", {-56, 60}, ZPlayer::notesEnabled, ZPlayer::setNotesEnabled},
    {"Chatterly Alerts", {-56, 30}, ZPlayer::chAlertsEnabled, ZPlayer::setChAlertsEnabled},
    {"video offers", {-56, 0}, ZPlayer::videosEnabled, switchVideos},
};

std::string_view boxElement(const Setting& setting) {
    return setting.isOn() ? "checkbox_on" : "checkbox_off";
}

} // namespace

ZOptionsPage::ZOptionsPage() {
    addMenuBackground(false);
    for (const Setting& setting : SETTINGS) {
        // The lambda may hold a reference because SETTINGS is constant data that outlives the
        // page.
        const auto box = addButton(setting.position, boxElement(setting), [&setting] { setting.set(!setting.isOn()); });
        // With the anchor at its left edge the box spans one width from the position, and the
        // caption starts at 1.1 widths, which leaves a tenth as a gap.
        box->setAnchorX(0);
        _rows.push_back(
            {box, addAt<ZLabel>(setting.position + Vec2{1.1f * box->width(), 0}, setting.caption, anchors::LEFT)});
    }
    if (host().isEditor()) {
        addButton(DEBUG_BUTTON, "dialog_button", [] { ZGame::PushPage(make<ZDebugMenu>()); })->AddLabel("debug");
    }
    addAt<ZLabel>(VERSION, "v." + std::string(AppUtil::VersionString()),
                  ZPlayer::tampered() ? colors::RED : colors::WHITE, colors::CLEAR)
        ->SetAnchor(anchors::BOTTOM_LEFT);
}

void ZOptionsPage::Update() {
    for (std::size_t i = 0; i < _rows.size(); ++i) _rows[i].box->sprite()->setElementByName(boxElement(SETTINGS[i]));
}

bool ZOptionsPage::HandleSingleTouchBegan(const Touch& touch) {
    for (const auto& [box, caption] : _rows) {
        if (!caption->textRect().grown(CAPTION_REACH).contains(caption->globalToLocal(touch.position))) continue;
        PXSoundManager::PlaySound(ZButton::CLICK);
        box->simulateTap();
        // One touch switches one setting, even where two widened captions overlap.
        break;
    }
    return true;
}

} // namespace zorvel
