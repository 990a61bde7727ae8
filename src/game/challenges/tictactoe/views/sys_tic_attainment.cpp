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

constexpr GoodsId kTicAttainmentPainting{340015};
constexpr int kTicAttainmentBackground = 6001;
constexpr GoodsId kLevelIcon{100048};
// Career descriptions take this fixed width, while the weekly ones take the width of their own
// panel.
constexpr float kCareerWidth = 400;
const Color kTicAttainmentInk = *Color::parse("#4A3620");

}  // namespace

// Widgets are looked up once in initWidget and kept as weak handles. Entering asks the server for
// the data, and redraw then fills all three panels from the model whenever the attainment or the
// role's resources change. Both kinds of claim go through one press lock, and nothing is marked as
// claimed here: the rows change only when the model does.
class SysTicAttainment : public View<> {
    void initWidget() override {
        _txtRes = text("txtRes");
        // The type is both the number in the panel names and the array index, so slot 0 of both
        // arrays stays empty.
        for (int type = 1; type <= 2; ++type) {
            Widget& weekly = widget(widget("pnl1"), fillText("pnlTiao$1", type));
            _weekly[static_cast<size_t>(type)] = {.row = weekly,
                                                  .title = text(weekly, "txtLian"),
                                                  .stage = text(weekly, "txtStage"),
                                                  .desc = widget(weekly, "vwTxt"),
                                                  .cell = child<ItemCell>(weekly, "cell"),
                                                  .get = widget(weekly, "btnGet"),
                                                  .reward = widget(weekly, "btnReward")};
            Widget& career = widget(widget("pnl3"), fillText("pnlTiao$1", type));
            _career[static_cast<size_t>(type)] = {.row = career,
                                                  .title = text(career, "txtLian"),
                                                  .stage = text(career, "txtStage"),
                                                  .desc = widget(career, "txtDesc"),
                                                  .done = widget(career, "img_done"),
                                                  .undone = widget(career, "img_nDone"),
                                                  .get = widget(career, "btnGet"),
                                                  .icon = child<ItemCell>(career, "imgIcon")};
        }
        Widget& level = widget("pnl2");
        _loadBar = child<LoadingBar>(level, "loadBar");
        _txtLoad = text(level, "txtLoad");
        // Steps count from 0 because drawLevel adds them to the level; the panel names count from
        // 1.
        for (int step = 0; step <= 1; ++step) {
            Widget& sub = widget(level, fillText("pnlAttainment$1", step + 1));
            _steps[static_cast<size_t>(step)] = {.lv = text(sub, "txtLv"), .index = text(sub, "txtIndex")};
        }
        image("imgRes").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::TIEJUAN));
        image("imgRole").loadTexture(ActivityModel::getDiscipleIcon(kTicAttainmentPainting));
        image("imgBg2").loadTexture(iconMgr::getBGImage(kTicAttainmentBackground));
        Image& icon = image(widget("pnl2"), "iconTemp");
        icon.loadTexture(iconMgr::getGoodsSmallIconPath(kLevelIcon));
        icon.setScale(0.6F);
    }

    void initEventFunc() override {
        // The role's event is needed too, as the resource count at the top comes from the role
        // model and not from the attainment.
        refreshOn(model<TictactoeModel>().UPDATE_ATTAINMENT, model<RoleModel>().EVENT_RES_INFO_CHANGED);
        // A match found puts the screen away.
        addModelEvent(model<TictactoeModel>().EVENT_MATCHED, [this] { close(); });
    }

    void onEnter() override { ctrl<TictactoeCtrl>().getJZQData(); }

    void redraw() override {
        _txtRes->setString(model<RoleModel>().getResNum(ResType::TIEJUAN));
        const auto& info = model<TictactoeModel>().getAttainmentInfo();
        // Until the first reply there is no attainment, so only the resource count is drawn.
        if (!info) return;
        for (int type = 1; type <= 2; ++type) drawWeekly(*info, type);
        drawLevel(*info);
        for (int type = 1; type <= 2; ++type) drawCareer(*info, type);
    }

    void drawWeekly(const M_Pvp::Attainment& info, int type) {
        const WeeklyRow& row = _weekly[static_cast<size_t>(type)];
        // Gives the tier to show, the count reached and whether it is last week's award. Without a
        // tier the whole row is hidden.
        const TicAchiveEntry entry = ticAchiveEntry(info, type);
        row.row->setVisible(entry.row != nullptr);
        if (!entry.row) return;
        const std::int64_t level = *info.achiveLevel;
        row.title->setString(entry.row->title);
        row.stage->setString(fillText("胜利:$1/$2", entry.count, entry.row->para));
        Widget& desc = *row.desc;
        // Every redraw adds a new label, so the old one has to go first or the texts would pile
        // up.
        desc.removeAllChildren();
        placeLabel(desc, fillText(entry.row->desc, ticCoefficientText(level), entry.count),
                   desc.getContentSize().width);
        const GoodsAmount reward = entry.row->reward.empty() ? GoodsAmount{} : entry.row->reward.front();
        // Only the tier's first reward is used, scaled by the achievement level. The same scaled
        // amount is drawn in the cell and passed with the claim, so the two agree.
        const GoodsAmount scaled{reward.goodsId, ticScaled(reward.amount, level)};
        row.cell->updateData({.goodsId = scaled.goodsId, .amount = scaled.amount});
        // The two buttons exclude each other: last week's award can be claimed, this week's
        // progress can only be looked up.
        row.get->setVisible(entry.lastWeek);
        row.reward->setVisible(!entry.lastWeek);
        onClick(*row.get, [this, type, scaled] {
            if (_claimLock.take()) ctrl<TictactoeCtrl>().reqAchiveReward(type, {scaled});
        });
        // The tier's id goes along as the index, which is how the popup knows the row to mark.
        onClick(*row.reward,
                [type, id = entry.row->id] { viewMgr().showUI(pop_tic_reward_detailed, {.index = id, .type = type}); });
    }

    void drawLevel(const M_Pvp::Attainment& info) {
        const std::int64_t level = *info.achiveLevel;
        _loadBar->setPercent(static_cast<float>(ticLevelPercent(*info.achiveExp, level)));
        // The bar text counts towards the next level. When the table has no next level, the need
        // is written as 0.
        const TictactoeAchiveLvRow* next = config<TictactoeAchiveLvRow>().find(static_cast<int>(level + 1));
        _txtLoad->setString(fillText("$1/$2", *info.achiveExp, next ? next->needExp : 0));
        for (int step = 0; step <= 1; ++step) {
            const LevelStep& sub = _steps[static_cast<size_t>(step)];
            // At level 3 the two panels read Lv.3 and Lv.4, each with its own coefficient, so the
            // player sees what the next level brings.
            sub.lv->setString(fillText("Lv.$1", level + step));
            sub.index->setString(ticCoefficientText(level + step));
        }
    }

    void drawCareer(const M_Pvp::Attainment& info, int type) {
        const CareerRow& row = _career[static_cast<size_t>(type)];
        const M_Pvp::Career* career = ticCareerEntry(info, type);
        // The goal is looked up by the id in the career entry, so the row moves on when the
        // model's entry does. With no entry or no config row it is hidden.
        const TictactoeCareerRow* goal =
            career ? config<TictactoeCareerRow>().find(static_cast<int>(*career->id)) : nullptr;
        row.row->setVisible(goal != nullptr);
        if (!goal) return;
        row.title->setString(goal->title);
        // The last parameter is the target for the count, the first one the target for the days.
        // With parameters 7 and 3, 2 days and a count of 1, the stage reads 2/7 and the
        // description carries (1/3). An entry without days shows 1/3 in both places.
        const Amount most = goal->para.empty() ? 0 : goal->para.back();
        if (career->days.has() && !goal->para.empty()) {
            row.stage->setString(fillText("$1/$2", *career->days, goal->para.front()));
        } else {
            row.stage->setString(fillText("$1/$2", *career->num, most));
        }
        Widget& desc = *row.desc;
        desc.removeAllChildren();
        // The inner call builds the bracketed progress, which then fills the first placeholder of
        // the goal's description.
        placeLabel(desc, fillText(goal->desc, fillText("($1/$2)", *career->num, most)), kCareerWidth);
        const bool finished = *career->finish;
        const bool got = *career->isGet;
        // Finished and claimed shows the done mark, unfinished the undone mark, and finished but
        // unclaimed the button. At most one of the three is visible.
        row.done->setVisible(finished && got);
        row.undone->setVisible(!finished && !got);
        row.get->setVisible(finished && !got);
        // Id and reward are captured by value, so the claim sends what was drawn here. The whole
        // reward list goes with it, although the icon below shows just the first.
        onClick(*row.get, [this, id = goal->id, reward = goal->reward] {
            if (_claimLock.take()) ctrl<TictactoeCtrl>().reqReward({.type = 2, .id = id}, reward);
        });
        const GoodsAmount first = goal->reward.empty() ? GoodsAmount{} : goal->reward.front();
        row.icon->updateData({.goodsId = first.goodsId, .amount = first.amount});
    }

    // A rich-text line on the pale card, held at the left middle of its panel.
    static void placeLabel(Widget& panel, const std::string& markup, float width) {
        auto label = std::make_unique<HTMLLabel>(
            RichTextParams{.text = markup, .textWidth = width, .fontSize = 20, .color = kTicAttainmentInk});
        label->setAnchorPoint({0, 0.5F});
        label->setPosition({0, panel.getContentSize().height / 2});
        // The panel takes ownership of the label, which is why clearing the panel's children is
        // enough to remove it.
        panel.addChild(std::move(label));
    }

    // The handles of one weekly row, filled in initWidget and read on each draw.
    struct WeeklyRow {
        Weak<Widget> row;
        Weak<Text> title;
        Weak<Text> stage;
        Weak<Widget> desc;
        Weak<ItemCell> cell;
        Weak<Widget> get;
        Weak<Widget> reward;
    };
    struct CareerRow {
        Weak<Widget> row;
        Weak<Text> title;
        Weak<Text> stage;
        Weak<Widget> desc;
        Weak<Widget> done;
        Weak<Widget> undone;
        Weak<Widget> get;
        Weak<ItemCell> icon;
    };
    // One of the two level panels: the current level or the one after it.
    struct LevelStep {
        Weak<Text> lv;
        Weak<Text> index;
    };

    // Shared by the weekly and career claims, so a press on one also holds back the other while
    // the lock is taken.
    PressLock _claimLock{*this, "claimLock", 0.5};
    Weak<Text> _txtRes;
    std::array<WeeklyRow, 3> _weekly;  // By type, from 1.
    std::array<CareerRow, 3> _career;
    Weak<LoadingBar> _loadBar;
    Weak<Text> _txtLoad;
    std::array<LevelStep, 2> _steps;
};

VIEW_CLASS(sys_tic_attainment, SysTicAttainment, {.desc = "井字成就", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
