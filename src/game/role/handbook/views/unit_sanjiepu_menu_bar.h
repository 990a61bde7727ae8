// The page buttons of a handbook display. Pages count from 1.
#pragma once

#include "game/base/windows/handbook_windows.h"
#include "ui/view.h"

namespace cloudstep {

class UnitSanjieMenuBar : public View<PageBarArgs> {
public:
    void setBtnCB(Callback<int> onChosen) { _onChosen = std::move(onChosen); }
    void clickBtn(int page);

private:
    void initWidget() override;
    Button& pageButton(int page) { return button("btnPage" + std::to_string(page)); }

    Callback<int> _onChosen;
};

}  // namespace cloudstep
