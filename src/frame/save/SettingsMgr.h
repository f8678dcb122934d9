#pragma once

#include "frame/text/NumberNotation.h"
#include "frame/core/Singleton.h"
#include "frame/save/SaveKey.h"
#include "platform/audio/IHaptics.h"

// The player's choices, kept in the store and applied at once: the music and vibration
// switches, the music and sound volumes, how big numbers read and whether analytics events
// are kept; and the haptic feedback that obeys the vibration switch.
class SettingsMgr : public Singleton<SettingsMgr> {
public:
    static constexpr std::string_view MUSIC_KEY = SaveKey::kMusicOn;
    static constexpr std::string_view VIRATE_KEY = SaveKey::kVibrationOn;
    // Reads every choice (switches on unless stored off, volumes full, suffix notation,
    // analytics on) and applies them.
    void Init();
    void InitMsg() {}
    void Clear() {}
    void ClearMsg() {}

    bool OpenMusic() const { return m_openMusic; }
    void SetOpenMusic(bool value);
    bool OpenVirate() const { return m_OpenVirate; }
    void SetOpenVirate(bool value);

    // Volumes from 0 to 1; other values are clamped, NaN reads as full.
    float MusicVolume() const { return m_musicVolume; }
    void SetMusicVolume(float value);
    float SoundVolume() const { return m_soundVolume; }
    void SetSoundVolume(float value);
    NumberNotation Notation() const { return m_notation; }
    void SetNotation(NumberNotation value);
    // Off keeps events out of the analytics table and away from the network.
    bool AnalyticsOn() const { return m_analyticsOn; }
    void SetAnalyticsOn(bool value);

    // Tells the sound players, when they exist, to take the switches and volumes.
    void ApplyAudio() const;

    // One haptic pattern of the given kind, only while vibration is on.
    void PlayVibrate(engine::HapticTypes hapticTypes);

private:
    friend class Singleton<SettingsMgr>;
    SettingsMgr() = default;

    bool m_openMusic = true;
    bool m_OpenVirate = true;
    float m_musicVolume = 1;
    float m_soundVolume = 1;
    NumberNotation m_notation = NumberNotation::Suffix;
    bool m_analyticsOn = true;
};
