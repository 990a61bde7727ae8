// A box that a tap ticks and clears, with an optional caption to its right that can be tapped too.
#pragma once

#include "engine/widgets/image_slot.h"
#include "engine/widgets/text.h"

namespace cloudstep {

class CheckBox : public Widget {
public:
    explicit CheckBox(std::string_view off = "theme/check_off.png", std::string_view on = "theme/check_on.png");

    void loadTextures(std::string_view off, std::string_view on);
    // Calls nobody.
    void setSelected(bool selected) { _selected = selected; }
    bool isSelected() const { return _selected; }
    // Hears the player's changes, with the new state.
    void onEvent(Callback<bool> onChanged) { _onChanged = std::move(onChanged); }
    Text& getTitleLabel() const { return *_title; }
    bool hitTest(Vec2 world) const override;
    TouchShape touchShape() const override;

protected:
    CheckBox(const CheckBox& other);
    std::unique_ptr<Node> cloneSelf() const override;
    Size measure(const Constraint& constraint) override;
    Size arrange(const Constraint& constraint) override;
    bool fitsPinnedChildren() const override { return false; }
    void draw(Canvas& canvas, const DrawContext& context) override;
    void touchEnded(const Touch& touch) override;

private:
    ImageSlot _off;
    ImageSlot _on;
    Text* _title;
    Callback<bool> _onChanged;
    bool _selected = false;
};

}  // namespace cloudstep
