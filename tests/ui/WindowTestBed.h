#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "frame/core/SingletonRegistry.h"
#include "frame/core/UiPort.h"
#include "platform/headless/HeadlessPlatform.h"
#include "ui/framework/BaseWindowWrapper.h"
#include "ui/framework/UiComponents.h"

// The test windows live in their own namespace: the game has its own MainWindow class.
namespace bed {

// Counts the lifecycle hooks of a test window.
template <typename T>
class CountingWindow : public BaseWindowWrapper<T> {
public:
    void OnPreOpen() override { ++preOpen; }
    void OnOpen() override { ++opened; }
    void OnClose() override {
        ++closed;
        BaseWindow::OnClose();
    }
    int preOpen = 0;
    int opened = 0;
    int closed = 0;
};

class WinA : public CountingWindow<WinA> {};
class WinB : public CountingWindow<WinB> {};
class WinC : public CountingWindow<WinC> {};
class MainWindow : public CountingWindow<MainWindow> {};

}  // namespace bed

using bed::MainWindow;
using bed::WinA;
using bed::WinB;
using bed::WinC;

// A headless platform over a temporary content folder holding the interface root, the
// mask and close objects and whatever window templates a test writes.
class WindowTestBed {
public:
    WindowTestBed()
        : root_(std::filesystem::temp_directory_path() / ("bs_ui_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "ui/Prefab");
        std::filesystem::path shipped = std::getenv("BARNSTACK_RESOURCES");
        for (const char* f : {"ui/UIRoot.json", "ui/Prefab/WindowMask.json", "ui/Prefab/WindowClose.json",
                              "ui/Win_LoadingWindow.json"})
            std::filesystem::copy_file(shipped / f, root_ / f);
        engine::HeadlessOptions options;
        options.resources = root_;
        platform = std::make_unique<engine::HeadlessPlatform>(options);
        UiComponents::Register(platform->templates.Registry());
        auto& registry = platform->templates.Registry();
        registry.Register<WinA>("WinA");
        registry.Register<WinB>("WinB");
        registry.Register<WinC>("WinC");
        registry.Register<MainWindow>("MainWindow");
        platform->scene->Instantiate(*platform->templates.Load("ui/UIRoot"));
    }
    ~WindowTestBed() {
        UiPort::Set(nullptr);
        SingletonRegistry::ResetAll();
        platform.reset();
        std::filesystem::remove_all(root_);
    }

    // Writes "ui/Win_<name>" with the given windowInfo fields (a JSON object body).
    void AddWindow(const std::string& name, const std::string& info, bool withComponent = true) {
        std::ofstream out(root_ / ("ui/Win_" + name + ".json"));
        out << R"({"name": ")" << name << R"(", "components": [{"type": "windowInfo", )" << info
            << R"(}, {"type": "alphaGroup"})" << (withComponent ? R"(, {"type": ")" + name + R"("})" : "")
            << R"(], "children": [{"name": "Root", "children": [{"name": "BG"}]}]})";
    }

    std::unique_ptr<engine::HeadlessPlatform> platform;

private:
    std::filesystem::path root_;
};
