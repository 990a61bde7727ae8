// The city defence: the city with the monsters invading the alliance, the player's moral value and rank, the tries,
// and the ways to the rewards, the record, the rankings, the help and the campaign.
#include "engine/scene/action.h"
#include "engine/widgets/image.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/number_const.h"
#include "game/base/quality.h"
#include "game/base/windows/fuben_windows.h"
#include "game/campaign/campaign_widgets.h"
#include "game/common/help/help_windows.h"
#include "game/social/guild/guild_const.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild_xiqi/guild_xiqi_ctrl.h"
#include "game/social/guild_xiqi/guild_xiqi_windows.h"
#include "game/social/rank/rank_ctrl.h"
#include "game/social/rank/rank_model.h"
#include "game/stores/number/number_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Places the first four monsters on the city and the rest in a sideways list on a panel that
// slides up. onEnter() sends the requests and a 20-second timer repeats some of them; monster,
// guard and battle events redraw everything, while rank and number events rewrite only the texts.
// showMonsters() rebuilds the cells and sets _count, which setExpandState() and step() rely on, so
// it has to run before them. A tapped cell opens the challenge popup with the monster's id.
constexpr SystemId kXiqiMainHelp{1024};
constexpr int kFixedSpots = 4;
constexpr int kArrowsFrom = 8;
// Above this total the right arrow starts lit; with four on the city, that means more than four in
// the list.
constexpr int kCityEffect = 5248;
constexpr double kXiqiMainSlide = 0.3;
// Where the first four stand on the city, in a 720 × 1280 frame, from its bottom left.
constexpr std::array<Vec2, kFixedSpots> kXiqiMainSpots{{{147, 886}, {562, 767}, {130, 540}, {610, 368}}};

// Quality is held between 1 and 6, so the frames run from zhangjie_0034.png to zhangjie_0039.png;
// a quality of 0 gets the first and one of 9 the last.
std::string frameOfXiqiMain(int quality) {
    return fillText("res/images/fuben/zhangjie_00$1.png", 33 + std::clamp(quality, 1, 6));
}

class SysXiQiMain : public View<> {
    void initWidget() override {
        // pnlItem1 and pnlItem2 are the templates cloned for each monster, so they stay hidden
        // themselves.
        for (const char* hidden : {"btnExpand1", "pnlItem1", "pnlItem2", "pnlMiddle", "pnlDim", "pnlTip"}) {
            widget(hidden).setVisible(false);
        }
        // Noted before anything moves the panel: this is where expand() brings it back to, and its
        // x is used for the hidden position.
        _openAt = _pnlMiddle->getPosition();
        playLoop(widget("imgBg"), kCityEffect);
    }

