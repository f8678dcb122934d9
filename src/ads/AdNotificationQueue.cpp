#include "ads/AdNotificationQueue.h"

#include <utility>

void AdNotificationQueue::Push(engine::AdNotification notification) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(notification));
}

std::vector<engine::AdNotification> AdNotificationQueue::TakeAll() {
    std::lock_guard lock(mutex_);
    return std::exchange(items_, {});
}
