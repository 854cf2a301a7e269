#include "engine/Object.h"

namespace zorvel {

void Object::drop() {
    if (!Graveyard::instance) {
        delete this;
        return;
    }
    setLife(Life::Dropped);
    if (!std::exchange(_buried, true)) Graveyard::instance->_waiting.push_back(this);
}

Graveyard::Graveyard() {
    instance = this;
}

Graveyard::~Graveyard() {
    empty();
    instance = nullptr;
}

void Graveyard::empty() {
    // A destructor lets go of its object's children, which join the list.
    while (!_waiting.empty()) {
        Object* object = _waiting.back();
        _waiting.pop_back();
        object->_buried = false;
        if (object->_owners == 0) delete object;
    }
}

} // namespace zorvel
