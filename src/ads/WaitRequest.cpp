/*
 * Ages, lengthens and clears one advert kind's wait between load requests.
 */
#include "ads/WaitRequest.h"

#include <cmath>

void WaitRequest::Update(float deltaTime) {
    if (waitTime > 0) waitTime -= deltaTime;
}

void WaitRequest::AddFailTime() {
    // With RequestCount at 3, ldexp adds 2^2 = 4 seconds; the first failure, at 0, adds nothing.
    if (RequestCount > 0) waitTime += std::ldexp(1.0f, RequestCount - 1);
    RequestCount += 1;
}

void WaitRequest::RemoveFailTime() {
    waitTime = 0;
    RequestCount = 0;
}
