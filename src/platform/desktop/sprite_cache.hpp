#pragma once

#include "platform/desktop/asset_folder.hpp"
#include "platform/desktop/sprite_sheet.hpp"

#include <chrono>
#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <utility>

/// The sheets that have been drawn lately. Each is loaded on a thread of its own when it is first asked for.
class Sprite_Cache {
public:
    explicit Sprite_Cache(Asset_Folder assets);

    /// Waits for the sheet as long as it takes. Throws if it cannot be loaded.
    Sprite_Sheet& get(const Sprite& sprite, Edges edges);

    /// The level for a frame that covers `pixels`, on the device. Null if this picture's share of waiting and
    /// uploading is used up before that.
    Sheet_Level* level_if_ready(const Sprite& sprite, Edges edges, Size pixels, Painter& painter);

    bool is_loading();

    /// Frees the sheets longest out of use, if there are too many. No sheet handed out before may still be in
    /// use.
    void begin_picture();

    void clear() { entries.clear(); }

private:
    struct Entry {
        std::future<Sprite_Sheet> loading;
        std::optional<Sprite_Sheet> sheet;
        std::size_t expected_bytes = 0;
        std::uint64_t last_picture = 0;

        bool arrives_within(std::chrono::nanoseconds time);
        std::size_t bytes() const { return sheet ? sheet->bytes() : expected_bytes; }
    };

    Entry& ask_for(const Sprite& sprite, Edges edges);
    void keep_within_budget();

    Asset_Folder assets;
    std::map<std::pair<const Sprite*, Edges>, Entry> entries;
    std::uint64_t picture = 0;
    std::chrono::nanoseconds patience{};
};
