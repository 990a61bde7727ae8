// A sprite of which only a percentage shows: a sector swept from twelve o'clock, or a bar. It starts at 0.
#pragma once

#include "engine/scene/sprite.h"

namespace cloudstep {

class ProgressTimer : public Sprite, public HasPercent {
public:
    enum class Sweep { Clockwise, Counterclockwise, Right, Left, Up, Down };

    explicit ProgressTimer(std::string_view path, Sweep sweep = Sweep::Clockwise) : Sprite(path), _sweep(sweep) {}

    void setPercent(float percent) override;
    float getPercent() const override { return _percent; }
    void setSweep(Sweep sweep) { _sweep = sweep; }

protected:
    ProgressTimer(const ProgressTimer&) = default;
    std::unique_ptr<Node> cloneSelf() const override;
    void draw(Canvas& canvas, const DrawContext& context) override;

private:
    Sweep _sweep;
    float _percent = 0;
};

}  // namespace cloudstep
