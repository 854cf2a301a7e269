#include "drive/Driver.h"

#include <cxxabi.h>

#include <stdexcept>
#include <typeinfo>

#include "engine/Scene.h"
#include "foundation/ZDialogQueue.h"
#include "game/SaveStore.h"
#include "game/ZGame.h"
#include "game/ZPlayer.h"

namespace zorvel {
namespace {

/// Stands in for a game that gets no frames, so that the host's time still passes.
struct Asleep : App {
    void frame(const FrameInput&) override {}
    void draw(Renderer&) override {}
    void setPaused(bool) override {}
};

std::string className(const Node& node) {
    const std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = full.get();
    return std::string(name.substr(name.rfind(':') + 1));
}

bool isShadow(const Label& label) {
    const auto* owner = dynamic_cast<const ZLabel*>(label.container());
    return owner && owner->shadowLabel == &label;
}

} // namespace

Driver::Driver(Options options) : _host(HeadlessHost::create(std::move(options.host))) {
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
    down(point);
    up(point);
}

void Driver::setPaused(bool paused) {
    if (isRunning() && std::exchange(_paused, paused) != paused) _host->setPaused(*_game, paused);
}

void Driver::quit() {
    pause();
    _closed = true;
}

Sight Driver::see() const {
    Sight sight;
    if (const ZPage* page = ZGame::TopPage()) sight.page = className(*page);
    if (const ZDialog* dialog = ZDialogQueue::currentDialog()) sight.dialog = dialog->message();

    scene().visitShown([&](const Node& node, const Placement& placement) {
        const auto* drawable = dynamic_cast<const Drawable*>(&node);
        if (!drawable || drawable->color().a == 0) return;
        const auto note = [&](std::vector<Sight::Item>& items, const std::string& name, const Rect& rect) {
            const Rect bounds = placement.transform.bounds(rect);
            if (bounds.width > 0 && bounds.overlaps(screen().rect())) items.push_back({name, bounds});
        };
        if (const auto* label = dynamic_cast<const Label*>(drawable); label && !isShadow(*label)) {
            note(sight.labels, label->text(), label->textRect());
        } else if (const auto* sprite = dynamic_cast<const Sprite*>(drawable); sprite && sprite->element()) {
            note(sight.sprites, sprite->element()->name, sprite->textureRect());
        }
    });
    return sight;
}

std::string Driver::save() const {
    return ZPlayer::ToBlock();
}

void Driver::shot(const std::filesystem::path& file) {
    if (!writePng(screenshot(), file)) throw std::runtime_error("cannot write " + file.string());
}

} // namespace zorvel
