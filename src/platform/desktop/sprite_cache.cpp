#include "platform/desktop/sprite_cache.hpp"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

using namespace std::chrono_literals;

constexpr std::size_t megabyte = 1 << 20;

/// Holds all that a battle shows, so that no round waits for what the round before it had.
constexpr std::size_t budget = 72 * megabyte;

/// Enough for any sheet that turns up in the middle of a battle.
constexpr auto patience_of_a_picture = 12ms;

} // namespace

Sprite_Cache::Sprite_Cache(Asset_Folder assets) : assets(std::move(assets))
{
#ifdef __GLIBC__
    // Left to itself, the allocator keeps the room of freed pictures, once over for each loading thread.
    mallopt(M_MMAP_THRESHOLD, megabyte);
    // That alone would have it hand back, and ask for again, what the graphics driver needs for each picture.
    mallopt(M_TRIM_THRESHOLD, 16 * megabyte);
#endif
}

bool Sprite_Cache::Entry::arrives_within(std::chrono::nanoseconds time)
{
    if (!sheet && loading.wait_for(time) == std::future_status::ready) {
        sheet = loading.get();
    }
    return sheet.has_value();
}

Sprite_Sheet& Sprite_Cache::get(const Sprite& sprite, Edges edges)
{
    Entry& entry = ask_for(sprite, edges);
    if (!entry.sheet) {
        entry.sheet = entry.loading.get();
    }
    return *entry.sheet;
}

Sheet_Level* Sprite_Cache::level_if_ready(const Sprite& sprite, Edges edges, Size pixels, Painter& painter)
{
    const auto spend_patience = [this](const auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        patience -= std::chrono::steady_clock::now() - start;
    };
    Entry& entry = ask_for(sprite, edges);
    if (!entry.sheet) {
        spend_patience([&] { entry.arrives_within(patience); });
    }
    if (!entry.sheet) {
        return nullptr;
    }
    Sheet_Level& level = entry.sheet->level_for(pixels);
    if (!level.is_uploaded() && patience > 0ms) {
        spend_patience([&] { level.texture(painter); });
    }
    return level.is_uploaded() ? &level : nullptr;
}

bool Sprite_Cache::is_loading()
{
    return std::ranges::any_of(entries, [](auto& item) { return !item.second.arrives_within(0ms); });
}

void Sprite_Cache::begin_picture()
{
    ++picture;
    keep_within_budget();
    patience = patience_of_a_picture;
}

Sprite_Cache::Entry& Sprite_Cache::ask_for(const Sprite& sprite, Edges edges)
{
    Entry& entry = entries[{&sprite, edges}];
    entry.last_picture = picture;
    if (!entry.sheet && !entry.loading.valid()) {
        // Room is made beforehand: a new screen asks for many sheets at once.
        entry.expected_bytes =
            static_cast<std::size_t>(sprite.width * sprite.height * sprite.frames) * sizeof(Texel);
        keep_within_budget();
        entry.loading = std::async(std::launch::async, [path = assets.path_of(sprite), sprite, edges] {
            return Sprite_Sheet(path, sprite, edges);
        });
    }
    return entry;
}

// What this picture and the last one show stays whatever it weighs, or no picture would ever be complete.
void Sprite_Cache::keep_within_budget()
{
    std::size_t total = 0;
    for (const auto& [key, entry] : entries) {
        total += entry.bytes();
    }
    while (total > budget) {
        const auto oldest =
            std::ranges::min_element(entries, {}, [](const auto& item) { return item.second.last_picture; });
        if (oldest->second.last_picture + 1 >= picture) {
            return;
        }
        total -= oldest->second.bytes();
        entries.erase(oldest);
    }
}
