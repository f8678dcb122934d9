/*
 * Passes each line to a process-wide list of sinks in the order attached. The list does not own
 * them, so a sink must be removed before it is destroyed.
 */
#include "platform/core/Log.h"

#include <algorithm>

namespace engine {

std::vector<LogSink*>& Log::Sinks() {
    static std::vector<LogSink*> sinks;
    return sinks;
}

void Log::Write(LogLevel level, std::string_view line) {
    // A sink must not add or remove sinks from its Write, as that would invalidate this loop's
    // iterators.
    for (LogSink* sink : Sinks()) sink->Write(level, line);
}

void Log::AddSink(LogSink* sink) {
    auto& sinks = Sinks();
    if (std::find(sinks.begin(), sinks.end(), sink) == sinks.end()) sinks.push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
    auto& sinks = Sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

}  // namespace engine
