// The console's finger on the interface: taps on controls and screen points, scrolls, texts,
// visibility and the open windows.
#pragma once

#include <optional>
#include <string>

#include "app/console/Console.h"
#include "platform/core/Vec2.h"
#include "progression/boosts/FlyRewardType.h"

class BaseWindow;
class GameHost;

namespace engine {
class GameObject;
}

class UiConsole {
public:
    using Args = Console::Args;

    explicit UiConsole(GameHost& host) : host_(host) {}

    std::string Tap(const Console& console, const Args& args);
    std::string TapPath(const std::string& path);
    std::string TapPoint(engine::Vec2 at);
    std::string Scroll(const Args& args);
    // A button of the offline window by its word.
    std::string Offline(const Args& args);
    // The flying bonus's reward by its word (coin, auto, boost), when it is the one on offer.
    std::string Fly(const Args& args);
    // The reward the flying bonus offers now (in the sky or in its window), or none.
    static std::optional<FlyRewardType> FlyOffer();
    static std::string FlyOfferWord();
    static std::string Text(const Args& args);
    static std::string Shown(const Args& args);
    // Whether the price button at the path shows its price as payable now.
    static std::string CanPay(const Args& args);
    static std::optional<std::string> CanPayAt(const std::string& path);
    static std::string Windows();
    // Closed windows still on screen while their closing animation plays.
    static std::string Fading();

private:
    // Steps frames until the control and its window stop moving (at most the opening's length).
    void WaitUntilSettled(const BaseWindow& window, const engine::GameObject& control);
    // One finger stroke from `from`, `dy` pixels up; what it does not move is lost below the
    // drag threshold, as with a real finger.
    void Stroke(engine::Vec2 from, float dy, float threshold);
    // Steps one frame; true when the control's rectangle moved or changed size in it.
    bool Moving(const engine::GameObject& control);
    // Why a finger on the control's centre would not press it, or nothing.
    std::optional<std::string> Refusal(const std::string& path, engine::GameObject& control,
                                       engine::Vec2& at) const;
    engine::Vec2 Screen() const;

    GameHost& host_;
};
