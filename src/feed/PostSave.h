#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "feed/ZChatterlyPostData.h"
#include "platform/Time.h"
#include "residents/HomletSave.h"

namespace zorvel {

/// A post as saves keep it. Its writer is the first of `resident`, `characterId` and `sourceElem` that is set.
struct PostSave {
    /// The template's row. One outside the table names no template.
    int tid = 0;
    std::optional<HomletSave> resident;
    std::optional<std::string> characterId;
    std::optional<std::string> sourceElem;
    std::string sourceName;
    Ticks date = 0;
    std::optional<std::string> body;
    PostMediaType mediaType = PostMediaType::None;
    std::string mediaPath;
    /// Seconds a frame of an animated picture; 0 for the viewer's own.
    float ftime = 0;
    int likes = 0;

    /// Null when `tid` names none.
    const PostTemplate* info() const;

    /// None when the record is damaged.
    static std::optional<PostSave> FromBlock(std::string_view block);
    std::string ToBlock() const;
};

} // namespace zorvel
