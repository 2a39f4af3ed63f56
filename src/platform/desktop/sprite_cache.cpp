#include "platform/desktop/sprite_cache.hpp"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

using namespace std::chrono_literals;

constexpr std::size_t megabyte = 1 << 20;
constexpr std::size_t budget = 80 * megabyte;

/// Land and backgrounds go soon after their room, without waiting for the budget to run out.
constexpr std::size_t large_sheet = 4 * megabyte;
constexpr std::uint64_t pictures_until_stale = 300;

/// Enough for any sheet that turns up in the middle of a battle.
constexpr auto patience_of_a_picture = 12ms;

} // namespace

Sprite_Cache::Sprite_Cache(Asset_Folder assets) : assets(std::move(assets))
{
#ifdef __GLIBC__
    // Left to itself, the allocator keeps the room of freed pictures, once over for each loading thread.
    mallopt(M_MMAP_THRESHOLD, megabyte);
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

Sprite_Sheet* Sprite_Cache::get_if_ready(const Sprite& sprite, Edges edges)
{
    Entry& entry = ask_for(sprite, edges);
    if (!entry.sheet) {
        const auto start = std::chrono::steady_clock::now();
        const bool arrived = entry.arrives_within(patience);
        patience -= std::chrono::steady_clock::now() - start;
        if (!arrived) {
            return nullptr;
        }
    }
    return &*entry.sheet;
}

void Sprite_Cache::begin_picture()
{
    for (auto& [key, entry] : entries) {
        entry.arrives_within(0ms);
    }
    std::erase_if(entries, [this](const auto& item) {
        return picture - item.second.last_picture > pictures_until_stale && item.second.bytes() > large_sheet;
    });
    keep_within_budget();
    ++picture;
    patience = patience_of_a_picture;
}

Sprite_Cache::Entry& Sprite_Cache::ask_for(const Sprite& sprite, Edges edges)
{
    Entry& entry = entries[{&sprite, edges}];
    if (!entry.sheet && !entry.loading.valid()) {
        entry.loading = std::async(std::launch::async, [path = assets.path_of(sprite), sprite, edges] {
            return Sprite_Sheet(path, sprite, edges);
        });
    }
    entry.last_picture = picture;
    return entry;
}

// What the last picture showed stays whatever it weighs, or no picture would ever be complete.
void Sprite_Cache::keep_within_budget()
{
    std::size_t total = 0;
    for (const auto& [key, entry] : entries) {
        total += entry.bytes();
    }
    while (total > budget) {
        const auto oldest =
            std::ranges::min_element(entries, {}, [](const auto& item) { return item.second.last_picture; });
        if (oldest->second.last_picture == picture) {
            return;
        }
        total -= oldest->second.bytes();
        entries.erase(oldest);
    }
}
