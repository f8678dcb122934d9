/*
 * Plays looping music and one-shot effects through two audio sources placed on child objects when
 * the manager awakes. Both kinds of sound get their clip by name from LocalAssetMgr, and a failed
 * load leaves the players as they were. The players are reached through a Ref that is tested for
 * null first, so without them the calls do nothing.
 */
#include "frame/SoundMgr.h"

#include "frame/LocalAssetMgr.h"
#include "frame/SettingsMgr.h"
#include "platform/scene/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"

namespace {

double GameTime() {
    const engine::FrameClock* clock = engine::Services::Get().clock;
    return clock ? clock->Time() : 0;
}

}  // namespace

void SoundMgr::OnSingletonAwake() {
    if (!engine::Services::Get().audio) engine::Log::Warning("SoundMgr has no audio output, the game is silent");
    bgSource = CreatePlayer("musicBg", true);
    soundSource = CreatePlayer("soundGo", false);
    // Comes last because ApplyAudio pushes the stored switches and volumes to the players, which
    // must exist by then.
    SettingsMgr::Instance().ApplyAudio();
}

engine::AudioSource* SoundMgr::CreatePlayer(const char* childName, bool loop) {
    engine::Scene* scene = engine::Services::Get().scene;
    if (!scene) return nullptr;
    engine::GameObject* child = scene->CreateObject(childName, gameObject());
    auto* source = child->AddComponent<engine::AudioSource>(engine::Services::Get().audio, childName);
    source->SetLoop(loop);
    return source;
}

void SoundMgr::PlayMusic(const std::string& _name) {
    auto clip = LocalAssetMgr::Instance().Load_Music(_name);
    if (!clip) return;  // the loader has logged it
    if (auto* source = bgSource.get()) source->Play(std::move(clip));
}

float SoundMgr::GetMusicLength() const {
    engine::AudioSource* source = bgSource.get();
    auto clip = source ? source->Clip() : nullptr;
    return clip ? clip->length : 0;
}

void SoundMgr::PlaySound(const std::string& _name) {
    double now = GameTime();
    auto last = playRecord.find(_name);
    if (last != playRecord.end() && now - last->second < playCD) return;
    // The start is noted before the clip loads, so a missing clip is also looked up at most once
    // per playCD. With playCD at 0.1, requests at 5.00, 5.05 and 5.12 give starts at 5.00 and
    // 5.12.
    playRecord[_name] = now;
    auto clip = LocalAssetMgr::Instance().Load_Music(_name);
    if (!clip) return;
    if (auto* source = soundSource.get()) source->PlayOneShot(std::move(clip), 1.0f);
}

void SoundMgr::SetMusicVol(float vol, bool close) {
    if (auto* source = bgSource.get()) source->SetVolume(close ? 0 : vol);
}

void SoundMgr::SetSoundVo(float vol, bool close) {
    if (auto* source = soundSource.get()) source->SetVolume(close ? 0 : vol);
}
