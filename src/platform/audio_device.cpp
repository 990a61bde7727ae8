/*
 * Plays sound files through SDL_mixer, keeping decoded sounds in a cache and current plays in a
 * map keyed by handle. A play request goes from the cache or the decoder to a free channel, and
 * the handle it returns leads later calls back to that channel. Preloads decode on other threads,
 * but their results enter the cache in poll(), which also notices sounds that ran out and runs the
 * callbacks. No lock guards the maps, so calls on one device must not overlap.
 */
#include "platform/audio_device.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <future>
#include <map>
#include <vector>

#include "platform/fault.h"
#include "platform/files.h"
#include "platform/shared_library.h"

namespace cloudstep {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kFrameBytes = 4;
constexpr int kChannelCount = 48;
constexpr std::size_t kCacheBytes = 48 << 20;

// Opened with the sound card, at the first sound there is a file for, which the start never needs.
struct MixerLibrary {
    SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
#define MIXER_FUNCTION(name) decltype(&Mix_##name) name = library.function<decltype(Mix_##name)>("Mix_" #name)
    MIXER_FUNCTION(OpenAudioDevice);
    MIXER_FUNCTION(AllocateChannels);
    MIXER_FUNCTION(CloseAudio);
    MIXER_FUNCTION(Quit);
    MIXER_FUNCTION(LoadWAV);
    MIXER_FUNCTION(QuickLoad_RAW);
    MIXER_FUNCTION(FreeChunk);
    MIXER_FUNCTION(PlayChannel);
    MIXER_FUNCTION(HaltChannel);
    MIXER_FUNCTION(Playing);
    MIXER_FUNCTION(Pause);
    MIXER_FUNCTION(Paused);
    MIXER_FUNCTION(Resume);
    MIXER_FUNCTION(Volume);
#undef MIXER_FUNCTION
};

// Its functions are asked for only once the sound card is open, which needs them all found.
MixerLibrary& mixer() {
    static MixerLibrary library;
    return library;
}

using Sound = std::shared_ptr<Mix_Chunk>;

Sound own(Mix_Chunk* chunk) {
    return chunk ? Sound(chunk, mixer().FreeChunk) : nullptr;
}

Sound decodeAudioDevice(const std::string& fullPath) {
    return own(mixer().LoadWAV(fullPath.c_str()));
}

int mixerVolume(double volume) {
    // SDL_mixer counts volume from 0 to 128: 0.5 becomes 64, and 1.5 is clamped to 128.
    return static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
}

}  // namespace

// Music and effects alike are decoded whole and played on mixer channels, so both can pause and seek.
// The sound card is opened only once there is a file to play.
class AudioDevice::Mixer {
public:
    struct Play {
        int channel;
        bool loop;
        Sound sound;
        // After a seek: the rest of `sound`, whose samples it shares.
        Sound rest;
        Callback<AudioHandle> onFinish;
    };

