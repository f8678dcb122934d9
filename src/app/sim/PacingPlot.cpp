#include "app/sim/PacingPlot.h"

#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double kLeft = 90, kRight = 30, kTop = 50, kBottom = 70;

bool Keep(const std::string& name) {
    // Floors and cards come too thick to label; they show as ticks on the time axis.
    return name.rfind("floor", 0) != 0 && name.rfind("card", 0) != 0;
}

struct Colour {
    double r, g, b;
};

// The first run in orange, the second in blue.
Colour ColourOf(std::size_t run) {
    static constexpr Colour kColours[] = {{0.85, 0.45, 0.1}, {0.15, 0.35, 0.75}, {0.2, 0.6, 0.3}};
    return kColours[run % 3];
}

// What a run's label means on the plot.
std::string Caption(const std::string& label) {
    if (label == "none") return "no adverts";
    if (label == "all") return "watching adverts";
    return label;
}

}  // namespace

PacingPlot::PacingPlot(std::vector<Run> runs) : runs_(std::move(runs)) {
    double top = 1;
    hours_ = 1.0 / 60;
    for (const Run& run : runs_) {
        const auto& rows = run.timeline->Rows();
        if (!rows.empty()) hours_ = std::max(hours_, rows.back().minutes / 60);
        for (const auto& r : rows) top = std::max(top, r.income);
    }
    logMax_ = std::max(1.0, std::ceil(std::log10(top)));
}

double PacingPlot::X(double hours) const { return kLeft + hours / hours_ * (kWidth - kLeft - kRight); }

double PacingPlot::Y(double income) const {
    // No income yet sits on the bottom line, inside the frame.
    double v = std::clamp(std::log10(std::max(income, 1e-300)), logMin_, logMax_);
    // Cairo's y grows downwards, so the height is taken off the bottom edge: with logMax_ at 5, an
    // income of 1000 lands at 630 - 3/5 * 580 = 282.
    return kHeight - kBottom - (v - logMin_) / (logMax_ - logMin_) * (kHeight - kTop - kBottom);
}

void PacingPlot::Draw(cairo_t* cr) const {
    cairo_set_source_rgb(cr, 1, 0.98, 0.94);
    cairo_paint(cr);
    Axes(cr);
    Marks(cr);
    for (std::size_t run = 0; run < runs_.size(); ++run) Curve(cr, run);
    if (runs_.size() > 1) Legend(cr);
}

namespace {

// A round step that cuts `span` into at most `most` parts: 1, 2 or 5 times a power of ten.
double NiceStep(double span, int most) {
    double raw = span / most;
    double power = std::pow(10.0, std::floor(std::log10(raw)));
    // A span of 24 with `most` at 10 gives raw 2.4 and power 1, so 1 and 2 are too small and 5 is
    // returned.
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw) return m * power;
    return 10 * power;
}

}  // namespace

void PacingPlot::Axes(cairo_t* cr) const {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 14);
    cairo_set_line_width(cr, 1);
    char label[32];
    // Whole decades, labelled at a step that keeps a dozen labels at most.
    int decadeStep = static_cast<int>(std::max(1.0, NiceStep(logMax_ - logMin_, 12)));
    for (int e = static_cast<int>(logMin_); e <= static_cast<int>(logMax_); e += decadeStep) {
        double y = Y(std::pow(10.0, e));
        cairo_set_source_rgba(cr, 0.4, 0.3, 0.2, 0.2);
        cairo_move_to(cr, kLeft, y);
        cairo_line_to(cr, kWidth - kRight, y);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.3, 0.2, 0.1);
        std::snprintf(label, sizeof label, "1e%d", e);
        cairo_move_to(cr, 30, y + 5);
        cairo_show_text(cr, label);
    }
    double hourStep = NiceStep(hours_, 10);
    // The small slack keeps the last tick when repeated adding lands a hair past hours_.
    for (double h = 0; h <= hours_ + 1e-9; h += hourStep) {
        cairo_move_to(cr, X(h), kHeight - kBottom);
        cairo_line_to(cr, X(h), kHeight - kBottom + 6);
        cairo_stroke(cr);
        std::snprintf(label, sizeof label, "%g h", h);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, label, &ext);
        cairo_move_to(cr, X(h) - ext.width / 2, kHeight - kBottom + 24);
        cairo_show_text(cr, label);
    }
    cairo_set_font_size(cr, 18);
    cairo_move_to(cr, kLeft, 32);
    cairo_show_text(cr, "Income per second (log scale) over simulated time");
    cairo_move_to(cr, kWidth / 2.0 - 60, kHeight - 20);
    cairo_show_text(cr, "simulated hours");
    cairo_set_source_rgb(cr, 0.3, 0.2, 0.1);
    cairo_rectangle(cr, kLeft, kTop, kWidth - kLeft - kRight, kHeight - kTop - kBottom);
    cairo_stroke(cr);
}

