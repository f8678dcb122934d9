/*
 * Plays looping music on two players and one-shot effects on a third. A music change either cuts
 * over at once or swaps the two music players, after which Update, run by the frame loop, moves
 * the cross-fade and the ducking forward and writes the volumes. Effects pass a repeat limit, a
 * variant pick and the mix budget before they sound. Settings messages reset the two base levels;
 * the fade and duck factors multiply only the music's.
 */
#include "frame/present/SoundMgr.h"

#include <algorithm>
#include <cmath>

#include "frame/core/LocalAssetMgr.h"
#include "frame/save/SettingsMgr.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FrameClock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/scene/AudioClip.h"

namespace {

constexpr float kDuckDownSeconds = 0.08f;
constexpr float kDuckUpSeconds = 0.6f;

double GameTime() {
    const engine::FrameClock* clock = engine::Services::Get().clock;
    return clock ? clock->Time() : 0;
}

double RealTime() {
    const engine::FrameClock* clock = engine::Services::Get().clock;
    return clock ? clock->UnscaledTime() : 0;
}

float PeakOf(const engine::AudioSource* source) {
    auto clip = source ? source->Clip() : nullptr;
    return clip ? clip->peak : 0;
}

void SetVolume(engine::AudioSource* source, float volume) {
    // Update asks for the volumes on each run even while nothing fades, so differences of 0.0001
    // or less are not passed on.
    if (source && std::fabs(source->Volume() - volume) > 1e-4f) source->SetVolume(volume);
}

}  // namespace

void SoundMgr::OnDestroy() {
    // The callback in the loop holds a bare this, so it has to be removed before the manager goes.
    if (engine::FrameLoop* loop = engine::Services::Get().loop; loop && loopId_) loop->Remove(loopId_);
    loopId_ = 0;
    subscriptions_.Clear();
}

void SoundMgr::OnSingletonAwake() {
    if (!engine::Services::Get().audio)
        engine::Log::Warning("SoundMgr has no audio output, the game is silent");
    bgSource = CreatePlayer("musicBg", true);
    soundSource = CreatePlayer("soundGo", false);
    fadeSource = CreatePlayer("musicFade", true);
    if (engine::FrameLoop* loop = engine::Services::Get().loop)
        loopId_ = loop->Add(engine::FramePhase::Tweens, [this] { Update(); });
    subscriptions_.Add(SendType::AudioSettingsChange, this, &SoundMgr::OnAudioSettingsChange);
    ApplySettings();
}

void SoundMgr::ApplySettings() {
    const SettingsMgr& settings = SettingsMgr::Instance();
    SetMusicVol(settings.MusicVolume(), !settings.OpenMusic());
    SetSoundVo(settings.SoundVolume(), false);
}

engine::AudioSource* SoundMgr::CreatePlayer(const char* childName, bool loop) {
    engine::Scene* scene = engine::Services::Get().scene;
    if (!scene) return nullptr;
    engine::GameObject* child = scene->CreateObject(childName, gameObject());
    auto* source = child->AddComponent<engine::AudioSource>(engine::Services::Get().audio, childName);
    source->SetLoop(loop);
    return source;
}

std::shared_ptr<const engine::AudioClip> SoundMgr::LoadMusic(const std::string& name) {
    auto clip = LocalAssetMgr::Instance().Load_Music(name);
    // A missing clip leaves its name here for MusicArrived to try again; a found one cancels an
    // older request.
    wantedMusic_ = clip ? "" : name;
    return clip;
}

void SoundMgr::PlayMusic(const std::string& _name) {
    auto clip = LoadMusic(_name);
    if (!clip) return;  // the loader has logged it
    // Ends a cross-fade under way: with fade_ at 1 the background player has the full share and
    // Update leaves the other player alone.
    if (auto* fading = fadeSource.get()) fading->Stop();
    fade_ = 1;
    musicName_ = _name;
    ApplyMusicVolume();
    if (auto* source = bgSource.get()) source->Play(std::move(clip));
    Started(_name);
}

void SoundMgr::CrossfadeMusic(const std::string& name) {
    if (name == musicName_) {
        // The wanted piece is already the current one, so a request still waiting for its clip is
        // dropped; otherwise it would replace this choice when it arrived.
        wantedMusic_.clear();
        return;
    }
    auto clip = LoadMusic(name);
    if (!clip || !bgSource.get() || !fadeSource.get()) return;
    bool playing = bgSource->Clip() != nullptr;
    // The piece playing now fades out where it is; the new one starts on the other player.
    if (playing) std::swap(bgSource, fadeSource);
    // The swap exchanged the players' shares as well. A fade cut off at 0.3 goes on from 0.7, so
    // the piece that was coming in keeps its 0.3 on the way out. After a completed fade, or with
    // nothing playing, the new piece starts from 0.
    fade_ = playing && fade_ < 1 ? 1 - fade_ : 0;
    musicName_ = name;
    // Volumes are set before Play so that the new piece does not begin at the level its player had
    // before.
    ApplyMusicVolume();
    bgSource->Play(std::move(clip));
    Started(name);
}

