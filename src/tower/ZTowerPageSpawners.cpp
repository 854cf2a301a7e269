// What turns up by itself. Each spawner gets one try a second.
#include "device/PXAdManager.h"
#include "device/PXAnalyticsManager.h"
#include "engine/Random.h"
#include "feed/ZCHPost.h"
#include "foundation/PXSoundManager.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZCalendar.h"
#include "game/ZGame.h"
#include "game/ZHud.h"
#include "game/ZPlayer.h"
#include "residents/ZCostumeTable.h"
#include "residents/ZMissionData.h"
#include "tower/ZTowerPage.h"

namespace zorvel {
namespace {

// One try in so many succeeds.
constexpr int RIDER_ODDS = 10;
// At one try a second, odds of 60 mean a success about once a minute on average, and 120 about
// every two minutes.
constexpr int VISITOR_ODDS = 60;
constexpr int MISSION_ODDS = 120;
constexpr int POST_ODDS = 180;
constexpr int VIDEO_ODDS = 60;
constexpr int COSTUME_ODDS = 10;

constexpr Ticks PAUSE_AFTER_APPLICANT = 15 * TICKS_PER_SECOND;
constexpr Ticks PAUSE_AFTER_MISSION = 15 * TICKS_PER_SECOND;
constexpr Ticks PAUSE_AFTER_VIDEO = 30 * TICKS_PER_SECOND;
// Added to the time of the refusal, and `PAUSE_AFTER_VIDEO` still counts from there, so the wait
// is ten and a half minutes.
constexpr Ticks PAUSE_AFTER_DECLINED_VIDEO = 10 * TICKS_PER_MINUTE;

// Counts the lobby and the slot too, so two floors have to be built.
constexpr std::size_t FLOORS_FOR_VIDEOS = 4;
// The texts of both video dialogs spell out the 5, so they have to change along with this number.
constexpr int VIDEO_CHIPS = 5;

/// By `VIPType`, from `Engineer` on. Nobody else wears them, so that a VIP is known at a glance.
constexpr std::string_view VIP_COSTUMES[] = {"construction", "travel agent", "delivery", "maid"};

// One stranger in ten draws a costume. A draw that belongs to a VIP is dropped and not repeated,
// so the true share is a little lower.
ZHomlet::CostumeName occasionalCostume() {
    if (!sharedRandom().oneIn(COSTUME_ODDS)) return std::nullopt;
    const std::string_view name = ZCostumeTable::instance->randomCostume().name;
    return std::ranges::count(VIP_COSTUMES, name) == 0 ? ZHomlet::CostumeName(name) : std::nullopt;
}

/// Null when the tower has nowhere to ride to.
ZFloor* pickDestination(bool preferHotel) {
    // A list of its own, so the erasing below leaves the player's floors alone. Without any hotel
    // the preference is given up and the whole tower is used.
    auto floors = preferHotel ? ZPlayer::floorsOfType(FloorType::Hotel) : std::vector<Ref<ZFloor>>();
    if (floors.empty()) floors = ZPlayer::floors();
    std::erase_if(floors, [](const ZFloor* floor) {
        return floor->ftype() == FloorType::None || floor->ftype() == FloorType::Lobby;
    });
    return floors.empty() ? nullptr : sharedRandom().pick(floors).get();
}

Ref<ZDialog> chipsDialog(std::string_view message, std::string_view buttons) {
    auto dialog = ZDialog::create(message, buttons);
    // Places the icons at 20, 10, 0, -10 and -20, evenly about the middle.
    for (int chip = 0; chip < VIDEO_CHIPS; ++chip)
        dialog->AddIcon(make<Sprite>("chipcost"))->setX(float(20 - 10 * chip));
    return dialog;
}

// The chips are credited when the thanks are answered, not when they appear. The sound settings
// are applied before the chip sound is played, and saving comes last so that it includes the
// chips.
void HandleVideoWatched() {
    const auto thanks = chipsDialog("\n\nThanks for watching, here are 5 free chips!", "continue");
    thanks->SignalSelection.connect([] {
        ZPlayer::applySoundSettings();
        PXSoundManager::PlaySound("chip");
        ZPlayer::addChips(VIDEO_CHIPS);
        PXAnalyticsManager::LogEvent("ChipEarn", "Source", "Video");
        ZGame::SaveToDisk();
    });
    ZDialogQueue::addDialog(thanks);
}

} // namespace

void ZTowerPage::runSpawners() {
    // `TrySpawnRider` itself turns away just a VIP on board, so the test for any waiting rider has
    // to be made here.
    if (_lift->y() == 0 && !_lift->rider()) TrySpawnRider();
    TrySpawnVIP();
    TrySpawnMission();
    TrySpawnRandCH();
    TrySpawnVideo();
}

// Given a resident, it puts a copy in the car at once and without a destination, so the player
// chooses the stop. Otherwise it tries the odds and makes up a stranger with a destination. With
// fewer than three floors there is nowhere to go.
bool ZTowerPage::TrySpawnRider(const ZHomlet* rbit) {
    const bool carriesVIP = _lift->HasRider() && _lift->rider()->vipType != VIPType::None;
    if (ZPlayer::floors().size() < 3 || carriesVIP || _lift->y() > 0.01f) return false;

    if (rbit) {
        // The test above lets the car be up to 0.01 off the ground; this puts it exactly there.
        _lift->setY(0);
        _lift->AddHomlet(rbit->Clone(), nullptr);
    } else {
        if (!sharedRandom().oneIn(RIDER_ODDS)) return true;
        const ZMission* guests = ZMission::open(MissionType::AddGuests);
        // While a mission for guests is open, one rider in four asks for a hotel.
        ZFloor* destination = pickDestination(guests && sharedRandom().oneIn(4));
        if (!destination) return false;

        // The mission's costume wins over the season's, and when neither gives one there is still
        // the occasional costume.
        auto costume = guests ? ZHomlet::CostumeName(guests->propStr) : ZCalendar::seasonalCostume();
        _lift->AddHomlet(ZHomlet::stranger(costume ? costume : occasionalCostume()), destination);
    }
    ZNoteMenu::AddNote(NoteType::Rider, lobby());
    PXSoundManager::PlaySound("liftBell");
    return true;
}

// Passing a type skips the odds and the draw, but not the conditions in front of them. The pause
// after an applicant holds back visitors of every type.
void ZTowerPage::TrySpawnVIP(VIPType forceType) {
    if (ZPlayer::floors().size() < 3 || utcNow() - _lastApplicant < PAUSE_AFTER_APPLICANT || !lobby()->HasEmptyBed())
        return;

    VIPType type = forceType;
    if (type == VIPType::None) {
        if (!sharedRandom().oneIn(VISITOR_ODDS)) return;
        // Nine visitors in ten are applicants. The rest are drawn from the types 1 to `Bellhop`.
        type = sharedRandom().oneIn(10) ? VIPType(sharedRandom().below(int(VIPType::Bellhop)) + 1) : VIPType::Applicant;
    }
    const bool applicant = type == VIPType::Applicant;
    if (applicant) _lastApplicant = utcNow();

    // The costume is found by the distance from `Engineer`, so the table must keep the order of
    // the types and hold an entry for each one that can be drawn here.
    const auto visitor =
        ZHomlet::stranger(applicant ? occasionalCostume() : VIP_COSTUMES[int(type) - int(VIPType::Engineer)]);
    visitor->vipType = type;
    lobby()->AddHomlet(visitor);
    ZNoteMenu::AddNote(applicant ? NoteType::VIPApplicant : NoteType::VIP, lobby());
}

void ZTowerPage::TrySpawnMission() {
    // Nothing is offered while a mission is running or another character is already waiting in the
    // HUD.
    if (ZPlayer::mission() || ZHud::instance->missionCharId() || !sharedRandom().oneIn(MISSION_ODDS)) return;
    if (utcNow() - ZPlayer::instance->lastMissionCompleteTime <= PAUSE_AFTER_MISSION) return;

    // A tip that is waiting goes before any other mission, and -1 means that there is none.
    if (const int tip = ZPlayer::nextTipMission(); tip >= 0) {
        ZPlayer::setNextTipMission(-1);
        ZPlayer::offerTipMission(tip);
    } else if (const CalendarEvent* season = ZCalendar::CurrentEvent()) {
        // In a season the offers come from its own characters and are three times rarer: 120 times
        // 3 makes one try in 360, about six minutes.
        if (sharedRandom().oneIn(3)) ZHud::instance->ShowMission(sharedRandom().pick(season->characterIDs));
    } else {
        ZHud::instance->ShowMission(ZMissionData::RandomCharId());
    }
}

void ZTowerPage::TrySpawnRandCH() {
    if (!sharedRandom().oneIn(POST_ODDS)) return;
    if (sharedRandom().oneIn(3)) {
        // One id for both the text and the figure, so that the post matches the character who
        // makes it.
        const std::string id = ZMissionData::RandomCharId();
        ZCHPost::publish(ZChatterlyPostData::RandomWithType(CHEventType::Character, id), ZHomlet::character(id));
    } else {
        ZCHPost::publish(
            ZChatterlyPostData::RandomWithType(CHEventType::None, std::nullopt, ZCalendar::currentEventName()),
            ZPlayer::RandTowerHml());
    }
}

void ZTowerPage::TrySpawnVideo() {
    if (ZPlayer::floors().size() < FLOORS_FOR_VIDEOS || utcNow() - _lastVideoCompleteTime <= PAUSE_AFTER_VIDEO) return;
    if (!sharedRandom().oneIn(VIDEO_ODDS)) return;
    // Before the player has been asked about videos the note appears without a look at the
    // settings or the ads, since it leads to the consent question. Afterwards both must allow it.
    if (ZPlayer::videoCheck()) {
        if (!ZPlayer::videosEnabled()) return;
        // Set before the ad is asked for, so that when none is available the next query waits for
        // the pause.
        _lastVideoCompleteTime = utcNow();
        if (!PXAdManager::videoAdAvail()) return;
    }
    ZNoteMenu::AddNote(NoteType::Video, lobby());
}

// The first call asks for consent and offers no video. Later calls offer one if an ad is ready,
// and otherwise say that there is none.
void ZTowerPage::offerVideo() {
    if (!ZPlayer::videoCheck()) {
        const auto consent = ZDialog::create(AD_AGREEMENT, "No,Yes");
        consent->SignalSelection.connect([](ZDialog* answered) {
            // Set for either answer, so the question is not repeated. Button 1 is the second
            // label, "Yes".
            ZPlayer::setVideoCheck(true);
            ZPlayer::setVideosEnabled(answered->buttonIdx == 1);
        });
        ZDialogQueue::addDialog(consent);
    } else if (PXAdManager::videoAdAvail()) {
        const auto offer = chipsDialog("\nWatch a short video and earn 5 free chips?", "No Thanks,Free Chips");
        offer->SignalSelection.connect(this,
                                       [this](ZDialog* answered) { HandleVideoShowDlg(answered->buttonIdx == 1); });
        ZDialogQueue::addDialog(offer);
    } else {
        ZDialogQueue::addDialog(ZDialog::create("Sorry no free offers available at this time!", "Continue"));
    }
}

void ZTowerPage::HandleVideoShowDlg(bool accepted) {
    PXAnalyticsManager::LogEvent("VideoOffer", "Accept", accepted ? "Yes" : "No");
    if (accepted) {
        // Saves the game before the ad takes over the screen.
        ZGame::SaveToDisk();
        PXAdManager::PlayAd(HandleVideoWatched);
    } else {
        // A time in the future makes the difference in `TrySpawnVideo` negative, which blocks the
        // note until the longer pause has run out as well.
        _lastVideoCompleteTime = utcNow() + PAUSE_AFTER_DECLINED_VIDEO;
    }
}

} // namespace zorvel
