// Turns the role into the other sex, for a price.
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/profile_windows.h"
#include "game/stores/role/role_ctrl.h"
#include "runtime/config.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopChangeSex : public View<> {
    void initWidget() override {
        image("imgPrice").loadTexture(iconMgr::getGoodsSmallIconPath(_price.goodsId));
        text("txtPrice").setString(_price.amount);
        const int sex = model<RoleModel>().getSex();
        // The first look is the one to be had, the second the present one.
        showLook(widget("pnlLook1"), sex == RoleModel::male ? RoleModel::female : RoleModel::male);
        showLook(widget("pnlLook2"), sex);
    }

    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        onClick("btnChange", [this] {
            // The change is made only from the dialog's second button; the guard ties that
            // callback to this view, which may be gone by then.
            viewMgr().showUI(pop_two_btn, {.desc = "上仙，确定进行此次性别转换吗？",
                                           .title = "提示",
                                           .btnStr = {"取  消", "确  定"},
                                           .cb2 = guard([this] { change(); })});
        });
    }

    void showLook(Widget& slot, int sex) {
        const bool male = sex == RoleModel::male;
        image(slot, "imgSex")
            .loadTexture(male ? "res/csbimages/main/zjmbjt_0003.png" : "res/csbimages/main/zjmbjt_0004.png");
        // Both looks use the role's active wgid, so they differ by sex alone.
        const int modelId = RoleModel::getChengxianModelId(sex, model<RoleModel>().getActiveWgid());
        const Figure figure = getDiscipleRes(modelId, widget(slot, "nodeFigure"));
        // Skeleton figures and still pictures come in different sizes and need their own scales.
        const float scale = figure.skeleton ? 2 : 0.5F;
        // A negative horizontal scale mirrors the female figure, so the two looks are turned
        // opposite ways.
        figure.node.setScale(male ? scale : -scale, scale);
        // A still picture is also moved by 170 from where it was placed.
        if (!figure.skeleton) figure.node.setPositionY(figure.node.getPositionY() + 170);
    }

    void change() {
        const Callback<> closePopups = [] { viewMgr().closePopView(); };
        // When the charge tip is shown, the change is not requested and this popup is left to the
        // callback, which closes the popups.
        if (ctrl<RechargeCtrl>().isShowChargeTip(_price.amount, "pop_change_sex", closePopups)) return;
        ctrl<RoleCtrl>().changeGender();
        // Closes right after the request, without waiting for an answer.
        close();
    }

    // Read once at construction; the same amount is displayed and checked before the change.
    const GoodsAmount _price = commonConfig<GoodsAmount>("changeSexPrize");
};

}  // namespace

VIEW_CLASS(pop_change_sex, PopChangeSex, {.desc = "转换性别", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
