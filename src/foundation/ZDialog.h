#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Signal.h"
#include "engine/SlicedSprite.h"
#include "foundation/PXParticleSystem.h"
#include "foundation/PXUtils.h"
#include "foundation/TextEntry.h"
#include "foundation/ZButton.h"

namespace zorvel {

class ZDialog;

/// A dialog's signal. A page often asks a question and closes, and the answer must still count: so a listener that is
/// an `Object` is kept alive until the dialog has left the queue.
class DialogSignal : public Signal<ZDialog*> {
public:
    template <class Handler>
    void connect(Handler handler) {
        Signal::connect(std::move(handler));
    }

    template <std::derived_from<Listener> T, class Handler>
    void connect(T* listener, Handler handler) {
        Ref<Object> keep;
        if constexpr (std::derived_from<T, Object>) keep = listener;
        Signal::connect(listener, [keep, call = bind(listener, std::move(handler))](ZDialog* dialog) { call(dialog); });
    }
};

/// The modal message box. Make it with `create`, connect to it, and hand it to `ZDialogQueue::addDialog`.
class ZDialog : public Node {
public:
    static constexpr float WIDTH = 134;
    static constexpr float HEIGHT = 122;
    static constexpr int CLOSE_INDEX = 2;
    /// For a wait that only `ZDialogQueue::removeDialog` ends.
    static constexpr std::nullopt_t NO_BUTTONS = std::nullopt;

    /// `buttons` is one text, or two joined by a comma ("no,yes"). The effect's sound plays at once; its `pcount`
    /// particles move once the dialog is shown.
    static Ref<ZDialog> create(std::string_view msg, std::optional<std::string_view> buttons = "continue",
                               bool hasClose = false, ZParticleEffect effect = ZParticleEffect::None, int pcount = 100);

    /// Raised once, for the first button released; `buttonIdx` says which.
    DialogSignal SignalSelection;
    /// The dialog has popped in.
    DialogSignal SignalDisplay;
    DialogSignal SignalRemovedFromStage;
    /// 0, 1 or `CLOSE_INDEX`.
    int buttonIdx = 0;
    PXStringFilterType lblFilter = PXStringFilterType::None;

    /// As it was given, before wrapping.
    const std::string& message() const { return _msg; }
    ZLabel* messageLabel() const { return _msgLbl; }
    SlicedSprite* panel() const { return _bg; }
    /// Null when there is no such button.
    ZButton* ButtonWithIndex(int idx) const;

    /// Lifts the dialog's buttons and puts a wide one under them, which runs `action` and closes the dialog without a
    /// selection.
    ZButton* addWideButton(std::string_view element, std::string_view text, std::function<void()> action);

    /// Adds a text entry under the message. `defaultText` is a placeholder, not text that was entered.
    void AddTextInput(std::optional<std::string_view> defaultText = std::nullopt, std::string_view prefix = "");
    /// In lower case and without the prefix; empty without an entry.
    std::string inputText() const { return _entry ? _entry->text() : ""; }
    void setInputText(std::string_view text);

    /// Stands a resident above the message.
    void AddHomlet(Node* hml);
    Node* AddIcon(Node* icn);
    void RemoveParticles();

    /// Acts as the first button, if there is one.
    void HandleBackBtn();
    /// True once a button has been chosen or the dialog has begun to fade.
    bool isDismissed() const { return _dismissed; }

protected:
    void HandleUpdate() override;
    void HandleRemovedFromStage() override { SignalRemovedFromStage(this); }

private:
    friend class Ref<ZDialog>;
    friend class ZDialogQueue;

    ZDialog(std::string_view msg, std::optional<std::string_view> buttons, bool hasClose, ZParticleEffect effect,
            int pcount);

    void addConfetti(int count);
    void addRain(std::string_view element, std::string_view sound, int count);
    void addButtons(std::string_view texts);
    Ref<ZButton> addButton(std::string_view element, int index);
    void choose(int index);
    void popDone() { SignalDisplay(this); }
    void releaseListeners();

    std::string _msg;
    Ref<PXParticleSystem> _particleSys;
    Ref<SlicedSprite> _bg;
    Ref<ZLabel> _msgLbl;
    std::vector<Ref<ZButton>> _buttons;
    Ref<TextEntry> _entry;
    bool _dismissed = false;
};

} // namespace zorvel
