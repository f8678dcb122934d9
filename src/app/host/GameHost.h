#pragma once

#include <memory>
#include <string>

#include "app/cli/AppOptions.h"
#include "platform/headless/HeadlessPlatform.h"

namespace engine {
class SdlPlatform;
struct SdlOptions;
}  // namespace engine

// Runs the whole game on the headless platform: boots it like the first scene does, and
// restarts it on the same store. OpenWindow, before Boot, adds the window backend over it;
// that is the one place where the backend is chosen.
class GameHost {
public:
    explicit GameHost(const AppOptions& options);
    ~GameHost();

    void Boot();
    // Fresh process state on the same store: every singleton and scene object is dropped.
    void Restart();
    void Advance(double seconds, double fps = 0) { platform_->Advance(seconds, fps); }

    engine::HeadlessPlatform& Platform() { return *platform_; }
    // What to tell the player when another game holds the save (this one must not play it);
    // empty when the save is ours.
    std::string SaveInUse() const;
    // False when SDL could not give a window (logged); the game then stays headless. Defined
    // with the window backend (GameHostWindow.cpp), so a headless program links no SDL.
    bool OpenWindow(const engine::SdlOptions& options);
    // The window backend, or null when headless.
    engine::SdlPlatform* Window() { return window_.get(); }

private:
    void CreateInterfaceRoot();

    std::unique_ptr<engine::HeadlessPlatform> platform_;
    // After the core: it goes first. Its deleter comes with OpenWindow, where the type is known.
    std::unique_ptr<engine::SdlPlatform, void (*)(engine::SdlPlatform*)> window_{nullptr, nullptr};
};
