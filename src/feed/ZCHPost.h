#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Node.h"
#include "feed/PostSave.h"

namespace zorvel {

struct FloorInfo;
struct ZCharacter;
class ZHomlet;

/// One message on Chatterly. Its text is filled in once and never changes.
class ZCHPost : public Object {
public:
    /// A new post about `floor`, which may be null, by a resident, a special character, or a named picture.
    ZCHPost(const PostTemplate& info, const ZHomlet& hml, const FloorInfo* floor);
    ZCHPost(const PostTemplate& info, const ZCharacter& source, const FloorInfo* floor);
    ZCHPost(const PostTemplate& info, std::string elem, std::string name, const FloorInfo* floor);
    explicit ZCHPost(PostSave save);

    /// Adds a post from that template to the player's feed; nothing without a template or a writer.
    static void publish(const PostTemplate* info, const ZHomlet* writer, const FloorInfo* floor = nullptr);
    /// The same with a random template of that event.
    static void publish(CHEventType event, const ZHomlet* writer, const FloorInfo& floor);

    /// The media link has been followed in this run.
    bool mediaClicked = false;

    int tid() const { return _save.tid; }
    const std::string& sourceNameStr() const { return _save.sourceName; }
    const std::string& body() const { return *_save.body; }
    /// Its date, likes and media.
    const PostSave& toSave() const { return _save; }

    /// A still figure of the writer; null unless that is a resident.
    Ref<Node> makePortrait() const;
    /// A post takes its media from its template when it is first shown.
    void takeMediaFromTemplate();

private:
    void populate(const FloorInfo* floor);

    PostSave _save;
};

} // namespace zorvel
