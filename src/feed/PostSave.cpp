/*
 * Turns a post into a keyed text block and back. The reader gathers failures along the way and is
 * asked once at the end, so a damaged record yields no post instead of a half-filled one.
 */
#include "feed/PostSave.h"

#include "foundation/BlockReader.h"
#include "foundation/PXUtils.h"

namespace zorvel {

const PostTemplate* PostSave::info() const {
    // The sign is tested before the cast, since a negative row would wrap to a huge index.
    return tid >= 0 && tid < ZChatterlyPostData::NUM_POSTS ? &ZChatterlyPostData::posts[std::size_t(tid)] : nullptr;
}

std::optional<PostSave> PostSave::FromBlock(std::string_view block) {
    PostSave save;
    BlockReader reader(block);
    for (const char* key : {"ch_date", "ch_mt", "ch_lks"}) reader.require(key);

    reader.read("ch_tid", save.tid);
    if (const auto resident = reader.find("ch_hml")) {
        save.resident = HomletSave::FromBlock(*resident);
        // A resident that is present but unreadable spoils the whole post, which would otherwise
        // silently lose its writer.
        reader.expect(save.resident.has_value());
    }
    reader.readText("ch_chr", save.characterId);
    reader.readText("ch_selem", save.sourceElem);
    reader.readText("ch_sname", save.sourceName);
    reader.readTime("ch_date", save.date);
    reader.readText("ch_txt", save.body);
    // A post needs a body or a template. The key itself must be there, because `tid` starts at 0
    // and would otherwise pass for a chosen row.
    reader.expect(save.body || (reader.has("ch_tid") && save.info()));

    int mediaType = 0;
    reader.read("ch_mt", mediaType, 0, int(PostMediaType::WWWLink));
    save.mediaType = PostMediaType(mediaType);
    reader.readText("ch_mp", save.mediaPath);
    reader.read("ch_ft", save.ftime);
    reader.read("ch_lks", save.likes, 0);
    return reader.isSound() ? std::optional(save) : std::nullopt;
}

std::string PostSave::ToBlock() const {
    using PXUtils::blockStr;
    std::string block = blockStr("ch_tid", tid);
    // Just one writer is written, in the order of precedence, so a character set beside a resident
    // is not saved. The source name goes out only along with its element.
    if (resident) {
        block += blockStr("ch_hml", resident->ToBlock());
    } else if (characterId) {
        block += blockStr("ch_chr", *characterId);
    } else if (sourceElem) {
        block += blockStr("ch_selem", *sourceElem) + blockStr("ch_sname", sourceName);
    }
    block += blockStr("ch_date", date) + blockStr("ch_txt", body.value_or(""));
    block += blockStr("ch_mt", int(mediaType)) + blockStr("ch_mp", mediaPath);
    // A frame time of 0 is left out, and a post read without the key keeps that same default.
    if (ftime > 0) block += blockStr("ch_ft", ftime);
    return block + blockStr("ch_lks", likes);
}

} // namespace zorvel
