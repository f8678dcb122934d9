/*
 * Gathers log lines for tests by registering its own ring sink with the global log for exactly as
 * long as the object lives. The reading methods return copies of the texts, which stay valid after
 * Clear.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/RingLogSink.h"

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() { engine::Log::AddSink(&ring_); }
    ~LogCapture() { engine::Log::RemoveSink(&ring_); }
    // The log holds the address of this object's ring, so a copy would have a sink that was never
    // registered.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Errors() const { return Texts(engine::LogLevel::Error); }
    std::vector<std::string> Infos() const { return Texts(engine::LogLevel::Info); }
    std::vector<std::string> All() const {
        std::vector<std::string> out;
        for (const auto& l : ring_.Lines()) out.push_back(l.text);
        return out;
    }
    void Clear() { ring_.Clear(); }

private:
    // Matches the level exactly; more severe lines are not included.
    std::vector<std::string> Texts(engine::LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& l : ring_.Lines())
            if (l.level == level) out.push_back(l.text);
        return out;
    }

    engine::RingLogSink ring_;
};
