#pragma once

#include "frame/Singleton.h"
#include "platform/audio/IHaptics.h"

// The player's music and vibration switches, kept in the store, and the haptic feedback
// that obeys the vibration switch.
class SettingsMgr : public Singleton<SettingsMgr> {
public:
    static constexpr const char* MUSIC_KEY = "OpenMusic";
    static constexpr const char* VIRATE_KEY = "OpenVirate";

    // Reads both switches; each is on unless stored off.
    void Init();
    void InitMsg() {}
    void Clear() {}
    void ClearMsg() {}

    bool OpenMusic() const { return m_openMusic; }
    void SetOpenMusic(bool value);
    bool OpenVirate() const { return m_OpenVirate; }
    void SetOpenVirate(bool value);

    // One haptic pattern of the given kind, only while vibration is on.
    void PlayVibrate(engine::HapticTypes hapticTypes);

private:
    friend class Singleton<SettingsMgr>;
    SettingsMgr() = default;

    bool m_openMusic = true;
    bool m_OpenVirate = true;
};