void SoundMgr::MusicArrived() {
    // Passes a copy because LoadMusic assigns wantedMusic_ while CrossfadeMusic still needs the
    // name; a reference to the member would turn blank midway.
    if (!wantedMusic_.empty()) CrossfadeMusic(std::string(wantedMusic_));
}

float SoundMgr::GetMusicLength() const {
    engine::AudioSource* source = bgSource.get();
    auto clip = source ? source->Clip() : nullptr;
    return clip ? clip->length : 0;
}

void SoundMgr::PlaySound(const std::string& _name) { PlayCue(_name, SoundCue{}); }

void SoundMgr::PlayCue(const std::string& name, const SoundCue& cue) {
    double now = GameTime();
    auto last = playRecord.find(name);
    if (last != playRecord.end() && now - last->second < playCD) return;
    // Noted before the clip and the budget are checked, so a sound that is missing or refused also
    // holds back the next try for playCD seconds.
    playRecord[name] = now;
    auto clip = LocalAssetMgr::Instance().Load_Music(PickVariant(name, cue.variants));
    engine::AudioSource* source = soundSource.get();
    if (!clip || !source) return;
    budget_.SetMusicLevel(MusicPeak());
    // A clip without block peaks is budgeted as a single block at its overall peak.
    std::vector<float> levels = clip->blockPeaks.empty() ? std::vector<float>{clip->peak} : clip->blockPeaks;
    for (float& l : levels) l *= soundLevel_ * cue.gain;
    float scale = budget_.Admit(RealTime(), levels, clip->length, cue.reward);
    if (scale <= 0) return;
    // The sound level went into the budget's figures but is left out here, because SetSoundVo has
    // already put it on the player.
    source->PlayOneShot(clip, cue.gain * scale);
    Started(name);
    // The later end wins, so a short reward does not cut off the duck of a longer one.
    if (cue.reward) duckUntil_ = std::max(duckUntil_, RealTime() + clip->length);
}

std::string SoundMgr::PickVariant(const std::string& name, int variants) {
    if (variants <= 1) return name;
    int& last = lastVariant_[name];
    // With 3 variants and 2 played last, the draw is 1 or 2 and a 2 moves up to 3, so 1 and 3 are
    // equally likely and 2 cannot repeat. On the first call last is 0 and the draw covers all 3.
    int pick = std::uniform_int_distribution<int>(1, variants - (last > 0 ? 1 : 0))(random_);
    if (last > 0 && pick >= last) ++pick;
    last = pick;
    return pick == 1 ? name : name + "_" + std::to_string(pick);
}

void SoundMgr::Started(const std::string& name) {
    double now = RealTime();
    while (!started_.empty() && now - started_.front().first > kPlayingWindow) started_.pop_front();
    started_.emplace_back(now, name);
}

std::vector<std::string> SoundMgr::Playing() const {
    std::vector<std::string> names;
    double now = RealTime();
    // Started drops old entries only when something new starts, so outdated ones can still be
    // queued and are filtered out here.
    for (const auto& [at, name] : started_)
        if (now - at <= kPlayingWindow) names.push_back(name);
    return names;
}

void SoundMgr::SetMusicVol(float vol, bool close) {
    musicLevel_ = close ? 0 : vol;
    ApplyMusicVolume();
}

void SoundMgr::SetSoundVo(float vol, bool close) {
    soundLevel_ = close ? 0 : vol;
    if (auto* source = soundSource.get()) source->SetVolume(soundLevel_);
}

void SoundMgr::OnPause(bool pause) {
    for (engine::AudioSource* source : {bgSource.get(), fadeSource.get()})
        if (source) source->SetPaused(pause);
}

void SoundMgr::Update() {
    const engine::FrameClock* clock = engine::Services::Get().clock;
    float dt = clock ? clock->UnscaledDeltaTime() : 0;
    if (fade_ < 1) {
        fade_ = std::min(1.0f, fade_ + dt / kCrossfadeSeconds);
        if (fade_ >= 1 && fadeSource.get()) fadeSource->Stop();
    }
    float target = RealTime() < duckUntil_ ? kDuckLevel : 1;
    // The seconds are for a full step of 1: going from 1 to 0.45 takes 0.55 * 0.08 = 0.044 s, and
    // coming back 0.55 * 0.6 = 0.33 s.
    float rate = dt / (target < duck_ ? kDuckDownSeconds : kDuckUpSeconds);
    duck_ = target < duck_ ? std::max(target, duck_ - rate) : std::min(target, duck_ + rate);
    ApplyMusicVolume();
}

void SoundMgr::ApplyMusicVolume() {
    float level = musicLevel_ * duck_;
    SetVolume(bgSource.get(), level * fade_);
    if (fade_ < 1) SetVolume(fadeSource.get(), level * (1 - fade_));
}

// Unducked: a reward's duck may end while other effects still sound.
float SoundMgr::MusicPeak() const {
    float peak = PeakOf(bgSource.get());
    // The two shares add up to 1, so during a cross-fade the mix cannot exceed the louder piece's
    // peak.
    if (fade_ < 1) peak = std::max(peak, PeakOf(fadeSource.get()));
    return peak * musicLevel_;
}
