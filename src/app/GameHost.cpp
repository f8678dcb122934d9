/*
 * Owns the headless platform and ties the game's start, restart and shutdown to it. Boot builds
 * the interface root, installs the ports, watches the adverts and launches the game; Restart
 * undoes the game's part and boots again on the same platform object.
 */
#include "app/GameHost.h"

#include "ads/AdsHandler.h"
#include "app/GameSetup.h"
#include "app/ResourceFolder.h"
#include "frame/GameRandom.h"
#include "frame/Launch.h"
#include "frame/SingletonRegistry.h"
#include "platform/core/Log.h"
#include "platform/store/SavePath.h"
#include "ui/AdvertWindow.h"
#include "ui/UiComponents.h"
#include "ui/UiPorts.h"
#include "view/ViewComponents.h"

namespace {

engine::HeadlessOptions MakeOptions(const AppOptions& o) {
    engine::HeadlessOptions h;
    h.resources = ResourceFolder::Resolve(o.resources);
    // With memoryStore set, savePath stays unset and no save path is resolved.
    if (!o.memoryStore) h.savePath = engine::SavePath::Resolve(o.savePath);
    return h;
}

}  // namespace

GameHost::GameHost(const AppOptions& options)
    : platform_(std::make_unique<engine::HeadlessPlatform>(MakeOptions(options))) {
    UiComponents::Register(platform_->templates.Registry());
    ViewComponents::Register(platform_->templates.Registry());
    AdsHandler::UseNetwork(&platform_->adNetwork);
    if (options.seed) GameRandom::UseSeed(*options.seed);
}

GameHost::~GameHost() {
    // The network belongs to platform_, which is destroyed after this body, so the pointers to it
    // are cleared while it still exists.
    AdsHandler::UseNetwork(nullptr);
    AdvertWindow::Watch(nullptr);
    UiPorts::Uninstall();
    SingletonRegistry::ResetAll();
}

void GameHost::CreateInterfaceRoot() {
    if (const engine::GameObject* root = platform_->templates.Load("ui/UIRoot"))
        platform_->scene->Instantiate(*root);
}

void GameHost::Boot() {
    CreateInterfaceRoot();
    UiPorts::Install();
    AdvertWindow::Watch(&platform_->adNetwork);
    Launch::Create(*platform_->scene, GameSetup::Steps());
    for (auto& hook : bootHooks_) hook();
}

void GameHost::Restart() {
    UiPorts::Uninstall();
    // Singletons go before the scene is reset, and both before Boot builds new ones.
    SingletonRegistry::ResetAll();
    platform_->ResetScene();
    Boot();
}
