#include "drive/Driver.h"

#include <cxxabi.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <typeinfo>

#include "engine/Scene.h"
#include "foundation/ZButton.h"
#include "foundation/ZDialogQueue.h"
#include "foundation/ZList.h"
#include "game/SaveStore.h"
#include "game/ZGame.h"
#include "game/ZHud.h"
#include "game/ZPlayer.h"
#include "tower/TowerView.h"

namespace zorvel {
namespace {

/// Stands in for a game that gets no frames, so that the host's time still passes.
struct Asleep : App {
    void frame(const FrameInput&) override {}
    void draw(Renderer&) override {}
    void setPaused(bool) override {}
};

std::string className(const Node& node) {
    // The demangler allocates its result with `malloc`, so it must go back through `free` and not
    // `delete`.
    const std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = full.get();
    // Keeps what follows the last colon: "zorvel::ZHud" gives "ZHud". Without a colon `rfind`
    // gives `npos`, which wraps to 0 when 1 is added, and the whole name stays.
    return std::string(name.substr(name.rfind(':') + 1));
}

bool isShadow(const Label& label) {
    // A shadow is an ordinary label; only the pointer in its container tells it apart.
    const auto* owner = dynamic_cast<const ZLabel*>(label.container());
    return owner && owner->shadowLabel == &label;
}

/// Calls `onLabel` or `onSprite` with each that is drawn over some of the screen, back to front, shadows left out, with
/// its placement and its bounds on the screen.
void visitDrawn(const auto& onLabel, const auto& onSprite) {
    scene().visitShown([&](const Node& node, const Placement& placement) {
        const auto* drawable = dynamic_cast<const Drawable*>(&node);
        // Looks at the node's own alpha only. `writing` multiplies in the alpha of the placement
        // where it matters.
        if (!drawable || drawable->color().a == 0) return;
        const auto onScreen = [&](const Rect& rect) {
            const Rect bounds = placement.transform.bounds(rect);
            return bounds.width > 0 && bounds.overlaps(screen().rect()) ? std::optional(bounds) : std::nullopt;
        };
        if (const auto* label = dynamic_cast<const Label*>(drawable); label && !isShadow(*label)) {
            if (const auto bounds = onScreen(label->textRect())) onLabel(*label, placement, *bounds);
        } else if (const auto* sprite = dynamic_cast<const Sprite*>(drawable); sprite && sprite->element()) {
            if (const auto bounds = onScreen(sprite->textureRect())) onSprite(*sprite, placement, *bounds);
        }
    });
}

/// The band of the screen in which a list's row shows, between the bars over the list's ends; none outside lists.
std::optional<Rect> listWindow(const Node& node) {
    // Starts at the container, so a list is not within its own window. The nearest list decides.
    for (const Node* outer = node.container(); outer; outer = outer->container()) {
        if (const auto* list = dynamic_cast<const ZList*>(outer)) {
            const Rect all = screen().rect();
            // With y upwards the bottom margin raises the origin. On a screen 960 high, margins of
            // 60 below and 100 above leave a band 800 high that starts 60 up.
            return Rect{all.x, all.y + list->marginBottom, all.width,
                        all.height - list->marginTop - list->marginBottom};
        }
    }
    return std::nullopt;
}

/// Buttons are opaque, unlike many a picture that is drawn over others.
bool isButtonFace(const Sprite& sprite) {
    // Other sprites in the button, such as an icon, do not count as its face.
    const auto* button = dynamic_cast<const ZButton*>(sprite.container());
    return button && button->sprite() == &sprite;
}

/// The HUD's pictures stand over pages, and what lies under them is to be found.
bool inHud(const Node& node) {
    for (const Node* outer = node.container(); outer; outer = outer->container()) {
        if (dynamic_cast<const ZHud*>(outer)) return true;
    }
    return false;
}

bool inTower(const Node& node) {
    // `outer` stays one step below the container under test, which shows through which child of
    // the tower the node hangs. Only the scrolled child counts.
    for (const Node* outer = &node; outer->container(); outer = outer->container()) {
        const auto* tower = dynamic_cast<const TowerView*>(outer->container());
        if (tower && &tower->scrolled() == outer) return true;
    }
    return false;
}

bool contains(const Rect& outer, const Rect& inner) {
    // Shared edges count as inside, so a backdrop of exactly the screen's size covers it.
    return inner.x >= outer.x && inner.right() <= outer.right() && inner.y >= outer.y && inner.top() <= outer.top();
}

std::optional<Rect> intersection(const Rect& one, const Rect& other) {
    if (!one.overlaps(other)) return std::nullopt;
    // Spans of 0 to 10 and 6 to 20 give an x of 6 and a width of 4.
    const float x = std::max(one.x, other.x), y = std::max(one.y, other.y);
    return Rect{x, y, std::min(one.right(), other.right()) - x, std::min(one.top(), other.top()) - y};
}

} // namespace

Driver::Driver(Options options) : _host(HeadlessHost::create(std::move(options.host))) {
    // Must come before the game is made, so that the game starts from this save.
    if (options.save) SaveStore::store(std::move(*options.save));
    _game = std::make_unique<ZGame>();
}

void Driver::run(const FrameInput& input) {
    Asleep asleep;
    _host->runFrame(_paused || !isRunning() ? asleep : *_game, input);
}

void Driver::frames(int count) {
    for (int frame = 0; frame < count; ++frame) run({});
}

void Driver::skip(double seconds) {
    _host->skip(Ticks(seconds * TICKS_PER_SECOND));
}

void Driver::touch(TouchEvent::Phase phase, Vec2 point) {
    const Vec2 pixel = screen().toPixels()(point);
    run({.touches = {{phase, 0, pixel.x, pixel.y}}});
}

void Driver::tap(Vec2 point) {
    // Takes two frames, one for the press and one for the release.
    down(point);
    up(point);
}

void Driver::setPaused(bool paused) {
    // The order of the tests matters: once the game is closed `_paused` no longer changes, and the
    // host hears only of real changes, so a second `pause` in a row does nothing.
    if (isRunning() && std::exchange(_paused, paused) != paused) _host->setPaused(*_game, paused);
}

void Driver::quit() {
    // Must come before `_closed` is set, since `setPaused` ignores a game that is not running.
    pause();
    _closed = true;
}

Sight Driver::see() const {
    Sight sight;
    if (const ZPage* page = ZGame::TopPage()) sight.page = className(*page);
    if (const ZDialog* dialog = ZDialogQueue::currentDialog()) sight.dialog = dialog->message();

    visitDrawn(
        [&](const Label& label, const Placement&, const Rect& bounds) {
            sight.labels.push_back({label.text(), bounds});
        },
        [&](const Sprite& sprite, const Placement&, const Rect& bounds) {
            sight.sprites.push_back({sprite.element()->name, bounds});
        });
    return sight;
}

std::vector<Writing> Driver::writing() const {
    // Each label with the number of buttons drawn before it.
    std::vector<std::pair<Writing, std::size_t>> labels;
    // The faces of buttons in drawing order. A label remembers how many there were when it was
    // drawn: one that came after two buttons can be hidden only by those from index 2 on.
    std::vector<Rect> covers;
    visitDrawn(
        [&](const Label& label, const Placement& placement, const Rect&) {
            const std::optional<Rect> window = listWindow(label);
            Writing& writing =
                labels.emplace_back(Writing{label.text(), {}, window || inTower(label)}, covers.size()).first;
            for (const Rect& line : label.inkLines()) {
                const Rect ink = placement.transform.bounds(line);
                // A line wholly outside its list's window is dropped, and one that sticks out is
                // cut to it.
                if (const auto shown = window ? intersection(ink, *window) : ink) writing.lines.push_back(*shown);
            }
        },
        [&](const Sprite& sprite, const Placement& placement, const Rect& bounds) {
            // Fading in counts too: a sprite of alpha 0.8 under a placement of 0.6 comes to 0.48
            // and hides nothing.
            if (placement.alpha * sprite.color().a < 0.5f) return;
            if (contains(bounds, screen().rect())) {
                // A shade or backdrop over the whole screen: what lies behind it cannot be read.
                for (auto& behind : labels) behind.first.lines.clear();
            } else if (isButtonFace(sprite) && !inHud(sprite)) {
                covers.push_back(bounds);
            }
        });

    std::vector<Writing> shown;
    for (auto& [writing, before] : labels) {
        std::erase_if(writing.lines, [&, before = before](const Rect& line) {
            // One button must cover the line whole; two that cover half each leave it showing.
            return std::any_of(covers.begin() + std::ptrdiff_t(before), covers.end(),
                               [&](const Rect& cover) { return contains(cover, line); });
        });
        shown.push_back(std::move(writing));
    }
    return shown;
}

std::string Driver::save() const {
    return ZPlayer::ToBlock();
}

void Driver::shot(const std::filesystem::path& file) {
    if (!writePng(screenshot(), file)) throw std::runtime_error("cannot write " + file.string());
}

} // namespace zorvel
