// The board duel's goals: this week's two achievements with the last week's awards to claim, the achievement level
// with its coefficient, and the two lines of career goals claimed one after another.
#include "engine/widgets/loading_bar.h"
#include "game/activities/activity/activity_model.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/res_type.h"
#include "game/challenges/tictactoe/tictactoe_ctrl.h"
#include "game/challenges/tictactoe/tictactoe_windows.h"
#include "game/common/item/item_cell.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/icon_mgr.h"
#include "ui/press_lock.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr GoodsId kPainting{340015};
constexpr int kBackground = 6001;
constexpr GoodsId kLevelIcon{100048};
constexpr float kCareerWidth = 400;
const Color kInk = *Color::parse("#4A3620");

}  // namespace

class SysTicAttainment : public View<> {
    void initWidget() override {
        ctrl<TictactoeCtrl>().getJZQData();
        image("imgRes").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::TIEJUAN));
        image("imgRole").loadTexture(ActivityModel::getDiscipleIcon(kPainting));
        image("imgBg2").loadTexture(iconMgr::getBGImage(kBackground));
        Image& icon = image(widget("pnl2"), "iconTemp");
        icon.loadTexture(iconMgr::getGoodsSmallIconPath(kLevelIcon));
        icon.setScale(0.6F);
    }

    void initEventFunc() override {
        refreshOn(model<TictactoeModel>().UPDATE_ATTAINMENT, model<RoleModel>().EVENT_RES_INFO_CHANGED);
        // A match found puts the screen away.
        addModelEvent(model<TictactoeModel>().EVENT_MATCHED, [this] { close(); });
    }

    void onEnter() override { redraw(); }

    void redraw() override {
        text("txtRes").setString(model<RoleModel>().getResNum(ResType::TIEJUAN));
        const auto& info = model<TictactoeModel>().getAttainmentInfo();
        if (!info) return;
        for (int type = 1; type <= 2; ++type) drawWeekly(*info, type);
        drawLevel(*info);
        for (int type = 1; type <= 2; ++type) drawCareer(*info, type);
    }

    void drawWeekly(const M_Pvp::Attainment& info, int type) {
        Widget& row = widget(widget("pnl1"), fillText("pnlTiao$1", type));
        const TicAchiveEntry entry = ticAchiveEntry(info, type);
        row.setVisible(entry.row != nullptr);
        if (!entry.row) return;
        const std::int64_t level = *info.achiveLevel;
        text(row, "txtLian").setString(entry.row->title);
        text(row, "txtStage").setString(fillText("胜利:$1/$2", entry.count, entry.row->para));
        Widget& desc = widget(row, "vwTxt");
        desc.removeAllChildren();
        placeLabel(desc, fillText(entry.row->desc, ticCoefficientText(level), entry.count),
                   desc.getContentSize().width);
        const GoodsAmount reward = entry.row->reward.empty() ? GoodsAmount{} : entry.row->reward.front();
        const GoodsAmount scaled{reward.goodsId, ticScaled(reward.amount, level)};
        child<ItemCell>(row, "cell").updateData({.goodsId = scaled.goodsId, .amount = scaled.amount});
        widget(row, "btnGet").setVisible(entry.lastWeek);
        widget(row, "btnReward").setVisible(!entry.lastWeek);
        onClick(row, "btnGet", [this, type, scaled] {
            if (_claimLock.take()) ctrl<TictactoeCtrl>().reqAchiveReward(type, {scaled});
        });
        onClick(row, "btnReward",
                [type, id = entry.row->id] { viewMgr().showUI(pop_tic_reward_detailed, {.index = id, .type = type}); });
    }

    void drawLevel(const M_Pvp::Attainment& info) {
        Widget& panel = widget("pnl2");
        const std::int64_t level = *info.achiveLevel;
        child<LoadingBar>(panel, "loadBar").setPercent(static_cast<float>(ticLevelPercent(*info.achiveExp, level)));
        const TictactoeAchiveLvRow* next = config<TictactoeAchiveLvRow>().find(static_cast<int>(level + 1));
        text(panel, "txtLoad").setString(fillText("$1/$2", *info.achiveExp, next ? next->needExp : 0));
        for (int step = 0; step <= 1; ++step) {
            Widget& sub = widget(panel, fillText("pnlAttainment$1", step + 1));
            text(sub, "txtLv").setString(fillText("Lv.$1", level + step));
            text(sub, "txtIndex").setString(ticCoefficientText(level + step));
        }
    }

    void drawCareer(const M_Pvp::Attainment& info, int type) {
        Widget& row = widget(widget("pnl3"), fillText("pnlTiao$1", type));
        const M_Pvp::Career* career = ticCareerEntry(info, type);
        const TictactoeCareerRow* goal =
            career ? config<TictactoeCareerRow>().find(static_cast<int>(*career->id)) : nullptr;
        row.setVisible(goal != nullptr);
        if (!goal) return;
        text(row, "txtLian").setString(goal->title);
        const Amount most = goal->para.empty() ? 0 : goal->para.back();
        if (career->days.has() && !goal->para.empty()) {
            text(row, "txtStage").setString(fillText("$1/$2", *career->days, goal->para.front()));
        } else {
            text(row, "txtStage").setString(fillText("$1/$2", *career->num, most));
        }
        Widget& desc = widget(row, "txtDesc");
        desc.removeAllChildren();
        placeLabel(desc, fillText(goal->desc, fillText("($1/$2)", *career->num, most)), kCareerWidth);
        const bool finished = *career->finish;
        const bool got = *career->isGet;
        widget(row, "img_done").setVisible(finished && got);
        widget(row, "img_nDone").setVisible(!finished && !got);
        widget(row, "btnGet").setVisible(finished && !got);
        onClick(row, "btnGet", [this, id = goal->id, reward = goal->reward] {
            if (_claimLock.take()) ctrl<TictactoeCtrl>().reqReward({.type = 2, .id = id}, reward);
        });
        const GoodsAmount first = goal->reward.empty() ? GoodsAmount{} : goal->reward.front();
        child<ItemCell>(row, "imgIcon").updateData({.goodsId = first.goodsId, .amount = first.amount});
    }

    // A rich-text line on the pale card, held at the left middle of its panel.
    static void placeLabel(Widget& panel, const std::string& markup, float width) {
        auto label = std::make_unique<HTMLLabel>(
            RichTextParams{.text = markup, .textWidth = width, .fontSize = 20, .color = kInk});
        label->setAnchorPoint({0, 0.5F});
        label->setPosition({0, panel.getContentSize().height / 2});
        panel.addChild(std::move(label));
    }

    PressLock _claimLock{*this, "claimLock", 0.5};
};

VIEW_CLASS(sys_tic_attainment, SysTicAttainment, {.desc = "井字成就", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
