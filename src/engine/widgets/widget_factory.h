// Labels and buttons for windows that build them in code, each from one record. The caller adds them to a parent.
#pragma once

#include "engine/widgets/button.h"

namespace cloudstep::widgetFactory {

inline constexpr std::string_view DEFAULT_TTF_FONT = DEFAULT_FONT_NAME;
inline constexpr float DEFAULT_TTF_FONT_SIZE = Text::kDefaultFontSize;
inline constexpr SliceInsets DEFAULT_CAPINSETS{};

// Whether a size or a position is in points or in percent of the parent.
enum class Unit { Absolute, Percent };

struct Common {
    bool enabled = true;
    bool visible = true;
    // False leaves the kind's own default.
    bool touch = true;
    bool bright = true;
    bool foucs = false;
    int z = 0;
    std::string name = {};
    int tag = Node::kNoTag;
    Color color = Color::white;
    std::optional<Size> size = {};
    Unit sType = Unit::Absolute;
    Unit pType = Unit::Absolute;
    float x = 0;
    float y = 0;
};

struct LabelParams {
    std::string text = {};
    std::string_view font = DEFAULT_TTF_FONT;
    float fontSize = DEFAULT_TTF_FONT_SIZE;
    Common common = {};
};

struct ButtonParams {
    // Files and frames of loaded atlases alike.
    std::string normal = {};
    std::string pressed = {};
    std::string disabled = {};
    // Counts only together with a size.
    bool scale9 = false;
    SliceInsets capInsets = DEFAULT_CAPINSETS;
    std::string text = {};
    std::string_view font = DEFAULT_TTF_FONT;
    float fontSize = DEFAULT_TTF_FONT_SIZE;
    Common common = {};
};

std::unique_ptr<Text> label(const LabelParams& params);
std::unique_ptr<Button> button(const ButtonParams& params);

}  // namespace cloudstep::widgetFactory
