/*
 * Counts the wait down only while it is positive, so idle time builds no credit.
 */
#include "ads/WaitLogEvent.h"

void WaitLogEvent::Update(float deltaTime) {
    if (waitTime > 0) waitTime -= deltaTime;
}
