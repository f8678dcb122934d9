#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/core/GameRandom.h"
#include "frame/text/NumberNotation.h"
#include "frame/core/Singleton.h"
#include "platform/core/Color.h"
#include "platform/core/Log.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

// The shared helpers: the big-number text of every amount on screen, random picks, time
// and language texts, colours, curve points and screen-to-interface coordinates.
class ToolMgr : public Singleton<ToolMgr> {
public:
    engine::Vec2 windowScale{750, 1334};  // reference interface size
    float curWindowScaleY = 0;            // interface height in reference units for this screen

    // Suffixes of the units table in key order (0 is thousands), handed over by the table
    // loader. Without them every amount is shown without suffix.
    void SetUnitSuffixes(std::vector<std::string> suffixes) { unitSuffixes_ = std::move(suffixes); }

    // How every amount reads; the settings apply the player's choice.
    NumberNotation Notation() const { return notation_; }
    void SetNotation(NumberNotation notation) { notation_ = notation; }

    // "1.5K": divided by 1000 while at or above 10^unitCount, with up to two decimals, in the
    // chosen notation. NaN reads as 0 and infinities as the largest double, so no amount ever
    // shows raw digits or "Infinity"; large negatives read as their size with a minus sign.
    std::string ACNum(double num, bool getFloat = false, int unitCount = 3) const;
    // As ACNum, rounded to a whole number: "1000K".
    std::string ACNumToRound(double num, int unitCount = 3) const;
    // A count as the tables write it, rounded and grouped by thousands: "5,000"; from a
    // million on, as ACNum.
    std::string GroupedNum(double num) const;
    // Suffix after `Units` divisions by 1000; the last row of the table never supplies one.
    const std::string& GetUnit(int Units) const;
    const std::string& GetNumToUnit(double num) const;

    static long Lerp(long a, long b, float t);
    static int Lerp(int a, int b, float t);

    // Random picks over the game's one generator; integer ranges exclude the upper bound.
    static int Range(int min, int max) { return GameRandom::Instance().Range(min, max); }
    static int RangeWithMax(int min, int max) { return GameRandom::Instance().RangeInclusive(min, max); }
    static bool RangeTrueOrFalse() { return GameRandom::Instance().Value() >= 0.5f; }
    // One element: itself; more: uniform between the first two, both included.
    static int RandomRange(const std::vector<int>& list);
    template <typename T>
    static T RandomAndRemove(std::vector<T>& list);
    template <typename T>
    static T RandomWithWeight(const std::vector<T>& list, const std::vector<int>& weightList);

    // "mm:ss" of a count of seconds; minutes may pass 99. "--:--" for 0 without containZero.
    static std::string GetTimeDesc(float _second, bool containZero = true);
    // Display name of a device-language value; "English" for any other.
    static std::string GetLangDesc(int lang);

    static std::string ColorToHex(engine::Color color);
    static engine::Color HexToColor(std::string_view hex);

    static engine::Vec3 GetPoint(engine::Vec3 startPoint, engine::Vec3 midPoint, engine::Vec3 endPoint,
                                 float t);
    static std::vector<engine::Vec3> Bezier(engine::Vec3 startPoint, engine::Vec3 midPoint,
                                            engine::Vec3 endPoint, float vertexCount);
    static std::vector<engine::Vec2> GetCirclePoint(engine::Vec2 center, float r, int count);
    static engine::Vec3 GetRotPos(engine::Vec3 pos1, engine::Vec3 centerPos, float angle, bool yAxis = true);

    // Need the world camera and physics, which the game does not have yet: they answer nothing.
    std::optional<engine::Vec3> RayToPoint(engine::Vec2 pos, float RAY_DIS, std::string_view layerName,
                                           const engine::Camera* camera) const;
    std::optional<engine::Vec3> WorldPosToUI(engine::Vec3 pos, const engine::Camera* camera) const;

    // Interface coordinates centred on the screen middle, in reference units.
    engine::Vec2 ScreenToUI(engine::Vec2 screenPos) const;
    static float GetAnimatorClipTime(const engine::Animator* anim, const std::string& clipName = "");

    // Calls `callBack` after `delayTime` seconds of game time, from a routine.
    static void DelayCallBack(std::function<void()> callBack, float delayTime);
    // Opens the device's store-review prompt.
    static void ShowRate();

private:
    friend class Singleton<ToolMgr>;
    ToolMgr();

    void AppendUnit(std::string& text, int units) const;

    NumberNotation notation_ = NumberNotation::Suffix;

    std::vector<std::string> unitSuffixes_;
};

template <typename T>
T ToolMgr::RandomAndRemove(std::vector<T>& list) {
    if (list.empty()) {
        engine::Log::Error("getrandom list is null");
        return T{};
    }
    auto index = static_cast<std::size_t>(Range(0, static_cast<int>(list.size())));
    T picked = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return picked;
}

template <typename T>
T ToolMgr::RandomWithWeight(const std::vector<T>& list, const std::vector<int>& weightList) {
    if (list.empty()) {
        engine::Log::Error("getrandom list is null");
        return T{};
    }
    if (list.size() == 1) return list[0];
    if (list.size() != weightList.size()) {
        engine::Log::Error("list and weight count is unique");
        return list[0];
    }
    long long total = 0;
    for (int w : weightList) total += w;
    long long r = Range(0, static_cast<int>(std::min<long long>(total, 0x7fffffff)));
    long long sum = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        sum += weightList[i];
        if (sum > r) return list[i];
    }
    return T{};
}
