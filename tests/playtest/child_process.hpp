#pragma once

#include <sys/types.h>

#include <functional>
#include <new>
#include <type_traits>

/// A copy of this process that does one job, so that its crash can be reported and its life cut short.
class Child_Process {
public:
    /// The job says whether it went well. One that throws has not, and one that hangs is ended.
    explicit Child_Process(const std::function<bool()>& job);

    void kill() const;

    /// Waits for its end, and says whether the job went well.
    bool wait() const;

private:
    pid_t id;
};

/// Memory that stays common to a process and its children, for as long as they run.
void* map_shared_memory(std::size_t bytes);

/// A new value in which a child can leave word of how far it has got.
template <typename T>
T& share_with_children()
{
    static_assert(std::is_trivially_destructible_v<T>);
    return *new (map_shared_memory(sizeof(T))) T{};
}
