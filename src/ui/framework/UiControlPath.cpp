/*
 * Translates between text paths and live interface objects. WindowOf finds the window by the first
 * part of a path, Resolve follows the rest down to the control, and Shown builds on both to test
 * visibility. PathOf goes the other way, climbing from an object to its window.
 */
#include "ui/framework/UiControlPath.h"

#include "platform/core/Device.h"
#include "platform/core/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/uikit/AlphaGroup.h"
#include "platform/uikit/RectTransform.h"
#include "ui/framework/BaseWindow.h"
#include "ui/framework/WindowMgr.h"

namespace {

// Must match the prefix WindowMgr::InstantiateWin puts before the window name; PathOf cuts off its
// 4 characters.
constexpr const char* kWindowPrefix = "Win_";

bool OnScreen(const engine::GameObject& o) {
    const auto* rect = o.GetComponent<engine::RectTransform>();
    const engine::Device* device = engine::Services::Get().device;
    // Without a rectangle or a device there is nothing to measure, so the object counts as on
    // screen.
    if (!rect || !device) return true;
    engine::Vec2 screen{static_cast<float>(device->ScreenWidth()),
                        static_cast<float>(device->ScreenHeight())};
    engine::Rect r = rect->ScreenRect(screen);
    // Touching an edge is not enough: a rectangle from x = -50 to x = 0 is off screen.
    return r.Max().x > 0 && r.Max().y > 0 && r.min.x < screen.x && r.min.y < screen.y && r.size.x > 0 &&
           r.size.y > 0;
}

}  // namespace

BaseWindow* UiControlPath::WindowOf(const std::string& path) {
    std::string name = path.substr(0, path.find('/'));
    // Reads the list directly because WindowMgr::GetWindow would create a window that is not there
    // yet.
    auto& all = WindowMgr::Instance().allList;
    auto it = all.find(name);
    return it == all.end() ? nullptr : it->second.get();
}

engine::GameObject* UiControlPath::Resolve(const std::string& path) {
    BaseWindow* window = WindowOf(path);
    if (!window) return nullptr;
    std::size_t slash = path.find('/');
    // A path without a slash means the window's own object.
    if (slash == std::string::npos) return window->gameObject();
    return window->gameObject()->Find(path.substr(slash + 1));
}

std::string UiControlPath::PathOf(const engine::GameObject* object) {
    std::string path;
    for (const engine::GameObject* o = object; o; o = o->Parent()) {
        // For btnClose in Root of Win_ShopWindow the path grows from "btnClose" to "Root/btnClose"
        // and ends as "ShopWindow/Root/btnClose".
        if (o->GetComponent<BaseWindow>() && o->Name().starts_with(kWindowPrefix))
            return o->Name().substr(4) + (path.empty() ? "" : "/" + path);
        path = path.empty() ? o->Name() : o->Name() + "/" + path;
    }
    return path;
}

bool UiControlPath::Shown(const std::string& path) {
    BaseWindow* window = WindowOf(path);
    engine::GameObject* control = Resolve(path);
    if (!window || !control || !window->hasOpen || !control->ActiveInHierarchy()) return false;
    return engine::AlphaGroup::EffectiveAlpha(control) > 0 && OnScreen(*control);
}
