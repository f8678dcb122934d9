/*
 * Creates, opens and closes windows by name and lends out the masks beneath them. A request goes
 * through GetWindow, which takes the window from allList or has InstantiateWin build it from its
 * prototype and parent it to its layer. Opening and closing keep openList in step with the windows
 * and then report through onWindowMove.
 */
#include "ui/framework/WindowMgr.h"

#include <algorithm>

#include "frame/core/LocalAssetMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/core/Services.h"
#include "ui/framework/BaseWindow.h"
#include "ui/framework/MaskItemView.h"
#include "ui/framework/UIRootTwoD.h"

namespace {
const char* kNullWindow = "open window fail window is null ";
}

// These windows do not count as "other" in HasOtherWindow.
WindowMgr::WindowMgr() : baseWindowList{"MainWindow", "TopDataWindow", "GuideWindow"} {}

WindowMgr::~WindowMgr() = default;

void WindowMgr::Clear() {
    allList.clear();
    openList.clear();
    maskItemViewList.clear();
}

void WindowMgr::OpenWindow(const std::string& name) {
    BaseWindow* window = GetWindow(name);
    if (!window) {
        engine::Log::Error(kNullWindow + name);
        return;
    }
    if (window->hasOpen) return;
    int group = window->windowInfo().group;
    // Group 0 means no group. The rest of the group is closed before this name enters openList,
    // otherwise the window would be among those closed.
    if (group != 0) CloseGroupWindow(group);
    openList.push_back(name);
    window->gameObject()->SetAsLastSibling();
    window->DoOpen();
    onWindowMove.Invoke(name, true);
}

void WindowMgr::CloseWindow(const std::string& winName) {
    BaseWindow* window = GetWindow(winName);
    if (!window) {
        engine::Log::Error(kNullWindow + winName);
        return;
    }
    if (!window->hasOpen) return;
    // The name leaves the list before DoClose, so code run by the closing already sees the window
    // as gone from openList.
    std::erase(openList, winName);
    window->DoClose(true);
    onWindowMove.Invoke(winName, false);
}

void WindowMgr::CloseGroupWindow(int group) {
    // Closing a window erases its name from openList, which would break a loop running over the
    // list itself.
    std::vector<std::string> snapshot = openList;
    for (const std::string& name : snapshot) {
        BaseWindow* window = GetWindow(name);
        if (window && window->windowInfo().group == group) window->CloseWindow();
    }
}

bool WindowMgr::HasOtherWindow() const {
    for (const std::string& name : openList)
        if (std::find(baseWindowList.begin(), baseWindowList.end(), name) == baseWindowList.end())
            return true;
    return false;
}

BaseWindow* WindowMgr::GetWindow(const std::string& name) {
    auto it = allList.find(name);
    if (it != allList.end()) return it->second.get();
    BaseWindow* window = InstantiateWin(name);
    // A null result is stored too, so a name that failed once returns null from then on without
    // another load.
    allList[name] = engine::Ref<BaseWindow>(window);
    return window;
}

BaseWindow* WindowMgr::InstantiateWin(const std::string& winName) {
    const engine::GameObject* prototype = LocalAssetMgr::Instance().Load_UI(winName);
    if (!prototype) {
        engine::Log::Error("无法获得窗口" + winName + "资源！");
        return nullptr;
    }
    engine::Scene* scene = engine::Services::Get().scene;
    engine::GameObject* go = scene->Instantiate(*prototype);
    go->SetName("Win_" + winName);
    // The window stays hidden after creation; getting a window does not open it.
    go->SetActive(false);
    auto* window = go->GetComponent<BaseWindow>();
    if (!window) {
        engine::Log::Error("预制上没有挂对应的脚本:" + winName);
        scene->DestroyImmediate(go);
        return nullptr;
    }
    // Comes after the component check because the layer is read from the window's own info.
    WinSetParent(window);
    return window;
}

void WindowMgr::WinSetParent(BaseWindow* window) {
    if (UIRootTwoD* root = UIRootTwoD::Instance())
        root->SortWindow(window->gameObject(), window->windowInfo().windowType);
}

MaskItemView* WindowMgr::GetMaskView(engine::GameObject* winTR) {
    MaskItemView* view = nullptr;
    // Takes the first mask that is free and whose object still exists; a new one is made only when
    // none fits.
    for (auto& m : maskItemViewList)
        if (m->State == UIMaskState::None && m->ItemGO) {
            view = m.get();
            break;
        }
    if (!view) {
        const engine::GameObject* prototype = LocalAssetMgr::Instance().Load_UIPrefab("WindowMask");
        if (!prototype) return nullptr;
        engine::GameObject* go = engine::Services::Get().scene->Instantiate(*prototype);
        maskItemViewList.push_back(std::make_unique<MaskItemView>(go));
        view = maskItemViewList.back().get();
    }
    // Marks the mask as used and places it beneath the window, for new and reused masks alike.
    view->SetData(winTR);
    return view;
}
