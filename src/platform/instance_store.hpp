#pragma once

#include "platform/object.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

/// The instances of one class and of all classes derived from it, in creation order.
struct Family {
    struct Member {
        Object* object;
        void* as_family; ///< The same instance, as the family's class.
    };

    void* (*cast)(Object*);
    std::vector<Member> members;
};

/// A visit to the members of a family. It skips those destroyed meanwhile, and leaves out those created since
/// it began.
template <typename T>
class Visit {
public:
    struct End {};

    explicit Visit(const Family& family) : family(&family), count(family.members.size()) { skip_destroyed(); }

    Visit begin() const { return *this; }
    End end() const { return {}; }
    bool operator==(End) const { return next == count; }
    T& operator*() const { return *static_cast<T*>(family->members[next].as_family); }
    Visit& operator++()
    {
        ++next;
        skip_destroyed();
        return *this;
    }

private:
    void skip_destroyed()
    {
        while (next < count && !family->members[next].object->exists()) {
            ++next;
        }
    }

    const Family* family;
    std::size_t count;
    std::size_t next = 0;
};

/// Owns a world's instances and keeps the families that have been asked for.
/// Memory comes from pools, so that a blast's thousand explosions are not allocated one by one.
class Instance_Store {
public:
    Instance_Store();
    ~Instance_Store();

    void* allocate(std::size_t bytes);

    /// Takes over an instance built in `memory`, which came from `allocate(bytes)`.
    Life_Ticket adopt(Object& object, void* memory, std::size_t bytes);

    void retire(const Object& object);

    /// Frees the retired instances. No visit may be under way.
    void sweep();

    template <typename T>
    Visit<T> visit() const
    {
        return Visit<T>(family(typeid(T), [](Object* object) -> void* { return dynamic_cast<T*>(object); }));
    }

private:
    struct Contents;

    const Family& family(const std::type_info& type, void* (*cast)(Object*)) const;

    std::unique_ptr<Contents> contents;
};
