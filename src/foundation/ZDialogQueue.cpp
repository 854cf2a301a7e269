/*
 * Keeps dialogs in a waiting list and shows the front one, scaling it up while the dimmed backdrop
 * fades in. Removal takes two paths: a waiting dialog is erased at once, while the shown one fades
 * out, and the end of that fade calls up the next. `_currentDlg` stays set until then, so a dialog
 * added during the fade simply waits its turn.
 */
#include "foundation/ZDialogQueue.h"

#include "engine/Tween.h"
#include "foundation/ZPage.h"

namespace zorvel {
namespace {

constexpr float DIM_OPACITY = 0.75f;
constexpr float POP_IN_SECONDS = 0.2f;
constexpr float FADE_OUT_SECONDS = 0.1f;

} // namespace

ZDialogQueue::ZDialogQueue() : Singleton(this), _dim(makeShade(DIM_OPACITY)) {
    setTouchTarget(true);
    _dim->setVisible(false);
    addChild(_dim);
}

ZDialogQueue::~ZDialogQueue() {
    if (_currentDlg) _currentDlg->releaseListeners();
    for (ZDialog* dlg : _dlgs) dlg->releaseListeners();
}

void ZDialogQueue::addDialog(ZDialog* dlg) {
    instance->_dlgs.emplace_back(dlg);
    if (!currentDialog()) instance->popNextDialog();
}

void ZDialogQueue::popNextDialog() {
    _dim->setVisible(!_dlgs.empty());
    if (_dlgs.empty()) return;
    _dim->setAlpha(0);
    _dim->tween(POP_IN_SECONDS).alpha(1);

    ZDialog* dlg = _currentDlg = _dlgs.front();
    _dlgs.erase(_dlgs.begin());
    dlg->setScale(0);
    dlg->tween(POP_IN_SECONDS).scale(1).then([dlg] {
        if (dlg == currentDialog()) dlg->popDone();
    });
    addChild(dlg);
}

void ZDialogQueue::removeCurrentDialog() {
    ZDialog* dlg = currentDialog();
    // The null test comes first so that a call without a dialog leaves `_fadingOut` false;
    // otherwise the next dialog could not be dismissed. Later calls during a fade stop here.
    if (!dlg || std::exchange(instance->_fadingOut, true)) return;
    dlg->_dismissed = true;
    dlg->tween(FADE_OUT_SECONDS).alpha(0).then([dlg] {
        dlg->removeFromContainer();
        dlg->releaseListeners();
        instance->_currentDlg = nullptr;
        instance->_fadingOut = false;
        instance->popNextDialog();
    });
}

void ZDialogQueue::removeDialog(ZDialog* dlg) {
    if (std::erase(instance->_dlgs, dlg) > 0) {
        dlg->releaseListeners();
    } else if (dlg == currentDialog()) {
        removeCurrentDialog();
    }
}

bool ZDialogQueue::HandleSingleTouchBegan(const Touch&) {
    SignalTouch();
    return false;
}

} // namespace zorvel
