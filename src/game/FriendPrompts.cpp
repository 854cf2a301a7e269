#include "game/FriendPrompts.h"

#include "foundation/Text.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZPlayer.h"
#include "protocol/FriendCode.h"

namespace zorvel {
namespace {

void addFriend(const std::string& name, const std::string& code) {
    ZPlayer::friends().push_back(name + "|" + code);
    ZPlayer::CheckFriendMeta(true);
    // WIRE: if (dynamic_cast<ZFriendsList*>(ZGame::TopPage())) ZGame::replacePage(make<ZFriendsList>());
}

} // namespace

void offerFriendship(const std::string& code) {
    if (!isFriendCode(code) || upperCase(code) == upperCase(ZPlayer::playerID())) return;
    if (ZPlayer::hasFriend(code)) {
        ZDialogQueue::Dlg("This friend code is already in your friends list!");
    } else if (ZPlayer::friends().size() >= ZPlayer::MOST_FRIENDS) {
        ZDialogQueue::Dlg("You are limited to 50 friends, sorry!");
    } else {
        const auto question = ZDialog::create("Enter a name for friend code " + code + ":", "cancel,add friend");
        question->lblFilter = PXStringFilterType::AlphaNumeric;
        question->AddTextInput("name");
        question->SignalSelection.connect([code](ZDialog* answered) {
            if (answered->buttonIdx == 1 && !answered->inputText().empty()) addFriend(answered->inputText(), code);
        });
        ZDialogQueue::addDialog(question);
    }
}

} // namespace zorvel
