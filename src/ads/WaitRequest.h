#pragma once

#include "ads/RequestType.h"

// The loader's gate for one advert kind: a short pause after every request, and a back-off of
// 0, 1, 2, 4, … seconds for each failed load in a row.
class WaitRequest {
public:
    static constexpr float DELAY_TIME = 1.0f;

    explicit WaitRequest(RequestType type) : m_requestType(type) {}

    RequestType CurType() const { return m_requestType; }
    void Update(float deltaTime);
    void AddDelayTime() { waitTime += DELAY_TIME; }
    void AddFailTime();
    void RemoveFailTime();
    bool IsReadyRequest() const { return waitTime <= 0; }

    float waitTime = 0;
    int RequestCount = 0;

private:
    RequestType m_requestType;
};
