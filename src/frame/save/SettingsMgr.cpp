/*
 * Keeps the player's settings in memory and in LocalSave together. Init loads them into the
 * members, which hold the header's defaults until then. Each setter changes the member, writes the
 * store at once and, where others depend on the setting, passes it on: music and volumes through
 * an AudioSettingsChange message, notation through ToolMgr and a LangChange message.
 */
#include "frame/save/SettingsMgr.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "frame/save/LocalSave.h"
#include "frame/text/NotationText.h"
#include "frame/core/Send.h"
#include "frame/text/ToolMgr.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"

namespace {

// NaN is tested first because std::clamp would hand it back: both of its comparisons are false for
// NaN.
float Volume(float value) { return std::isnan(value) ? 1.0f : std::clamp(value, 0.0f, 1.0f); }

NumberNotation StoredNotation() {
    std::string name =
        LocalSave::GetString(SaveKey::kNumberNotation, NotationText::Name(NumberNotation::Suffix));
    // A word that names no notation is logged and read as suffix; the store is not rewritten here.
    if (auto notation = NotationText::Parse(name)) return *notation;
    engine::Log::Error("unknown number notation \"" + name + "\", using suffix");
    return NumberNotation::Suffix;
}

}  // namespace

void SettingsMgr::Init() {
    m_OpenVirate = LocalSave::GetBool(VIRATE_KEY, true);
    m_openMusic = LocalSave::GetBool(MUSIC_KEY, true);
    m_musicVolume = Volume(LocalSave::GetFloat(SaveKey::kMusicVolume, 1));
    m_soundVolume = Volume(LocalSave::GetFloat(SaveKey::kSoundVolume, 1));
    m_notation = StoredNotation();
    m_analyticsOn = LocalSave::GetBool(SaveKey::kAnalyticsOn, true);
    ToolMgr::Instance().SetNotation(m_notation);
    ApplyAudio();
}

void SettingsMgr::SetOpenMusic(bool value) {
    m_openMusic = value;
    LocalSave::SetBool(MUSIC_KEY, value);
    ApplyAudio();
}

void SettingsMgr::SetOpenVirate(bool value) {
    m_OpenVirate = value;
    LocalSave::SetBool(VIRATE_KEY, value);
}

void SettingsMgr::SetMusicVolume(float value) {
    // The clamped value is what gets stored, so 1.7 is saved as 1.
    m_musicVolume = Volume(value);
    LocalSave::SetFloat(SaveKey::kMusicVolume, m_musicVolume);
    ApplyAudio();
}

void SettingsMgr::SetSoundVolume(float value) {
    m_soundVolume = Volume(value);
    LocalSave::SetFloat(SaveKey::kSoundVolume, m_soundVolume);
    ApplyAudio();
}

void SettingsMgr::SetNotation(NumberNotation value) {
    m_notation = value;
    LocalSave::SetString(SaveKey::kNumberNotation, NotationText::Name(value));
    // ToolMgr takes the notation before the message goes out, so texts that read again on it are
    // formatted the new way.
    ToolMgr::Instance().SetNotation(value);
    // Like a change of language: every text on screen reads again.
    Send::SendMsg(SendType::LangChange);
}

void SettingsMgr::SetAnalyticsOn(bool value) {
    m_analyticsOn = value;
    LocalSave::SetBool(SaveKey::kAnalyticsOn, value);
}

// The sound players live above the model: they take the settings when the bus says so.
void SettingsMgr::ApplyAudio() const { Send::SendMsg(SendType::AudioSettingsChange); }

void SettingsMgr::PlayVibrate(engine::HapticTypes hapticTypes) {
    if (!m_OpenVirate) return;
    // Without a haptics service the pattern is skipped, yet the log line is still written.
    if (engine::IHaptics* haptics = engine::Services::Get().haptics) haptics->Haptic(hapticTypes);
    engine::Log::Info("PlayVibrate");
}
