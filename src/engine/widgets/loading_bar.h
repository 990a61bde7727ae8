// Bars that show a percentage and can move to a new one over time.
#pragma once

#include "engine/widgets/image_slot.h"
#include "engine/widgets/widget.h"

namespace cloudstep {

// What the loading bar and the slider share: a track, a fill and the animation.
class PercentBar : public Widget, public HasPercent {
public:
    void setPercent(float percent) override { setPercent(percent, 0); }
    // Replaces a running animation, whose callback then never runs. Neither does this one when there is nothing to
    // animate: no time, or a step below 0.1.
    void setPercent(float percent, double seconds, Callback<> onArrived = {});
    float getPercent() const override { return _percent; }
    // `part` of `whole`; nothing of nothing is empty.
    void setProgress(double part, double whole);
    // Has a lower target reached by way of 100 and 0, as on a level-up.
    void enableEdgeJump(bool enabled) { _edgeJump = enabled; }

    void loadTexture(std::string_view fill);
    const std::string& getTexturePath() const { return _fill.path(); }
    void loadTrackTexture(std::string_view track);

protected:
    PercentBar(std::string_view fill, std::string_view track);
    PercentBar(const PercentBar& other);
    Size measure(const Constraint& constraint) override;
    bool fitsPinnedChildren() const override { return false; }
    void update(float seconds) override;

    ImageSlot _fill;
    ImageSlot _track;

private:
    struct Segment {
        float beginValue = 0;
        float endValue = 0;
        double time = 0;
        double passTime = 0;
        bool lastFrame = false;
    };

    void show(float percent);

    std::vector<Segment> _segments;
    Callback<> _onArrived;
    float _percent = 0;
    bool _edgeJump = false;
};

class LoadingBar : public PercentBar {
public:
    // The edge that the fill grows from.
    enum class Direction { Left, Right, Bottom, Top };

    explicit LoadingBar(std::string_view fill = "theme/bar_fill.png", std::string_view track = {});

    void setDirection(Direction direction) { _direction = direction; }

protected:
    LoadingBar(const LoadingBar&) = default;
    std::unique_ptr<Node> cloneSelf() const override;
    void draw(Canvas& canvas, const DrawContext& context) override;

private:
    Direction _direction = Direction::Left;
};

}  // namespace cloudstep
