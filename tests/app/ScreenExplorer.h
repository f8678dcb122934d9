#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "app/console/Console.h"
#include "app/host/GameHost.h"
#include "platform/core/Vec2.h"

namespace engine {
class GameObject;
class RingLogSink;
}  // namespace engine

// A tester who taps everything: from the screen the game shows now, it taps every visible
// control of the main screen, and every visible control of each window those taps open, and
// after each tap checks that the main screen can be reached again with visible controls alone
// (no back key), that nothing was logged as an error, that no window is stuck half-open and
// that no button on show answers nothing.
class ScreenExplorer {
public:
    ScreenExplorer(GameHost& host, Console& console) : host_(host), console_(console) {}

    // Explores within `maxTaps` taps; each finding names the taps that led to it.
    void Explore(std::size_t maxTaps);
    const std::vector<std::string>& Findings() const { return findings_; }
    std::size_t Taps() const { return taps_; }

private:
    struct Control {
        std::string path;  // window and child path, or the object path in the world
        engine::Vec2 at;   // where a finger presses it
    };
    struct Step {
        std::string window;  // empty: the main screen
        std::string path;
        bool scroll = false;  // drags the scroll area at `path` to its end instead of a tap
    };

    void ExploreFrom(const std::vector<Step>& trail, const std::string& window, int depth);
    // Taps the controls of `window` that are not in `done`; each tap starts from the main screen.
    void TapEach(const std::vector<Step>& trail, const std::string& window, int depth,
                 std::set<std::string>& done);
    std::vector<std::string> ScrollAreas(const std::string& window) const;
    bool Walk(const std::vector<Step>& trail);
    static std::string TrailText(const std::vector<Step>& trail);

    // Visible controls a finger can press now: of one window, or of the main screen (its
    // windows and the factory scene) when `window` is empty.
    std::vector<Control> Visible(const std::string& window) const;
    void Collect(const engine::GameObject& node, std::vector<Control>& out) const;
    bool Pressable(const engine::GameObject& control, engine::Vec2& at) const;

    // Taps a control by its path as found now; false when it is not visible any more.
    bool TapPath(const std::string& window, const std::string& path);
    void Tap(const Control& control);
    void Settle();
    // The top-most open window that is not part of the main screen, or empty.
    std::string TopWindow() const;
    bool OnMainScreen() const { return TopWindow().empty(); }
    // Taps close-like controls first, then the others, until the main screen shows.
    bool BackToMain();
    void Check(const std::string& trail);
    void Note(const std::string& trail, const std::string& finding);
    static engine::GameObject* Find(const std::string& path);

    GameHost& host_;
    Console& console_;
    std::vector<std::string> findings_;
    std::set<std::string> noted_;
    std::set<std::string> explored_;
    engine::RingLogSink* errors_ = nullptr;
    std::size_t taps_ = 0;
    std::size_t maxTaps_ = 0;
};
