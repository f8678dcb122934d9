/*
 * Log severities in rising order, so that sinks can compare them as numbers, with a lowercase name
 * for each.
 */
#pragma once

namespace engine {

enum class LogLevel : int { Info = 0, Warning = 1, Error = 2 };

inline const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

}  // namespace engine
