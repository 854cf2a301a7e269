#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Listener.h"

namespace zorvel {

/// Calls its handlers in the order they were connected.
///
/// A handler takes either all of the signal's arguments or none. It may connect, disconnect, destroy a listener, raise
/// the signal again or destroy the signal; one connected during a raise first runs on the next.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { clear(); }

    /// Connects a member function of `listener`, or any callable, for as long as `listener` lives.
    template <std::derived_from<Listener> T, class Handler>
    void connect(T* listener, Handler handler) {
        add(listener->life(), bind(listener, std::move(handler)));
    }

    /// Connects a handler that needs nothing that could go before the signal does.
    template <class Handler>
    void connect(Handler handler) {
        add(nullptr, adapt(std::move(handler)));
    }

    /// Ends every connection of that listener.
    void disconnect(const Listener* listener) {
        const auto life = listener->life();
        endSlots([&](const Slot& slot) { return slot.life == life; });
    }

    void clear() {
        endSlots([](const Slot&) { return true; });
    }

    void operator()(Args... args) const {
        const auto slots = _slots;
        if (!slots) return;
        for (const auto& slot : *slots) {
            if (slot->connected && (!slot->life || *slot->life == Listener::Life::Alive)) slot->call(args...);
        }
    }

protected:
    template <class Handler>
    static std::function<void(Args...)> adapt(Handler handler) {
        if constexpr (std::invocable<Handler&, Args...>) {
            return handler;
        } else {
            return [handler = std::move(handler)](Args...) mutable { handler(); };
        }
    }

    template <class T, class Handler>
    static std::function<void(Args...)> bind(T* listener, Handler handler) {
        if constexpr (!std::is_member_function_pointer_v<Handler>) {
            return adapt(std::move(handler));
        } else if constexpr (std::invocable<Handler, T*, Args...>) {
            return [=](Args... args) { (listener->*handler)(args...); };
        } else {
            return [=](Args...) { (listener->*handler)(); };
        }
    }

private:
    struct Slot {
        std::shared_ptr<const Listener::Life> life;
        std::function<void(Args...)> call;
        bool connected = true;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    void add(std::shared_ptr<const Listener::Life> life, std::function<void(Args...)> call) {
        if (!_slots) _slots = std::make_shared<Slots>();
        endSlots([](const Slot& slot) { return slot.life && *slot.life == Listener::Life::Gone; });
        _slots->push_back(std::make_shared<Slot>(Slot{std::move(life), std::move(call)}));
    }

    template <class Predicate>
    void endSlots(Predicate ends) {
        if (!_slots) return;
        // A raise in progress shares the list, and goes on with the old one.
        if (_slots.use_count() > 1) _slots = std::make_shared<Slots>(*_slots);
        for (const auto& slot : *_slots) slot->connected = !ends(*slot);
        std::erase_if(*_slots, [](const auto& slot) { return !slot->connected; });
    }

    std::shared_ptr<Slots> _slots;
};

} // namespace zorvel
