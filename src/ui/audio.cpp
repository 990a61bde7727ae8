/*
 * Plays music and sounds in two layers. Audio turns ids into paths, obeys the player's switches
 * and moves through a list of tracks by a timer; AudioEngine starts paths on the device and
 * remembers the handle of each. The engine tells music from effects by path alone: the entry of
 * _playing under _musicPath is the music, the others are effects. Stopping is done in two steps,
 * silence at once and the device's stop some seconds later.
 */
#include "ui/audio.h"

#include "platform/clock.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "runtime/device.h"
#include "runtime/log.h"
#include "runtime/res_path.h"
#include "runtime/settings.h"

namespace cloudstep {
namespace {

constexpr double kStopDelaySeconds = 4;
constexpr double kPreloadPatienceSeconds = 3;
// One key for the wait between tracks, so a new wait replaces the pending one and a pause can find
// it.
constexpr std::string_view kNextTrack = "nextTrack";

// The same clock that the timers count on, so a track's end time and its timer agree.
double nowMs() {
    return service<Clock>().nowMs();
}

bool logsDetail() {
    return log4music.isEnabled(LogLevel::Info) && buildFlags().DEBUG > 1;
}

}  // namespace

AudioEngine::AudioEngine() : _device(service<AudioDevice>()) {}

AudioEngine::~AudioEngine() {
    // _started rather than _playing, as a sound that stopEffect() has silenced is gone from
    // _playing while its delayed stop, which ends with this object, may still be pending.
    for (const AudioHandle handle : _started) _device.stop(handle);
}

void AudioEngine::preloadMusic(const std::string& path, Callback<> onLoaded) {
    // A sound that a table names outside the resources is never read: it stays silent, as a missing one does.
    _device.preload(isContainedPath(path) ? path : std::string(), std::move(onLoaded));
}

// Kept for the next start as well as applied to the music that runs now.
void AudioEngine::setMusicVolume(double volume) {
    _musicVolume = volume;
    _device.setVolume(musicHandle(), volume);
}

AudioHandle AudioEngine::playMusic(const std::string& path, bool loop) {
    // Before the path changes, since the old music is found through _musicPath.
    stopMusic();
    _musicPath = path;
    return startPlaying(path, loop, _musicVolume);
}

void AudioEngine::stopMusic() {
    stopEffect(musicHandle());
}

void AudioEngine::pauseMusic() {
    _device.pause(musicHandle());
}

void AudioEngine::resumeMusic() {
    _device.resume(musicHandle());
}

AudioHandle AudioEngine::playEffect(const std::string& path, bool loop) {
    return startPlaying(path, loop, _effectsVolume);
}

// The entry goes first, so a later resume cannot wake the silenced sound, and the same path can
// start afresh during the delay.
void AudioEngine::stopEffect(AudioHandle handle) {
    if (handle == kNoAudio) return;
    std::erase_if(_playing, [handle](const auto& entry) { return entry.second == handle; });
    _device.setVolume(handle, 0);
    _device.pause(handle);
    timerAfter(kStopDelaySeconds, [this, handle] {
        // The device may have let go of the handle during the delay.
        if (_device.state(handle) != AudioState::Unknown) _device.stop(handle);
    });
}

void AudioEngine::pauseAllEffects() {
    for (const AudioHandle handle : effectHandles()) _device.pause(handle);
}

void AudioEngine::resumeAllEffects() {
    for (const AudioHandle handle : effectHandles()) _device.resume(handle);
}

void AudioEngine::stopAllEffects() {
    // effectHandles() returns a list of its own, so stopEffect() can erase from _playing while
    // this loop runs.
    for (const AudioHandle handle : effectHandles()) stopEffect(handle);
}

void AudioEngine::setCurrentTime(AudioHandle handle, double seconds) {
    _device.seek(handle, seconds);
}

AudioHandle AudioEngine::startPlaying(const std::string& path, bool loop, double volume) {
    // Forgets the handles that the device no longer knows; otherwise the list would grow with each
    // sound played.
    std::erase_if(_started, [this](AudioHandle handle) { return _device.state(handle) == AudioState::Unknown; });
    if (!path.empty() && !isContainedPath(path)) {
        log4ui.warn("the sound {} lies outside the resources", path);
        return kNoAudio;
    }
    // When the playback ends, its path leaves _playing, so musicHandle() and effectHandles() no
    // longer give it.
    const AudioHandle handle = _device.play(path, loop, volume, guard([this, path] { _playing.erase(path); }));
    _started.push_back(handle);
    return _playing[path] = handle;
}

// kNoAudio once the music has ended or been stopped, though _musicPath still names it.
AudioHandle AudioEngine::musicHandle() const {
    const auto found = _playing.find(_musicPath);
    return found == _playing.end() ? kNoAudio : found->second;
}

std::vector<AudioHandle> AudioEngine::effectHandles() const {
    std::vector<AudioHandle> handles;
    for (const auto& [path, handle] : _playing) {
        if (path != _musicPath) handles.push_back(handle);
    }
    return handles;
}

// Brings the stored volumes, or 1 where none is stored, into the engine and writes them back.
void Audio::initAll() {
    SettingsStore& store = settingsStore();
    const double musicVolume = store.getReal("volume_music", 1);
    const double soundVolume = store.getReal("volume_effect", 1);
    log4music.info("[audio] setMusicVolume() - volume: {}", musicVolume);
    if (logsDetail()) log4music.info("[audio] setSoundsVolume() - volume: {}", soundVolume);
    _engine.setMusicVolume(musicVolume);
    _engine.setEffectsVolume(soundVolume);
    // Written in one go, as the first start waits for it.
    Json values = Json::object();
    // Only the first start switches music and sounds on; later ones leave the player's choice
    // alone.
    if (!store.getBool("audio_init")) {
        for (const char* key : {"audio_init", "system_music", "system_effect"}) values.set(key, true);
    }
    values.set("volume_music", musicVolume);
    values.set("volume_effect", soundVolume);
    store.setAll(values);
}

void Audio::preloadMusic(int musicId, Callback<> onLoaded) {
    if (musicId == 0) fail("audio.preloadMusic() - invalid filename");
    const std::string path = resPath::getMusic(musicId);
    log4music.info("[audio] preloadMusic() - filename: {}", path);
    // With nobody waiting, or below version 4, the callback runs right away, without waiting for
    // the load.
    if (!onLoaded || getExeVersion() < 4) {
        _engine.preloadMusic(path, {});
        return onLoaded();
    }
    // The exchange empties the captured callback before running it, so a further call of this
    // closure finds nothing left to run.
    const Callback<> once = guard([onLoaded]() mutable { std::exchange(onLoaded, {})(); });
    _engine.preloadMusic(path, once);
    // A load that takes too long does not hold the caller up: after this time the callback runs
    // anyway.
    timerAfter(kPreloadPatienceSeconds, once);
}

void Audio::playMusic(int musicId, bool loop) {
    if (musicId == 0) fail("audio.playMusic() - invalid filename");
    if (!isMusicOpen()) return;
    if (logsDetail()) log4music.info("[audio] playMusic() - filename: {}, isLoop: {}", musicId, loop);
    // Ends the track list and its timer, which would otherwise replace this music with the next
    // track.
    clearMultiMusic();
    _engine.playMusic(resPath::getMusic(musicId), loop);
}

void Audio::playMultiMusic(std::vector<MusicTrack> tracks) {
    log4music.info("[audio] playMultiMusic() - tracks: {}", tracks.size());
    // A request made while music is off is dropped, not kept for later. An empty list must not
    // reach playTrack(), which divides by its size.
    if (!isMusicOpen() || tracks.empty()) return;
    clearMultiMusic();
    _tracks = std::move(tracks);
    playTrack(0);
}

void Audio::playTrack(size_t index) {
    // Wraps round: after index 2 of three tracks comes 3 % 3 = 0.
    _trackIndex = index % _tracks.size();
    const MusicTrack& track = _tracks[_trackIndex];
    // Looping, so that a file shorter than its end time leaves no silence.
    _engine.playMusic(resPath::getMusic(track.filename), true);
    // A track without an end time gets no timer and loops until something else replaces or stops
    // it.
    if (track.endtime > 0) awaitTrackEnd(track.endtime);
}

// Used for a fresh track and for the rest of a paused one. Clearing the rest here keeps a second
// resume from starting the wait over.
void Audio::awaitTrackEnd(double seconds) {
    _trackSecondsLeft = 0;
    _trackEndsAtMs = nowMs() + seconds * 1000;
    timerAfter(seconds, kNextTrack, [this] { playTrack(_trackIndex + 1); });
}

void Audio::clearMultiMusic() {
    // Without a list the music is left alone, so playMusic() relies on the engine to stop the
    // previous piece.
    if (_tracks.empty()) return;
    cancelTimer(kNextTrack);
    _tracks.clear();
    _trackSecondsLeft = 0;
    _engine.stopMusic();
}

void Audio::stopMusic() {
    log4music.info("[audio] stopMusic()");
    clearMultiMusic();
    _engine.stopMusic();
}

void Audio::pauseMusic() {
    log4music.info("[audio] pauseMusic()");
    // A 30 second track paused after 12 leaves 18 to wait. The floor of 0.001 matters when the
    // timer is due but has not run: resumeMusic() takes 0 for no wait at all, and the list would
    // stay on this track. A second pause finds no timer and keeps the rest.
    if (hasTimer(kNextTrack)) _trackSecondsLeft = std::max(0.001, (_trackEndsAtMs - nowMs()) / 1000);
    cancelTimer(kNextTrack);
    _engine.pauseMusic();
}

void Audio::resumeMusic() {
    log4music.info("[audio] resumeMusic()");
    if (_trackSecondsLeft > 0) awaitTrackEnd(_trackSecondsLeft);
    _engine.resumeMusic();
}

AudioHandle Audio::playSound(int soundId, bool loop) {
    if (soundId == 0) printErr("audio.playSound() - invalid filename");
    if (soundId == 0 || !isSoundOpen()) return kNoAudio;
    if (logsDetail()) log4music.info("[audio] playSound() - filename: {}, isLoop: {}", soundId, loop);
    return _engine.playEffect(resPath::getSound(soundId), loop);
}

// Takes a bare file name only: "hit" plays res/voice/sound/hit.mp3, while "ui/hit" or "../hit"
// gives kNoAudio.
AudioHandle Audio::playSoundByName(std::string_view name) {
    const bool bare =
        !name.empty() && name.find('/') == std::string_view::npos && name.find("..") == std::string_view::npos;
    if (!bare || !isSoundOpen()) return kNoAudio;
    return _engine.playEffect(fmt::format("res/voice/sound/{}.mp3", name), false);
}

void Audio::playSoundEx(int soundId, SoundOptions options) {
    const auto last = _lastStartMs.find(soundId);
    // With interNoReplay 0.5 and a start at 1000 ms, a call at 1400 is dropped and one at 1500
    // plays. A dropped call does not move the remembered time, so steady calls still get through.
    if (last != _lastStartMs.end() && nowMs() - last->second < options.interNoReplay * 1000) return;
    _lastStartMs[soundId] = nowMs();
    playSound(soundId);
}

void Audio::stopSound(AudioHandle handle) {
    if (handle == 0) return printErr("audio.stopSound() - invalid handle");
    if (logsDetail()) log4music.info("[audio] stopSound() - handle: {}", handle);
    _engine.stopEffect(handle);
}

void Audio::stopAllSounds() {
    if (logsDetail()) log4music.info("[audio] stopAllSounds()");
    _engine.stopAllEffects();
}

void Audio::pauseAllSounds() {
    if (logsDetail()) log4music.info("[audio] pauseAllSounds()");
    _engine.pauseAllEffects();
}

void Audio::resumeAllSounds() {
    if (logsDetail()) log4music.info("[audio] resumeAllSounds()");
    _engine.resumeAllEffects();
}

void Audio::setCurrentTime(AudioHandle handle, double seconds) {
    if (logsDetail()) log4music.info("[audio] setCurrentTime() - handle: {}, time: {}", handle, seconds);
    _engine.setCurrentTime(handle, seconds);
}

bool Audio::isMusicOpen() const {
    return settingsStore().getBool("system_music", true);
}

bool Audio::isSoundOpen() const {
    return settingsStore().getBool("system_effect", true);
}

// Switching off also ends a track list; switching on starts nothing, so the music has to be asked
// for again.
void Audio::setMusicOpen(bool open) {
    settingsStore().setBool("system_music", open);
    if (!open) stopMusic();
}

void Audio::setSoundOpen(bool open) {
    settingsStore().setBool("system_effect", open);
    if (!open) stopAllSounds();
}

Audio& audio() {
    return service<Audio>();
}

}  // namespace cloudstep
