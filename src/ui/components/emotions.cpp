/*
 * Registers frames under the names of emotionFrameName, from the atlas table if that loads and
 * otherwise by trying one image file after another.
 */
#include "ui/components/emotions.h"

#include "engine/render/image_cache.h"
#include "platform/fault.h"
#include "ui/atlas_table.h"

namespace cloudstep {
namespace {

const std::string kFolder = "res/images/unpack/emotion/";

void addSkinFrames(int emotion) {
    // The first missing file ends the emotion, so frames must be numbered without gaps: of 1, 2
    // and 4 only two are registered.
    for (int frame = 1; images().exists(kFolder + emotionFrameName(emotion, frame)); ++frame) {
        const std::string name = emotionFrameName(emotion, frame);
        addSpriteFrame(name, images().frame(kFolder + name), true);
    }
}

}  // namespace

std::string emotionFrameName(int emotion, int frame) {
    return fmt::format("{}/frame_{:03}.png", emotion, frame);
}

void loadEmotionFrames() {
    contain("emotions", [] {
        if (loadAtlasTable(kFolder + "emotion", true)) return;
        for (int emotion = 1; emotion <= kEmotionCount; ++emotion) addSkinFrames(emotion);
    });
}

}  // namespace cloudstep
