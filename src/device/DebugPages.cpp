/*
 * Builds pages that each show one kind of thing: sprites, residents, dialogs, a floor or labels.
 * Each page lays itself out when it is constructed, mostly by measuring from the screen's upper
 * edge downwards. The resident and floor pages also do work in `Update`, on objects they keep a
 * `Ref` to. The floor page can be built again by a touch, so its `build` starts from an empty
 * page.
 */
#include "device/DebugPages.h"

#include "engine/Random.h"
#include "engine/Screen.h"
#include "foundation/ZDialogQueue.h"
#include "residents/ZCostumeTable.h"
#include "tower/ZFloor.h"

namespace zorvel {
namespace {

constexpr int WALKERS = 10;
constexpr int TEST_FLOOR = 1;

// Gives a whole-numbered x between the screen's two sides, with 0 in the middle. The casts cut off
// a fraction, so a half width of 160.5 gives the limits -160 and 160.
float anywhereAcross() {
    return float(sharedRandom().range(-int(screen().halfWidth), int(screen().halfWidth)));
}

// The caption goes on the page's button; the other fields are handed to `ZDialog::create`.
// `buttons` names the dialog's buttons in one text, parted by commas.
struct DialogSample {
    std::string_view caption, message, buttons;
    bool hasClose = false;
    ZParticleEffect effect = ZParticleEffect::None;
};

constexpr DialogSample DIALOG_SAMPLES[] = {
    {"1 line 1 btn", "Hello!", "Continue"},
    {"wrap 2 btns", "Welcome Back!\n\nWhile you were gone you earned:\n123 Bux\n1,234 Coins", "No Thanks,Continue"},
    {"2 btns close", "This dialog has two buttons AND a close button!", "No Thanks,Continue", true},
    {"Confetti", "Congratulations!\n\nYou've reached Level 3!", "Continue", false, ZParticleEffect::Confetti},
    {"Rain", "JACKPOT!", "Continue", false, ZParticleEffect::BuxRain},
};

} // namespace

ZDebugAnimsPage::ZDebugAnimsPage() {
    addMenuBackground(true);
    const auto diver = addAt<FASprite>({0, screen().halfHeight}, "costumes/diver");
    diver->setAnchorY(1);
    const auto looping = add<FASprite>("hero1_d");
    // The diver hangs by its top edge, so y minus height is its lower edge. Half of this sprite's
    // own height comes off as well: a diver 40 high at y 160 ends at 120, and a sprite 20 high
    // goes to 110.
    looping->setPosition(-looping->width(), diver->y() - diver->height() - looping->height() / 2);
    const auto once = addAt<FASprite>({looping->width(), looping->y()}, "hero1_d", 1.0f, false);
    const auto button = add<ZButton>("hero1_d");
    button->setY(once->y() - once->height() / 2 - button->height());
}

ZDebugHomletPage::ZDebugHomletPage() {
    addChild(makeBackdrop(colors::GREY));
    const auto model = ZHomlet::stranger(ZCostumeTable::instance->randomCostume().name);
    model->setScale(2);
    addChild(model);
    // Only the walkers go into `_walkers`; the large model stays out of it, so `Update` never
    // sends it anywhere.
    while (_walkers.size() < WALKERS) {
        ZHomlet* walker = _walkers.emplace_back(ZHomlet::stranger());
        walker->setPosition(anywhereAcross(), 36 - screen().halfHeight);
        walker->setDestX(anywhereAcross());
        addChild(walker);
    }
}

void ZDebugHomletPage::Update() {
    for (ZHomlet* walker : _walkers) {
        // `arrived` is tested first, so only a walker that stands still draws a number. It then
        // waits 180 updates on average before it sets off again.
        if (walker->arrived() && sharedRandom().oneIn(180)) walker->setDestX(anywhereAcross());
    }
}

ZDebugDialogPage::ZDebugDialogPage() {
    addMenuBackground(true);
    // Counts in button heights and goes up by two, which leaves a gap of one button between
    // neighbours. With a half height of 160 and buttons 20 high, the first three lie at 140, 100
    // and 60.
    for (int heights = 1; const DialogSample& sample : DIALOG_SAMPLES) {
        // Capturing by reference is sound because `DIALOG_SAMPLES` has static storage and outlives
        // the page.
        const auto button = addButton({}, "dialog_button", [&sample] {
            ZDialogQueue::addDialog(ZDialog::create(sample.message, sample.buttons, sample.hasClose, sample.effect));
        });
        button->AddLabel(sample.caption);
        button->setY(screen().halfHeight - button->height() * float(heights));
        heights += 2;
    }
}

// Clears the page first, since a touch calls this again and the old backdrop and floor would
// otherwise pile up. `_floor` must be set before the first `Update`, which uses it unchecked; the
// constructor's call sees to that.
void ZDebugFloorPage::build() {
    removeAllChildren();
    addChild(makeBackdrop(colors::BLACK));
    _floor = addAt<ZFloor>({-64, -24}, TEST_FLOOR);
    for (int resident = 0; resident < 3; ++resident) _floor->AddHomlet(ZHomlet::stranger());
}

void ZDebugFloorPage::Update() {
    _floor->UpdateFloor(false);
}

bool ZDebugFloorPage::HandleSingleTouchBegan(const Touch&) {
    build();
    return true;
}

ZDebugFontPage::ZDebugFontPage() {
    addMenuBackground(true);
    float y = screen().halfHeight;
    for (const std::string_view text : {"ExtraLarge", "Large", "Normal", "Small"}) {
        const auto label = add<ZLabel>(text);
        // Lowers y by this label's own height and then places it there: heights of 30 and 20 from
        // a top of 160 give 130 and 110.
        label->setY(y -= label->textRect().height);
    }
}

} // namespace zorvel
