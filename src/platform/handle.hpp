#pragma once

#include <cstdint>
#include <stdexcept>
#include <type_traits>

/// Proof that an instance still exists: its world keeps `number` in `slot` for exactly that long.
struct Life_Ticket {
    const std::uint64_t* slot = nullptr;
    std::uint64_t number = 0;

    bool is_valid() const { return slot != nullptr && *slot == number; }
};

/// A weak reference to an instance. It is empty from the moment the instance is destroyed.
/// It must not outlive the instance's world.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T* instance) : instance(instance), ticket(instance ? instance->life_ticket() : Life_Ticket{}) {}

    template <typename Derived, typename = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Handle(const Handle<Derived>& other) : Handle(other.get())
    {
    }

    T* get() const { return ticket.is_valid() ? instance : nullptr; }
    explicit operator bool() const { return ticket.is_valid(); }

    T& operator*() const
    {
        if (!ticket.is_valid()) {
            throw std::logic_error("an empty handle was followed");
        }
        return *instance;
    }
    T* operator->() const { return &**this; }

    /// Whether this refers to `other`, and `other` still exists.
    bool is(const T* other) const { return other != nullptr && get() == other; }

    /// Destroys the instance if there is one.
    void destroy()
    {
        if (T* const existing = get()) {
            existing->destroy();
        }
        *this = {};
    }

private:
    T* instance = nullptr;
    Life_Ticket ticket;
};
