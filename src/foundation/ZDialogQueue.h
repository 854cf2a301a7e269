#pragma once

#include <string_view>
#include <vector>

#include "engine/Singleton.h"
#include "foundation/ZDialog.h"

namespace zorvel {

/// Shows dialogs one at a time, in the order they were added, over a dimmed screen. It belongs on the topmost stage.
class ZDialogQueue : public Node, public Singleton<ZDialogQueue> {
public:
    ZDialogQueue();
    ~ZDialogQueue() override;

    /// Raised for each touch that begins while no dialog is shown. The touch goes on to its target.
    Signal<> SignalTouch;

    static void addDialog(ZDialog* dlg);
    /// A plain notice with the button "continue".
    static void Dlg(std::string_view msg) { addDialog(ZDialog::create(msg)); }

    /// A question with two buttons ("no,yes"), of which the second runs `onYes`. `asker` lives until it is answered.
    template <class T, class Handler>
    static Ref<ZDialog> ask(std::string_view msg, std::string_view buttons, T* asker, Handler onYes) {
        const auto question = ZDialog::create(msg, buttons);
        question->SignalSelection.connect(asker, [asker, onYes](ZDialog* answered) {
            if (answered->buttonIdx != 1) return;
            if constexpr (std::is_member_function_pointer_v<Handler>) {
                (asker->*onYes)();
            } else {
                onYes();
            }
        });
        addDialog(question);
        return question;
    }

    /// The dialog on the screen, even while it fades out; null when there is none.
    static ZDialog* currentDialog() { return instance->_currentDlg; }
    /// Fades the current dialog out and then shows the next.
    static void removeCurrentDialog();
    /// Takes a dialog out of the queue, whether it is shown or still waiting. Any other is ignored.
    static void removeDialog(ZDialog* dlg);

protected:
    bool HandleSingleTouchBegan(const Touch&) override;

private:
    void popNextDialog();

    std::vector<Ref<ZDialog>> _dlgs;
    Ref<ZDialog> _currentDlg;
    bool _fadingOut = false;
    Ref<Sprite> _dim;
};

} // namespace zorvel
