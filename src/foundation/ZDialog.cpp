/*
 * Builds a message box in its constructor and turns the first button released into a single
 * outcome. Ordinary buttons, the close button and the back button go through `choose`, while a
 * wide button runs its own action; both paths test and set `_dismissed`, so only one of them takes
 * effect, and both end in `ZDialogQueue::removeDialog`. Each update hands the typed characters to
 * the text entry, if one was added.
 */
#include "foundation/ZDialog.h"

#include "engine/Scene.h"
#include "foundation/PXSoundManager.h"
#include "foundation/Text.h"
#include "foundation/ZDialogQueue.h"
#include "foundation/ZPage.h"

namespace zorvel {
namespace {

constexpr int TEXT_WIDTH = ZDialog::WIDTH - 20;
// 20 points above the panel's lower edge: 20 - 61 = -41.
constexpr float BUTTON_Y = 20 - ZDialog::HEIGHT / 2;
constexpr float BUTTON_GAP = 8;
constexpr float WIDE_BUTTON_ROOM = 28;
constexpr float RESIDENT_Y = 30;
constexpr float ICON_Y = 35;
constexpr float MESSAGE_TOP_WITH_ENTRY = 40;
constexpr float ENTRY_GAP = 10;

constexpr int MOST_CONFETTI = 2000;
constexpr float PARTICLE_SECONDS = 5;

} // namespace

Ref<ZDialog> ZDialog::create(std::string_view msg, std::optional<std::string_view> buttons, bool hasClose,
                             ZParticleEffect effect, int pcount) {
    return make<ZDialog>(msg, buttons, hasClose, effect, pcount);
}

ZDialog::ZDialog(std::string_view msg, std::optional<std::string_view> buttons, bool hasClose, ZParticleEffect effect,
                 int pcount)
    : _msg(msg), _bg(makePanel(WIDTH, HEIGHT)) {
    setTouchTarget(true);
    setUpdates(Updates::OnStage);

    // Only the confetti is capped; the rains take `pcount` as it is.
    if (effect == ZParticleEffect::Confetti) addConfetti(std::min(pcount, MOST_CONFETTI));
    if (effect == ZParticleEffect::BuxRain) addRain("bux_single", "cash", pcount);
    if (effect == ZParticleEffect::CoinRain) addRain("coin", "coinshower", pcount);

    addChild(_bg);
    _msgLbl = add<ZLabel>("");
    PXUtils::WrapTxt(*_msgLbl, msg, TEXT_WIDTH);
    if (buttons) addButtons(*buttons);
    if (hasClose) {
        // The close button is not put in `_buttons`, so neither `ButtonWithIndex` nor the back
        // button finds it.
        const auto close = addButton("dialog_close", CLOSE_INDEX);
        close->setPosition((WIDTH - close->width()) / 2, (HEIGHT - close->height()) / 2);
    }
}

void ZDialog::addConfetti(int count) {
    _particleSys = add<PXParticleSystem>(count);
    PXParticleDefinition scrap("confetti");
    scrap.lifetime = PARTICLE_SECONDS;
    scrap.sinScaleY = true;
    scrap.startScale = scrap.endScale = 0.5f;
    scrap.accelY = -130;
    for (int i = 0; i < count; ++i) {
        scrap.startColor = scrap.endColor = engineRandom().pick(CONFETTI_COLORS);
        scrap.speedX = engineRandom().range(-97.5f, 97.5f);
        scrap.speedY = engineRandom().range(-6.5f, 162.5f);
        // The starting point follows from the speed, so the fastest scraps start farthest out and
        // the burst spreads. Speeds of up to 97.5 sideways give an x from -75 to 75; y runs from
        // -2.5 to 62.5.
        scrap.x = scrap.speedX * 100 / 130;
        scrap.y = scrap.speedY * 50 / 130;
        _particleSys->AddParticle(scrap);
    }
    PXSoundManager::PlaySound("confetti");
}

void ZDialog::addRain(std::string_view element, std::string_view sound, int count) {
    _particleSys = add<PXParticleSystem>(count);
    PXParticleDefinition drop(element);
    drop.lifetime = PARTICLE_SECONDS;
    drop.sinScaleY = true;
    drop.endScale = 2;
    drop.accelY = -75;
    drop.rotSpeed = 10;
    for (int i = 0; i < count; ++i) {
        drop.speedX = engineRandom().range(-150.0f, 150.0f);
        drop.speedY = engineRandom().range(-150.0f, 150.0f);
        // As with the confetti, position follows speed: up to 100 points sideways and 50 up or
        // down.
        drop.x = drop.speedX * 100 / 150;
        drop.y = drop.speedY * 50 / 150;
        drop.rotation = engineRandom().range(0.0f, 360.0f);
        _particleSys->AddParticle(drop);
    }
    PXSoundManager::PlaySound(sound);
}

void ZDialog::addButtons(std::string_view texts) {
    const auto pieces = split(texts, ',');
    const bool pair = pieces.size() == 2;
    // Anything but exactly two pieces makes one button with the first piece, so "a,b,c" shows only
    // "a".
    for (int index = 0; index < (pair ? 2 : 1); ++index) {
        const auto button = addButton("dialog_button", index);
        // Half a button and half the gap to each side: buttons 50 wide would sit at -29 and 29,
        // leaving 8 points between them.
        const float offset = pair ? (button->width() + BUTTON_GAP) / 2 : 0;
        button->setPosition(index == 0 ? -offset : offset, BUTTON_Y);
        button->AddLabel(pieces[std::size_t(index)]);
        _buttons.push_back(button);
    }
    // Moves the message up to make room for the row. The loop above runs at least once, so `front`
    // is valid.
    _msgLbl->setY(_buttons.front()->height() / 2);
}

Ref<ZButton> ZDialog::addButton(std::string_view element, int index) {
    auto button = add<ZButton>(element);
    button->SignalRelease.connect(this, [this, index] { choose(index); });
    return button;
}

ZButton* ZDialog::ButtonWithIndex(int idx) const {
    return idx >= 0 && idx < int(_buttons.size()) ? _buttons[std::size_t(idx)].get() : nullptr;
}

ZButton* ZDialog::addWideButton(std::string_view element, std::string_view text, std::function<void()> action) {
    // Raises the row from -41 to -13. The height is set outright and not added, so a second call
    // would not lift it further.
    for (ZButton* button : _buttons) button->setY(BUTTON_Y + WIDE_BUTTON_ROOM);
    const auto wide = addAt<ZButton>({0, BUTTON_Y}, element);
    wide->AddLabel(text);
    wide->SignalRelease.connect(this, [this, action = std::move(action)] {
        // Shares the flag with `choose`, so after a selection the action cannot run, and after the
        // action no selection is raised.
        if (std::exchange(_dismissed, true)) return;
        action();
        ZDialogQueue::removeDialog(this);
    });
    return wide;
}

void ZDialog::AddTextInput(std::optional<std::string_view> defaultText, std::string_view prefix) {
    // Hangs the message from its top edge, so its measured height tells where the entry goes: a
    // text 24 high puts it at 40 - 24 - 10 = 6. The message should be final by now, as later
    // changes do not move the entry.
    _msgLbl->setAnchorY(1);
    _msgLbl->setY(MESSAGE_TOP_WITH_ENTRY);
    _entry = addAt<TextEntry>({0, _msgLbl->y() - _msgLbl->textRect().height - ENTRY_GAP}, defaultText, prefix);
}

void ZDialog::setInputText(std::string_view text) {
    if (_entry) _entry->setText(text);
}

void ZDialog::AddHomlet(Node* hml) {
    hml->setY(RESIDENT_Y);
    addChild(hml);
}

Node* ZDialog::AddIcon(Node* icn) {
    // Only the height is set; the caller's x is kept.
    icn->setY(ICON_Y);
    addChild(icn);
    return icn;
}

// Takes away the particles only; the sound started with them is not stopped here.
void ZDialog::RemoveParticles() {
    if (_particleSys) _particleSys->removeFromContainer();
}

void ZDialog::HandleBackBtn() {
    // Without ordinary buttons this does nothing, even if there is a close button or a wide one,
    // so a wait cannot be left this way.
    if (!_buttons.empty()) choose(0);
}

void ZDialog::HandleUpdate() {
    // The filter is read at each update, so `lblFilter` may be set before or after `AddTextInput`.
    if (_entry) _entry->type(scene().typed(), lblFilter);
}

void ZDialog::choose(int index) {
    // The flag is set before the listeners run, so a second release, even one raised from inside a
    // listener, is ignored. `buttonIdx` must be set before the signal because listeners read it
    // from the dialog.
    if (std::exchange(_dismissed, true)) return;
    buttonIdx = index;
    SignalSelection(this);
    ZDialogQueue::removeDialog(this);
}

// Dropping the handlers also drops the references `DialogSignal` keeps to its listeners. Otherwise
// a listener that itself holds the dialog would keep both alive.
void ZDialog::releaseListeners() {
    SignalSelection.clear();
    SignalDisplay.clear();
    SignalRemovedFromStage.clear();
}

} // namespace zorvel
