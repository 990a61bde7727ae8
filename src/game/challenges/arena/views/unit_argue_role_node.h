// One place of the arena ladder, which the ladder fills and asks to run the fight that a press chose.
#pragma once

#include <functional>
#include <optional>

#include "game/challenges/arena/argue_model.h"
#include "ui/view.h"

namespace cloudstep {

class UnitArgueRoleNode : public View<> {
public:
    enum class Fight { challenge, sweep };
    using RoleLoaded = std::function<void(UnitArgueRoleNode&, const ArgueOpponent&)>;

    // With `silent` the role-load callback is not told.
    void fill(const ArgueOpponent& entry, bool silent = false);
    const std::optional<ArgueOpponent>& entry() const { return _entry; }
    void setRoleLoadCall(RoleLoaded onLoaded) { _onLoaded = std::move(onLoaded); }
    bool isBattleTag() const { return _pending.has_value(); }
    void goFn();
    void cancelPending() { _pending.reset(); }
    void showTalk();
    void setRoleGuideNodeName(std::string_view name);
    void armaturePlay(std::string_view action, bool loop);
    void hideArmature();
    void showArmature();
    void cleanShadow();
    void showShadow();

private:
    void initWidget() override;
    void initEventFunc() override;
    void redraw() override { refreshSweep(); }
    void refreshSweep();
    void press(Fight fight);
    bool hasEnergy();
    bool breaksTopTen() const;
    ArgueTarget target() const;

    std::optional<ArgueOpponent> _entry;
    std::optional<Fight> _pending;
    RoleLoaded _onLoaded;
};

}  // namespace cloudstep
