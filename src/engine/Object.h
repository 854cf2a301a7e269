#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Listener.h"

namespace zorvel {

/// Something with shared owners, made with `make` and held with `Ref`.
///
/// The count lies in the object, so a plain pointer (`this` too, even in a constructor) can always become a `Ref`.
/// When the last owner lets go, the object is destroyed at the end of the frame: a plain pointer that was good at any
/// time in a frame is good for the rest of it.
class Object : public Listener {
public:
    virtual ~Object() = default;

private:
    template <class T>
    friend class Ref;
    friend class Graveyard;

    void retain() {
        if (_owners++ == 0) setLife(Life::Alive);
    }
    void release() {
        if (--_owners == 0) drop();
    }
    void drop();

    int _owners = 1; // `make` is the first
    bool _buried = false;
};

/// Shares ownership of an `Object`. Hold children and models by `Ref`; point back at an owner with a plain pointer or
/// a `Weak`, since a ring of `Ref`s is never freed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other._pointer, other._object) {}
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (_object) _object->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return _pointer; }
    T* operator->() const { return _pointer; }
    T& operator*() const { return *_pointer; }
    operator T*() const { return _pointer; }

    template <class... Args>
    static Ref create(Args&&... args) {
        Ref made(new T(std::forward<Args>(args)...));
        --made._object->_owners;
        return made;
    }

private:
    Ref(T* pointer, Object* object) : _pointer(pointer), _object(object) {
        if (_object) _object->retain();
    }

    void swap(Ref& other) noexcept {
        std::swap(_pointer, other._pointer);
        std::swap(_object, other._object);
    }

    T* _pointer = nullptr;
    Object* _object = nullptr; // the same object, so that a header can hold a Ref to a class it only declares
};

template <std::derived_from<Object> T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>::create(std::forward<Args>(args)...);
}

/// Points at a listener without owning it, and reads as null once that has gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : _target(target), _life(target ? target->life() : nullptr) {}

    T* get() const { return _life && *_life == Listener::Life::Alive ? _target : nullptr; }

private:
    T* _target = nullptr;
    std::shared_ptr<const Listener::Life> _life;
};

/// Where objects without an owner wait for the end of the frame. Without one they are destroyed at once.
class Graveyard {
public:
    Graveyard();
    Graveyard(const Graveyard&) = delete;
    Graveyard& operator=(const Graveyard&) = delete;
    ~Graveyard();

    /// Destroys everything that has not found a new owner meanwhile.
    void empty();

private:
    friend class Object;

    static inline Graveyard* instance = nullptr;
    std::vector<Object*> _waiting;
};

} // namespace zorvel
