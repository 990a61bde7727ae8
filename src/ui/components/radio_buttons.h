// A row or column of buttons, added one by one, of which one is current. Positions count from 1.
#pragma once

#include "engine/widgets/button.h"

namespace cloudstep {

struct RadioButtonsParams {
    enum class AliginType { VERTICAL = 1, HORIZONTAL };

    std::string normalPath = "common/btn_4_normal.png";
    std::string pressedPath = "common/btn_4_pressed.png";
    float spacing = 0;
    AliginType aliginType = AliginType::VERTICAL;
    std::string fontName = std::string(DEFAULT_FONT_NAME);
    float fontSize = Text::kDefaultFontSize;
    // Given the position and the button; also once when the group comes onto the stage.
    Callback<int, Button&> callback = {};
    int currentButtonIndex = 1;
};

class RadioButtons : public Widget {
public:
    static constexpr int kLabelTag = -50;
    static constexpr int kAttachTag = -51;

    struct Entry {
        std::string title = {};
        // Pictures of a caption, over the button's own.
        std::string normaltxtPath = {};
        std::string pressetxtdPath = {};
        std::unique_ptr<Node> attachNode = {};
    };

    explicit RadioButtons(RadioButtonsParams params = {});

    Button& addButton(Entry entry);
    void setCurrentButtonIndex(int position);
    std::vector<Node*> getAttachNodes() const;

protected:
    void onEnter() override { setCurrentButtonIndex(_params.currentButtonIndex); }

private:
    void showState(int position);

    RadioButtonsParams _params;
    std::vector<Button*> _buttons;
};

}  // namespace cloudstep
