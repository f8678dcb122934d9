/*
 * Gives a test a private folder under the system temp directory, plus a scene, a resource loader
 * and a template library that read from it, all published through the process-wide Services. A
 * test writes the files it needs with Write, then calls code that finds these backends through
 * Services, and what gets logged on the way lands in the ring sink. The earlier Services value is
 * kept for the length of the test and put back on teardown.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "frame/core/SingletonRegistry.h"
#include "platform/core/Log.h"
#include "platform/scene/Resources.h"
#include "platform/core/RingLogSink.h"
#include "platform/scene/Scene.h"
#include "platform/core/Services.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/uikit/UiKitComponents.h"

// A scratch resources folder with a scene, resources and templates set into Services.
class AssetWorld : public ::testing::Test {
protected:
    AssetWorld() {
        // Clears leftovers first, since a later run can be given the same process id.
        std::filesystem::remove_all(root);
        auto& s = engine::Services::Get();
        saved_ = s;
        s.scene = &scene;
        s.resources = &resources;
        s.templates = &templates;
        engine::Log::AddSink(&log);
        engine::UiKitComponents::Register(templates.Registry());
        engine::PhysicsComponents::Register(templates.Registry());
    }
    ~AssetWorld() override {
        // Singletons go first, while the sink, the scene and the loaders are still alive and in
        // Services.
        SingletonRegistry::ResetAll();
        engine::Log::RemoveSink(&log);
        engine::Services::Get() = saved_;
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::path p = root / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

    static std::filesystem::path ScratchFolder() {
        return std::filesystem::temp_directory_path() /
               ("bs_assets_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    // Declared before resources, which is built from it, as templates is from resources; members
    // initialise in declaration order.
    std::filesystem::path root = ScratchFolder();
    engine::RingLogSink log;
    engine::Scene scene;
    engine::Resources resources{root};
    engine::TemplateLibrary templates{resources};

private:
    engine::Services saved_;
};
