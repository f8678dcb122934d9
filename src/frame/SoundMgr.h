#pragma once

#include <map>
#include <string>

#include "frame/SingletonComponent.h"
#include "platform/scene/Ref.h"

namespace engine {
class AudioSource;
}

// Owns the two audio players of the game: looping background music on the child
// "musicBg" and one-shot effects on the child "soundGo". The same effect does not start
// again within playCD seconds of game time, so a burst of events makes one sound.
class SoundMgr : public SingletonComponent<SoundMgr> {
public:
    static constexpr float playCD = 0.1f;

    SoundMgr() = default;
    // A copy is a new manager; it makes its own players when it awakes.
    SoundMgr(const SoundMgr&) : SingletonComponent<SoundMgr>() {}
    SoundMgr& operator=(const SoundMgr&) = delete;

    // Replaces the music with the clip "Sound/" + name, from its start; a missing clip
    // changes nothing.
    void PlayMusic(const std::string& _name);
    // Seconds of the current music clip; 0 without one.
    float GetMusicLength() const;
    void PlaySound(const std::string& _name);
    // Volume ← 0 when `close`, else `vol`.
    void SetMusicVol(float vol, bool close);
    void SetSoundVo(float vol, bool close);

    engine::AudioSource* BgSource() const { return bgSource.get(); }
    engine::AudioSource* SoundSource() const { return soundSource.get(); }

protected:
    void OnSingletonAwake() override;

private:
    engine::AudioSource* CreatePlayer(const char* childName, bool loop);

    engine::Ref<engine::AudioSource> soundSource;
    engine::Ref<engine::AudioSource> bgSource;
    std::map<std::string, double> playRecord;  // game time of the last start of each effect
};
