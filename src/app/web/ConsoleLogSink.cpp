/*
 * Sends each log line to the browser's console.
 */
#include "app/web/ConsoleLogSink.h"

#include <emscripten.h>

#include <string>

void ConsoleLogSink::Write(engine::LogLevel level, std::string_view line) {
    // UTF8ToString reads up to a zero byte, which a string_view need not have.
    std::string text(line);
    EM_ASM(
        {
            var text = UTF8ToString($1);
            if ($0 >= 2) console.error(text);
            else if ($0 == 1) console.warn(text);
            else console.log(text);
        },
        static_cast<int>(level), text.c_str());
}
