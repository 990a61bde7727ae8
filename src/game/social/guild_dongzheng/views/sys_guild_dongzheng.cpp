// The alliance's boss campaign: in front, the alliance's progress, today's hours and the ways to the drops, the shop,
// the hatred and the ranking; inside its hours, the way to the chapter map with the tries and the chapter's buffs.
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/common/help/help_windows.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild_dongzheng/guild_dongzheng_ctrl.h"
#include "game/social/guild_dongzheng/guild_dongzheng_windows.h"
#include "game/stores/number/number_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr SystemId kGuildDongzhengHelp{1023};

// One view with two faces, told apart by _mapShown. showView switches between them, rebuild fills
// in the record, and checkClock keeps the hours; each may run at any time after the widgets exist,
// so each sets the visibility it is responsible for.
class SysGuildDongzheng : public View<> {
    void initWidget() override {
        ctrl<GuildCtrl>().getTechnologrData();
        onClick("btnClose", [this] {
            // On the map the close button only leads back to the front; a second press closes the
            // view.
            if (_mapShown) return showView(false);
            close();
        });
    }

    void initEventFunc() override {
        onClick("btnGo", [this] { showView(true); });
        onClick("btnDiao", [this] { viewMgr().showUI(pop_dongzheng_drop, {.record = record()}); });
        onClick("btnShop", [this] { viewMgr().showUI(sys_dongzheng_shop, {.record = record()}); });
        onClick("btnHelper", [] { viewMgr().showUI(pop_game_tips, {.systemId = kGuildDongzhengHelp}); });
        onClick("btnHatred", [this] {
            // The hatred shown is at least 1: a missing value or 0 gives 1, while 5 stays 5.
            viewMgr().showUI(
                pop_dongzheng_desc,
                {.title = "朝歌仇视", .hateValue = std::max<std::int64_t>(1, record().hateValue.orElse(1))});
        });
        onClick("btnRank", [this] {
            viewMgr().showUI(pop_dongzheng_hurt_rank,
                             {.hurtSort = sortedHurt(record()), .isOpen = _open && !_opensToday});
        });
        addModelEvent(model<DongzhengModel>().EVENT_DZZG, [this] { recordCame(); });
        // The tries left are a number of the NumberModel, so they can change without a new
        // campaign record.
        addModelEvent(model<NumberModel>().EVENT_CHANGE_NUMBER, [this](const NumberInfo&) { rebuild(); });
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    void onEnter() override {
        timerRepeats(1, "clock", [this] { checkClock(); });
        // Also runs checkClock, so the hours are on screen at once and not after the first second.
        showView(false);
        // Without a record there is nothing to draw yet; EVENT_DZZG brings the first one through
        // recordCame.
        if (model<DongzhengModel>().getDzzgData()) rebuild();
    }

    void active(bool show) override {
        View::active(show);
        // The record is asked for each time the view becomes active, so a return from a fight or
        // another window also fetches it.
        if (show) ctrl<DongzhengCtrl>().reqDzzgData();
    }

    // Gives a copy, and an empty record while none has come, so callers need no check of their
    // own. A missing chapter has to be told by chapterId.has().
    DzzgRecord record() const { return model<DongzhengModel>().getDzzgData().value_or(DzzgRecord{}); }

    // Runs every second and at each change of face, so the view passes from waiting to open
    // without being reopened.
    void checkClock() {
        const DzzgTimeRow& times = dzzgTimes();
        _timesId = times.timesId;
        const Date now = serverTime().getTimeDate();
        const DzzgClock clock = dzzgClockAt(now.hour, now.min);
        _open = clock.open;
        if (clock.open) {
            _txtTime->setString(fillText("今日$1结束", times.closeTime));
        } else {
            _opensToday = clock.opensToday;
            // Outside the hours the text names the next opening: today if it is still ahead,
            // tomorrow once today's is over.
            _txtTime->setString(fillText("$1$2开启", clock.opensToday ? "今天" : "明天", times.openTime));
        }
        // The way to the map is offered only while the campaign is open and the front is showing.
        _btnGo->setVisible(clock.open && !_mapShown);
        _txtTime->setVisible(true);
        redDotRules().startUp.run("guildDongZhengRd");
    }

    void showView(bool map) {
        // Set before anything else, because rebuild, checkClock and showTitle all read it.
        _mapShown = map;
        _pnlMap->setVisible(map);
        _front->setVisible(!map);
        _txtState->setVisible(!map);
        _txtCount->setVisible(map);
        _imgTitle->setVisible(!map);
        _txtTitle->setVisible(map);
        // Only the hiding is done here; on the map, rebuild decides which of the two shows from
        // the chapter's buffs.
        if (!map) {
            _vwBuffs->setVisible(false);
            _txtBuffNull->setVisible(false);
        }
        if (map) rebuild();
        checkClock();
        showTitle();
    }

    void recordCame() {
        rebuild();
        DongzhengModel& campaign = model<DongzhengModel>();
        // A record that comes without a cleared stage only refreshes the view.
        if (!campaign.getDzzgRet()) return;
        viewMgr().showUI(pop_dongzheng_win, {.record = record()});
        // Cleared after the window is opened, since that window reads the result itself. If it
        // stayed, the next record would announce the same victory again.
        campaign.setDzzgRet(std::nullopt);
    }

    void rebuild() {
        const DzzgRecord shown = record();
        // The old map is taken down as a unit view before its parent is emptied; on the first call
        // there is none.
        if (_map) removeUnitView(_map.get());
        _pnlMap->removeAllChildren();
        _map = &createUnitView(unit_dongzheng_map, *_pnlMap, {.chapterId = shown.chapterId, .list = shown.list});
        _txtState->setString(
            fillText("当前道盟进度：第$1章$2%", chapterNumeral(shown.chapterId), numberText(*shown.progress)));
        for (Node* icon : _vwBuffs->getChildren()) {
            if (icon->getName() != "txtAdd") icon->removeFromParent();
        }
        if (_mapShown) {
            // _timesId is 0 until checkClock has run, so the row is then read directly.
            const NumberType tries{_timesId ? _timesId : dzzgTimes().timesId};
            _txtCount->setString(fillText("挑战次数:$1", numberText(model<NumberModel>().getCurCountByType(tries))));
            const auto counted = countedOnce(shown.chapterBuffIds);
            for (const auto& [buffId, layers] : counted) {
                const DzzgBuffRow* buff = buffRow(buffId);
                if (!buff) continue;
                Widget& icon = _pnlBuffIconTemplate->cloneInto(*_vwBuffs);
                icon.setVisible(true);
                image(icon, "imgIcon").loadTexture(buffPicture(buff->icon));
                text(icon, "txtNum").setString(numberText(layers));
                onClick(icon, [] { viewMgr().showUI(pop_dongzheng_attr); });
            }
            // Decided by the ids in the record, not by the icons drawn: an id without a config row
            // is skipped above but still counts here.
            _vwBuffs->setVisible(!counted.empty());
            _txtBuffNull->setVisible(counted.empty());
        }
        showTitle();
    }

    void showTitle() {
        _imgTitle->setVisible(!_mapShown);
        _txtTitle->setVisible(_mapShown);
        const DzzgRecord shown = record();
        // Without a chapter the title keeps its text; only its visibility has been set by then.
        if (!shown.chapterId.has()) return;
        const DzzgChapterRow* chapter = config<DzzgChapterRow>().find(static_cast<int>(shown.chapterId));
        _txtTitle->setString(
            fillText("第$1章：$2", chapterNumeral(shown.chapterId), chapter ? chapter->chapterName : std::string()));
    }

    Found<Widget> _pnlMap{this, "pnlMap"};
    Found<Text> _txtState{this, "txtState"};
    Found<Text> _txtTime{this, "txtTime"};
    Found<Text> _txtCount{this, "txtCount"};
    Found<Widget> _vwBuffs{this, "vwBuffs"};
    Found<Widget> _txtBuffNull{this, "txtBuffNull"};
    Found<Widget> _imgTitle{this, "imgTitle"};
    Found<Text> _txtTitle{this, "txtTitle"};
    Found<Widget> _btnGo{this, "btnGo"};
    Found<Widget> _front{this, "pnlFront"};
    // Weak, because the map belongs to pnlMap's children and goes when they are removed.
    Weak<ViewBase> _map;
    int _timesId = 0;
    bool _open = false;
    bool _opensToday = false;
    bool _mapShown = false;
    // Found before any copy is made: the copies bear its name.
    Found<Widget> _pnlBuffIconTemplate{this, "pnlBuffIcon"};
};

}  // namespace

VIEW_CLASS(sys_guild_dongzheng, SysGuildDongzheng, {.desc = "东征朝歌", .wtype = VC::SYSTEM})

}  // namespace cloudstep
