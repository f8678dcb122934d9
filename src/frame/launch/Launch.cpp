/*
 * Drives the program from its entry object. Create stores the steps and runs Awake, which hooks
 * OnFrame into the frame loop and the focus and quit handlers into the lifecycle. The first
 * OnFrame starts InitClient, which awaits the tables and then runs the logic and view steps. Every
 * frame updates the time; the game ticks, view ticks and autosave run only while the battle state
 * is Game.
 */
#include "frame/launch/Launch.h"

#include "frame/launch/BattleMgr.h"
#include "frame/core/CoDelegator.h"
#include "frame/launch/GameStateMgr.h"
#include "frame/save/LocalSave.h"
#include "frame/core/Send.h"
#include "frame/present/SoundMgr.h"
#include "frame/save/TimeMgr.h"
#include "platform/core/AppLifecycle.h"
#include "platform/core/Device.h"
#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/core/Services.h"

namespace {
// While playing, the values written only on SaveGame are flushed this often (real seconds).
constexpr double kAutosaveInterval = 1.0;
}  // namespace

Launch& Launch::Create(engine::Scene& scene, LaunchSteps steps) {
    engine::GameObject* go = scene.CreateObject("Launch");
    auto launch = std::make_unique<Launch>();
    // Must come before the move below, which takes the contents of steps.
    BattleMgr::Instance().onStartBattle = steps.startBattle;
    launch->steps_ = std::move(steps);
    Launch* raw = launch.get();
    go->AttachComponent(std::move(launch));
    // Awake uses gameObject(), so the component has to be attached first.
    raw->Awake();
    return *raw;
}

void Launch::Awake() {
    // This Awake overrides the one in SingletonComponent, so the registration has to be made here.
    Register(this);
    engine::Log::Info(" Launch Awake Begin......");
    engine::Log::Info(" OrvFrameWork Version:0.2.1");
    engine::Log::Info(" Factory Version:1.1.4");
    engine::Services& services = engine::Services::Get();
    if (services.device) services.device->SetCulture("en-US");
    engine::GameObject* go = gameObject();
    if (!go->GetComponent<CoDelegator>()) go->AddComponent<CoDelegator>();
    if (!go->GetComponent<SoundMgr>()) go->AddComponent<SoundMgr>();
    if (services.device) services.device->SetSleepTimeout(-1);
    services.scene->DontDestroyOnLoad(go);
    if (services.loop) loopId_ = services.loop->Add(engine::FramePhase::Launch, [this] { OnFrame(); });
    if (services.lifecycle) {
        services.lifecycle->OnFocus([this](bool focus) { OnApplicationFocus(focus); });
        services.lifecycle->OnQuit([this] { OnApplicationQuit(); });
    }
}

// The frame callback and the lifecycle handlers all capture this, so none may outlive the
// component.
void Launch::OnDestroy() {
    engine::Services& services = engine::Services::Get();
    if (services.loop && loopId_) services.loop->Remove(loopId_);
    if (services.lifecycle) services.lifecycle->Clear();
}

void Launch::OnFrame() {
    // Keeps InitClient to a single start, on the first frame.
    if (!started_) {
        started_ = true;
        CoDelegator::Instance().Coroutine(InitClient(), "InitClient");
    }
    Update();
    Autosave();
    saveNotice_.Poll(BattleMgr::Instance().state == BattleState::Game);
}

Routine Launch::InitClient() {
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    // Start-up pauses here until the table routine ends, so the logic steps can rely on the
    // tables. Without a loadTables step it goes straight on.
    if (steps_.loadTables) co_await CoDelegator::Instance().Coroutine(steps_.loadTables(), "RefDataMgr.Init");
    InitLogic();
}

void Launch::InitLogic() {
    for (auto& [name, step] : steps_.initLogic) step();
    InitView();
    // Set last, once all logic and view steps have returned.
    init = true;
}

void Launch::InitView() {
    for (auto& step : steps_.initView) step();
}

void Launch::Update() {
    TimeMgr::Instance().Update();
    if (BattleMgr::Instance().state != BattleState::Game) return;
    for (auto& step : steps_.gameTick) step();
    UpdateView();
}

void Launch::UpdateView() {
    for (auto& step : steps_.viewTick) step();
}

void Launch::Autosave() {
    if (BattleMgr::Instance().state != BattleState::Game) return;
    // Unscaled time keeps the interval in real seconds when the game speed changes.
    autosaveClock_ += engine::Services::Get().clock->UnscaledDeltaTime();
    if (autosaveClock_ < kAutosaveInterval) return;
    // The excess is dropped, not carried over: a clock that reaches 1.02 saves once and then
    // counts a full second again.
    autosaveClock_ = 0;
    SaveData();
}

void Launch::OnApplicationFocus(bool focus) {
    if (steps_.onPause) steps_.onPause(!focus);
    if (SoundMgr::Exists()) SoundMgr::Instance().OnPause(!focus);
    // Gaining focus only lifts the pause; losing it also saves.
    if (focus) return;
    SaveData();
    // A phone may kill an app in the background without another frame.
    LocalSave::SaveAll();
}

void Launch::OnApplicationQuit() {
    if (steps_.onPause) steps_.onPause(true);
    // Goes before SaveAll, because some values are written only on the SaveGame message.
    SaveData();
    LocalSave::SaveAll();
}

void Launch::SaveData() { Send::SendMsg(SendType::SaveGame); }
