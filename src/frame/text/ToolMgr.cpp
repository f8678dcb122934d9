/*
 * Turns game values into what the interface shows or places: shortened amounts, times, language
 * names, colours, curve and circle points, and screen positions. An amount is first made finite,
 * then compared with a limit taken from the unit count, divided by 1000 until it is below that
 * limit, formatted, and given a unit for the number of divisions. The notation and suffix list
 * held by the singleton steer that last step, so they must be set before amounts are asked for.
 * The geometry, colour and time helpers are static and keep no state; delayed calls are handed to
 * a coroutine runner.
 */
#include "frame/text/ToolMgr.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "frame/core/CoDelegator.h"
#include "frame/text/HtmlColor.h"
#include "frame/text/NotationText.h"
#include "frame/text/NumberFormat.h"
#include "frame/core/WaitSeconds.h"
#include "platform/scene/Animator.h"
#include "platform/core/Device.h"
#include "platform/audio/IRatingPrompt.h"
#include "platform/core/Services.h"

namespace {

constexpr float kRefWidth = 750;
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

// The unit getters return references, so the empty answer has to be an object that outlives the
// call.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

engine::Vec2 ScreenSize() {
    const engine::Device* device = engine::Services::Get().device;
    static const engine::Device fallback;
    if (!device) device = &fallback;
    return {static_cast<float>(device->ScreenWidth()), static_cast<float>(device->ScreenHeight())};
}

// A sensible limit for any unit count: 10^300 still fits a double. The usual counts come from
// a table: every amount on screen asks.
double Limit(int unitCount) {
    static constexpr double kSmall[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
    // Limit is never below 1: a negative count gives 1, and counts above 300 stay at 1e300. The
    // division loops rely on this, since a finite amount divided by 1000 always drops below 1 in
    // the end.
    if (unitCount >= 0 && unitCount < static_cast<int>(std::size(kSmall))) return kSmall[unitCount];
    return std::pow(10.0, std::clamp(unitCount, 0, 300));
}

// Strips trailing "0"s, then the decimal point when reached; the first character stays.
void StripZeros(std::string& s) {
    // Expects text with a decimal point: "1.50" becomes "1.5" and "2.00" becomes "2", but a plain
    // "100" would shrink to "1". ACNum therefore calls it for formats with decimals only.
    std::size_t end = s.size();
    while (end > 1 && s[end - 1] == '0') --end;
    if (end > 1 && !std::isdigit(static_cast<unsigned char>(s[end - 1]))) --end;
    s.resize(end);
}

// NaN has no size to show; an infinity shows as the largest amount there is.
double Sane(double num) {
    if (std::isnan(num)) return 0;
    constexpr double kMax = std::numeric_limits<double>::max();
    return std::clamp(num, -kMax, kMax);
}

// Both parameters are taken by value, so they live in the coroutine frame until the wait is over.
Routine Co_DelayCallBack(std::function<void()> callBack, float delayTime) {
    co_await WaitSeconds{delayTime};
    if (callBack) callBack();
}

template <typename Int>
Int LerpImpl(Int a, Int b, float t) {
    if (!(t > 0)) return a;  // also for NaN
    // Returns the end value exactly, with no single-precision rounding. In between, the step is
    // truncated: 10 to 20 at 0.55 gives 15, and 10 to 0 at 0.25 moves by -2 and gives 8.
    if (t >= 1) return b;
    // Single-precision product, truncated toward zero; the sum is kept inside the type.
    float product = static_cast<float>(static_cast<double>(b) - static_cast<double>(a)) * t;
    // The wider type lets the sum pass the range of Int without overflowing, so that it can be
    // clamped before the cast.
    __int128 sum = static_cast<__int128>(a) + static_cast<__int128>(product);
    sum = std::clamp<__int128>(sum, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max());
    return static_cast<Int>(sum);
}

}  // namespace

ToolMgr::ToolMgr() {
    engine::Vec2 screen = ScreenSize();
    // Scales the height by the same factor that brings the width to 750: a 1500 by 3000 screen
    // gives 1500. With no known width the reference height 1334 is used.
    curWindowScaleY = screen.x > 0 ? kRefWidth / screen.x * screen.y : windowScale.y;
}

// With the default limit of 1000, 1234567 is divided twice to 1.234567, is formatted as "1.23" and
// gets the unit for 2. `getFloat` matters only for amounts below the limit.
std::string ToolMgr::ACNum(double num, bool getFloat, int unitCount) const {
    num = Sane(num);
    double limit = Limit(unitCount);
    // The negated amount is positive, so this recursion goes one level deep. Negatives smaller
    // than the limit go straight to the plain format below.
    if (num <= -limit) return "-" + ACNum(-num, getFloat, unitCount);
    if (num < limit) return NumberFormat::Format(num, getFloat ? "#0.0" : "#0");
    // Must come before the loop, because Scientific needs the undivided amount.
    if (notation_ == NumberNotation::Scientific) return NotationText::Scientific(num, false);
    int n = 0;
    do {
        num /= 1000;
        ++n;
    } while (num >= limit);
    const char* format = "#0";
    if (num < 100) {
        format = "#0.00";
    } else if (static_cast<int>((num - std::floor(num)) * 10) > 0) {
        format = "#0.0";
    }
    std::string s;
    NumberFormat::Append(s, num, format);
    // The third character is the decimal point in both formats with decimals and the terminator in
    // "#0", whose zeros are significant.
    if (format[2] != '\0') StripZeros(s);
    AppendUnit(s, n);
    return s;
}

std::string ToolMgr::ACNumToRound(double num, int unitCount) const {
    num = Sane(num);
    double limit = Limit(unitCount);
    if (num <= -limit) return "-" + ACNumToRound(-num, unitCount);
    if (num >= limit && notation_ == NumberNotation::Scientific) return NotationText::Scientific(num, true);
    int n = 0;
    // The limit is tested before rounding, so 999600 is divided once to 999.6 and then rounds to
    // 1000 with the first unit.
    while (num >= limit) {
        num /= 1000;
        ++n;
    }
    std::string s;
    NumberFormat::Append(s, num, "0");
    AppendUnit(s, n);
    return s;
}

std::string ToolMgr::GroupedNum(double num) const {
    num = Sane(num);
    if (std::fabs(num) >= 1e6) return ACNum(num);
    std::string digits = NumberFormat::Format(std::fabs(num), "0");
    // Commas go in from the right, so the positions still to come do not shift: 12345 gets one at
    // index 2 and reads "12,345".
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    // Sizes below one half round to 0, and this test keeps them from reading "-0".
    return (num <= -0.5 ? "-" : "") + digits;
}

void ToolMgr::AppendUnit(std::string& text, int units) const {
    if (units <= 0) return;
    switch (notation_) {
        case NumberNotation::Letters: text += NotationText::Letters(units); return;
        case NumberNotation::Engineering: text += NotationText::Exponent(units); return;
        // Only Suffix gets here: both callers return early for Scientific once an amount reaches
        // the limit, and below it `units` is 0.
        default: break;
    }
    // Past the end of the units table the exponent keeps the amount readable.
    const std::string& unit = GetUnit(units);
    if (unit.empty()) text += NotationText::Exponent(units);
    else text += unit;
}

const std::string& ToolMgr::GetUnit(int Units) const {
    if (Units > 0 && Units < static_cast<int>(unitSuffixes_.size())) return unitSuffixes_[Units - 1];
    return Empty();
}

// The comparison is strict, unlike the one in ACNum: exactly 1000 has no unit, and 1000000 is
// divided once and gives the first suffix. The chosen notation plays no part here. Infinity is
// turned away first because dividing it would never end the loop.
const std::string& ToolMgr::GetNumToUnit(double num) const {
    if (!(num > 1000) || !std::isfinite(num)) return Empty();
    int k = 0;
    while (num > 1000) {
        num /= 1000;
        ++k;
    }
    if (k < static_cast<int>(unitSuffixes_.size())) return unitSuffixes_[k - 1];
    return Empty();
}

long ToolMgr::Lerp(long a, long b, float t) { return LerpImpl(a, b, t); }

int ToolMgr::Lerp(int a, int b, float t) { return LerpImpl(a, b, t); }

int ToolMgr::RandomRange(const std::vector<int>& list) {
    if (list.empty()) {
        engine::Log::Error("getrandom list is null");
        return 0;
    }
    if (list.size() == 1) return list[0];
    return RangeWithMax(list[0], list[1]);
}

std::string ToolMgr::GetTimeDesc(float _second, bool containZero) {
    // Only an exact 0 gives the dashes; 0.5 or a negative time still reads "00:00". The fraction
    // of a second is dropped, so 125.9 reads "02:05".
    if (_second == 0 && !containZero) return "--:--";
    // A countdown that has run past zero shows 00:00.
    int t = std::isfinite(_second) ? static_cast<int>(std::clamp(_second, 0.0f, 2.0e9f)) : 0;
    int m = t / 60;
    int s = t - 60 * m;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%d:%s%d", t < 600 ? "0" : "", m, s < 10 ? "0" : "", s);
    return buf;
}

std::string ToolMgr::GetLangDesc(int lang) {
    switch (lang) {
        case 6: return "中文";
        case 9: return "Nederlands";
        case 14: return "Français";
        case 15: return "Deutsch";
        case 16: return "Ελληνικά";
        case 21: return "Italiano";
        case 22: return "日本語";
        case 23: return "한국의";
        case 28: return "Português (BR)";
        case 29: return "Português (PT)";
        case 30: return "Русский";
        case 31: return "Español (AL)";
        case 34: return "Español (ES)";
        case 37: return "Türk";
        case 38: return "Українська";
        default: return "English";
    }
}

std::string ToolMgr::ColorToHex(engine::Color color) {
    auto channel = [](float c) {
        float v = std::isnan(c) ? 0 : std::nearbyint(c * 255.0f);
        // Clamping before the cast keeps it within int and each channel at two digits, so six
        // digits and the terminator fit the buffer. Alpha is not written.
        return static_cast<int>(std::clamp(v, 0.0f, 255.0f));
    };
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return buf;
}

engine::Color ToolMgr::HexToColor(std::string_view hex) {
    if (auto color = HtmlColor::TryParse(hex)) return *color;
    engine::Log::Error("Hex " + std::string(hex) + " To Color Failed!");
    return {0, 0, 0, 0};
}

engine::Vec3 ToolMgr::GetPoint(engine::Vec3 startPoint, engine::Vec3 midPoint, engine::Vec3 endPoint,
                               float t) {
    // Quadratic Bézier weights, which add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25. The
    // curve starts and ends on the outer points and is only pulled toward `midPoint`.
    float u = 1 - t;
    return startPoint * (u * u) + midPoint * (2 * u * t) + endPoint * (t * t);
}

std::vector<engine::Vec3> ToolMgr::Bezier(engine::Vec3 startPoint, engine::Vec3 midPoint,
                                          engine::Vec3 endPoint, float vertexCount) {
    std::vector<engine::Vec3> points;
    for (int i = 0; i < vertexCount; ++i)
        points.push_back(GetPoint(startPoint, midPoint, endPoint, i / vertexCount));
    // i / vertexCount never reaches 1, so the last point is moved onto the end. With 4 vertices, t
    // runs 0, 0.25, 0.5, and the point for 0.75 is replaced by `endPoint`.
    if (!points.empty()) points.back() = endPoint;
    return points;
}

std::vector<engine::Vec2> ToolMgr::GetCirclePoint(engine::Vec2 center, float r, int count) {
    std::vector<engine::Vec2> points;
    for (int k = 0; k < count; ++k) {
        double a = k * 360.0 / count * kDegToRad;
        // Sine drives x and cosine y, so the first point lies at center.y + r and the next ones
        // turn toward positive x. A count of 0 or less gives an empty list and never reaches the
        // division.
        points.push_back(
            {center.x + static_cast<float>(std::sin(a)) * r, center.y + static_cast<float>(std::cos(a)) * r});
    }
    return points;
}

engine::Vec3 ToolMgr::GetRotPos(engine::Vec3 pos1, engine::Vec3 centerPos, float angle, bool yAxis) {
    engine::Vec3 d = pos1 - centerPos;
    float c = static_cast<float>(std::cos(angle * kDegToRad));
    float s = static_cast<float>(std::sin(angle * kDegToRad));
    // The result takes its y from the centre, so any height difference of `pos1` is lost; the
    // other case does the same with z. At 90 degrees an offset of (1, 0, 0) becomes (0, 0, 1).
    if (yAxis) return {d.x * c - d.z * s + centerPos.x, centerPos.y, d.x * s + d.z * c + centerPos.z};
    return {d.x * c - d.y * s + centerPos.x, d.x * s + d.y * c + centerPos.y, centerPos.z};
}

std::optional<engine::Vec3> ToolMgr::RayToPoint(engine::Vec2, float, std::string_view,
                                                const engine::Camera*) const {
    return std::nullopt;
}

std::optional<engine::Vec3> ToolMgr::WorldPosToUI(engine::Vec3, const engine::Camera*) const {
    return std::nullopt;
}

engine::Vec2 ToolMgr::ScreenToUI(engine::Vec2 screenPos) const {
    engine::Vec2 screen = ScreenSize();
    if (screen.x <= 0 || screen.y <= 0) return {};
    // Scales to reference units, then moves the origin to the middle: x = 0 becomes -375 and the
    // full screen width becomes 375.
    return {kRefWidth / screen.x * screenPos.x - kRefWidth * 0.5f,
            curWindowScaleY / screen.y * screenPos.y - curWindowScaleY * 0.5f};
}

float ToolMgr::GetAnimatorClipTime(const engine::Animator* anim, const std::string& clipName) {
    return anim ? anim->ClipLength(clipName) : 0;
}

void ToolMgr::DelayCallBack(std::function<void()> callBack, float delayTime) {
    CoDelegator::Instance().Coroutine(Co_DelayCallBack(std::move(callBack), delayTime));
}

void ToolMgr::ShowRate() {
    if (engine::IRatingPrompt* rating = engine::Services::Get().rating)
        rating->CallStatic("com.aar.rate.RateUtils", "ShowRate");
    engine::Log::Info("Show Rate");
}
