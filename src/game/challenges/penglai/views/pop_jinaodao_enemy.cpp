// The holder of an island point: its disciples with the health they kept, what beating it pays, and the fight.
#include "engine/widgets/loading_bar.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/quality.h"
#include "game/base/unit_config.h"
#include "game/challenges/penglai/penglaixianyu_ctrl.h"
#include "game/challenges/penglai/penglaixianyu_windows.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Presents the holder of one island point, its disciples and the reward, all read from the view's
// arguments without a request of its own. From here the player either opens the lineup editor,
// which receives the same disciples as its enemies, or starts the fight. The fight goes through
// the realm's controller after the point and its disciples have been stored in the model. The
// model can also close the popup through an event.
constexpr float kRowScale = 0.8F;
constexpr float kJinaodaoEnemyPressedScale = 0.85F;
constexpr float kRobotNameShift = 75;

// The painting of the holder's lead disciple.
int holderModel(const M_Ebi::Point& point) {
    const PlayerData& holder = point.playerData.orElse({});
    if (point.isRobot.orElse(false)) {
        // A robot's role id is the key of its config row, whose leadingId in turn finds the lead
        // disciple. If either row is missing the model is 0.
        const RobotRow* robot = config<RobotRow>().find(static_cast<int>(holder.roleId.orElse(RoleId{}).value()));
        const RobotDiscipleRow* lead = robot ? config<RobotDiscipleRow>().find(robot->leadingId) : nullptr;
        return lead ? lead->model : 0;
    }
    return configuredModel(holder.discipleId.orElse(GoodsId{}));
}

}  // namespace

class PopJinAoDaoEnemy : public View<IslandEnemyArgs> {
    void initWidget() override {
        showHolder();
        showDisciples();
        // A requested fight leaves this popup open, so closing it then is up to this event.
        addModelEvent(ctrl<PenglaixianyuCtrl>().getModel().EVENT_CLOSE_POP_JAD, [this] { close(); });
    }

    void initEventFunc() override {
        onClick("btnEmbattle", [this] { embattle(); });
        onClick("btnChallenge", [this] { challenge(); });
    }

    void showHolder() {
        const M_Ebi::Point& point = args().point;
        const PlayerData& holder = point.playerData.orElse({});
        const bool robot = point.isRobot.orElse(false);
        Text& name = text("txtRoleName");
        name.setString(holder.nickname.orElse(""));
        name.setTextColor(getColorByQuality(holder.quality.orElse(1)));
        const std::int64_t godName = holder.godNameLv.orElse(0);
        // A level of 0 means there is no title, so the icon is hidden and no picture is loaded for
        // it.
        image("imageXiaName").setVisible(godName != 0);
        if (godName != 0) image("imageXiaName").loadTexture(iconMgr::getXianMingIcon(godName));
        // The shift is taken from the current position, so this method must run once per view: a
        // name at 200 moves to 125, and a second run would put it at 50.
        if (robot && godName == 0) name.setPositionX(name.getPositionX() - kRobotNameShift);
        std::int64_t level = holder.level.orElse(1);
        if (robot) {
            // A robot's level comes from its config row; without a row the level sent with the
            // holder stands, or 1 if none was sent.
            const RobotRow* row = config<RobotRow>().find(static_cast<int>(holder.roleId.orElse(RoleId{}).value()));
            level = row ? row->level : level;
        }
        text("txtLevValue").setString(level);
        text("lblPowerNum").setString(holder.fightPoint.orElse(0));
        text("txtScore").setString(point.score.orElse(0));
        const Goods& knowledge = point.knowledge.orElse({});
        text("txtRewardValue").setString(knowledge.count.orElse(0));
        image("imgRewardIcon").loadTexture(iconMgr::getGoodsIconPath(knowledge.goodsId.orElse(GoodsId{})));
        image("imgDisciple").loadTexture(getIconByModelId(holderModel(point), MODEL_ICON_TYPE::PAINTING));
    }

    void showDisciples() {
        Widget& column = widget("pnlItems");
        for (const M_Ebi::EnemyDisciple& disciple : args().gridlist) {
            Widget& row = widget("pnlItem").cloneInto(column);
            // The clone is made visible explicitly, so the template can stay hidden.
            row.setVisible(true);
            row.setScale(kRowScale);
            image(row, "imgFrame").loadTexture(PenglaixianyuConst::JinAoDao::iconBgOf(disciple.quality.orElse(1)));
            image(row, "imgHead").loadTexture(getIconById(disciple.confId.orElse(GoodsId{}), MODEL_ICON_TYPE::ICON));
            // Missing health counts as full, and the clamp keeps the bar in range: 130 shows as
            // 100 and -5 as 0.
            row.get<LoadingBar>("LoadingBar")
                .setPercent(static_cast<float>(std::clamp<std::int64_t>(disciple.leftHPRate.orElse(100), 0, 100)));
            // The row rests at 0.8 and grows to 0.85 under the finger. The handler holds the row
            // by reference, so it is wrapped in the row's own guard.
            row.onTouch(row.guard([&row](const TouchEvent& touch) {
                if (touch.began()) row.setScale(kJinaodaoEnemyPressedScale);
                if (touch.released()) row.setScale(kRowScale);
            }));
        }
    }

    void embattle() {
        ModeEmbattleArgs enemies;
        // The defaults match those used for the rows of this popup, so a disciple without a
        // quality counts as 1 in both places.
        for (const M_Ebi::EnemyDisciple& disciple : args().gridlist) {
            enemies.enemyData.push_back({.confId = disciple.confId.orElse(GoodsId{}),
                                         .quality = disciple.quality.orElse(1),
                                         .fightPoint = disciple.fightPoint.orElse(0),
                                         .nickname = disciple.nickname.orElse("")});
        }
        // The visibility of the button's system decides which of the two registered names of the
        // editor is opened.
        const bool aid = model<OpenModel>().isVisibleBtn(systemOf("imgRW7", "sys_lineup"));
        viewMgr().showUI(aid ? pop_baigujiguandong_embattle : pop_baigujiguandong_embattle_noyuan, enemies);
    }

    void challenge() {
        // Without attempts nothing is stored or requested; the player gets a tip and the popup
        // closes.
        if (args().surplusCount <= 0) {
            viewMgr().showTip("挑战次数不足");
            close();
            return;
        }
        PenglaixianyuCtrl& realm = ctrl<PenglaixianyuCtrl>();
        // Stored before the request goes out, so the point and its disciples are in place when the
        // answer is handled.
        realm.getModel().setCurrChallengeDataJAD({.point = args().point, .discpleInfo = args().gridlist});
        realm.challengeJinAoDao({.chapter = args().chapter, .pointId = args().point.pointId.orElse(0)});
    }
};

VIEW_CLASS(pop_jinaodao_enemy, PopJinAoDaoEnemy, {.desc = "金鳌岛据点", .wtype = VC::POPUP})

}  // namespace cloudstep
