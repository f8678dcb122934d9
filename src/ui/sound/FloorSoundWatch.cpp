/*
 * Picks a sound by comparing a floor's present state with the one stored at the last look. Scan
 * goes over the current factory's positions and stores each floor's state; Unlocked looks at one
 * floor by its key, and its answer depends on what was stored for it before.
 */
#include "ui/sound/FloorSoundWatch.h"

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "refdata/tables/RefFloor.h"

namespace {

constexpr int kFloorsPerFactory = 10;

int KeyOf(const FloorInfo& floor) { return floor.RefFloor ? floor.RefFloor->FloorID : 0; }

}  // namespace

FloorInfo* FloorSoundWatch::CurrentFloor(int floorKey) {
    FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    // Key 23 gives position 3, and key 20 gives 10 rather than 0, since positions run from 1 to
    // 10.
    int position = floorKey % kFloorsPerFactory == 0 ? kFloorsPerFactory : floorKey % kFloorsPerFactory;
    FloorInfo* floor = factory ? factory->GetFloorInfoFromID(position) : nullptr;
    return floor && KeyOf(*floor) == floorKey ? floor : nullptr;
}

std::string FloorSoundWatch::Scan() {
    FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    if (!factory) return "";
    std::string cue;
    for (int p = 1; p <= kFloorsPerFactory; ++p) {
        const FloorInfo* floor = factory->GetFloorInfoFromID(p);
        if (!floor) continue;
        // A floor met for the first time is only recorded, so a countdown already running then
        // makes no sound.
        auto [it, first] = seen_.try_emplace(KeyOf(*floor), floor->State);
        if (!first && it->second != FloorState::WaitCutDown && floor->State == FloorState::WaitCutDown)
            cue = "unlock";
        it->second = floor->State;
    }
    return cue;
}

std::string FloorSoundWatch::Unlocked(int floorKey) {
    FloorInfo* floor = CurrentFloor(floorKey);
    if (!floor) return "";
    auto it = seen_.find(floorKey);
    // The old state has to be read before the next line overwrites it.
    bool counting = it != seen_.end() && it->second == FloorState::WaitCutDown;
    seen_[floorKey] = floor->State;
    if (!counting) return "unlock";
    // A skip leaves the countdown's start behind; a finished countdown has run out or was cleared.
    bool skipped = floor->UnlockTime() >= 1 && floor->GetUnlockTimeProgress() < 1;
    return skipped ? "skip" : "unlock_done";
}