    ~Mixer() {
        // Destroying a future from std::async waits for its decode, so no worker is still using
        // the mixer when it closes.
        _loads.clear();
        if (!_isOpen) return;
        mixer().HaltChannel(-1);
        // Both maps must drop their chunks before CloseAudio, as freeing a chunk calls into the
        // mixer.
        _plays.clear();
        _cache.clear();
        mixer().CloseAudio();
        mixer().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Play* find(AudioHandle handle) {
        const auto found = _plays.find(handle);
        return found == _plays.end() ? nullptr : &found->second;
    }

    AudioHandle play(const std::string& path, bool loop, double volume, Callback<AudioHandle> onFinish) {
        const Sound sound = load(path);
        const int channel = freeChannel();
        if (!sound || channel < 0) return kNoAudio;
        // Set before the start, or the sound would begin at the volume the channel's last play
        // left.
        mixer().Volume(channel, mixerVolume(volume));
        if (mixer().PlayChannel(channel, sound.get(), loop ? -1 : 0) < 0) return kNoAudio;
        _plays[++_lastHandle] = {channel, loop, sound, nullptr, std::move(onFinish)};
        return _lastHandle;
    }

    void stop(AudioHandle handle) {
        // With its entry gone, the play is not seen by a later poll(), so onFinish does not come.
        if (const Play* play = find(handle)) mixer().HaltChannel(play->channel);
        _plays.erase(handle);
    }

    void preload(const std::string& path, Callback<> onLoaded) {
        // A file that is cached, missing or without an open card gets an empty future, so its
        // onLoaded comes at the next poll() without a decode. The card is opened here, on the
        // caller's thread, before a worker needs it.
        const auto fullPath = _cache.contains(path) ? std::nullopt : playablePath(path);
        _loads.push_back(
            {path, fullPath ? std::async(std::launch::async, decodeAudioDevice, *fullPath) : std::future<Sound>(),
             std::move(onLoaded)});
    }

    void poll() {
        finishLoads();
        finishPlays();
    }

private:
    struct Load {
        std::string path;
        std::future<Sound> sound;
        Callback<> onLoaded;
    };

    std::optional<std::string> playablePath(const std::string& path) {
        // The file is looked up first, so a missing one does not open the card. The exchange
        // allows one attempt per device: after a failure, later calls go straight to nullopt.
        const auto fullPath = files().resolve(path);
        if (fullPath && !std::exchange(_triedToOpen, true) && mixer().library.isUsable() &&
            SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            _isOpen = mixer().OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
            if (_isOpen) mixer().AllocateChannels(kChannelCount);
            if (!_isOpen) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        return _isOpen ? fullPath : std::nullopt;
    }

    Sound load(const std::string& path) {
        if (const auto cached = _cache.find(path); cached != _cache.end()) return cached->second;
        const auto fullPath = playablePath(path);
        return fullPath ? remember(path, decodeAudioDevice(*fullPath)) : nullptr;
    }

    Sound remember(const std::string& path, Sound sound) {
        std::size_t bytes = 0;
        for (const auto& [name, cached] : _cache) bytes += cached->alen;
        // Past 48 MiB, sounds that no play holds are dropped; a count of 1 means the cache is the
        // last holder. The check precedes the insertion, so the new sound may take the total over
        // the bound.
        if (bytes > kCacheBytes) std::erase_if(_cache, [](const auto& entry) { return entry.second.use_count() == 1; });
        if (sound) _cache[path] = sound;
        return sound;
    }

    // A channel whose sound has run out stays taken until its finish has been reported.
    int freeChannel() const {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            const auto uses = [channel](const auto& entry) { return entry.second.channel == channel; };
            if (std::none_of(_plays.begin(), _plays.end(), uses)) return channel;
        }
        return -1;
    }

    void finishLoads() {
        // Callbacks may call preload(), which appends to _loads, so the loop walks a list taken
        // out of it. Unfinished loads go back in.
        for (Load& load : std::exchange(_loads, {})) {
            if (load.sound.valid() && load.sound.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                _loads.push_back(std::move(load));
                continue;
            }
            if (load.sound.valid()) remember(load.path, load.sound.get());
            contain("audio", load.onLoaded);
        }
    }

    void finishPlays() {
        std::vector<std::pair<AudioHandle, Callback<AudioHandle>>> finished;
        for (auto& [handle, play] : _plays) {
            // Paused channels also count as playing, so a pause does not end a play.
            if (mixer().Playing(play.channel)) continue;
            if (play.loop) {
                // Reached after a seek, whose rest plays once: the loop then goes on from the
                // start of the whole sound.
                mixer().PlayChannel(play.channel, play.sound.get(), -1);
            } else {
                finished.emplace_back(handle, play.onFinish);
            }
        }
        // Callbacks may start or stop plays, so they run after the walk over _plays, each once its
        // own handle is gone.
        for (const auto& ended : finished) {
            _plays.erase(ended.first);
            contain("audio", [&ended] { ended.second(ended.first); });
        }
    }

    std::map<AudioHandle, Play> _plays;
    std::map<std::string, Sound> _cache;
    std::vector<Load> _loads;
    AudioHandle _lastHandle = 0;
    bool _triedToOpen = false;
    bool _isOpen = false;
};

AudioDevice::AudioDevice() : _mixer(std::make_unique<Mixer>()) {}

AudioDevice::~AudioDevice() = default;

AudioHandle AudioDevice::play(const std::string& path, bool loop, double volume, Callback<AudioHandle> onFinish) {
    return _mixer->play(path, loop, volume, std::move(onFinish));
}

void AudioDevice::pause(AudioHandle handle) {
    if (const auto* play = _mixer->find(handle)) mixer().Pause(play->channel);
}

void AudioDevice::resume(AudioHandle handle) {
    if (const auto* play = _mixer->find(handle)) mixer().Resume(play->channel);
}

void AudioDevice::stop(AudioHandle handle) {
    _mixer->stop(handle);
}

void AudioDevice::setVolume(AudioHandle handle, double volume) {
    if (const auto* play = _mixer->find(handle)) mixer().Volume(play->channel, mixerVolume(volume));
}

void AudioDevice::seek(AudioHandle handle, double seconds) {
    auto* play = _mixer->find(handle);
    if (!play) return;
    // PlayChannel clears a pause, so it is noted here and put back at the end.
    const bool wasPaused = mixer().Paused(play->channel);
    mixer().HaltChannel(play->channel);
    const double frame = std::max(0.0, seconds * kSampleRate);
    // Seeking past the end leaves the channel halted, and the next poll() finishes the play, or
    // restarts it if it loops.
    if (frame >= play->sound->alen / kFrameBytes) return;

    // Cut to a whole frame before scaling, so left and right stay aligned: 0.5 s is frame 22050,
    // byte 88200.
    const Uint32 offset = static_cast<Uint32>(frame) * kFrameBytes;
    play->rest = own(mixer().QuickLoad_RAW(play->sound->abuf + offset, play->sound->alen - offset));
    mixer().PlayChannel(play->channel, play->rest.get(), 0);
    if (wasPaused) mixer().Pause(play->channel);
}

AudioState AudioDevice::state(AudioHandle handle) const {
    const auto* play = _mixer->find(handle);
    if (!play) return AudioState::Unknown;
    return mixer().Paused(play->channel) ? AudioState::Paused : AudioState::Playing;
}

void AudioDevice::preload(const std::string& path, Callback<> onLoaded) {
    _mixer->preload(path, std::move(onLoaded));
}

void AudioDevice::poll() {
    _mixer->poll();
}

}  // namespace cloudstep
