#include "app/sim/PacingPlot.h"

#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kLeft = 90, kRight = 30, kTop = 50, kBottom = 70;

bool Keep(const std::string& name) {
    // Floors and cards come too thick to label; they show as ticks on the time axis.
    return name.rfind("floor", 0) != 0 && name.rfind("card", 0) != 0;
}

}  // namespace

PacingPlot::PacingPlot(const Timeline& timeline, const Milestones& milestones)
    : timeline_(timeline), milestones_(milestones) {
    const auto& rows = timeline_.Rows();
    hours_ = rows.empty() ? 1 : std::max(rows.back().minutes / 60, 1.0 / 60);
    double top = 1;
    for (const auto& r : rows) top = std::max(top, r.income);
    logMax_ = std::max(1.0, std::ceil(std::log10(top)));
}

double PacingPlot::X(double hours) const { return kLeft + hours / hours_ * (kWidth - kLeft - kRight); }

double PacingPlot::Y(double income) const {
    double v = std::log10(std::max(income, 1e-3));
    return kHeight - kBottom - (v - logMin_) / (logMax_ - logMin_) * (kHeight - kTop - kBottom);
}

void PacingPlot::Draw(cairo_t* cr) const {
    cairo_set_source_rgb(cr, 1, 0.98, 0.94);
    cairo_paint(cr);
    Axes(cr);
    Marks(cr);
    Curve(cr);
}

void PacingPlot::Axes(cairo_t* cr) const {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 14);
    cairo_set_line_width(cr, 1);
    char label[32];
    for (int e = static_cast<int>(logMin_); e <= static_cast<int>(logMax_); ++e) {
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
    int steps = static_cast<int>(std::min(12.0, std::ceil(hours_)));
    for (int i = 0; i <= steps; ++i) {
        double h = hours_ * i / std::max(steps, 1);
        cairo_move_to(cr, X(h) - 10, kHeight - kBottom + 22);
        std::snprintf(label, sizeof label, "%.1f h", h);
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

void PacingPlot::Curve(cairo_t* cr) const {
    const auto& rows = timeline_.Rows();
    if (rows.empty()) return;
    cairo_set_source_rgb(cr, 0.85, 0.45, 0.1);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, X(rows.front().minutes / 60), Y(rows.front().income));
    for (const auto& r : rows) cairo_line_to(cr, X(r.minutes / 60), Y(r.income));
    cairo_stroke(cr);
}

void PacingPlot::Marks(cairo_t* cr) const {
    cairo_set_font_size(cr, 12);
    int row = 0;
    for (const auto& m : milestones_.List()) {
        double x = X(m.seconds / 3600);
        if (!Keep(m.name)) {
            cairo_set_source_rgba(cr, 0.2, 0.5, 0.2, 0.6);
            cairo_move_to(cr, x, kHeight - kBottom);
            cairo_line_to(cr, x, kHeight - kBottom - 8);
            cairo_stroke(cr);
            continue;
        }
        cairo_set_source_rgba(cr, 0.2, 0.35, 0.6, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, x, kTop);
        cairo_line_to(cr, x, kHeight - kBottom);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.15, 0.25, 0.5);
        cairo_move_to(cr, x + 3, kTop + 14 + 14 * (row++ % 8));
        cairo_show_text(cr, m.name.c_str());
    }
}

namespace {

// Cairo and fontconfig keep font caches for the life of the process; free them once the
// plot is written.
void ReleaseCaches() {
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
    cairo_surface_finish(surface);
    bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    ReleaseCaches();
    return ok;
}
