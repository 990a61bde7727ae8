// What the god farm yields to its owner and to the friend who planted it, at the role's level and at the next one.
#include "game/homeland/farmland/farmland_windows.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The full share in ten-thousandths, which also stands in for a share that the list does not hold.
constexpr std::int64_t kFarmlandShennongWhole = 10000;

// A share in ten-thousandths as a percentage: 10000 is "100", 2550 "25.5".
std::string shareText(const std::vector<std::int64_t>& shares, size_t place, std::string_view gap) {
    // The size is checked before the place is read: with shares of {2550}, place 0 gives 25.5
    // percent and place 1 falls back to 100 percent.
    const std::int64_t share = shares.size() > place ? shares[place] : kFarmlandShennongWhole;
    return fillText("可获得$1$2%资源", numberText(static_cast<double>(share) / 100), gap);
}

// The figures are read once as the popup opens, from the role's level at that moment; no event
// redraws them.
class PopFamlandShenNong : public View<> {
    void initWidget() override {
        const XuanJingModel::GodFarmShare yield = XuanJingModel::getGodFarmCollect(model<RoleModel>().getLv());
        text("txtLevel").setString(fillText("上仙$1级", model<RoleModel>().getLv()));
        text("txtValue1").setString(shareText(yield.share, 0, ""));
        text("txtValue2").setString(shareText(yield.share, 1, ""));
        // At the last step there is no next level: the note txtDesc takes the place of the
        // question button, and the return below keeps nextLevel from being read while it is empty.
        const bool last = !yield.nextLevel;
        widget("txtDesc").setVisible(last);
        widget("btnQuestion").setVisible(!last);
        if (last) return;
        text("txtNextLevel").setString(fillText("上仙$1级时", *yield.nextLevel));
        text("txtNext1").setString(shareText(yield.nextShare, 0, " "));
        text("txtNext2").setString(shareText(yield.nextShare, 1, " "));
    }

    void initEventFunc() override {
        // The question button opens the panel about the next level, and a tap on the panel itself
        // closes it.
        onClick("btnQuestion", [this] { widget("pnlTip").setVisible(true); });
        onClick("pnlTip", [this] { widget("pnlTip").setVisible(false); });
        onClick("btnInvite", [] { viewMgr().showUI(pop_farmland_invite, {.isShen = true}); });
    }
};

}  // namespace

VIEW_CLASS(pop_farmland_shennong, PopFamlandShenNong, {.desc = "神农田收益", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
