#pragma once

#include <string>

namespace engine {
class GameObject;
}
class BaseWindow;

// Window-and-child paths of interface controls ("MainWindow/Root/Bottom/btnCollect"): the
// first part names the window, the rest is the child path under the window's object.
class UiControlPath {
public:
    // The window the path starts with, if it was ever created (never creates one).
    static BaseWindow* WindowOf(const std::string& path);
    // The control, or null (also when the window was never created).
    static engine::GameObject* Resolve(const std::string& path);
    // The path of an object under a window ("ShopWindow/Root/Scroll"), or its bare name
    // outside any window.
    static std::string PathOf(const engine::GameObject* object);
    // Whether a player would see the control now: its window is open, it and its parents
    // are active and not faded out, and its rectangle lies at least partly on screen.
    static bool Shown(const std::string& path);
};
