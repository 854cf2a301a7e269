// The daily fireworks, and every other burst over the tower.
#include <cmath>

#include "engine/Random.h"
#include "engine/Screen.h"
#include "foundation/PXSoundManager.h"
#include "foundation/ZDialogQueue.h"
#include "game/ZPlayer.h"
#include "tower/ZTowerPage.h"

namespace zorvel {
namespace {

// `checkFireworks` needs more than this to have passed, so the day is not compared on each call.
constexpr Ticks TIME_BETWEEN_CHECKS = 5 * TICKS_PER_MINUTE;
// `DoFireworksShow` launches two rockets more than the run of days, so the limit is reached on day
// 98.
constexpr int MOST_ROCKETS = 100;
// Both the payment for a rocket and the number of bux drawn falling from it, so what is seen
// matches what is earned.
constexpr int BUX_PER_ROCKET = 5;
/// Above the roof's base.
constexpr int LOWEST_ROCKET = 100, HIGHEST_ROCKET = 250;

/// Nothing bursts while the game is still catching up with the player's absence.
constexpr double QUIET_SECONDS_AT_START = 3;
// Bounds a burst whose count comes from a reward, which can be large.
constexpr std::int64_t MOST_PARTICLES = 100;
constexpr int SPARKS = 50;

// Sine and cosine of one angle share out the speed, so the direction varies and the length stays
// that of `speed`. A negative speed points the opposite way.
void aim(PXParticleDefinition& particle, float speed) {
    const float angle = engineRandom().range(0.0f, 360.0f);
    particle.speedX = speed * std::sin(angle);
    particle.speedY = speed * std::cos(angle);
}

// One definition serves the whole burst, and the loop gives it a new colour and direction before
// each scrap is added. All scraps start at speed 70, so they spread as a ring before `accelY`
// pulls them down.
Ref<PXParticleSystem> confetti(int count) {
    auto burst = make<PXParticleSystem>(count);
    PXParticleDefinition scrap("confetti");
    scrap.lifetime = 4;
    scrap.startScale = scrap.endScale = 0.25f;
    scrap.accelY = -70;
    scrap.sinScaleY = true;
    for (int i = 0; i < count; ++i) {
        scrap.startColor = scrap.endColor = engineRandom().pick(CONFETTI_COLORS);
        aim(scrap, 70);
        burst->AddParticle(scrap);
    }
    return burst;
}

// What differs between the falling prizes. The defaults keep one size and tumble; chips from a
// ride grow from half to double size without tumbling.
struct Rain {
    std::string_view element;
    float startScale = 1, endScale = 1;
    /// It turns as it falls, and fades.
    bool tumbles = true;
};

Ref<PXParticleSystem> rain(const Rain& kind, int count) {
    auto burst = make<PXParticleSystem>(count);
    PXParticleDefinition drop(kind.element);
    drop.lifetime = 4;
    drop.startScale = kind.startScale;
    drop.endScale = kind.endScale;
    drop.accelY = -150;
    drop.sinScaleY = true;
    if (kind.tumbles) {
        drop.endColor = colors::WHITE.withAlpha(0);
        drop.rotSpeed = 10;
    }
    for (int i = 0; i < count; ++i) {
        // Speeds near zero occur as well as fast ones, so the drops fill the middle of the burst
        // and do not form a ring.
        aim(drop, engineRandom().range(-90.0f, 90.0f));
        // A random start keeps the drops from turning in step, since they share one `rotSpeed`.
        if (kind.tumbles) drop.rotation = engineRandom().range(0.0f, 360.0f);
        burst->AddParticle(drop);
    }
    return burst;
}

Ref<PXParticleSystem> sparks(Color color) {
    auto burst = make<PXParticleSystem>(SPARKS);
    burst->setBlend(Blend::Additive);
    PXParticleDefinition spark("particle_firework");
    spark.lifetime = 2;
    spark.endScale = 0.1f;
    spark.endColor = color.withAlpha(0);
    for (int i = 0; i < SPARKS; ++i) {
        // Half the sparks start in the roof's colour and half in white. All of them fade towards
        // the same colour.
        spark.startColor = i % 2 == 0 ? color : colors::WHITE;
        aim(spark, 90 * engineRandom().range(0.35f, 1.0f));
        // Braking in proportion to the start speed. With a lifetime of 2, a `speedX` of 60 gets an
        // `accelX` of -30 and is used up just as the spark dies. The extra -20 in `accelY` makes
        // the sparks sink as well.
        spark.accelX = -spark.speedX / 2;
        spark.accelY = -spark.speedY / 2 - 20;
        burst->AddParticle(spark);
    }
    return burst;
}

} // namespace

// The point is given on screen and turned into the floor container's own coordinates, so a burst
// moves with the tower when the view scrolls. The three firework effects have fixed sizes and take
// nothing from `pcount`.
void ZTowerPage::ParticleEffect(Vec2 screenPoint, ZParticleEffect effect, std::int64_t pcount) {
    if (realTime() < QUIET_SECONDS_AT_START) return;
    // The limit is applied while the number is still 64 bits wide, so a huge reward cannot
    // overflow the `int`.
    const int count = int(std::min(pcount, MOST_PARTICLES));
    const auto inFront = [&](Node* burst) {
        burst->setPosition(_floorCont->globalToLocal(screenPoint));
        _floorCont->addChild(burst);
    };
    const auto behindLift = [&](Node* burst) {
        inFront(burst);
        // `inFront` has already placed the burst on top; adding it again at index 1 moves it down
        // in the drawing order.
        _floorCont->addChildAt(burst, 1);
    };

    switch (effect) {
    case ZParticleEffect::None: break;
    case ZParticleEffect::Confetti:
        inFront(confetti(count));
        PXSoundManager::PlaySound("confetti");
        break;
    case ZParticleEffect::BuxRain: inFront(rain({"bux_single"}, count)); break;
    case ZParticleEffect::CoinRain:
        inFront(rain({"coin"}, count));
        // A shower of up to 10 coins stays silent, and from 11 on it is heard.
        if (count > 10) PXSoundManager::PlaySound("coinshower");
        break;
    case ZParticleEffect::ChipRain:
        inFront(rain({.element = "chipcost", .startScale = 0.5f, .endScale = 2, .tumbles = false}, count));
        PXSoundManager::PlaySound("chip");
        break;
    case ZParticleEffect::Fireworks:
        // The stored roof id is an index into `ZRoofData::info`, so it must name an entry of that
        // table.
        behindLift(sparks(engineRandom().pick(ZRoofData::info[std::size_t(ZPlayer::roofId())].fwcolors)));
        break;
    case ZParticleEffect::FireworkBux:
        behindLift(rain({.element = "bux_single", .endScale = 2}, BUX_PER_ROCKET));
        break;
    case ZParticleEffect::FireworkChip: behindLift(rain({.element = "chip", .endScale = 2}, 1)); break;
    }
}

// Puts up the note once a day by local time. While the flag is set, nothing more is checked.
// `HandleFireworksNote` clears it, and from then on the stored day holds back the next note until
// the date changes.
void ZTowerPage::checkFireworks() {
    if (_fireworksSpawned) return;
    const Ticks now = localNow();
    if (now - _lastFireworkShowCheck <= TIME_BETWEEN_CHECKS) return;
    // Set whatever the outcome, so a day without a show due is also looked at no more than once
    // per interval.
    _lastFireworkShowCheck = now;
    _fireworksSpawned = !ZPlayer::inTutorial() && ZPlayer::lastFireworkDay() < dayNumber(now);
    if (_fireworksSpawned) ZNoteMenu::AddNote(NoteType::Fireworks);
}

void ZTowerPage::HandleFireworksNote() {
    setZoomY(_roof->y());
    const std::int64_t today = dayNumber(localNow());
    // Must come before the day is stored, or the comparison could not succeed. A second call on
    // the same day leaves the run as it is.
    if (today > ZPlayer::lastFireworkDay()) ZPlayer::setConsecFireworkDays(ZPlayer::consecFireworkDays() + 1);
    ZPlayer::setLastFireworkDay(today);
    // A game that is left running has its show tomorrow too.
    _fireworksSpawned = false;

    const int shows = ZPlayer::consecFireworkDays();
    const auto announcement =
        ZDialog::create(shows > 1 ? "You've put on " + withThousands(shows) +
                                        " fireworks displays! Come back tomorrow for an even bigger show!"
                                  : "Your first fireworks display in a while! Come back tomorrow for an even bigger "
                                    "show with even more cash!");
    // The show starts when the announcement is answered, and not while the dialog covers the
    // tower.
    announcement->SignalSelection.connect(this, &ZTowerPage::DoFireworksShow);
    ZDialogQueue::addDialog(announcement);
}

void ZTowerPage::DoFireworksShow() {
    const int rockets = std::min(ZPlayer::consecFireworkDays() + 2, MOST_ROCKETS);
    float launch = 0.01f;
    for (int rocket = 0; rocket < rockets; ++rocket) {
        after(launch, [this] { SingleFirework(); });
        // The second half is the finale.
        launch += sharedRandom().range(0.4f, 1.0f) * (rocket < rockets / 2 ? 1 : 0.25f);
    }
}

void ZTowerPage::SingleFirework() {
    const Vec2 point = _roof->localToGlobal(
        {sharedRandom().range(0.0f, screen().width), float(sharedRandom().range(LOWEST_ROCKET, HIGHEST_ROCKET))});
    // One rocket in ten drops a chip in place of the bux. The same flag picks the picture and the
    // payment, so the two agree.
    const bool chip = sharedRandom().oneIn(10);
    ParticleEffect(point, ZParticleEffect::Fireworks, SPARKS);
    ParticleEffect(point, chip ? ZParticleEffect::FireworkChip : ZParticleEffect::FireworkBux, 1);
    chip ? ZPlayer::addChips(1) : ZPlayer::addBux(BUX_PER_ROCKET);
    PXSoundManager::PlaySound("firework");
}

} // namespace zorvel
