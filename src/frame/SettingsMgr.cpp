/*
 * Keeps both switches in memory, where the getters read them, and writes each change through to
 * LocalSave at once.
 */
#include "frame/SettingsMgr.h"

#include "frame/LocalSave.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"

void SettingsMgr::Init() {
    m_OpenVirate = LocalSave::GetBool(VIRATE_KEY, true);
    m_openMusic = LocalSave::GetBool(MUSIC_KEY, true);
}

void SettingsMgr::SetOpenMusic(bool value) {
    m_openMusic = value;
    LocalSave::SetBool(MUSIC_KEY, value);
}

void SettingsMgr::SetOpenVirate(bool value) {
    m_OpenVirate = value;
    LocalSave::SetBool(VIRATE_KEY, value);
}

void SettingsMgr::PlayVibrate(engine::HapticTypes hapticTypes) {
    if (!m_OpenVirate) return;
    // A missing haptics service is skipped and the log line is still written; only the switch
    // suppresses both.
    if (engine::IHaptics* haptics = engine::Services::Get().haptics) haptics->Haptic(hapticTypes);
    engine::Log::Info("PlayVibrate");
}
