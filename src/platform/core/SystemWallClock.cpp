/*
 * Adds the offset gathered by Move to the system clock's milliseconds since the epoch.
 */
#include "platform/core/SystemWallClock.h"

#include <chrono>

namespace engine {

std::int64_t SystemWallClock::NowMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + offset_;
}

}  // namespace engine
