#pragma once

#include <mutex>
#include <vector>

#include "platform/ads/IAdNetwork.h"

// Hands the advert network's notifications over to the main thread: the network may push
// from any thread; the loader takes them all once per frame.
class AdNotificationQueue {
public:
    void Push(engine::AdNotification notification);
    std::vector<engine::AdNotification> TakeAll();

private:
    std::mutex mutex_;
    std::vector<engine::AdNotification> items_;
};