    void initEventFunc() override {
        onClick("btnRank", [] { viewMgr().showUI(pop_xiqi_rank); });
        onClick("btnLog", [] { viewMgr().showUI(pop_xiqi_log); });
        onClick("btnReward", [] { viewMgr().showUI(pop_xiqi_reward); });
        onClick("btnGo", [] { viewMgr().showUI(sys_fuben); });
        onClick("btnTip", [] { viewMgr().showUI(pop_game_tips, {.systemId = kXiqiMainHelp}); });
        onClick("btnExpand1", [this] { expand(); });
        onClick("btnExpand2", [this] { collapse(); });
        // The flag keeps a tap on the dimmed area from starting a second slide once the panel is
        // closing.
        onClick("pnlDim", [this] {
            if (_expanded) collapse();
        });
        onClick("btnLeft", [this] { step(false); });
        onClick("btnRight", [this] { step(true); });
        XiQiModel& city = model<XiQiModel>();
        refreshOn(city.EVENT_UPDATA_MONSTER, city.EVENT_UPDATA_GUARD, city.EVENT_UPDATA_BATTLE);
        // Rank and tries appear only in the texts, so these two events skip rebuilding the monster
        // cells.
        addModelEvent(model<RankModel>().EVENT_GET_RANK, [this](RankType) { writeTexts(); });
        addModelEvent(model<NumberModel>().EVENT_CHANGE_NUMBER, [this](const NumberInfo&) { writeTexts(); });
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    void onEnter() override {
        // Draws what the model already holds, before any of the replies below arrive.
        showMonsters();
        XiQiCtrl& city = ctrl<XiQiCtrl>();
        city.reqMoralRewardInfo();
        city.reqMoralRecord();
        ctrl<RankCtrl>().getRankList(RankType::GUARD_CITY_GUILD);
        ctrl<RankCtrl>().getRankList(RankType::GUARD_CITY_ROLE);
        city.reqChapters();
        // The rankings are not asked for again here. The timer's name matters, because checkTime()
        // cancels it by that name.
        timerRepeats(20, "refresh", [] {
            XiQiCtrl& again = ctrl<XiQiCtrl>();
            again.reqChapters();
            again.reqMoralRewardInfo();
            again.reqMoralRecord();
        });
    }

    void active(bool show) override {
        View::active(show);
        // Asks for the moral values again when the screen becomes active, without waiting for the
        // timer.
        if (show) ctrl<XiQiCtrl>().reqMoralRewardInfo();
    }

    void redraw() override {
        writeTexts();
        showMonsters();
        setExpandState();
        checkTime();
        // A monster's time can run out between two replies, so it is looked at each second and not
        // only on redraw.
        timerRepeats(1, "countdown", [this] { checkTime(); });
    }

    void writeTexts() {
        const RankModel& ranks = model<RankModel>();
        const std::optional<int> rank = ranks.getMyRank(RankType::GUARD_CITY_ROLE);
        const std::int64_t moral = ranks.getNeedInfo(RankType::GUARD_CITY_ROLE);
        // The place is written only when it is known and not 0 and the moral value is not 0; a
        // value of 0 with place 5 still reads as unranked.
        text("txtMorals")
            .setString(rank && *rank != 0 && moral != 0 ? fillText("累计道义:$1(第$2名)", moral, *rank)
                                                        : fillText("累计道义:$1(无排名)", moral));
        const NumberModel& numbers = model<NumberModel>();
        text("txtNumber")
            .setString(fillText("行道次数:$1/$2(每小时增加一次)", numbers.getCurCountByType(NumberType::NUM_SHXQ),
                                numbers.getMaxCountByType(NumberType::NUM_SHXQ)));
    }

    // A list that has not arrived yet counts as empty. The result is a copy, so callers may change
    // the model while walking it.
    std::vector<GuardMonster> monsters() const {
        return model<XiQiModel>().getMonsterList().value_or(std::vector<GuardMonster>{});
    }

    void showMonsters() {
        // Both holders are emptied first, since every monster gets a fresh cell below.
        _pnlDown->removeAllChildren();
        _list->removeAllItems();
        const std::vector<GuardMonster> shown = monsters();
        _count = static_cast<int>(shown.size());
        _pnlTip->setVisible(shown.empty());
        const Size city = _pnlDown->getContentSize();
        for (int at = 0; at < _count; ++at) {
            const GuardMonster& monster = shown[static_cast<size_t>(at)];
            if (at < kFixedSpots) {
                Widget& cell = widget("pnlItem1").cloneInto(*_pnlDown);
                const Vec2 spot = kXiqiMainSpots[static_cast<size_t>(at)];
                // Spots are scaled from the 720 × 1280 frame to the panel's real size: on a panel
                // 1440 × 2560 the first one, 147 and 886, lands at 294 and 1772.
                cell.setPosition(spot.x / 720 * city.width, spot.y / 1280 * city.height);
                fillCell(cell, monster, at + 1);
            } else {
                auto copy = widget("pnlItem2").cloneWidget();
                // The cell is filled before it is handed over, because after the move the list
                // owns it and copy is empty.
                fillCell(*copy, monster, at + 1);
                _list->pushBackCustomItem(std::move(copy));
            }
        }
        const bool arrows = _count > kArrowsFrom;
        // The rebuilt list starts at its left end, so there is nothing to the left.
        widget("btnLeft").setBright(false);
        widget("btnRight").setBright(arrows);
    }

    void fillCell(Widget& cell, const GuardMonster& monster, int index) {
        cell.setVisible(true);
        Text& finder = text(cell, "txtName1");
        finder.setString(monster.findRoleName.orElse(""));
        finder.setTextColor(getColorByQuality(monster.findRoleQuality.orElse(1)));
        text(cell, "txtName2").setString(fillText("[$1]", GuildConst::branchName(monster.branch.orElse(0))));
        text(cell, "txtLv").setString(numberText(monster.level.orElse(0)));
        cell.get<LoadingBar>("loadBar").setPercent(static_cast<float>(hpPercent(monster.curHp, monster.totalHp)));
        const std::optional<MonsterLook> look = monsterLookOf(monster.mgId.orElse(0));
        const int quality = look ? look->quality : 1;
        // Without a look the cell keeps the template's picture, and the name below is left empty
        // in the colour of quality 1.
        if (look) image(cell, "imgHead1").loadTexture(getIconByModelId(look->model, MODEL_ICON_TYPE::ICON));
        Text& name = text(cell, "txtLevelName");
        name.setString(look ? look->name : std::string());
        name.setTextColor(getColorByQuality(quality));
        image(cell, "imgGoodBg").loadTexture(frameOfXiqiMain(quality));
        Widget& touch = widget(cell, "pnlGood");
        const std::int64_t id = monster.id.orElse(0);
        // The cell shrinks when the touch begins and returns to full size on any later event, but
        // only an ended touch opens the popup. The id and index are copied, as the monster belongs
        // to a vector that is gone when showMonsters() returns.
        touch.onTouch(guard([this, &touch, id, index](const TouchEvent& event) {
                          if (event.began()) return touch.setScale(0.88F);
                          touch.setScale(1);
                          if (event.ended()) openChallenge(id, index);
                      }),
                      true);
    }

    void openChallenge(std::int64_t id, int index) {
        // A fresh list is requested along with the popup, which then looks its monster up by id.
        ctrl<XiQiCtrl>().reqChapters();
        viewMgr().showUI(pop_xiqi_challenge, {.index = index, .id = id});
    }

    // At the first monster whose time is up the list is trimmed, and the screen asks for no more until entered again.
    void checkTime() {
        const std::int64_t now = serverTime().getTime();
        for (const GuardMonster& monster : monsters()) {
            // Exactly 0 seconds left already counts as time up.
            if (secondsLeft(monster, now) > 0) continue;
            cancelTimer("refresh");
            model<XiQiModel>().setUpdataMaster(now);
            return;
        }
    }

    // Puts the panel in its final place without a slide, so a redraw leaves it open or closed as
    // _expanded says. With four monsters or fewer the list has nothing to show, so the panel, the
    // dimming and the expand button all go.
    void setExpandState() {
        if (_count > kFixedSpots) {
            _pnlMiddle->setVisible(_expanded);
            _pnlDim->setVisible(_expanded);
            _pnlMiddle->setPosition(_expanded ? _openAt : belowScreen());
            _btnExpand1->setVisible(!_expanded);
            _imgDes1->setVisible(!_expanded);
        } else {
            _imgDes1->setVisible(true);
            _btnExpand1->setVisible(false);
            _pnlMiddle->setVisible(false);
            _pnlDim->setVisible(false);
        }
    }

    // One panel height below the parent's origin: a panel 300 high waits at y = -300.
    Vec2 belowScreen() const { return {_openAt.x, -_pnlMiddle->getContentSize().height}; }

    void expand() {
        _expanded = true;
        _imgDes1->setVisible(false);
        _btnExpand1->setVisible(false);
        _pnlMiddle->setVisible(true);
        _pnlDim->setVisible(true);
        // The slide starts from the hidden position, wherever the panel was left before.
        _pnlMiddle->setPosition(belowScreen());
        _pnlMiddle->runAction(act::moveTo(kXiqiMainSlide, _openAt));
    }

    // The flag and the dimming change at once, but the panel stays visible until its slide is
    // over; the expand button and imgDes1 come back only then.
    void collapse() {
        _expanded = false;
        _pnlDim->setVisible(false);
        _pnlMiddle->runAction(act::sequence(act::moveTo(kXiqiMainSlide, belowScreen()), act::call(guard([this] {
                                                _imgDes1->setVisible(true);
                                                _btnExpand1->setVisible(true);
                                                _pnlMiddle->setVisible(false);
                                            }))));
    }

    void step(bool right) {
        Widget& left = widget("btnLeft");
        Widget& rightArrow = widget("btnRight");
        // Both arrows are lit first, and only the branch that reaches an end dims its own again.
        left.setBright(true);
        rightArrow.setBright(true);
        // The distance from one item to the next, its margin included.
        const float item = widget("pnlItem2").getContentSize().width + _list->getItemsMargin();
        const Vec2 offset = _list->getContentOffset();
        const float visible = _list->getContentSize().width;
        if (right) {
            // The offset goes negative as the list scrolls. Take ten monsters, so six items, of
            // 150 each in a view of 600: at offset 0, 900 is more than 751 and the list moves to
            // -150. There 750 is not more than 751, so the next step jumps to the right end.
            if (static_cast<float>(_count - kFixedSpots) * item + offset.x > visible + item + 1) {
                _list->setContentOffset({offset.x - item, offset.y}, 0.2);
            } else {
                _list->jumpToPercentHorizontal(100);
                rightArrow.setBright(false);
            }
        } else if (-offset.x > item + 1) {
            // The same towards the left: with items of 150, an offset of -300 moves to -150, and
            // from -150 the next step jumps to the start, since 150 is not more than 151.
            _list->setContentOffset({offset.x + item, offset.y}, 0.2);
        } else {
            _list->jumpToPercentHorizontal(0);
            left.setBright(false);
        }
    }

    Found<Widget> _pnlDown{this, "pnlDown"};
    Found<Widget> _pnlMiddle{this, "pnlMiddle"};
    Found<Widget> _pnlDim{this, "pnlDim"};
    Found<ListView> _list{this, "listView"};
    Found<Widget> _pnlTip{this, "pnlTip"};
    Found<Widget> _imgDes1{this, "imgDes1"};
    Found<Widget> _btnExpand1{this, "btnExpand1"};
    Vec2 _openAt;
    // All the monsters, including the four on the city, so step() subtracts those to get the
    // list's own number.
    int _count = 0;
    bool _expanded = false;
};

}  // namespace

VIEW_CLASS(sys_xiqi_main, SysXiQiMain, {.desc = "守卫西岐", .wtype = VC::SYSTEM})

}  // namespace cloudstep
