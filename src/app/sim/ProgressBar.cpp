/*
 * Redraws one status line on stderr with the progress, speed and estimated time left. It prints
 * nothing when quiet or when stderr is not a terminal, so redirected output stays free of it.
 */
#include "app/sim/ProgressBar.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

ProgressBar::ProgressBar(double totalHours, bool quiet)
    : total_(totalHours),
      on_(!quiet && isatty(STDERR_FILENO)),
      start_(std::chrono::steady_clock::now()),
      lastShown_(start_) {}

void ProgressBar::Show(double hoursDone) {
    if (!on_) return;
    auto now = std::chrono::steady_clock::now();
    // Limits redraws to five a second, however often the caller reports.
    if (now - lastShown_ < std::chrono::milliseconds(200)) return;
    lastShown_ = now;
    double real = std::chrono::duration<double>(now - start_).count();
    double rate = real > 0 ? hoursDone / real : 0;
    double left = rate > 0 ? (total_ - hoursDone) / rate : 0;
    // The bar is 30 characters wide, so half done prints 15 marks and pads the rest.
    int filled = static_cast<int>(std::clamp(hoursDone / total_, 0.0, 1.0) * 30);
    std::fprintf(stderr, "\r[%-30.*s] %.1f/%.1f h  %.2f h/s  %.0f s left ", filled,
                 "##############################", hoursDone, total_, rate, left);
}

void ProgressBar::Done() {
    if (on_) std::fprintf(stderr, "\n");
}
