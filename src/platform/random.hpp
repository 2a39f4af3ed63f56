#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

/// A repeatable random stream: one seed gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t next();

    /// Uniform in [low, high).
    double real(double low, double high);

    /// Uniform in low..high, both included.
    int integer(int low, int high);

    /// One element of a container that is not empty.
    template <typename Container>
    auto pick(const Container& choices)
    {
        return *(choices.begin() + static_cast<std::ptrdiff_t>(next() % choices.size()));
    }

    template <typename T>
    T choose(std::initializer_list<T> choices)
    {
        return pick(choices);
    }

private:
    std::uint64_t state;
};
