// resPath: where music, sounds and interface images lie.
#pragma once

#include <string>

namespace cloudstep::resPath {

inline std::string getMusic(int musicId) {
    return "res/voice/music/" + std::to_string(musicId) + ".mp3";
}
inline std::string getSound(int soundId) {
    return "res/voice/sound/" + std::to_string(soundId) + ".mp3";
}
// The one place for a mapping of image paths; at present there is none.
inline std::string getUIImage(std::string path) {
    return path;
}

}  // namespace cloudstep::resPath
