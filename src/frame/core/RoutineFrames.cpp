#include "frame/core/RoutineFrames.h"

#include <array>
#include <new>
#include <vector>

namespace {

constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are kept; larger ones are rare

using FreeLists = std::array<std::vector<void*>, kClasses>;

// A plain pointer stays readable after the owner below is gone at thread exit, when routines
// of static objects may still end.
thread_local FreeLists* lists = nullptr;
thread_local bool ended = false;

struct Owner {
    FreeLists blocks;
    Owner() { lists = &blocks; }
    ~Owner() {
        lists = nullptr;
        ended = true;
        for (auto& list : blocks)
            for (void* block : list) ::operator delete(block);
    }
};

FreeLists* Lists() {
    if (ended) return nullptr;
    thread_local Owner owner;
    return lists;
}

std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep; }

}  // namespace

void* RoutineFrames::Allocate(std::size_t size) {
    std::size_t c = ClassOf(size);
    FreeLists* free = c < kClasses ? Lists() : nullptr;
    if (!free) return ::operator new(size);
    auto& list = (*free)[c];
    if (list.empty()) return ::operator new(c* kStep);
    void* block = list.back();
    list.pop_back();
    return block;
}

void RoutineFrames::Free(void* block, std::size_t size) {
    std::size_t c = ClassOf(size);
    if (c >= kClasses || !lists) {
        ::operator delete(block);
        return;
    }
    (*lists)[c].push_back(block);
}
