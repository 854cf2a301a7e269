#pragma once

#include <string_view>

#include "engine/Singleton.h"
#include "foundation/ZButton.h"

namespace zorvel {

class ZFloor;

enum class NoteType {
    None,
    VIP,
    VIPApplicant,
    Rider,
    Finder,
    Stock,
    Alert,
    Coin,
    Chatterly,
    Video,
    Fireworks,
    Quickstock,
    Gift
};

/// A small button that says that something waits for the player.
class ZNote : public ZButton {
public:
    /// `about` is null for a note of the whole tower.
    ZNote(NoteType type, ZFloor* about);

    const NoteType noteType;
    /// Null as well once that floor has gone.
    ZFloor* floor() const;

private:
    Weak<Node> _floor;
};

/// The row of notes along the bottom of the tower, at most one for each pair of type and floor. Notes of one type lie
/// in a pile.
class ZNoteMenu : public Node, public Singleton<ZNoteMenu> {
public:
    ZNoteMenu() : Singleton(this) {}

    /// The bar neither removes a tapped note nor acts on it.
    Signal<ZNote*> TapCallback;

    static std::string_view elemFromType(NoteType type);
    static float noteHeight();

    static void AddNote(NoteType type, ZFloor* floor = nullptr);
    static void RemoveNote(NoteType type, ZFloor* floor = nullptr);
    static bool ContainsNote(NoteType type, ZFloor* floor = nullptr) { return instance->find(type, floor); }
    /// Slides the notes a frame nearer to their places.
    static void Update();

private:
    ZNote* noteAt(std::size_t index) const { return static_cast<ZNote*>(children()[index].get()); }
    ZNote* find(NoteType type, const ZFloor* floor) const;
};

} // namespace zorvel
