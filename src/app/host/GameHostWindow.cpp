// GameHost's window half, kept apart so that headless programs (the simulator) link no SDL.
#include "app/host/GameHost.h"

#include <algorithm>

#include "platform/sdl/SdlPlatform.h"
#include "ui/framework/WindowMgr.h"

namespace {

// Escape or the back key: the top-most open window that the player may close goes.
void CloseTopWindow() {
    WindowMgr& windows = WindowMgr::Instance();
    const auto& open = windows.OpenList();
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        const auto& permanent = windows.baseWindowList;
        if (*it == "LoadingWindow" || std::find(permanent.begin(), permanent.end(), *it) != permanent.end())
            continue;
        windows.CloseWindow(std::string(*it));
        return;
    }
}

}  // namespace

bool GameHost::OpenWindow(const engine::SdlOptions& options) {
    window_ = {new engine::SdlPlatform(*platform_, options), [](engine::SdlPlatform* w) { delete w; }};
    if (!window_->Ok()) {
        window_.reset();
        return false;
    }
    window_->OnBack(CloseTopWindow);
    return true;
}
