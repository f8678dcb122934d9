#pragma once

#include <string>

#include "app/sim/Milestones.h"
#include "app/sim/Timeline.h"

typedef struct _cairo cairo_t;

// Income per second on a log scale over the simulated hours, with the milestones marked.
class PacingPlot {
public:
    PacingPlot(const Timeline& timeline, const Milestones& milestones);
    bool WritePng(const std::string& path) const;
    bool WriteSvg(const std::string& path) const;

    static constexpr int kWidth = 1200;
    static constexpr int kHeight = 700;

private:
    void Draw(cairo_t* cr) const;
    void Axes(cairo_t* cr) const;
    void Curve(cairo_t* cr) const;
    void Marks(cairo_t* cr) const;
    double X(double hours) const;
    double Y(double income) const;

    const Timeline& timeline_;
    const Milestones& milestones_;
    double hours_ = 1;
    double logMin_ = 0, logMax_ = 1;
};