void PacingPlot::Curve(cairo_t* cr, std::size_t run) const {
    const auto& rows = runs_[run].timeline->Rows();
    if (rows.empty()) return;
    Colour c = ColourOf(run);
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, X(rows.front().minutes / 60), Y(rows.front().income));
    for (const auto& r : rows) cairo_line_to(cr, X(r.minutes / 60), Y(r.income));
    cairo_stroke(cr);
}

namespace {

constexpr int kRows = 24;

// One milestone: a tick on the time axis for floors and cards, else a line and its label in
// the first row where it clears the label before it, so labels never overlap.
void Mark(cairo_t* cr, const Milestones::Milestone& m, double x, Colour c, std::vector<double>& rowEnd) {
    if (!Keep(m.name)) {
        cairo_set_source_rgba(cr, 0.2, 0.5, 0.2, 0.6);
        cairo_move_to(cr, x, PacingPlot::kHeight - kBottom);
        cairo_line_to(cr, x, PacingPlot::kHeight - kBottom - 8);
        cairo_stroke(cr);
        return;
    }
    cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.4);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, x, kTop);
    cairo_line_to(cr, x, PacingPlot::kHeight - kBottom);
    cairo_stroke(cr);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, m.name.c_str(), &ext);
    std::size_t row = 0;
    while (row < rowEnd.size() - 1 && rowEnd[row] > x + 3) ++row;
    rowEnd[row] = x + 3 + ext.x_advance + 6;
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_move_to(cr, x + 3, kTop + 14 + 14 * static_cast<double>(row));
    cairo_show_text(cr, m.name.c_str());
}

}  // namespace

void PacingPlot::Marks(cairo_t* cr) const {
    cairo_set_font_size(cr, 12);
    std::vector<double> rowEnd(kRows, 0);  // right edge of the last label in each row
    for (std::size_t run = 0; run < runs_.size(); ++run) {
        Colour c = runs_.size() > 1 ? ColourOf(run) : Colour{0.15, 0.25, 0.5};
        for (const auto& m : runs_[run].milestones->List()) Mark(cr, m, X(m.seconds / 3600), c, rowEnd);
    }
}

void PacingPlot::Legend(cairo_t* cr) const {
    cairo_set_font_size(cr, 14);
    double y = kHeight - kBottom - 16.0 * static_cast<double>(runs_.size());
    for (std::size_t run = 0; run < runs_.size(); ++run, y += 16) {
        Colour c = ColourOf(run);
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
        cairo_rectangle(cr, kWidth - kRight - 190, y - 9, 24, 4);
        cairo_fill(cr);
        cairo_move_to(cr, kWidth - kRight - 158, y - 3);
        cairo_show_text(cr, Caption(runs_[run].label).c_str());
    }
}

namespace {

// Cairo and fontconfig keep font caches for the life of the process; free them once the
// plot is written.
void ReleaseCaches() {
    // Cairo goes first because its font caches hold fontconfig objects, which have to be released
    // before FcFini().
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace

bool PacingPlot::WritePng(const std::string& path) const {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    Draw(cr);
    bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    ReleaseCaches();
    return ok;
}

bool PacingPlot::WriteSvg(const std::string& path) const {
    cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    Draw(cr);
    cairo_destroy(cr);
    // Finishing writes out the rest of the SVG, so the status read after it also covers errors
    // from those last writes.
    cairo_surface_finish(surface);
    bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    ReleaseCaches();
    return ok;
}
