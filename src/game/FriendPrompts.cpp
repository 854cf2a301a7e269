/*
 * Leads the player through adding a friend by a chain of queued dialogs. Both entry points end in
 * `askForName`, which stores the friend; one starts from a given code and the other asks for it
 * first. Refusals are notices in the same queue.
 */
#include "game/FriendPrompts.h"

#include "foundation/Text.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZPlayer.h"
#include "online/pages/ZFriendsList.h"
#include "protocol/FriendCode.h"

namespace zorvel {
namespace {

// The limit depends on the way in: with 60 friends a code passed to `offerFriendship` is refused,
// while one can still be typed in.
constexpr std::size_t MOST_FRIENDS_BY_LINK = 50, MOST_FRIENDS = 250;

/// Runs `onEntry` when the second button is chosen with something entered.
void askForText(std::string_view message, std::string_view buttons, std::string_view placeholder,
                PXStringFilterType filter, std::function<void(const std::string&)> onEntry) {
    const auto question = ZDialog::create(message, buttons);
    question->lblFilter = filter;
    question->AddTextInput(placeholder);
    question->SignalSelection.connect([onEntry = std::move(onEntry)](ZDialog* answered) {
        if (answered->buttonIdx == 1 && !answered->inputText().empty()) onEntry(answered->inputText());
    });
    ZDialogQueue::addDialog(question);
}

void askForName(std::string_view message, std::string_view buttons, const std::string& code) {
    askForText(message, buttons, "name", PXStringFilterType::AlphaNumeric, [code](const std::string& name) {
        // Checked again on the answer, since the same code may have been added while this dialog
        // waited, for instance by an earlier prompt for it.
        if (ZPlayer::hasFriend(code)) return;
        ZPlayer::friends().push_back(name + "|" + code);
        ZPlayer::CheckFriendMeta(true);
        ZFriendsList::refreshIfShown();
    });
}

bool isOwnCode(std::string_view code) {
    // Both sides are raised to upper case, so a code typed in small letters still counts as the
    // player's own.
    return upperCase(code) == upperCase(ZPlayer::playerID());
}

bool refuseKnown(std::string_view code) {
    if (ZPlayer::hasFriend(code)) ZDialogQueue::Dlg("This friend code is already in your friends list!");
    return ZPlayer::hasFriend(code);
}

bool refuseBeyond(std::size_t limit) {
    const bool full = ZPlayer::friends().size() >= limit;
    if (full) ZDialogQueue::Dlg("You are limited to " + std::to_string(limit) + " friends, sorry!");
    return full;
}

} // namespace

void offerFriendship(const std::string& code) {
    // The silent tests come first and the chain stops at the first refusal, so at most one notice
    // is shown.
    if (!isFriendCode(code) || isOwnCode(code) || refuseKnown(code) || refuseBeyond(MOST_FRIENDS_BY_LINK)) return;
    askForName("Enter a name for friend code " + code + ":", "cancel,add friend", code);
}

void askForFriendCode() {
    if (refuseBeyond(MOST_FRIENDS)) return;
    askForText("\nEnter your friend's code:\n(found on their cloud menu)", "cancel,continue", "code",
               PXStringFilterType::FriendStr, [](const std::string& code) {
                   if (isOwnCode(code)) {
                       ZDialogQueue::Dlg("You cannot add yourself as a friend, no matter how lonely you are.");
                   } else if (!refuseKnown(trimmed(code))) {
                       askForName("\n\nGive this friend a name!", "cancel,continue", code);
                   }
               });
}

} // namespace zorvel
