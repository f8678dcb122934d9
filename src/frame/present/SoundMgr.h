#pragma once

#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "frame/core/BusSubscriptions.h"
#include "frame/present/MixBudget.h"
#include "frame/core/SingletonComponent.h"
#include "frame/present/SoundCue.h"
#include "platform/scene/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// Owns the audio players of the game: looping background music on the child "musicBg" (with
// "musicFade" for the piece it cross-fades from) and one-shot effects on the child "soundGo".
// The same effect does not start again within playCD seconds of game time, so a burst of
// events makes one sound; effects share a mix budget so they never clip, and rewards duck
// the music. Music and fades run on real time.
class SoundMgr : public SingletonComponent<SoundMgr> {
public:
    static constexpr float playCD = 0.1f;
    static constexpr float kCrossfadeSeconds = 2.0f;
    static constexpr float kDuckLevel = 0.45f;   // the music's share under a reward
    static constexpr double kPlayingWindow = 1;  // what Playing() looks back over, seconds

    SoundMgr() = default;
    // A copy is a new manager; it makes its own players when it awakes.
    SoundMgr(const SoundMgr&) : SingletonComponent<SoundMgr>() {}
    SoundMgr& operator=(const SoundMgr&) = delete;
    void OnDestroy() override;

    // Replaces the music with the clip "Sound/" + name, from its start; a missing clip
    // changes nothing.
    void PlayMusic(const std::string& _name);
    // Fades from the current music to `name` over kCrossfadeSeconds; the same piece goes on.
    void CrossfadeMusic(const std::string& name);
    // The piece last asked for was not there (the browser fetches the music after start) and
    // has arrived since: it fades in now.
    void MusicArrived();
    // The piece playing (the one fading in during a cross-fade); empty before any.
    const std::string& MusicName() const { return musicName_; }
    // Seconds of the current music clip; 0 without one.
    float GetMusicLength() const;
    void PlaySound(const std::string& _name);
    void PlayCue(const std::string& name, const SoundCue& cue);
    // Volume ← 0 when `close`, else `vol`.
    void SetMusicVol(float vol, bool close);
    void SetSoundVo(float vol, bool close);
    // The levels the settings ask for (0 when closed), before fades and ducking.
    float MusicVolume() const { return musicLevel_; }
    float SoundVolume() const { return soundLevel_; }
    // The game goes to the background (true) or comes back: the music holds where it is.
    void OnPause(bool pause);

    // Names of the sounds and music started within the last second, oldest first (a variant
    // counts as its sound).
    std::vector<std::string> Playing() const;
    engine::AudioSource* BgSource() const { return bgSource.get(); }
    engine::AudioSource* SoundSource() const { return soundSource.get(); }

protected:
    void OnSingletonAwake() override;

private:
    engine::AudioSource* CreatePlayer(const char* childName, bool loop);
    std::shared_ptr<const engine::AudioClip> LoadMusic(const std::string& name);
    std::string PickVariant(const std::string& name, int variants);
    void Started(const std::string& name);
    void Update();
    void ApplyMusicVolume();
    // The player's switches and volumes from the settings.
    void ApplySettings();
    void OnAudioSettingsChange(const MsgArgs&) { ApplySettings(); }
    float MusicPeak() const;

    engine::Ref<engine::AudioSource> soundSource;
    engine::Ref<engine::AudioSource> bgSource;
    engine::Ref<engine::AudioSource> fadeSource;
    std::map<std::string, double> playRecord;  // game time of the last start of each effect
    std::map<std::string, int> lastVariant_;
    std::deque<std::pair<double, std::string>> started_;  // real time, name
    std::minstd_rand random_{29};  // its own stream: sounds never shift the game's picks
    MixBudget budget_;
    std::string musicName_;
    std::string wantedMusic_;  // asked for while its clip was missing
    float musicLevel_ = 1;
    float soundLevel_ = 1;
    float fade_ = 1;  // 0 to 1 through a cross-fade: the new piece's share
    float duck_ = 1;
    double duckUntil_ = 0;
    int loopId_ = 0;
    BusSubscriptions subscriptions_;
};
