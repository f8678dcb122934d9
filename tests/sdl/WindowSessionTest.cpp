/*
 * Runs the game in a real SDL window and checks what a player would see and cause. SetUp boots a
 * host on an in-memory store with a fixed seed, and the tests advance it with Frames, which reads
 * the SDL queue before every step. Events queued by Click and Push therefore act only once frames
 * run. Results come back through screenshots, listeners and the window's count of presented
 * frames.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Shot.h"
#include "app/host/GameHost.h"
#include "platform/StoreTempDir.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/scene/Scene.h"
#include "platform/uikit/Button.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/uikit/RectTransform.h"
#include "platform/uikit/Text.h"
#include "ui/framework/UiControlPath.h"
#include "ui/framework/WindowMgr.h"

using namespace engine;

namespace {

// A real window under Xvfb: the loading screen, then the heads-up display; real SDL mouse
// events click a button; minimising loses the focus; closing the window is the quit path.
class WindowSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp also keeps gtest from running the test body, so no test reaches the
        // null host.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; ctest runs this under xvfb-run";
        AppOptions o;
        o.memoryStore = true;
        o.seed = 7;
        host = std::make_unique<GameHost>(o);
        SdlOptions sdl;
        sdl.interactive = false;
        sdl.audio = false;
        ASSERT_TRUE(host->OpenWindow(sdl));
        host->Boot();
    }
    // Frames as the window's loop runs them, with the queued SDL events read first.
    bool Frames(int n) {
        // A false from PumpEvents ends the run at once: that frame's Step and the remaining frames
        // are left out.
        for (int i = 0; i < n; ++i) {
            if (!host->Window()->PumpEvents()) return false;
            host->Platform().Step();
        }
        return true;
    }
    Shot Take(const char* name) {
        std::string file = dir.File(name);
        // A fatal ASSERT needs a function returning void, so a failed screenshot is only recorded
        // here and a test that must stop checks Ok() itself.
        EXPECT_TRUE(host->Window()->Screenshot(file));
        return Shot(file);
    }
    // Pushes a left click at a design point, as the window system would deliver it.
    void Click(Vec2 design) {
        // The queued event carries output coordinates, so the design point is converted first; the
        // casts below then drop any fraction of a pixel.
        Vec2 out = host->Window()->View().ToOutput(design);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = static_cast<Sint32>(out.x);
            e.button.y = static_cast<Sint32>(out.y);
            SDL_PushEvent(&e);
            // Frames run between the press and the release, so the game steps with the button held
            // down before it sees it let go.
            Frames(2);
        }
    }
    // Only queues the event. SDL_Event is a union, so for SDL_QUIT the default 0 leaves the zeroed
    // bytes as they were.
    void Push(Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    }

    // Declared before host, so it is destroyed after it.
    StoreTempDir dir;
    std::unique_ptr<GameHost> host;
};

TEST_F(WindowSessionTest, LoadingThenTheFactoryAndRealClicks) {
    ASSERT_TRUE(Frames(20));
    Shot loading = Take("loading.png");
    ASSERT_TRUE(loading.Ok());
    EXPECT_EQ(loading.Width(), 540);
    EXPECT_EQ(loading.Height(), 960);
    EXPECT_GT(loading.Colours(0.1f, 0.35f, 0.9f, 0.45f), 1) << "the title is drawn";

    // With the 20 frames above, the second screenshot comes after 200 steps.
    ASSERT_TRUE(Frames(180));
    Shot main = Take("main.png");
    EXPECT_GT(main.Colours(0, 0, 1, 0.1f), 2) << "the balance bar is drawn";
    EXPECT_GT(main.Colours(0, 0.85f, 1, 1), 2) << "the bottom buttons are drawn";

    // Whichever button of the heads-up display the pointer reaches at its centre.
    Vec2 screen{static_cast<float>(host->Platform().device.ScreenWidth()),
                static_cast<float>(host->Platform().device.ScreenHeight())};
    // Stays null until a button proves reachable; at then still holds that button's centre,
    // because the loop breaks before overwriting it.
    Button* target = nullptr;
    Vec2 at{};
    std::vector<Button*> buttons;
    for (const auto& root : host->Platform().scene->Roots()) root->GetComponentsInChildren<Button>(buttons);
    for (Button* b : buttons) {
        const auto* rt = b->gameObject()->GetComponent<RectTransform>();
        if (!rt) continue;
        at = rt->ScreenRect(screen).Center();
        // The ray may hit a child of the button, such as its label, so the walk climbs the parents
        // until it meets b. A button covered by something outside it is not met and the next one
        // is tried.
        for (GameObject* o = host->Platform().hitTester.Raycast(at); o && !target; o = o->Parent())
            if (o->GetComponent<Button>() == b) target = b;
        if (target) break;
    }
    ASSERT_TRUE(target) << "no button to click";
    int clicks = 0;
    target->AddListener([&] { ++clicks; });
    Click(at);
    // Press and release together must count as one click, not two.
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowSessionTest, MinimisingLosesTheFocusAndClosingQuits) {
    // Runs before the listeners are added, so that start-up focus changes do not end up in the
    // vector.
    ASSERT_TRUE(Frames(3));  // the window system's own start-up events
    std::vector<bool> focus;
    int quits = 0;
    host->Platform().lifecycle.OnFocus([&](bool f) { focus.push_back(f); });
    host->Platform().lifecycle.OnQuit([&] { ++quits; });
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(Frames(2));
    // Both events were queued before the frames ran, so this checks their order as well as their
    // number.
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    Push(SDL_QUIT);
    // The quit event makes PumpEvents return false, so no step follows it.
    EXPECT_FALSE(Frames(1));
    EXPECT_EQ(quits, 1);
}

// A still screen presents nothing; each visible change presents a frame.
TEST_F(WindowSessionTest, OnlyAChangedScreenIsPresented) {
    ASSERT_TRUE(Frames(240));  // the main screen, settled
    SdlPlatform& window = *host->Window();
    // The baseline for the rest of the test: each later check adds to this count, so the changes
    // must stay in this order.
    long long still = window.Presented();
    ASSERT_TRUE(Frames(60));
    EXPECT_EQ(window.Presented(), still) << "a second of a still screen";

    GameObject* coin = UiControlPath::Resolve("TopDataWindow/Root/up/BG/Coin/Text");
    ASSERT_TRUE(coin && coin->GetComponent<Text>());
    coin->GetComponent<Text>()->text = "123";
    ASSERT_TRUE(Frames(3));
    // Three frames ran but only one was presented, so the change is drawn once and then the screen
    // counts as still again.
    EXPECT_EQ(window.Presented(), still + 1) << "a text changed";

    std::vector<SpriteRenderer*> sprites;
    for (const auto& root : host->Platform().scene->Roots())
        root->GetComponentsInChildren<SpriteRenderer>(sprites);
    ASSERT_FALSE(sprites.empty());
    GameObject* moved = sprites.front()->gameObject();
    moved->SetPosition(moved->Position() + Vec3{0.5f, 0, 0});
    ASSERT_TRUE(Frames(3));
    EXPECT_EQ(window.Presented(), still + 2) << "a sprite moved";

    WindowMgr::Instance().OpenWindow("SettingWindow");
    ASSERT_TRUE(Frames(3));
    // Only a lower bound, as an opening window may change the screen in more than one of the three
    // frames.
    EXPECT_GE(window.Presented(), still + 3) << "a window opened";
}

}  // namespace
