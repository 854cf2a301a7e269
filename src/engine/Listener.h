#pragma once

#include <memory>
#include <utility>

namespace zorvel {

/// The base of whatever receives signals or completions: none of them reaches it once it has gone.
class Listener {
public:
    /// `Dropped` is an object that nobody owns any more and that waits for the end of the frame.
    enum class Life { Alive, Dropped, Gone };

    Listener() = default;
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    /// Can be kept for longer than the listener lives.
    std::shared_ptr<const Life> life() const {
        if (!_watched) _watched = std::make_shared<Life>(_life);
        return _watched;
    }

    /// Wraps a completion so that it does nothing once this listener has gone.
    template <class Completion>
    auto guarded(Completion completion) const {
        return [life = life(), completion = std::move(completion)](auto&&... args) {
            if (*life == Life::Alive) completion(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    ~Listener() { setLife(Life::Gone); }

    void setLife(Life life) {
        _life = life;
        if (_watched) *_watched = life;
    }

private:
    Life _life = Life::Alive;
    mutable std::shared_ptr<Life> _watched;
};

} // namespace zorvel
