#pragma once

#include "ads/RequestType.h"

// Throttles the "not loaded" event of one advert kind to once per DELAY_TIME seconds.
class WaitLogEvent {
public:
    static constexpr float DELAY_TIME = 5.0f;

    explicit WaitLogEvent(RequestType type) : m_requestType(type) {}

    RequestType CurType() const { return m_requestType; }
    void Update(float deltaTime);
    void AddDelayTime() { waitTime += DELAY_TIME; }
    bool IsReadyLogEvent() const { return waitTime <= 0; }

    float waitTime = 0;

private:
    RequestType m_requestType;
};
