// The emotion picker: forty emotions in rows of eight, each picked into the input that opened it, one after another.
#include "engine/render/image_cache.h"
#include "engine/widgets/image.h"
#include "game/base/windows/chat_windows.h"
#include "game/social/chat/chat_model.h"
#include "ui/components/emotions.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr float kEmotionScale = 1.7f;

class PopChatEmotion : public View<ChatEmotionArgs> {
    void initWidget() override {
        for (int emotion = 1; emotion <= kEmotionCount; ++emotion) {
            Widget& cell = widget(fmt::format("pnlIcon{}", emotion));
            const std::string frame = emotionFrameName(emotion);
            Image& face = child<Image>(cell, "imgFace");
            // A missing frame leaves an empty cell, which still picks its emotion.
            face.setVisible(images().exists(frame));
            if (face.isVisible()) face.loadTexture(frame);
            face.setScale(kEmotionScale);
            onClick(cell, [this, emotion] {
                model<ChatModel>().setEmotionSelect(
                    {.emotionTyped = static_cast<ChatConst::EmotitonType>(args().emotionTyped), .emotionId = emotion});
            });
        }
        if (args().posY) widget("pnlMain").setPositionY(*args().posY);
        enableMask(true, 0);
    }
};

}  // namespace

VIEW_CLASS(pop_chat_emotion, PopChatEmotion, {.desc = "表情", .wtype = VC::POPUP, .close = true, .z = 31})

}  // namespace cloudstep
