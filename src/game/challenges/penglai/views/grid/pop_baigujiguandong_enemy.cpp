// A grid enemy: its lineup with the health each disciple kept, what beating it is worth, the lineup editor and the
// fight.
#include "engine/widgets/loading_bar.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/quality.h"
#include "game/base/windows/buy_windows.h"
#include "game/challenges/penglai/penglaixianyu_config.h"
#include "game/challenges/penglai/penglaixianyu_ctrl.h"
#include "game/challenges/penglai/penglaixianyu_windows.h"
#include "game/common/item/item_cell.h"
#include "game/stores/number/number_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "ui/icon_mgr.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The layout numbers its slots from 1; a member past the sixth is not drawn here but still goes to
// the editor and the fight.
constexpr int kBaigujiguandongEnemySlots = 6;

// Reads the same config row as the grid screen, so the popup and the screen count the same tries.
NumberType fightsCounterBaigujiguandongEnemy() {
    return static_cast<NumberType>(config<PhoenixSingRow>().at(3).timesId);
}

}  // namespace

// Draws the enemy from the arguments it was opened with. showMembers() also fills _ownIcon, which
// embattle() hands on, so the members have to be drawn before the editor can be opened.
class PopBaigujiguandongEnemy : public View<GridEnemyArgs> {
    void initWidget() override {
        showMembers();
        showEnemy();
    }

    void initEventFunc() override {
        onClick("btnChallenge", [this] { challenge(); });
        onClick("btnEmbattle", [this] { embattle(); });
    }

    void showMembers() {
        // The lineup must be set: the grid screen's answered() returns without opening this popup
        // when the reply has none.
        const std::vector<M_BaiGuDong::Member>& lineup = *args().data.lineup;
        for (int slot = 1; slot <= kBaigujiguandongEnemySlots; ++slot) {
            auto& cell = child<ItemCell>(fmt::format("nodeItem{}", slot));
            auto& bar = child<LoadingBar>(fmt::format("loadingBar{}", slot));
            Widget& ground = widget(fmt::format("loadingBarBg{}", slot));
            // Slots count from 1 and the lineup from 0: with four members, slots 5 and 6 hide
            // their cell, bar and ground together.
            const bool shown = slot <= std::ssize(lineup);
            cell.setVisible(shown);
            bar.setVisible(shown);
            ground.setVisible(shown);
            if (!shown) continue;
            const M_BaiGuDong::Member& member = lineup[static_cast<std::size_t>(slot - 1)];
            // The member with idx 1 wears the head of args().model, the same figure that
            // showEnemy() paints large.
            const bool own = member.idx.orElse(0) == 1;
            if (own) _ownIcon = getIconByModelId(args().model, MODEL_ICON_TYPE::ICON);
            cell.updateData({.goodsId = member.confId.orElse({}),
                             .amount = 1,
                             .quality = static_cast<int>(member.quality.orElse(0)),
                             .iconPath = own ? _ownIcon : std::string()});
            cell.setTouchEnabled(false);
            // A missing rate counts as 0, and a rate of 130 is drawn as a full bar.
            bar.setPercent(static_cast<float>(std::clamp<std::int64_t>(member.leftHPRate.orElse(0), 0, 100)));
        }
    }

    void showEnemy() {
        const M_BaiGuDong::RoleInfo& data = args().data;
        Text& name = text("lblName");
        name.setString(data.nickname.has() ? *data.nickname : std::string("无数据"));
        name.setTextColor(getColorByQuality(data.quality.orElse(1)));
        text("lblNumberLevel").setString(data.level.orElse(0));
        text("lblNumberACT").setString(data.fightPoint.orElse(0));
        // Kinds 1 to 3 pick tips 0 to 2; the clamp keeps any other kind inside the table, so 5
        // reads tip 2.
        const std::size_t tip = static_cast<std::size_t>(std::clamp(args().type, 1, 3) - 1);
        text("txtTips").setString(std::string(PenglaixianyuConst::BaiGuDongTips[tip]));
        text("lblScore").setString(fmt::format("{}积分", data.score.has() ? *data.score : -1));
        // With model 0 the picture set in the layout stays.
        if (args().model != 0) {
            image("imgDisciple").loadTexture(getIconByModelId(args().model, MODEL_ICON_TYPE::PAINTING));
        }
        // The rank picture needs both a level in the reply and a config row for it; without either
        // it is hidden.
        const GodNameRow* godName = data.godNameLv.has() ? getGodNameConfById(*data.godNameLv) : nullptr;
        image("imgDiscipleRank").setVisible(godName != nullptr);
        if (godName) image("imgDiscipleRank").loadTexture(iconMgr::getXianMingIcon(godName->icon));
    }

    // Without tries the purchase comes first, and this popup stays.
    void challenge() {
        // Checked before the lock is taken, so a tap that leads to the purchase leaves the lock
        // free for a fight afterwards. The grid screen's cbk, its counter refresh, goes along to
        // the purchase.
        if (model<NumberModel>().getCurCountByType(fightsCounterBaigujiguandongEnemy()) <= 0) {
            logw("次数不足");
            viewMgr().showUI(pop_challenge_buy, {.numberType = fightsCounterBaigujiguandongEnemy(), .cbk = args().cbk});
            return;
        }
        if (!_fighting.take()) return;
        // The reply is not awaited here: the grid screen hears of it through its model event and
        // plays it back, so this popup can close at once.
        ctrl<PenglaixianyuCtrl>().challenge_baigudong(
            {.colum = args().colum, .rowId = args().rowId, .lineup = args().data.lineup});
        close();
    }

    void embattle() {
        ModeEmbattleArgs enemies;
        bool named = false;
        for (const M_BaiGuDong::Member& member : *args().data.lineup) {
            ModeEnemy enemy{.confId = member.confId.orElse({}),
                            .quality = member.quality.orElse(0),
                            .fightPoint = member.fightPoint.orElse(0),
                            .iconPath = member.idx.orElse(0) == 1 ? _ownIcon : std::string()};
            // Only the first lead disciple gets the enemy's nickname; a second one in the same
            // lineup goes without.
            if (!named && RoleModel::isLeadDiscipleByGoodsId(enemy.confId)) {
                named = true;
                enemy.nickname = args().data.nickname.orElse("");
            }
            enemies.enemyData.push_back(std::move(enemy));
        }
        // The visibility of the lineup system's imgRW7 button decides which of the two editors
        // opens; both get the same enemies.
        const bool aid = model<OpenModel>().isVisibleBtn(systemOf("imgRW7", "sys_lineup"));
        viewMgr().showUI(aid ? pop_baigujiguandong_embattle : pop_baigujiguandong_embattle_noyuan, enemies);
    }

    std::string _ownIcon;  // The head of the enemy's own figure.
    PressLock _fighting{*this, "challenge", 0};
};

VIEW_CLASS(pop_baigujiguandong_enemy, PopBaigujiguandongEnemy,
           {.desc = "百骨机关洞敌人", .file = "penglai/pop_baigujiguandong_enemy", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
