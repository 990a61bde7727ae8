// A sprite of which only a percentage shows: a sector swept clockwise from twelve o'clock. It starts at 0.
#pragma once

#include "engine/scene/sprite.h"

namespace cloudstep {

class ProgressTimer : public Sprite, public HasPercent {
public:
    explicit ProgressTimer(std::string_view path) : Sprite(path) {}

    void setPercent(float percent) override;
    float getPercent() const override { return _percent; }

protected:
    ProgressTimer(const ProgressTimer&) = default;
    std::unique_ptr<Node> cloneSelf() const override;
    void draw(Canvas& canvas, const DrawContext& context) override;

private:
    float _percent = 0;
};

}  // namespace cloudstep
