/*
 * Sends sounds and music on to the shared audio, and pulls a listed sound back to its marks as
 * battle time passes. playSound picks the path by the table; update then drives the one tracked
 * sound, and the next listed sound with frames takes over the tracking.
 */
#include "game/battle/stage/audio_mgr.h"

#include "runtime/config.h"
#include "ui/audio.h"

namespace cloudstep {
namespace {

// The frames were marked at 30 a second, in a battle running at its lowest speed.
constexpr double kSecondsPerFrame = 1.15 / 30;

}  // namespace

const AudioMgr::SoundFrames* AudioMgr::findFrames(int soundId) {
    // Filled at the first lookup and again after reloadConfig; an empty table counts as read, too.
    if (!_frames) {
        _frames.emplace();
        for (const Json& row : dbMgr().readTable("audio_config")) {
            _frames->push_back({decode<int>(row["id"]), decode<std::vector<int>>(row["value"])});
        }
    }
    for (const SoundFrames& entry : *_frames) {
        if (entry.soundId == soundId) return &entry;
    }
    return nullptr;
}

void AudioMgr::playSound(int soundId, bool loop) {
    if (findFrames(soundId)) {
        playSoundByAjuest(soundId);
    } else {
        audio().playSound(soundId, loop);
    }
}

void AudioMgr::playSoundByAjuest(int soundId) {
    const SoundFrames* entry = findFrames(soundId);
    if (!entry) return;
    _tracked = Tracked{.sound = audio().playSound(soundId)};
    // Frame 60 becomes 60 * 1.15 / 30 = 2.3 seconds.
    for (const int frame : entry->frames) _tracked->seekPoints.push_back(frame * kSecondsPerFrame);
    // update indexes the seek points unchecked, so an entry without frames must not stay tracked;
    // its sound plays on by itself.
    if (entry->frames.empty()) _tracked.reset();
}

void AudioMgr::update(double seconds) {
    if (!_tracked) return;
    _tracked->passed += seconds;
    const double seekPoint = _tracked->seekPoints[_tracked->next];
    // With a seek point at 2.3, nothing happens until more than 2.3 seconds have passed. One call
    // handles one point at most.
    if (seekPoint >= _tracked->passed) return;
    audio().setCurrentTime(_tracked->sound, seekPoint);
    if (++_tracked->next == _tracked->seekPoints.size()) _tracked.reset();
}

// clang-format off
void AudioMgr::stopSound(AudioHandle sound) { audio().stopSound(sound); }
void AudioMgr::pauseAllSounds() { audio().pauseAllSounds(); }
void AudioMgr::resumeAllSounds() { audio().resumeAllSounds(); }
void AudioMgr::playMusic(int musicId, bool loop) { audio().playMusic(musicId, loop); }
void AudioMgr::stopMusic() { audio().stopMusic(); }
void AudioMgr::pauseMusic() { audio().pauseMusic(); }
void AudioMgr::resumeMusic() { audio().resumeMusic(); }
void AudioMgr::terminateBattle() { audio().stopAllEffects(); }
// clang-format on

}  // namespace cloudstep
