#pragma once

#include <cstdint>

// Counts every heap allocation of the benchmark program, the libraries' included (HeapCounter.cpp
// wraps the C allocator), so a loop can be held to none.
class HeapCounter {
public:
    static std::int64_t Allocations();
};
