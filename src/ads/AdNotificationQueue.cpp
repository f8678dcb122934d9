/*
 * One mutex guards the list, so a push from another thread and the frame's drain cannot overlap.
 */
#include "ads/AdNotificationQueue.h"

#include <utility>

void AdNotificationQueue::Push(engine::AdNotification notification) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(notification));
}

void AdNotificationQueue::TakeAll(std::vector<engine::AdNotification>& into) {
    // Clearing before the lock means old notifications are destroyed without making a pusher wait.
    into.clear();
    std::lock_guard lock(mutex_);
    std::swap(into, items_);
}
