/*
 * Drives the start-up sequence, the game states and scene loading on a headless platform whose
 * clock the tests advance by hand. Start hands Launch a set of steps that leave letters and counts
 * in the fixture, and the tests read these back after stepping frames. Others skip Launch and call
 * the state or scene manager directly, with either the real window manager or a recording port
 * behind UiPort. The managers are singletons that the test bed resets when it is destroyed, so
 * each test begins afresh.
 */
#include <gtest/gtest.h>

#include "frame/launch/BattleMgr.h"
#include "frame/core/CoDelegator.h"
#include "frame/launch/GameStateMgr.h"
#include "frame/core/IUiPort.h"
#include "frame/launch/Launch.h"
#include "frame/launch/LoadSceneMgr.h"
#include "frame/core/Send.h"
#include "frame/core/UiPort.h"
#include "frame/core/WaitFrame.h"
#include "ui/framework/WindowMgr.h"
#include "ui/WindowTestBed.h"

namespace {

// Awaits one frame per round, standing in for table loading of a chosen length; with 0 it ends
// without awaiting a frame.
Routine WaitFrames(int frames) {
    for (int i = 0; i < frames; ++i) co_await WaitFrame{};
}

class LaunchTest : public ::testing::Test {
protected:
    // Sets the interface port before creating Launch, because the state switches made during
    // start-up open and close windows through it.
    void Start(int tableFrames) {
        UiPort::Set(&WindowMgr::Instance());
        LaunchSteps steps;
        // The count is captured by value, since the step is stored in Launch and outlives this
        // call.
        steps.loadTables = [tableFrames] { return WaitFrames(tableFrames); };
        steps.initLogic = {{"First", [this] { order += "1"; }}, {"Second", [this] { order += "2"; }}};
        steps.initView = {[this] { order += "V"; }};
        steps.gameTick = {[this] { ++ticks; }};
        // Pause, resume and battle start share one string, so a test can check their order as well
        // as their number: "P", "R" and "S".
        steps.onPause = [this](bool paused) { pauses += paused ? "P" : "R"; };
        steps.startBattle = [this] { pauses += "S"; };
        Launch::Create(*bed.platform->scene, std::move(steps));
        Send::RegisterMsg(SendType::SaveGame, this, [this](const MsgArgs&) { ++saves; });
    }
    GameState State() { return GameStateMgr::Instance().curState; }
    bool Logged(const std::string& text, engine::LogLevel level = engine::LogLevel::Error) {
        return bed.platform->logRing.Contains(text, level);
    }

