/*
 * Drives the UI event system through whole frames with scripted pointer input and checks which
 * object hears enter, down, up and click. The fixture ties a frame loop, a scripted pointer, a hit
 * tester and the event system to one scene. A test queues pointer actions, runs frames so that the
 * loop delivers them, then reads the text log and the click counters. Actions are only queued when
 * called, so nothing reaches the buttons until frames have run.
 */
#include <gtest/gtest.h>

#include <string>

#include "HitTestScene.h"
#include "platform/uikit/AlphaGroup.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/EventSystem.h"
#include "platform/uikit/EventTrigger.h"
#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/uikit/UiHitTester.h"
#include "platform/headless/ScriptedPointerInput.h"
#include "platform/headless/SimulatedWallClock.h"

using namespace engine;

namespace {

// One canvas with two side-by-side buttons "A" (0..100) and "B" (200..300); each has an
// event trigger that writes its events into `log`, and counts its clicks.
struct EventSystemFixture : ::testing::Test, HitTestScene {
    // Members are built in the order they are declared, after the HitTestScene base, so the scene
    // and device exist before the tester takes them. The loop needs the clock and wall, the event
    // system needs the loop, pointer and tester, and AddButton needs canvas, so reordering these
    // lines would pass on objects that are not built yet.
    FrameClock clock;
    SimulatedWallClock wall{0};
    FrameLoop loop{clock, wall};
    ScriptedPointerInput pointer{loop};
    UiHitTester tester{scene, device};
    EventSystem events{loop, pointer, tester};
    GameObject* canvas = AddCanvas("Canvas", 0);
    GameObject* a = AddButton("A", {{0, 0}, {100, 100}});
    GameObject* b = AddButton("B", {{200, 0}, {100, 100}});
    std::string log;
    int clicksA = 0;
    int clicksB = 0;

    EventSystemFixture() {
        // Destroy only marks an object. This callback removes the marked ones in the Cleanup phase
        // of each frame, which is what the tests mean by the end of the frame.
        loop.Add(FramePhase::Cleanup, [this] { scene.FlushDestroyed(); });
        a->GetComponent<Button>()->AddListener([this] { ++clicksA; });
        b->GetComponent<Button>()->AddListener([this] { ++clicksB; });
    }

    // Puts a Button and an EventTrigger on the same box, so one click shows up twice: in the
    // button's counter and as a word in the log. That lets a test tell the two receivers apart.
    GameObject* AddButton(const std::string& name, Rect r) {
        GameObject* o = AddBox(name, canvas, r);
        o->AddComponent<Button>();
        auto* trigger = o->AddComponent<EventTrigger>();
        const std::pair<EventTriggerType, const char*> kinds[] = {{EventTriggerType::PointerEnter, "enter"},
                                                                  {EventTriggerType::PointerDown, "down"},
                                                                  {EventTriggerType::PointerUp, "up"},
                                                                  {EventTriggerType::PointerClick, "click"}};
        // The listeners outlive this call, so they hold copies of the name and word. For "A" and
        // "B" this runs before log is constructed, which works because log is touched only when an
        // event arrives.
        for (auto [type, word] : kinds)
            trigger->AddListener(
                type, [this, name, word = std::string(word)](Vec2) { log += name + ":" + word + " "; });
        return o;
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) loop.RunFrame(1.0f / 60);
    }
    // Two frames are needed because a press and a release queued together are handled one frame
    // apart. After a single frame the click would still be outstanding.
    void Tap(Vec2 at) {
        pointer.Press(at);
        pointer.Release(at);
        Frames(2);
    }
};

TEST_F(EventSystemFixture, PressAndReleaseOnAButtonClickItOnTheSecondFrame) {
    pointer.Press({50, 50});
    pointer.Release({60, 60});
    Frames(1);
    EXPECT_EQ(log, "A:enter A:down ");
    EXPECT_EQ(clicksA, 0);
    Frames(1);
    EXPECT_EQ(log, "A:enter A:down A:up A:click ");
    EXPECT_EQ(clicksA, 1);
    Frames(3);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);
}

// The up event goes to A, which took the press, although the pointer is over B by then. B hears
// only the enter, and a click needs press and release on the same receiver.
TEST_F(EventSystemFixture, DownOnOneButtonUpOnAnotherClicksNeither) {
    pointer.Press({50, 50});
    pointer.Move({250, 50});
    pointer.Release({250, 50});
    Frames(3);
    EXPECT_EQ(log, "A:enter A:down B:enter A:up ");
    EXPECT_EQ(clicksA + clicksB, 0);
}

// Only the receivers at press and at release decide the click. The trip over empty space at (500,
// 500) does not cancel it.
TEST_F(EventSystemFixture, DraggingOutAndBackBeforeReleaseStillClicks) {
    pointer.Press({50, 50});
    pointer.Move({500, 500});
    pointer.Move({50, 50});
    pointer.Release({50, 50});
    Frames(3);
    EXPECT_EQ(clicksA, 1);
}

TEST_F(EventSystemFixture, EnterOnlyWhenTheReceiverUnderThePointerChanges) {
    AddBox("Icon", a, {{10, 10}, {20, 20}});  // part of A: moving onto it is no new enter
    // The steps run in order, and each depends on where the pointer was left. (20, 20) lies on the
    // icon, whose receiver is still A, so nothing is logged, while coming back from empty space to
    // (50, 50) enters A again.
    const std::pair<Vec2, const char*> steps[] = {
        {{500, 500}, ""},        {{50, 50}, "A:enter "}, {{60, 60}, ""},         {{20, 20}, ""},
        {{250, 50}, "B:enter "}, {{500, 500}, ""},       {{50, 50}, "A:enter "},
    };
    for (auto [at, expected] : steps) {
        log.clear();
        pointer.Move(at);
        Frames(2);
        EXPECT_EQ(log, expected) << "at " << at.x << "," << at.y;
    }
}

