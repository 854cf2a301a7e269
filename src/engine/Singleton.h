#pragma once

namespace zorvel {

/// Gives `T` a static `instance` that points at the one the running game owns, and is null while there is none.
template <class T>
class Singleton {
public:
    static inline T* instance = nullptr;

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    explicit Singleton(T* self) : _self(self) { instance = self; }
    // A replaced object may live on to the end of the frame, beside its successor.
    ~Singleton() {
        if (instance == _self) instance = nullptr;
    }

private:
    T* _self;
};

} // namespace zorvel
