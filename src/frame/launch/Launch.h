#pragma once

#include "frame/launch/LaunchSteps.h"
#include "frame/core/Routine.h"
#include "frame/save/SaveNotice.h"
#include "frame/core/SingletonComponent.h"

namespace engine {
class Scene;
}

// The program's entry component: the start-up sequence, the main tick, focus and quit.
class Launch : public SingletonComponent<Launch> {
public:
    Launch() = default;
    Launch(const Launch&) : SingletonComponent<Launch>() {}
    Launch& operator=(const Launch&) = delete;

    // Creates the entry object of the first scene with its Launch component.
    static Launch& Create(engine::Scene& scene, LaunchSteps steps);

    void Awake() override;
    void OnDestroy() override;

    Routine InitClient();
    void InitLogic();
    void InitView();
    void Update();
    void UpdateView();
    void OnApplicationFocus(bool focus);
    void OnApplicationQuit();
    void SaveData();

    bool init = false;

private:
    void OnFrame();
    void Autosave();

    LaunchSteps steps_;
    SaveNotice saveNotice_;
    bool started_ = false;
    int loopId_ = 0;
    double autosaveClock_ = 0;
};
