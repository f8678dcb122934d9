#pragma once

#include <string>
#include <vector>

#include "app/sim/Milestones.h"
#include "app/sim/Timeline.h"

typedef struct _cairo cairo_t;

// Income per second on a log scale over the simulated hours, with the milestones marked: one
// curve a run, in its own colour (no adverts and adverts side by side).
class PacingPlot {
public:
    struct Run {
        std::string label;  // "none", "all"
        const Timeline* timeline;
        const Milestones* milestones;
    };
    explicit PacingPlot(std::vector<Run> runs);
    bool WritePng(const std::string& path) const;
    bool WriteSvg(const std::string& path) const;

    static constexpr int kWidth = 1200;
    static constexpr int kHeight = 700;

private:
    void Draw(cairo_t* cr) const;
    void Axes(cairo_t* cr) const;
    void Curve(cairo_t* cr, std::size_t run) const;
    void Marks(cairo_t* cr) const;
    void Legend(cairo_t* cr) const;
    double X(double hours) const;
    double Y(double income) const;

    std::vector<Run> runs_;
    double hours_ = 1;
    double logMin_ = 0, logMax_ = 1;
};
