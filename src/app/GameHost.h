#pragma once

#include <memory>

#include "app/AppOptions.h"
#include "platform/headless/HeadlessPlatform.h"

// Runs the whole game on the headless platform: boots it like the first scene does, and
// restarts it on the same store.
class GameHost {
public:
    explicit GameHost(const AppOptions& options);
    ~GameHost();

    void Boot();
    // Fresh process state on the same store: every singleton and scene object is dropped.
    void Restart();
    void Advance(double seconds, double fps = 0) { platform_->Advance(seconds, fps); }

    engine::HeadlessPlatform& Platform() { return *platform_; }
    // The content folder: --resources, $BARNSTACK_RESOURCES, next to the program, or the source tree.
    static std::filesystem::path ResourcesFolder(const AppOptions& options);

private:
    void CreateInterfaceRoot();

    std::unique_ptr<engine::HeadlessPlatform> platform_;
};
