#pragma once

#include "foundation/ZDialogQueue.h"
#include "foundation/ZPage.h"

namespace zorvel {

/// A page that waits for the sync service behind a dialog without buttons.
class OnlinePage : public ZPage {
protected:
    /// Shows that dialog, and gives a completion that takes it away and then, if the page is still there, runs `then`.
    auto waiting(std::string_view text, auto then) {
        const auto dialog = ZDialog::create(text, ZDialog::NO_BUTTONS);
        ZDialogQueue::addDialog(dialog);
        return [dialog, then = guarded(std::move(then))](auto... results) {
            ZDialogQueue::removeDialog(dialog);
            then(results...);
        };
    }
};

} // namespace zorvel
