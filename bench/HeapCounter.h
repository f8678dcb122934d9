#pragma once

#include <cstdint>

// Counts every heap allocation of the benchmark program (HeapCounter.cpp replaces the global
// operator new), so a loop can be held to none.
class HeapCounter {
public:
    static std::int64_t Allocations();
};
