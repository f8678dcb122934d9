#pragma once

#include <string>

#include "frame/core/BusSubscriptions.h"
#include "frame/core/Singleton.h"
#include "ui/sound/FloorSoundWatch.h"
#include "ui/sound/SpinSoundWatch.h"

class MsgArgs;

// Plays the sound of each moment of play and the music of each world. It listens where the
// moments already show: bus messages, the window manager, the event system's button presses
// and the economy's events; the windows themselves know nothing of it. Silent until the
// game starts, so loading makes no noise.
class SoundCues : public Singleton<SoundCues> {
public:
    ~SoundCues() override;

    // Listens from now on; start-up calls it once the views exist.
    void Init();
    // The game begins: the current world's music fades in and the moments start to sound.
    void StartBattle();
    // Plays a moment's sound through SoundMgr, with its variants and level.
    static void Play(const std::string& name);
    // The music of the world with this id, or of the portal.
    static std::string MusicOf(int worldId, bool inPortal);

    // Bus handlers.
    void OnCollect(const MsgArgs&);
    void OnUpgrade(const MsgArgs& objs);
    void OnUnlocked(const MsgArgs& objs);
    void OnFloorsRefresh(const MsgArgs&);
    void OnBoostOpen(const MsgArgs& objs);
    void OnBoostTotal(const MsgArgs&);
    void OnAchievement(const MsgArgs&);
    void OnMission(const MsgArgs&);
    void OnWorld(const MsgArgs& objs);
    void OnPortalView(const MsgArgs&);

private:
    friend class Singleton<SoundCues>;
    SoundCues() = default;

    void Cue(const std::string& name) const;
    void OnWindow(const std::string& name, bool open) const;
    void OnFrame();
    void FollowMusic() const;

    FloorSoundWatch floors_;
    SpinSoundWatch spin_;
    float boostTotal_ = 1;
    int achievements_ = 0;
    int missions_ = 0;
    int loopId_ = 0;
    bool live_ = false;

    BusSubscriptions subscriptions_;
};
