#pragma once

class IGuideView;

// Holds the world view's side of the tutorial. Without one the tutorial shows nothing
// (a headless run without the factory scene).
class GuideViewPort {
public:
    static IGuideView* Get() { return view_; }
    static void Set(IGuideView* view) { view_ = view; }

private:
    static inline IGuideView* view_ = nullptr;
};
