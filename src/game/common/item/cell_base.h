// What the item and rune cells share: a layout of their own that scales to the cell's box, and a tap handler.
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace cloudstep {

class Effect;

class CellBase : public Widget {
public:
    // Takes the place of the cell's own tap.
    void setTouchHandler(Callback<> handler);

protected:
    explicit CellBase(std::string_view layoutFile);
    CellBase(const CellBase& other);

    Size measure(const Constraint& constraint) override;
    void onContentSizeChanged() override;
    bool fitsPinnedChildren() const override { return false; }
    virtual void tapped() {}

    template <class T = Widget>
    T& part(std::string_view name) const {
        return _body->get<T>(name);
    }
    // A looping effect of that quality in the middle of the part.
    Effect& playOn(std::string_view partName, int effectId, int quality, float scale);
    float bodyScale() const { return _body->getScale(); }

private:
    void build();

    std::string_view _layoutFile;
    Widget* _body = nullptr;
    Callback<> _handler;
};

}  // namespace cloudstep
