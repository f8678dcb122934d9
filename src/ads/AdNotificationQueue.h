#pragma once

#include <mutex>
#include <vector>

#include "platform/ads/IAdNetwork.h"

// Hands the advert network's notifications over to the main thread: the network may push
// from any thread; the loader takes them all once per frame.
class AdNotificationQueue {
public:
    void Push(engine::AdNotification notification);
    // Everything pushed so far, into `into` (cleared first); the two lists trade buffers, so
    // a caller that keeps its list allocates nothing once warm.
    void TakeAll(std::vector<engine::AdNotification>& into);

private:
    std::mutex mutex_;
    std::vector<engine::AdNotification> items_;
};
