// A place of the arena ladder: the opponent's figure, rank, name and power, and the fight a press starts.
#include "game/challenges/arena/views/unit_argue_role_node.h"

#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/windows/lineup_windows.h"
#include "game/base/windows/shop_windows.h"
#include "game/challenges/arena/argue_ctrl.h"
#include "game/challenges/arena/argue_windows.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/inventory/bag/bag_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"
#include "platform/random.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/armature.h"
#include "ui/icon_mgr.h"

namespace cloudstep {
namespace {

constexpr Amount kFightEnergy = 2;
// The furthest a finger may move vertically, either way, for a touch to count as a press.
constexpr float kTapSlack = 10;
constexpr std::int64_t kArgueRoleNodeTopTen = 10;
// The worst own rank that may still take on the top ten: 20 may, 21 may not.
constexpr std::int64_t kTopTenReach = 20;
constexpr double kArgueRoleNodeTalkSeconds = 5;
constexpr int kChallengeSound = 6048;
constexpr int kSweepSound = 6050;

// The sweep's visibility and both of its open checks go through this one id, so they cannot refer
// to different systems.
SystemId sweepSystemArgueRoleNode() {
    return systemOf("btn_fight", sys_argue_main);
}

std::string topTenBadge(std::int64_t rank) {
    // Ranks 1 to 3 have a badge each, numbered 78 to 80. Ranks 4 to 10 share badge 81, on which
    // fill puts a separate digit image.
    return fillText("res/csbimages/argue/lunjian-00$1.png", rank <= 3 ? 77 + rank : 81);
}

}  // namespace

// An unfilled place shows no opponent: name, power, rank, figure and shadow stay hidden until fill
// turns them on again.
void UnitArgueRoleNode::initWidget() {
    widget("btn_fight").setVisible(false);
    for (const char* hidden : {"lbl_name", "lbl_fight", "lbl_fight_caption", "lbl_rank", "img_rank"}) {
        widget(hidden).setVisible(false);
    }
    hideArmature();
    cleanShadow();
}

void UnitArgueRoleNode::initEventFunc() {
    for (const auto& [name, fight] : {std::pair{"btn_spine", Fight::challenge}, std::pair{"btn_fight", Fight::sweep}}) {
        widget(name).onTouch(guard([this, fight](const TouchEvent& touch) {
                                 // A finger that ends 6 away vertically still presses, while one
                                 // that ends 14 away was a drag and starts nothing. Sideways
                                 // travel is not looked at.
                                 if (touch.ended() && std::abs(touch.travel().y) <= kTapSlack) press(fight);
                             }),
                             false, true);
    }
    // Touches on the figure are passed on to what lies beneath it, so a drag that begins there is
    // not lost to the parent.
    widget("btn_spine").setSwallowTouches(false);
    refreshOn(model<OpenModel>().EVENT_SYSTEM_OPEN);
    // The role's own place follows changes of the role's power at once, without waiting for the
    // next fill. Places of other players ignore the event.
    addModelEvent(model<RoleModel>().EVENT_ROLE_DATA_CHANGED, [this](const RoleDetail& role) {
        if (_entry && _entry->roleId.has() && _entry->roleId == model<RoleModel>().getRoleId()) {
            text("lbl_fight").setString(role.fightPoint);
        }
    });
}

void UnitArgueRoleNode::fill(const ArgueOpponent& entry, bool silent) {
    // The entry must be stored first, because refreshSweep compares the own rank with the stored
    // one.
    _entry = entry;
    refreshSweep();
    const PlayerData& player = *entry.playerData;
    text("lbl_name").setString(*player.nickname);
    text("lbl_name").setTextColor(getColorByQuality(*player.quality));
    text("lbl_fight").setString(*player.fightPoint);
    const GodNameRow* godName = getGodNameConfById(*player.godNameLv);
    Image& xianming = image("img_xiaming");
    // The title image needs both a row and a nonzero icon; otherwise it is hidden and no texture
    // is loaded.
    xianming.setVisible(godName && godName->icon != 0);
    if (xianming.isVisible()) xianming.loadTexture(iconMgr::getXianMingIcon(godName->icon));

    const std::int64_t rank = *entry.rank;
    // Rank 11 and beyond use the plain rank image and number, ranks up to 10 the badge, so exactly
    // one of the two forms is visible.
    image("img_rank").setVisible(rank > kArgueRoleNodeTopTen);
    Image& topTen = image("img_rankTen");
    topTen.setVisible(rank <= kArgueRoleNodeTopTen);
    if (rank <= kArgueRoleNodeTopTen) {
        topTen.loadTexture(topTenBadge(rank));
        Image& digit = image(topTen, "img");
        digit.setVisible(rank >= 4);
        // The digit images follow the shared badge: rank 4 gives 82 and rank 10 gives 88.
        if (rank >= 4) digit.loadTexture(fillText("res/csbimages/argue/lunjian-00$1.png", 78 + rank));
    }
    text("lbl_rank").setString(rank);
    text("lbl_rank").setVisible(rank > kArgueRoleNodeTopTen);
    for (const char* shown : {"lbl_name", "lbl_fight", "lbl_fight_caption"}) widget(shown).setVisible(true);

    const bool self = entry.roleId.has() && entry.roleId == model<RoleModel>().getRoleId();
    widget("img_self").setVisible(self);
    // The own place hides the button that starts a challenge, so the role cannot fight itself.
    widget("btn_spine").setVisible(!self);
    auto& figure = child<DiscipleFigure>("figure");
    figure.showModel(static_cast<int>(*entry.modelId), static_cast<int>(*player.quality));
    if (Armature* armature = figure.armature()) {
        armature->setFlip(true);
        armature->play("stand", true);
    }
    showArmature();
    showShadow();
    // The callback comes last so that it receives a fully drawn place. It is told of the role's
    // own place only.
    if (self && !silent && _onLoaded) _onLoaded(*this, entry);
}

void UnitArgueRoleNode::refreshSweep() {
    const std::optional<std::int64_t> myRank = model<ArgueModel>().getArgueMyRank();
    // A sweep is offered only against places below the own rank: with an own rank of 50, place 73
    // offers it and place 12 does not. An unfilled place or an unknown own rank hides the button.
    const bool below = _entry && myRank && *myRank < *_entry->rank;
    widget("btn_fight").setVisible(below && model<OpenModel>().isVisibleBtn(sweepSystemArgueRoleNode()));
}

// Returns true only if the energy is there already. When short, it either uses a restorative from
// the bag or opens the purchase window, and this press ends in both cases; the fight needs another
// press.
bool UnitArgueRoleNode::hasEnergy() {
    if (model<RoleModel>().getLQNum() >= kFightEnergy) return true;
    BagModel& bag = model<BagModel>();
    if (const GoodsId restorative = bag.findYuanqiGoodsIdInBag()) {
        ctrl<BagCtrl>().useBatchItems(restorative);
        return false;
    }
    viewMgr().showTip(fillText("$1不足", getGoodsName(ResType::JINGLI)));
    viewMgr().showUI(pop_good_buy, {.goodsId = bag.getYuanqiBuyGoodsId()});
    return false;
}

// With an own rank of 35, place 8 is refused and place 11 is not. An unknown own rank does not
// refuse here.
bool UnitArgueRoleNode::breaksTopTen() const {
    const std::optional<std::int64_t> myRank = model<ArgueModel>().getArgueMyRank();
    return _entry && *_entry->rank <= kArgueRoleNodeTopTen && myRank && *myRank > kTopTenReach;
}

ArgueTarget UnitArgueRoleNode::target() const {
    // The entry is read unchecked, so callers must first make sure that the place is filled, as
    // press and goFn do. An unknown own rank is passed as 0.
    return ArgueCtrl::targetOf(*_entry, model<ArgueModel>().getArgueMyRank().value_or(0));
}

// A press only records the chosen fight and leads to the lineup step; the fight itself is started
// by goFn.
void UnitArgueRoleNode::press(Fight fight) {
    if (!_entry || !hasEnergy()) return;
    if (fight == Fight::sweep) {
        audio().playSound(kSweepSound);
        if (!ctrl<OpenCtrl>().isFuncOpen(sweepSystemArgueRoleNode())) return;
    }
    // The choice is stored before the window is told, so isBattleTag already marks this place when
    // the ladder looks for the one to run.
    _pending = fight;
    // With the lineup view turned off, the choice stays pending and the main window gets the same
    // confirmation data at once. The top-ten test below is not reached on this path; goFn makes
    // it.
    if (!model<ArgueModel>().getSeeLineup()) return viewMgr().updateData(sys_argue_main.name, EmbattleConfirmed{});
    if (breaksTopTen()) {
        _pending.reset();
        return viewMgr().showTip("实力不足，无法挑战前十名");
    }
    ctrl<ArgueCtrl>().getEmBattle(target(), guard([this](std::optional<M_RankedGame::EnemyLineup> lineup) {
                                      // The answer comes later, so the entry is tested again.
                                      // Without a lineup the choice is dropped, or the place would
                                      // stay marked for a fight.
                                      if (!lineup || !_entry) return _pending.reset();
                                      EmbattleArgs embattle{.plrName = *_entry->playerData->nickname,
                                                            .closeFn = guard([this] { _pending.reset(); })};
                                      for (const M_RankedGame::EnemySeat& seat : *lineup->list) {
                                          EnemyPreview enemy{.index = static_cast<int>(*seat.index),
                                                             .confId = *seat.confId,
                                                             .nickname = *seat.nickname,
                                                             .quality = static_cast<int>(*seat.quality)};
                                          // Power and level are copied only when the server sent
                                          // them; otherwise the preview keeps its defaults.
                                          if (seat.fightPoint.has()) enemy.fightPoint = *seat.fightPoint;
                                          if (seat.monsterLv.has()) enemy.monsterLv = static_cast<int>(*seat.monsterLv);
                                          embattle.enemyData.push_back(enemy);
                                      }
                                      viewMgr().showUI(pop_argue_embattle, embattle);
                                  }));
}

void UnitArgueRoleNode::goFn() {
    // The choice is taken and cleared in one step, so a second call does nothing and each early
    // return below leaves no pending fight behind.
    const std::optional<Fight> fight = std::exchange(_pending, std::nullopt);
    if (!fight || !_entry) return;
    if (breaksTopTen()) return viewMgr().showTip("实力不足，无法挑战前十名");
    const ArgueTarget request = target();
    if (*fight == Fight::challenge) {
        audio().playSound(kChallengeSound);
        // The opponent is stored in the model before the challenge is sent, so the data is in
        // place whenever the answer arrives.
        model<ArgueModel>().setBattleTagData(*_entry);
        ctrl<ArgueCtrl>().challenge(request);
        if (guide().getIsInGuide()) guide().doGuideCB();
        return;
    }
    audio().playSound(kSweepSound);
    if (ctrl<OpenCtrl>().isFuncOpen(sweepSystemArgueRoleNode())) ctrl<ArgueCtrl>().fastChallenge(request);
}

void UnitArgueRoleNode::showTalk() {
    const Table<RankTalkRow>& talks = ArgueModel::getRankTalkConfig();
    if (talks.empty()) return;
    // The draw assumes that the talk rows are numbered from 1 without gaps; a gap would make the
    // lookup miss. The empty table is ruled out above.
    const int row = rng().between(1, static_cast<int>(talks.size()));
    text("lbl_chat").setString(talks.at(row).desc);
    widget("img_chat").setVisible(true);
    timerAfter(kArgueRoleNodeTalkSeconds, "talk", [this] { widget("img_chat").setVisible(false); });
}

void UnitArgueRoleNode::setRoleGuideNodeName(std::string_view name) {
    widget("nodeGuide").setName(std::string(name));
}

void UnitArgueRoleNode::armaturePlay(std::string_view action, bool loop) {
    // The figure may have no armature, for instance before a model is shown, and then the action
    // is skipped.
    if (Armature* armature = child<DiscipleFigure>("figure").armature()) armature->play(action, loop);
}

void UnitArgueRoleNode::hideArmature() {
    widget("pnl_role").setVisible(false);
}

void UnitArgueRoleNode::showArmature() {
    widget("pnl_role").setVisible(true);
}

void UnitArgueRoleNode::cleanShadow() {
    widget("img_shadow").setVisible(false);
}

void UnitArgueRoleNode::showShadow() {
    widget("img_shadow").setVisible(true);
}

VIEW_CLASS(unit_argue_role_node, UnitArgueRoleNode, {.desc = "斗法对手"})

}  // namespace cloudstep
