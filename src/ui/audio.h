// Audio: all sound, by id. One music track plays at a time, with any number of effects; the player's switches and
// volumes are kept on the device.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio_device.h"
#include "runtime/timer.h"

namespace cloudstep {

// Drives the audio device by file path, and knows the latest play of each file.
class AudioEngine : public Timed<Owner> {
public:
    AudioEngine();
    ~AudioEngine();

    void preloadMusic(const std::string& path, Callback<> onLoaded);
    void setMusicVolume(double volume);
    void setEffectsVolume(double volume) { _effectsVolume = volume; }

    AudioHandle playMusic(const std::string& path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();

    AudioHandle playEffect(const std::string& path, bool loop);
    void stopEffect(AudioHandle handle);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void setCurrentTime(AudioHandle handle, double seconds);

private:
    AudioHandle startPlaying(const std::string& path, bool loop, double volume);
    AudioHandle musicHandle() const;
    std::vector<AudioHandle> effectHandles() const;

    AudioDevice& _device;
    std::map<std::string, AudioHandle> _playing;
    // Every play that the device may still hold, since the device outlives a reboot.
    std::vector<AudioHandle> _started;
    std::string _musicPath;
    double _musicVolume = 1;
    double _effectsVolume = 1;
};

struct MusicTrack {
    int filename = 0;
    // Seconds after which the next track takes over.
    double endtime = 0;
    // Battle lists are marked so; they play like any other.
    bool isBattle = false;
};

struct SoundOptions {
    // The effect is not started again within this many seconds.
    double interNoReplay = 0;
};

// The id 0 stands for a missing one.
class Audio : public Timed<Owner> {
public:
    // Writes the switches at the first start and restores the volumes.
    void initAll();

    // The callback comes once: when loading ends, or after 3 s.
    void preloadMusic(int musicId, Callback<> onLoaded = {});
    void playMusic(int musicId, bool loop = true);
    // Plays the tracks in turn, over and over, until other music replaces them.
    void playMultiMusic(std::vector<MusicTrack> tracks);
    void clearMultiMusic();
    void stopMusic();
    void pauseMusic();
    void resumeMusic();

    AudioHandle playSound(int soundId, bool loop = false);
    // A sound of res/voice/sound by its file name without ".mp3"; a name that would leave the folder plays nothing.
    AudioHandle playSoundByName(std::string_view name);
    void playSoundEx(int soundId, SoundOptions options);
    void stopSound(AudioHandle handle);
    void stopAllSounds();
    void stopAllEffects() { stopAllSounds(); }
    void pauseAllSounds();
    void resumeAllSounds();
    void setCurrentTime(AudioHandle handle, double seconds);

    bool isMusicOpen() const;
    bool isSoundOpen() const;
    // Turning a switch on starts nothing by itself.
    void setMusicOpen(bool open);
    void setSoundOpen(bool open);

private:
    void playTrack(size_t index);
    void awaitTrackEnd(double seconds);

    AudioEngine _engine;
    std::vector<MusicTrack> _tracks;
    size_t _trackIndex = 0;
    double _trackEndsAtMs = 0;
    double _trackSecondsLeft = 0;
    std::map<int, double> _lastStartMs;
};

Audio& audio();

}  // namespace cloudstep
