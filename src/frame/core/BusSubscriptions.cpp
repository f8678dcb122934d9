#include "frame/core/BusSubscriptions.h"

void BusSubscriptions::Add(SendType type, const BroadcastCallBack& callback) {
    Send::RegisterMsg(type, callback);
    if (!callback.Valid()) return;  // the bus refused it with an error line
    for (const auto& [heldType, held] : held_)
        if (heldType == type && held == callback) return;
    held_.emplace_back(type, callback);
}

void BusSubscriptions::Clear() {
    // At the end of a run the bus may already be gone: nothing is left to unregister from.
    if (Send::Exists())
        for (auto it = held_.rbegin(); it != held_.rend(); ++it) Send::UnregisterMsg(it->first, it->second);
    held_.clear();
}