    WindowTestBed bed;
    std::string order, pauses;
    int ticks = 0, saves = 0;
};

TEST_F(LaunchTest, CreationLogsAndAddsTheFrameComponents) {
    // Zero table frames; these checks hold straight after creation, before a single frame has run.
    Start(0);
    EXPECT_TRUE(Logged(" Launch Awake Begin......", engine::LogLevel::Info));
    EXPECT_TRUE(Logged(" OrvFrameWork Version:0.2.1", engine::LogLevel::Info));
    EXPECT_TRUE(Logged(" Factory Version:1.1.4", engine::LogLevel::Info));
    EXPECT_EQ(bed.platform->device.Culture(), "en-US");
    engine::GameObject* go = Launch::Instance().gameObject();
    EXPECT_NE(go->GetComponent<CoDelegator>(), nullptr);
    EXPECT_EQ(bed.platform->device.SleepTimeout(), -1);
    EXPECT_TRUE(go->KeepOnLoad());
}

TEST_F(LaunchTest, FastStartStillShowsLoadingForTwoSeconds) {
    Start(0);
    bed.platform->Step();
    EXPECT_EQ(order, "");  // a routine that awaits another resumes on the next frame
    bed.platform->Step();
    EXPECT_EQ(State(), GameState::Loading);
    EXPECT_EQ(order, "12V");
    EXPECT_TRUE(Launch::Instance().init);
    // Brings the time to just under the two seconds that Loading lasts at least. The further 0.15
    // s passes that mark, and the game tick has not run until then.
    bed.platform->Advance(1.9);
    EXPECT_EQ(State(), GameState::Loading);
    EXPECT_EQ(ticks, 0);
    bed.platform->Advance(0.15);
    EXPECT_EQ(State(), GameState::Main);
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
    EXPECT_EQ(pauses, "S");
}

TEST_F(LaunchTest, SlowStartEntersMainRightAfterInit) {
    Start(200);  // tables take 200 frames, over 3 s
    bed.platform->Advance(3.0);
    // After 3.0 s the tables are still loading. By 3.5 s they are done and the two-second minimum
    // is long past, so Main follows without a further wait.
    EXPECT_FALSE(Launch::Instance().init);
    EXPECT_EQ(State(), GameState::Loading);
    bed.platform->Advance(0.5);
    EXPECT_EQ(State(), GameState::Main);
}

TEST_F(LaunchTest, FocusAndQuitSave) {
    Start(0);
    bed.platform->Advance(2.1);
    // Start-up has already written "S" and may have saved, so both records are cleared before the
    // events under test.
    pauses.clear();
    saves = 0;
    bed.platform->lifecycle.NotifyFocus(false);
    EXPECT_EQ(saves, 1);
    bed.platform->lifecycle.NotifyFocus(true);
    EXPECT_EQ(saves, 1);
    bed.platform->lifecycle.NotifyFocus(false);
    bed.platform->lifecycle.NotifyQuit();
    // Losing focus saves, regaining it does not: loss, loss and quit make three saves. Quitting
    // also reports a pause, hence the last "P" below.
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(pauses, "PRPP");
}

TEST_F(LaunchTest, AutosavesEverySecondWhilePlaying) {
    Start(0);
    bed.platform->Advance(2.5);
    // Counting starts in the middle of play at 2.5 s, so the next 3 s hold exactly three
    // one-second saves.
    saves = 0;
    bed.platform->Advance(3.0);
    EXPECT_EQ(saves, 3);
}

TEST_F(LaunchTest, SwitchStateReportsSameAndUnknownStates) {
    UiPort::Set(&WindowMgr::Instance());
    // No Launch has run, so the state is still None and this counts as a switch to the same state.
    GameStateMgr::Instance().SwitchState(GameState::None);
    EXPECT_TRUE(Logged("The Same State, Please Check Code"));
    // The cast makes a value without a name, to reach the branch that logs the number.
    GameStateMgr::Instance().SwitchState(static_cast<GameState>(9));
    EXPECT_TRUE(Logged("Undefined:9"));
    EXPECT_EQ(GameStateMgr::Instance().preState, GameState::None);
}

// Records what the state switch asks of the interface, in order.
class RecordingUiPort : public IUiPort {
public:
    void OpenWindow(const std::string& name) override { calls += "open " + name + ";"; }
    void CloseWindow(const std::string& name) override { calls += "close " + name + ";"; }
    void CloseGroupWindow(int group) override { calls += "group " + std::to_string(group) + ";"; }
    bool HasOtherWindow() const override { return false; }
    std::string calls;
};

TEST_F(LaunchTest, StateSwitchClosesEveryGroupThenOpensTheStatesWindows) {
    RecordingUiPort port;
    UiPort::Set(&port);
    BattleMgr::Instance().onStartBattle = [&port] { port.calls += "battle;"; };
    const std::string groups = "group 0;group 1;group 2;group 3;group 4;";
    // Each entry differs from the one before, and the first from the initial None, because a
    // switch to the current state is reported as an error. Main is the one state that also starts
    // the battle, after its windows are open.
    const std::pair<GameState, std::string> cases[] = {
        {GameState::Loading, groups + "open LoadingWindow;"},
        {GameState::Main, groups + "open MainWindow;open TopDataWindow;battle;"},
        {GameState::Battle, groups + "open BattleWindow;"},
        {GameState::GameOver, groups + "open GameOverWindow;"},
        {GameState::None, groups},
    };
    for (const auto& [state, expected] : cases) {
        port.calls.clear();
        GameStateMgr::Instance().SwitchState(state);
        EXPECT_EQ(port.calls, expected) << GameStateName(state);
    }
    // The battle begun by the Main entry is still in Game after the later switches to Battle,
    // GameOver and None.
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
}

TEST_F(LaunchTest, DuplicateSceneSingletonDestroysItself) {
    Start(0);
    engine::GameObject* other = bed.platform->scene->CreateObject("Other");
    // Launch has already added the first CoDelegator. The second logs its warning as it is added,
    // while its object is gone only after the next step.
    other->AddComponent<CoDelegator>();
    EXPECT_TRUE(Logged("has instance destory CoDelegator", engine::LogLevel::Warning));
    bed.platform->Step();
    EXPECT_EQ(bed.platform->scene->Find("Other"), nullptr);
}

}  // namespace

namespace {

TEST_F(LaunchTest, SceneLoadGoesThroughLoadingToTheNextState) {
    UiPort::Set(&WindowMgr::Instance());
    bed.platform->scene->CreateObject("Doomed");
    int progress = 0;
    Send::RegisterMsg(SendType::LoadingProgress, this, [&progress](const MsgArgs&) { ++progress; });
    // The state turns to Loading within the call; the scene itself is replaced during the next
    // step, which also reports progress once and enters Main.
    LoadSceneMgr::Instance().LoadScene("Next", GameState::Main, false);
    EXPECT_EQ(State(), GameState::Loading);
    bed.platform->Step();
    EXPECT_EQ(State(), GameState::Main);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(bed.platform->scene->Find("Doomed"), nullptr);
    EXPECT_EQ(bed.platform->scene->Name(), "Next");
}

}  // namespace