// The icon covers 10..30 and has no receiver of its own, so the click at (20, 20) goes up the
// hierarchy to A.
TEST_F(EventSystemFixture, AChildGraphicClicksTheButtonAboveIt) {
    AddBox("Icon", a, {{10, 10}, {20, 20}});
    Tap({20, 20});
    EXPECT_EQ(clicksA, 1);
}

TEST_F(EventSystemFixture, NonInteractableButtonGetsNoClickAndKeepsItFromBelow) {
    struct Case {
        const char* title;
        void (*lock)(GameObject* button, GameObject* canvas);
    };
    const Case cases[] = {
        {"button off",
         [](GameObject* button, GameObject*) { button->GetComponent<Button>()->interactable = false; }},
        {"group on the canvas off",
         [](GameObject*, GameObject* canvas) { canvas->AddComponent<AlphaGroup>()->interactable = false; }},
    };
    GameObject* behind = AddButton("Behind", {{0, 0}, {100, 100}});
    // Siblings created later lie on top, so without this "Behind" would cover A and take the click
    // itself.
    behind->SetAsFirstSibling();
    int clicksBehind = 0;
    behind->GetComponent<Button>()->AddListener([&] { ++clicksBehind; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        c.lock(a, canvas);
        log.clear();
        Tap({50, 50});
        EXPECT_EQ(clicksA, 0);
        EXPECT_EQ(clicksBehind, 0);
        EXPECT_NE(log.find("A:click"), std::string::npos);  // its trigger still hears the pointer
        // Undoes both kinds of lock, whichever this case used, so that the next case starts from
        // an enabled button and a canvas without a group.
        a->GetComponent<Button>()->interactable = true;
        if (auto* group = canvas->GetComponent<AlphaGroup>()) canvas->RemoveComponent(group);
    }
}

TEST_F(EventSystemFixture, IsPointerOverUIFollowsRaycastTargets) {
    GameObject* label = AddBox("Label", canvas, {{500, 500}, {100, 100}});  // no receiver, still UI
    const std::pair<Vec2, bool> steps[] = {{{50, 50}, true}, {{550, 550}, true}, {{800, 800}, false}};
    for (auto [at, over] : steps) {
        pointer.Move(at);
        Frames(1);
        EXPECT_EQ(events.IsPointerOverUI(), over) << "at " << at.x << "," << at.y;
    }
    // With the flag off the label no longer counts as UI, so the same kind of point that gave true
    // in the loop now gives false.
    label->GetComponent<Image>()->raycastTarget = false;
    pointer.Move({550, 550});
    Frames(1);
    EXPECT_FALSE(events.IsPointerOverUI());
}

// A finger up and still is not looked at again, but the press that follows a change of the
// interface under it goes to what is there now.
TEST_F(EventSystemFixture, APressAfterTheInterfaceChangedUnderAStillFingerFindsTheNewReceiver) {
    pointer.Move({50, 50});
    Frames(2);
    a->SetActive(false);
    GameObject* c = AddButton("C", {{0, 0}, {100, 100}});
    int clicksC = 0;
    c->GetComponent<Button>()->AddListener([&] { ++clicksC; });
    Frames(2);
    Tap({50, 50});
    EXPECT_EQ(clicksC, 1);
    EXPECT_EQ(clicksA, 0);
}

// Each case destroys the button from inside one of its own trigger listeners, and the frames that
// follow must run on without it. The closing tap on A shows that event delivery still works after
// all four.
TEST_F(EventSystemFixture, ListenerThatDestroysItsOwnObject) {
    struct Case {
        const char* title;
        EventTriggerType when;
        bool immediate;
    };
    const Case cases[] = {
        {"on click, at the end of the frame", EventTriggerType::PointerClick, false},
        {"on click, at once", EventTriggerType::PointerClick, true},
        {"on down, at once", EventTriggerType::PointerDown, true},
        {"on enter, at the end of the frame", EventTriggerType::PointerEnter, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        GameObject* doomed = AddButton("Doomed", {{500, 500}, {100, 100}});
        int clicks = 0;
        doomed->GetComponent<Button>()->AddListener([&] { ++clicks; });
        // The lambda belongs to the object it destroys, so nothing it captured is read after the
        // destroy call.
        doomed->GetComponent<EventTrigger>()->AddListener(c.when, [this, doomed, c](Vec2) {
            if (c.immediate) scene.DestroyImmediate(doomed);
            else scene.Destroy(doomed);
        });
        Tap({550, 550});
        Frames(2);
        EXPECT_EQ(scene.Find("Canvas/Doomed"), nullptr);
        EXPECT_EQ(clicks, 0);  // a destroyed button's own listeners do not run afterwards
        // Parks the pointer over empty space, so that the next "Doomed" at the same place is
        // entered from outside.
        pointer.Move({800, 800});
        Frames(1);
    }
    Tap({50, 50});
    EXPECT_EQ(clicksA, 1);
}

// The release finds its receiver gone, so neither up nor click is logged. The tap on B then checks
// that the lost press does not block the next one.
TEST_F(EventSystemFixture, ObjectDestroyedBetweenPressAndRelease) {
    pointer.Press({50, 50});
    Frames(1);
    scene.DestroyImmediate(a);
    pointer.Release({50, 50});
    Frames(2);
    EXPECT_EQ(log, "A:enter A:down ");
    Tap({250, 50});
    EXPECT_EQ(clicksB, 1);
}

}  // namespace
