/*
 * Turns a template into a finished post, or restores one from its save. Each constructor records
 * who wrote it and then calls populate, which fills in only what is still unset, so a loaded post
 * keeps its stored text while a new one gets a date, likes and a body. The static publish
 * functions build posts for the player's feed, from a given template or one picked at random for
 * an event.
 */
#include "feed/ZCHPost.h"

#include "catalogue/ZFloorData.h"
#include "engine/Random.h"
#include "foundation/Text.h"
#include "game/ZPlayer.h"
#include "platform/Host.h"
#include "residents/ZCharacterTable.h"
#include "residents/ZHomlet.h"

namespace zorvel {
namespace {

constexpr int maxLikes = 42;

std::string filled(std::string_view pattern, std::string_view writer, const FloorInfo* floor) {
    SubtractiveRandom& random = sharedRandom();
    std::string text(pattern);
    const auto fill = [&](std::string_view token, std::string_view value) { text = replaceAll(text, token, value); };

    // Each token gets one number, put in wherever the token occurs: %r10% becomes 1 to 10, since 1
    // is added to the draw. The draws are made even if the text holds none of the tokens.
    for (const int most : {10, 100, 1000})
        fill("%r" + std::to_string(most) + "%", std::to_string(random.below(most) + 1));
    fill("%sourcename%", writer);
    // The city belongs to a different random resident from the one named by %rname%. The temporary
    // lives until the call ends, so a view of its field stays valid during the replacement.
    fill("%city%", HomletTraits(random.next()).from);
    const HomletTraits somebody(random.next());
    fill("%rname%", displayName(somebody.firstName, somebody.lastName));
    if (floor) fill("%floor%", floor->name);
    // Without a business floor this token stays in the text as it stands.
    if (floor && isBusiness(floor->type)) fill("%floorprod%", random.pick(floor->prods));
    return text;
}

} // namespace

// An omitted character or holiday matches every template, whereas an empty one that is given
// matches only templates whose field is empty. The survivors are gathered first so that each can
// be picked, and an empty list is never handed to the generator.
const PostTemplate* ZChatterlyPostData::RandomWithType(CHEventType t, std::optional<std::string_view> character,
                                                       std::optional<std::string_view> holiday) {
    std::vector<const PostTemplate*> candidates;
    for (const PostTemplate& post : posts) {
        if (post.event == t && (!character || post.character == character) && (!holiday || post.holiday == holiday)) {
            candidates.push_back(&post);
        }
    }
    return candidates.empty() ? nullptr : sharedRandom().pick(candidates);
}

ZCHPost::ZCHPost(const PostTemplate& info, const ZHomlet& hml, const FloorInfo* floor)
    : _save{.tid = info.tid, .resident = hml.toSave(), .sourceName = hml.name()} {
    populate(floor);
}

ZCHPost::ZCHPost(const PostTemplate& info, const ZCharacter& source, const FloorInfo* floor)
    : _save{.tid = info.tid, .characterId = source.id, .sourceName = source.name} {
    populate(floor);
}

ZCHPost::ZCHPost(const PostTemplate& info, std::string elem, std::string name, const FloorInfo* floor)
    : _save{.tid = info.tid, .sourceElem = std::move(elem), .sourceName = std::move(name)} {
    populate(floor);
}

// The writer's name is worked out again from the saved resident or character. This has to come
// before populate, which may write the name into a missing body. A post by a named picture has
// neither and keeps its stored name.
ZCHPost::ZCHPost(PostSave save) : _save(std::move(save)) {
    if (_save.resident) {
        _save.sourceName = make<ZHomlet>(*_save.resident)->name();
    } else if (_save.characterId) {
        _save.sourceName = ZHomlet::character(*_save.characterId)->name();
    }
    populate(nullptr);
}

void ZCHPost::publish(const PostTemplate* info, const ZHomlet* writer, const FloorInfo* floor) {
    if (info && writer) ZPlayer::AddPost(make<ZCHPost>(*info, *writer, floor));
}

void ZCHPost::publish(CHEventType event, const ZHomlet* writer, const FloorInfo& floor) {
    publish(ZChatterlyPostData::RandomWithType(event), writer, &floor);
}

// A date or like count of 0 means unset. The body is an optional instead, so an empty text still
// counts as filled in and is not made again.
void ZCHPost::populate(const FloorInfo* floor) {
    if (_save.date == 0) _save.date = utcNow();
    if (_save.likes == 0) _save.likes = sharedRandom().below(maxLikes);
    if (!_save.body) _save.body = filled(_save.info()->text, _save.sourceName, floor);
}

// Each call builds a new figure from the saved resident, so the caller can place it without
// affecting another portrait.
Ref<Node> ZCHPost::makePortrait() const {
    if (!_save.resident) return nullptr;
    const auto writer = make<ZHomlet>(*_save.resident);
    writer->animate = false;
    return writer;
}

void ZCHPost::takeMediaFromTemplate() {
    const PostTemplate* info = _save.info();
    if (!info || info->mediaType == PostMediaType::None) return;
    _save.mediaType = info->mediaType;
    _save.mediaPath = info->mediaPath;
    _save.ftime = info->ftime;
}

} // namespace zorvel
