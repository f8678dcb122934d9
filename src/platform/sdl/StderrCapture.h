#pragma once

#include <string>

namespace engine {

// Holds what is written to standard error, from construction until Take(). Audio back ends
// print their own probing failures there (a machine without a sound card gets a screenful of
// ALSA lines before our one warning); the game logs them at information level instead.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Puts standard error back and returns what was written meanwhile.
    std::string Take();

private:
    int saved_ = -1;
    int file_ = -1;
};

}  // namespace engine
