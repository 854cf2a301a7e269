/*
 * Shows the player's friend code and leads them through activating cloud sync by e-mail. The
 * activation button asks for an address or a code, and what is typed decides which request goes
 * out. An accepted code either completes the registration of this player or offers to load the
 * save of another player who used the address before. The page is built whole by `showPage`, which
 * runs again when the account details have been updated.
 */
#include "online/pages/ZSyncPage.h"

#include "game/ZGame.h"
#include "game/ZPlayer.h"
#include "online/ZFriend.h"
#include "platform/Host.h"
#include "platform/Settings.h"
#include "residents/ZHomlet.h"
#include "residents/ZMission.h"
#include "residents/pages/SpeechBubble.h"

namespace zorvel {
namespace {

constexpr float CLOUD_Y = 107;
constexpr float CAPTION_Y = 80, AVATAR_Y = 76, CODE_Y = 63;
constexpr float EMAIL_CAPTION_Y = 43, EMAIL_Y = 26, ACTIVATE_Y = 33;
constexpr float SPEECH_Y = -40, GUIDE_Y = -85;
constexpr Vec2 POLICY{40, GUIDE_Y};
constexpr float POLICY_SCALE = 0.5f;
constexpr Vec2 VERSION{-8, -98}, TAP_COUNT{-8, -102};
constexpr float FOOTNOTE_SCALE = 0.5f;

/// When the last activation e-mail was sent.
constexpr std::string_view EMAIL_SENT_KEY = "act_email_sent";
// Agrees with the 24 hours named in the text for a refused code; change both together.
constexpr Ticks CODE_LASTS = TICKS_PER_DAY;

// The pages close when the player answers, not at once, so the news is read over the page it
// belongs to.
void announceAndClose(std::string_view news) {
    const auto dialog = ZDialog::create(news);
    dialog->SignalSelection.connect(ZGame::popAllPages);
    ZDialogQueue::addDialog(dialog);
}

void HandleRegisterResponse(bool success, bool /*newDevice*/) {
    // Stored only on success, so that after a failed sending the next attempt asks for an address
    // again and not for a code.
    if (success) prefs().setString(EMAIL_SENT_KEY, std::to_string(utcNow()));
    ZDialogQueue::Dlg(success ? "An activation email has been sent! Please check your email for further instructions."
                              : "There was an error sending your email. Please try again later.");
}

} // namespace

ZSyncPage::ZSyncPage() {
    ZMission::reportVisit(GameScreen::Cloud);
    showPage();
}

// Clears and rebuilds the page, so it can be called again at any time. Each run must reach
// `addFooter`, which renews the label that `Update` writes to.
void ZSyncPage::showPage() {
    removeAllChildren();
    addMenuBackground(false);
    addAt<Sprite>({0, CLOUD_Y}, "cloud2x");
    const auto caption = addAt<ZLabel>({0, CAPTION_Y}, "friend code");
    // The dots stand in until the player has been given a code.
    addAt<Sprite>({0, CODE_Y}, "codebg")
        ->add<ZLabel>(ZPlayer::playerID().empty() ? "..." : ZPlayer::playerID())
        ->setScale(2);
    if (const auto avatar = makeOwnAvatar()) {
        // Left of the centred caption with a gap of 8: a caption 60 wide puts it at -38.
        avatar->setPosition(-caption->textWidth() / 2 - 8, AVATAR_Y);
        addChild(avatar);
    }
    addAccountButton();

    addAt<SpeechBubble>({0, SPEECH_Y},
                        ZPlayer::playerRegistered()
                            ? "You're all set! If you get a new device or want to play on multiple devices just "
                              "activate them with the same email address!"
                            : "by activating cloud services via email your game will be backed up and synced across "
                              "any device!");
    const auto guide = ZHomlet::character("artmajor");
    guide->setY(GUIDE_Y);
    guide->setScale(2);
    addChild(guide);
    addFooter();
}

// A registered player gets the address as a button that updates the details, with "find" when the
// address is not known here. An unregistered one gets the activation button, but only with a
// friend code; without one, neither appears.
void ZSyncPage::addAccountButton() {
    if (ZPlayer::playerRegistered()) {
        addAt<ZLabel>({0, EMAIL_CAPTION_Y}, "email");
        const auto button = addButton({0, EMAIL_Y}, "codebg", &ZSyncPage::HandleUpdateBtn);
        button->AddLabel(ZPlayer::playerEmail().empty() ? "find" : ZPlayer::playerEmail(), colors::GREY)
            ->shrinkToFit(button->width());
    } else if (!ZPlayer::playerID().empty()) {
        addButton({0, ACTIVATE_Y}, "mission_collect", &ZSyncPage::HandleActivateButton)->AddLabel("activate!");
    }
}

void ZSyncPage::addFooter() {
    // Makes a link that looks like plain text: the button's plate is hidden and takes the
    // caption's width. The handler keeps `url` as a view, so it must point to text that outlives
    // the button.
    const auto addPolicy = [this](float x, std::string_view text, std::string_view url) {
        const auto button = addButton({x, POLICY.y}, "dialog_button", [url] { host().openUrl(url); });
        button->sprite()->setVisible(false);
        const auto label = button->AddLabel(text);
        label->setScale(1);
        button->sprite()->setWidth(label->textWidth());
        button->setScale(POLICY_SCALE);
    };
    addPolicy(-POLICY.x, "Pelltrix Data Policy", settings::POLICY_URL);
    addPolicy(POLICY.x, "Engine Data Policy", settings::ENGINE_POLICY_URL);

    addAt<ZLabel>(VERSION, "sv. " + std::to_string(PXSync::saveVersion()), anchors::BOTTOM_LEFT)
        ->setScale(FOOTNOTE_SCALE);
    _tpLbl = addAt<ZLabel>(TAP_COUNT, "", anchors::BOTTOM_LEFT);
    _tpLbl->setScale(FOOTNOTE_SCALE);
}

void ZSyncPage::Update() {
    _tpLbl->setText(std::to_string(ZPlayer::tp()));
}

void ZSyncPage::HandleActivateButton() {
    // An absent or unreadable time gives an empty optional, which compares as less than any
    // number, so it counts as no e-mail sent. One sent 23 hours ago leads straight to the code;
    // after 25 hours the age question comes first again.
    if (parseInt<Ticks>(prefs().getString(EMAIL_SENT_KEY).value_or("")) > utcNow() - CODE_LASTS) {
        askForEntry("sent code");
    } else {
        ZDialogQueue::ask("You must be 16 years of age or older to use cloud services.", "cancel,I am 16+", this,
                          [this] { askForEntry("email"); });
    }
}

// The placeholder is a hint and no more: either form of the question takes an address or a code.
void ZSyncPage::askForEntry(std::string_view placeholder) {
    const auto question =
        ZDialog::create("Enter your email address first, or your recently sent activation code:", "cancel,continue");
    question->AddTextInput(placeholder);
    question->SignalSelection.connect(this, &ZSyncPage::HandleActivationDialog);
    ZDialogQueue::addDialog(question);
}

void ZSyncPage::HandleActivationDialog(ZDialog* dialog) {
    const std::string entry = dialog->inputText();
    if (dialog->buttonIdx != 1 || entry.empty()) return;
    // An @ marks an address; anything else is sent as a code.
    if (entry.find('@') != entry.npos) {
        PXSync::registerEmail(entry, waiting("Loading", HandleRegisterResponse));
    } else {
        PXSync::registerCode(entry, waiting("Loading", StaticHandleCodeResponse));
    }
}

// No owner means that the code was refused. An owner with this player's id completes the
// activation; any other id belongs to an earlier device's player, and nothing is switched before
// the player agrees.
void ZSyncPage::StaticHandleCodeResponse(const std::optional<SyncIdentity>& owner) {
    if (!owner) return ZDialogQueue::Dlg("Activation error. Emailed codes are single-use and are valid for 24 hrs.");
    if (owner->id == ZPlayer::playerID())
        return announceAndClose("Registration Complete. Enjoy device syncing and game backups!");

    const auto question = ZDialog::create(
        "This email address has been used to activate a previous device. Would you "
        "like to enable sync and load your cloud save onto this device?",
        "Cancel,Sync");
    // The owner is copied, since the answer comes after the reply that it was passed in has ended.
    // Cancel closes the pages without switching.
    question->SignalSelection.connect([owner](ZDialog* answered) {
        if (answered->buttonIdx != 1) return ZGame::popAllPages();
        PXSync::switchRegisteredPlater(*owner, true);
        announceAndClose("Activation Complete. Enjoy device syncing and game backups!");
    });
    ZDialogQueue::addDialog(question);
}

void ZSyncPage::HandleUpdateBtn() {
    PXSync::getUpdatePlayerDetails(waiting("Loading", [this](bool success) {
        // Redrawn whole, so that a newly found address takes the place of "find".
        success ? showPage() : ZDialogQueue::Dlg("There was an error updating your sync profile.");
    }));
}

} // namespace zorvel
