/*
 * Tests the shared tip window base through a small window class and a tip that counts how often it
 * is handed back. The fixture writes a JSON template into the test bed's folder and registers the
 * class under the name that template uses. The window manager can then build the window on demand,
 * and the tests open it, click its buttons and look at the result.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/scene/GameObject.h"
#include "ui/framework/TipInfoWindow.h"
#include "ui/WindowTestBed.h"

namespace {

// Lives on the test's stack, so Recycle just counts and frees nothing.
class CountingTip : public TipInfo {
public:
    CountingTip() : TipInfo(TipType::Gift) {}
    void Recycle() override { ++recycled; }
    int Index() const override { return 1; }
    const std::string& Desc() const override { return desc; }
    int recycled = 0;
    std::string desc = "A crate of cash";
};

class TestTipWindow : public TipInfoWindow<TestTipWindow> {
public:
    void Refresh() override { ++refreshed; }
    int refreshed = 0;
};

// Written next to the bed's own templates, in the folder the bed reads from.
void WriteTemplate() {
    // Must spell the same folder as WindowTestBed, process id included. The bed has to exist by
    // now, because an ofstream does not create missing folders and would fail without a word.
    auto root = std::filesystem::temp_directory_path() / ("bs_ui_" + std::to_string(::getpid()));
    // The node names and their nesting are what the window finds its controls by. With both
    // animations set to None, opening and closing finish within the call.
    std::ofstream(root / "ui/Win_TestTipWindow.json") << R"({"name": "TestTipWindow", "components": [
        {"type": "windowInfo", "openAnimType": "None", "closeAnimType": "None"},
        {"type": "alphaGroup"}, {"type": "TestTipWindow"}],
      "children": [{"name": "Root", "children": [{"name": "BG", "children": [
        {"name": "btnClose", "components": [{"type": "button"}]},
        {"name": "btnOK", "components": [{"type": "button"}],
         "children": [{"name": "Text", "components": [{"type": "text"}]}]},
        {"name": "title", "components": [{"type": "text"}]},
        {"name": "icon", "components": [{"type": "image"}]}]}]}]})";
}

class TipInfoWindowTest : public ::testing::Test {
protected:
    TipInfoWindowTest() {
        // The bed is a member and so is built before this body runs; its constructor clears the
        // folder, which would wipe a template written earlier.
        WriteTemplate();
        bed.platform->templates.Registry().Register<TestTipWindow>("TestTipWindow");
    }
    WindowTestBed bed;
};

TEST_F(TipInfoWindowTest, FindsItsControlsAndRefreshesBeforeOpening) {
    // Asking for the instance already builds the window and binds its controls, before it is
    // opened.
    TestTipWindow* window = TestTipWindow::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->btnClose, nullptr);
    EXPECT_NE(window->btnOK, nullptr);
    EXPECT_NE(window->txtTitle, nullptr);
    EXPECT_NE(window->txtBtn, nullptr);
    EXPECT_NE(window->imgIcon, nullptr);
    WindowMgr::Instance().OpenWindow<TestTipWindow>();
    EXPECT_EQ(window->refreshed, 1);
}

TEST_F(TipInfoWindowTest, ClosingHandsTheTipBackOnce) {
    CountingTip tip;
    TestTipWindow* window = TestTipWindow::Instance();
    // Set before opening, as the close is what recycles the tip and clears this pointer.
    window->tipInfo = &tip;
    WindowMgr::Instance().OpenWindow<TestTipWindow>();
    window->btnOK->Click();
    EXPECT_EQ(tip.recycled, 1);
    EXPECT_EQ(window->tipInfo, nullptr);
    EXPECT_FALSE(window->gameObject()->ActiveSelf());
    // Listeners left with the close; a late click does nothing.
    window->btnClose->Click();
    WindowMgr::Instance().CloseWindow<TestTipWindow>();
    EXPECT_EQ(tip.recycled, 1);
}

}  // namespace
