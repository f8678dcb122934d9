#pragma once

#include "platform/core/IWallClock.h"

namespace engine {

// The machine's clock plus whatever the console moved it by.
class SystemWallClock : public IWallClock {
public:
    std::int64_t NowMillis() const override;
    void Move(std::int64_t millis) override { offset_ += millis; }
    void OnFrame(double) override {}

private:
    std::int64_t offset_ = 0;
};

}  // namespace engine
