#pragma once

#include <chrono>

// Simulated hours done, simulated hours per real second and the time left, on stderr;
// silent when asked or when stderr is not a terminal.
class ProgressBar {
public:
    ProgressBar(double totalHours, bool quiet);
    void Show(double hoursDone);
    void Done();

private:
    double total_;
    bool on_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastShown_;
};
