// A bar whose percentage the player drags.
#pragma once

#include "engine/widgets/loading_bar.h"

namespace cloudstep {

enum class SliderEvent { ON_SLIDEBALL_DOWN, ON_PERCENTAGE_CHANGED, ON_SLIDEBALL_UP, ON_SLIDEBALL_CANCEL };

class Slider : public PercentBar {
public:
    Slider();

    void loadThumbTexture(std::string_view path);
    // Where the thumb's centre is, in the slider's own space.
    Vec2 getThumbPosition() const;
    // Hears what the player does; setPercent() calls nobody.
    void onEvent(Callback<SliderEvent> listener) { _listener = std::move(listener); }
    bool hitTest(Vec2 world) const override;
    TouchShape touchShape() const override;
    bool keepsTouch() const override { return true; }

protected:
    Slider(const Slider& other);
    std::unique_ptr<Node> cloneSelf() const override;
    Size measure(const Constraint& constraint) override;
    void draw(Canvas& canvas, const DrawContext& context) override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    void dragTo(Vec2 world);

    ImageSlot _thumb;
    Callback<SliderEvent> _listener;
};

}  // namespace cloudstep
