/*
 * Builds the game on a headless platform, connects scene, interface and adverts through handlers,
 * and launches it. The constructor does what must happen once per host; Boot does what must be
 * repeated after a restart. Restart drops the ports, singletons and scene, then calls Boot on the
 * same platform, so the store and the constructor's registrations stay.
 */
#include "app/host/GameHost.h"

#include <algorithm>

#include "ads/AdsHandler.h"
#include "app/host/GameSetup.h"
#include "app/cli/ResourceFolder.h"
#include "frame/core/GameRandom.h"
#include "frame/launch/Launch.h"
#include "frame/save/LocalSave.h"
#include "frame/save/SaveReplacement.h"
#include "frame/core/SingletonRegistry.h"
#include "platform/core/Log.h"
#include "platform/store/SavePath.h"
#include "platform/store/SqliteSettingsStore.h"
#include "progression/tips/GuideViewPort.h"
#include "ui/windows/AdvertWindow.h"
#include "ui/hud/BottomPanelProxy.h"
#include "ui/windows/GuideWindow.h"
#include "ui/hud/MainWindow.h"
#include "ui/windows/NewFloorWindow.h"
#include "ui/windows/ResetFloorWindow.h"
#include "ui/framework/UiComponents.h"
#include "ui/framework/UiPorts.h"
#include "view/SceneGuideView.h"
#include "view/ViewComponents.h"
#include "view/ViewWindows.h"

namespace {

// GuideViewPort keeps this object's address, so it has static storage and outlasts restarts.
SceneGuideView guideView;

engine::HeadlessOptions MakeOptions(const AppOptions& o) {
    engine::HeadlessOptions h;
    h.resources = ResourceFolder::Resolve(o.resources);
    if (!o.memoryStore) h.savePath = engine::SavePath::Resolve(o.savePath);
    return h;
}

}  // namespace

GameHost::GameHost(const AppOptions& options)
    : platform_(std::make_unique<engine::HeadlessPlatform>(MakeOptions(options))) {
    // Registered before Boot instantiates templates, and not repeated by Restart.
    UiComponents::Register(platform_->templates.Registry());
    ViewComponents::Register(platform_->templates.Registry());
    AdsHandler::UseNetwork(&platform_->adNetwork);
    if (options.seed) GameRandom::UseSeed(*options.seed);
    // The last thing of a frame: an import or a restore asked for by the settings window.
    platform_->loop.Add(engine::FramePhase::Cleanup, [this] {
        // Restart destroys singletons and scene objects, so it must wait until the frame's other
        // phases have finished with them.
        if (SaveReplacement::RunPending()) Restart();
    });
}

GameHost::~GameHost() {
    // The body runs before platform_ is destroyed, so the advert network is still alive while the
    // pointers to it are cleared.
    AdsHandler::UseNetwork(nullptr);
    AdvertWindow::Watch(nullptr);
    UiPorts::Uninstall();
    GuideViewPort::Set(nullptr);
    SingletonRegistry::ResetAll();
}

std::string GameHost::SaveInUse() const {
    // A store of another kind makes the cast null and counts as not in use.
    auto* file = dynamic_cast<engine::SqliteSettingsStore*>(platform_->store.get());
    if (!file || file->CurrentMode() != engine::SqliteSettingsStore::Mode::InUse) return {};
    return "The save " + file->Path() + " is in use by another Barnstack game; close that one first";
}

void GameHost::CreateInterfaceRoot() {
    // If the template is not found, nothing is instantiated and booting goes on.
    if (const engine::GameObject* root = platform_->templates.Load("ui/UIRoot"))
        platform_->scene->Instantiate(*root);
}

void GameHost::Boot() {
    // Before anything reads the save: a save of an older game gets the steps it has not had.
    LocalSave::Migrate();
    CreateInterfaceRoot();
    UiPorts::Install();
    // The scene opens the floor windows and hands them their floor.
    ViewWindows::SetNewFloorHandler([](FloorInfo* floor) {
        // The window is looked up at each call, so no pointer goes stale across a restart, and a
        // call without the window does nothing.
        if (NewFloorWindow* w = NewFloorWindow::Instance()) w->SetData(floor);
    });
    ViewWindows::SetResetFloorHandler([](FloorInfo* floor) {
        if (ResetFloorWindow* w = ResetFloorWindow::Instance()) w->SetData(floor);
    });
    // The tutorial reads the scene and points with the guide window.
    GuideViewPort::Set(&guideView);
    ViewWindows::SetGuideHandler([](engine::Vec3 start, engine::Vec3 target, bool canClose) {
        if (GuideWindow* w = GuideWindow::Instance()) w->OpenWindow(start, target, canClose);
    });
    ViewWindows::SetGuideTapHandler([](std::optional<engine::Vec3> target) {
        if (GuideWindow* w = GuideWindow::Instance()) w->OpenTap(target);
    });
    // The yard's buttons step away while the world is scrolled up.
    ViewWindows::SetYardHandler([](bool inView) {
        if (MainWindow* w = MainWindow::Instance(); w && w->bottomPanelProxy)
            w->bottomPanelProxy->ShowYard(inView);
    });
    AdvertWindow::Watch(&platform_->adNetwork);
    // Launching comes last, so the start-up steps find the handlers already set.
    Launch::Create(*platform_->scene, GameSetup::Steps());
}

void GameHost::Restart() {
    // Ports go before the singletons, as in the destructor; Boot installs them again.
    UiPorts::Uninstall();
    SingletonRegistry::ResetAll();
    platform_->ResetScene();
    Boot();
}
