/*
 * Prints the lines that reach the minimum level.
 */
#include "platform/core/StderrLogSink.h"

#include <cstdio>

namespace engine {

void StderrLogSink::Write(LogLevel level, std::string_view line) {
    if (static_cast<int>(level) < static_cast<int>(minimum_)) return;
    // A string_view need not be zero-terminated, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(line.size()), line.data());
}

}  // namespace engine
