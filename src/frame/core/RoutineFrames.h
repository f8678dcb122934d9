#pragma once

#include <cstddef>

// Memory for routine frames. Routines start every few seconds of play (adverts, rewards,
// loads), so a frame of a size seen before takes a block an ended routine gave back. Each
// thread keeps its own blocks: a routine starts and ends on its game's thread.
class RoutineFrames {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size);
};
