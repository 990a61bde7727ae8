// The battle's door to the audio. A sound listed in `audio_config` is kept in step with battle time: it is set to
// each of its seek points as the battle reaches them.
#pragma once

#include <optional>
#include <vector>

#include "game/battle/stage/scheduler.h"
#include "platform/audio_device.h"

namespace cloudstep {

class AudioMgr final : public UpdateTarget {
public:
    // A listed sound never loops.
    void playSound(int soundId, bool loop = false);
    void playSoundByAjuest(int soundId);
    void stopSound(AudioHandle sound);
    void pauseAllSounds();
    void resumeAllSounds();

    void playMusic(int musicId, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();

    // Stops the sounds but not the music.
    void terminateBattle();
    // Has the table read anew at its next use; for the editor.
    void reloadConfig() { _frames.reset(); }

    void update(double seconds) override;

private:
    struct Tracked {
        AudioHandle sound{};
        std::vector<double> seekPoints;
        std::size_t next = 0;
        double passed = 0;
    };
    struct SoundFrames {
        int soundId = 0;
        std::vector<int> frames;
    };

    const SoundFrames* findFrames(int soundId);

    std::optional<std::vector<SoundFrames>> _frames;
    std::optional<Tracked> _tracked;
};

}  // namespace cloudstep
