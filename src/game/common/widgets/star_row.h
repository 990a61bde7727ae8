// A row of stars, named imgStar1, imgStar2...
//
//     <StarRow name="stars" most="5" star="32"/>       child<StarRow>("stars").setStars(3);
//
// Up to `most`, those not earned show dim; without it only the earned ones show.
#pragma once

#include "engine/widgets/panel.h"

namespace cloudstep {

class StarRow : public Panel {
public:
    StarRow(int most, float starSize);

    void setStars(int earned) { setStars(earned, _most); }
    void setStars(int earned, int most);

protected:
    StarRow(const StarRow&) = default;
    std::unique_ptr<Node> cloneSelf() const override;
    bool isContainer() const override { return false; }

private:
    int _most;
    float _starSize;
};

}  // namespace cloudstep
