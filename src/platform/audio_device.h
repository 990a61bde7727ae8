// AudioDevice: plays sound files and hands out a handle for each play. Without a sound card, or
// without the file, a play gives kNoAudio, with which every call does nothing.
#pragma once

#include <memory>
#include <string>

#include "platform/lifetime.h"

namespace cloudstep {

using AudioHandle = int;
inline constexpr AudioHandle kNoAudio = -1;

enum class AudioState { Unknown, Playing, Paused };

class AudioDevice {
public:
    AudioDevice();
    virtual ~AudioDevice();

    // `onFinish` comes when the sound runs out by itself.
    virtual AudioHandle play(const std::string& path, bool loop, double volume, Callback<AudioHandle> onFinish);
    virtual void pause(AudioHandle handle);
    virtual void resume(AudioHandle handle);
    virtual void stop(AudioHandle handle);
    virtual void setVolume(AudioHandle handle, double volume);
    virtual void seek(AudioHandle handle, double seconds);
    virtual AudioState state(AudioHandle handle) const;
    // Decodes the file in the background; `onLoaded` comes also when that fails.
    virtual void preload(const std::string& path, Callback<> onLoaded);

    // Delivers the finish and preload notices.
    virtual void poll();

private:
    class Mixer;
    std::unique_ptr<Mixer> _mixer;
};

}  // namespace cloudstep
