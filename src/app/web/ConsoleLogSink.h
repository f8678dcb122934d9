#pragma once

#include "platform/core/LogSink.h"

// The game's log in the browser's console, one call per line at its level (errors through
// console.error, so a page check sees them), instead of standard error's character-by-character
// output, which costs a phone tens of milliseconds at start-up.
class ConsoleLogSink : public engine::LogSink {
public:
    void Write(engine::LogLevel level, std::string_view line) override;
};
