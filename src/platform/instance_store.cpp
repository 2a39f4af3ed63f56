/*
 * Keeps instances in pooled memory together with lists, called families, of those that convert to
 * a given class. An instance is built in memory from allocate and then adopted, which gives it a
 * numbered slot and enters it in the matching families. Retiring only zeroes the slot, which makes
 * its tickets invalid at once; the object and its memory stay until sweep. A family is built on
 * the first request for its class and kept up to date from then on.
 */
#include "platform/instance_store.hpp"

#include <deque>
#include <memory_resource>
#include <unordered_map>

namespace {

struct Owned {
    Object* object;
    void* memory;
    std::size_t bytes;
    std::uint64_t* slot;
};

/// The families that the instances of one class belong to.
struct Kinship {
    std::vector<Family*> families;
    std::size_t families_tried = 0;
};

void enlist(Family& family, Object& object)
{
    if (void* const member = family.cast(&object)) {
        family.members.push_back({&object, member});
    }
}

} // namespace

struct Instance_Store::Contents {
#ifdef __SANITIZE_ADDRESS__
    // A pool would hide a use after free from the sanitizer.
    std::pmr::memory_resource& memory = *std::pmr::new_delete_resource();
#else
    std::pmr::unsynchronized_pool_resource memory;
#endif
    std::vector<Owned> owned;
    // Tickets hold pointers into this, so it must be a container that leaves its elements in place
    // as it grows at the end. Slots are reused but not removed.
    std::deque<std::uint64_t> slots;
    std::vector<std::uint64_t*> free_slots;
    // Raised before each use, so live numbers start at 1 and 0 can mark a retired slot. A number
    // is not given out twice, so an old ticket stays invalid after its slot goes to a new
    // instance.
    std::uint64_t last_number = 0;
    bool has_retired = false;

    // The maps below and running visits point at these elements, which a deque does not move when
    // it grows at the end.
    std::deque<Family> families;
    std::unordered_map<const std::type_info*, Family*> family_by_type;
    std::unordered_map<const std::type_info*, Kinship> kinship_by_type;

    std::uint64_t* take_slot()
    {
        if (free_slots.empty()) {
            return &slots.emplace_back();
        }
        std::uint64_t* const slot = free_slots.back();
        free_slots.pop_back();
        return slot;
    }

    const std::vector<Family*>& families_of(Object& object)
    {
        // Whether a cast succeeds depends only on the object's class, so the answer is kept per
        // class. With three families known, the first instance tries all three; after a fourth is
        // added, the next one tries only that.
        Kinship& kinship = kinship_by_type[&typeid(object)];
        while (kinship.families_tried < families.size()) {
            Family& family = families[kinship.families_tried++];
            if (family.cast(&object) != nullptr) {
                kinship.families.push_back(&family);
            }
        }
        return kinship.families;
    }

    void release(const Owned& instance)
    {
        std::destroy_at(instance.object);
        memory.deallocate(instance.memory, instance.bytes);
        free_slots.push_back(instance.slot);
    }
};

Instance_Store::Instance_Store() : contents(std::make_unique<Contents>()) {}

Instance_Store::~Instance_Store()
{
    for (const Owned& instance : contents->owned) {
        contents->release(instance);
    }
}

void* Instance_Store::allocate(std::size_t bytes)
{
    return contents->memory.allocate(bytes);
}

Life_Ticket Instance_Store::adopt(Object& object, void* memory, std::size_t bytes)
{
    std::uint64_t* const slot = contents->take_slot();
    *slot = ++contents->last_number;
    contents->owned.push_back({&object, memory, bytes, slot});
    for (Family* family : contents->families_of(object)) {
        enlist(*family, object);
    }
    return {slot, *slot};
}

void Instance_Store::retire(const Object& object)
{
    // A second call finds the ticket already invalid and changes nothing.
    if (object.exists()) {
        // The slot is this store's own; tickets only get to read it.
        *const_cast<std::uint64_t*>(object.life_ticket().slot) = 0;
        contents->has_retired = true;
    }
}

void Instance_Store::sweep()
{
    if (!contents->has_retired) {
        return;
    }
    contents->has_retired = false;
    // Families are purged before anything is released, because exists() reads the object itself.
    for (Family& family : contents->families) {
        std::erase_if(family.members, [](const Family::Member& member) { return !member.object->exists(); });
    }
    std::erase_if(contents->owned, [this](const Owned& instance) {
        const bool retired = *instance.slot == 0;
        if (retired) {
            contents->release(instance);
        }
        return retired;
    });
}

const Family& Instance_Store::family(const std::type_info& type, void* (*cast)(Object*)) const
{
    Family*& family = contents->family_by_type[&type];
    if (family == nullptr) {
        family = &contents->families.emplace_back(Family{cast, {}});
        // Retired instances that await a sweep are enlisted too; visits skip them and the sweep
        // drops them. Going through `owned` gives the family its creation order.
        for (const Owned& instance : contents->owned) {
            enlist(*family, *instance.object);
        }
    }
    return *family;
}
