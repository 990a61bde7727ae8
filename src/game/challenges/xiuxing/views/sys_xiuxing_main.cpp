// The chapters of travel cultivation, a row each by its state: locked with its level, its guards to beat, free to
// travel, a disciple on the road with the time left, or the goods waiting; with the one-key plan and claim-all.
#include <map>

#include "game/base/fuben_config.h"
#include "game/base/guide.h"
#include "game/campaign/campaign_widgets.h"
#include "game/challenges/xiuxing/views/xiuxing_widgets.h"
#include "game/challenges/xiuxing/xiuxing_ctrl.h"
#include "game/challenges/xiuxing/xiuxing_windows.h"
#include "game/common/help/help_windows.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_const.h"
#include "game/stores/reddot/reddot_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Lists the travel chapters by place and fills each row according to its chapter's state. Entering
// asks the controller for the travel info; EVENT_SET_TRAVEL_INFO then creates the list, and later
// state events only refill it. Rows are reused while scrolling, so fillRow clears what the last
// chapter left before showState turns on the parts of the new one. A shared one-second tick
// reaches the visible rows through _labels and _figures, which are keyed by chapter id and must be
// kept in step with the reuse.
constexpr SystemId kXiuxingMainHelp{1005};
constexpr float kLevelGap = 160;
constexpr int kXiuxingMainBoxEffect = 5060;
constexpr int kReturnedEffect = 5061;
constexpr int kTravelEffect = 5062;
constexpr int kGuardEffect = 5063;
constexpr int kXiuxingMainCurrentEffect = 5138;
constexpr int kWalkingEffect = 5064;

XiuXingModel& travelChapters() {
    return model<XiuXingModel>();
}

// Places count from 1 and the table from 0, so place 1 reads entry 0. A place beyond the table has
// no red dot instead of reading past its end.
bool getXiuXingRed(int place) {
    if (place < 1 || place > std::ssize(XiuXingRedDotCfg)) return false;
    return redDots().isLit(XiuXingRedDotCfg[static_cast<size_t>(place - 1)]);
}

class SysXiuXingMain : public View<> {
    void initWidget() override {
        _btnOneXiu = widget("btnOneXiu");
        _btnOneGet = widget("btnOneGet");
        _pnlList = widget("pnlList");
        _pnlRow = widget("pnlRow");
        // Both buttons stay hidden until setButtons has checked whether their systems are open.
        _btnOneXiu->setVisible(false);
        _btnOneGet->setVisible(false);
    }

    void initEventFunc() override {
        XiuXingModel& chapters = travelChapters();
        addModelEvent(chapters.EVENT_SET_TRAVEL_INFO, [this] { showList(); });
        // These events may come before the list exists; reload then sets only the buttons and
        // leaves the list to showList.
        addModelEvent(chapters.EVENT_STATE_CHANGE, [this] { reload(); });
        addModelEvent(chapters.EVENT_CHANGE_SUCCESS, [this] { reload(); });
        addModelEvent(model<OpenModel>().EVENT_SYSTEM_OPEN, [this] { setButtons(); });
        onClick("btnTip", [] { viewMgr().showUI(pop_game_tips, {.systemId = kXiuxingMainHelp}); });
        onClick("btnOneXiu", [this] {
            if (!ctrl<OpenCtrl>().isFuncOpen(oneKeySystem())) return;
            // The plan needs at least one chapter from getSucChapter; otherwise a tip tells the
            // player what to do first.
            if (travelChapters().getSucChapter().empty())
                return viewMgr().showTip("通关冀州驻守道友后可进行一键修行设置");
            viewMgr().showUI(pop_one_key_xiu, {});
        });
        onClick("btnOneGet", [this] {
            // The order of the two checks matters: the lock is taken only once the function is
            // known to be open, so a refused press does not use it up.
            if (!ctrl<OpenCtrl>().isFuncOpen(claimAllSystem()) || !_claimLock.take()) return;
            ctrl<XiuXingCtrl>().allReward();
        });
    }

    void onEnter() override { ctrl<XiuXingCtrl>().getTravelInfo(); }

    // One id serves both setButtons, which decides whether the button shows, and the press
    // handler, which decides whether it acts. Change them together.
    static SystemId oneKeySystem() { return systemOf("btnOneXiu", pop_one_key_xiu.name); }
    static SystemId claimAllSystem() { return systemOf("btnOneGet", sys_xiuxing_main.name); }

    // The list holds places from 1 to the number of chapters, not chapter ids; fillRow turns a
    // place into its chapter.
    std::vector<int> places() const {
        std::vector<int> all;
        for (int place = 1; place <= XiuXingModel::getChapterNum(); ++place) all.push_back(place);
        return all;
    }

    void showList() {
        // The table is created once, at the first travel info; later calls only hand it the places
        // again.
        if (!_chapters.view()) {
            _chapters.create(*this, {.parent = &*_pnlList, .cell = &*_pnlRow, .interval = 0},
                             [this](TableViewCell& row, const int& place, int) { fillRow(row, place); });
        }
        _chapters.set(places());
        setButtons();
    }

    void reload() {
        if (_chapters.view()) _chapters.set(places(), true);
        setButtons();
    }

    void setButtons() {
        const OpenModel& open = model<OpenModel>();
        _btnOneXiu->setVisible(open.isVisibleBtn(oneKeySystem()));
        // Claim-all needs both an open system and isOenKeyReward, so it disappears again when a
        // reload finds nothing left for it.
        _btnOneGet->setVisible(open.isVisibleBtn(claimAllSystem()) && travelChapters().isOenKeyReward());
    }

    // Asks for the chapter's details and opens the window without waiting for them. The window
    // draws what the model already knows and redraws on EVENT_CHAPTER_DATA for its own chapter.
    void openChapter(int chapterId) {
        ctrl<XiuXingCtrl>().getChapterInfo(chapterId);
        viewMgr().showUI(sys_xiuxing_info, {.chapterId = chapterId});
    }

    // Runs for new and for reused rows alike, so everything a former chapter may have changed has
    // to be set or cleared here.
    void fillRow(TableViewCell& row, int place) {
        const TravelChapterRow* chapter = XiuXingModel::getChapterConf(place);
        if (!chapter) return;
        const int chapterId = chapter->id;
        row.setName("pnlChapter" + std::to_string(chapterId));
        row.text("txtOpen").setString(fillText("$1级开启", chapter->openLv));
        row.image("imgBg").loadTexture(iconMgr::getXiuXingIcon(chapter->chapterIcon));
        Image& title = row.image("imgTitle");
        title.loadTexture(iconMgr::getXiuXingIcon(chapter->nameId));
        row.widget("imgRed").setVisible(getXiuXingRed(place));
        loopAfresh(row.widget("imgBox"), kXiuxingMainBoxEffect);
        loopAfresh(row.widget("imgIcon2"), kReturnedEffect);
        loopAfresh(row.widget("pnlTravelFx"), kTravelEffect);
        loopAfresh(row.widget("imgIcon1"), kWalkingEffect);
        // A recycled row stops speaking for the chapter it showed before.
        Widget& figure = row.widget("imgPeson");
        Widget& label = row.widget("txtTime");
        // Say a row showed chapter 1 and is now filled for chapter 7: the entry under 1 still
        // points at this widget, and without the erase tick would write the time of chapter 1 into
        // the row of chapter 7.
        std::erase_if(_figures, [&figure](const auto& entry) { return entry.second.get() == &figure; });
        std::erase_if(_labels, [&label](const auto& entry) { return entry.second.get() == &label; });
        _figures[chapterId] = figure;
        // Without its entry the flag starts from false again at the next tick, as the figure now
        // belongs to a freshly filled row.
        _placed.erase(chapterId);
        fillLevels(row, *chapter);
        // The order is fixed: fillLevels puts the guards into the strip, reset hides the strip
        // with the other state parts, and showState shows it again where the state calls for it. A
        // reset after showState would blank the row.
        reset(row);
        showState(row, chapterId, travelChapters().getState(chapterId).value_or(XiuXingConst::Stated1));
    }

    // Rebuilds the guards of a chapter in its strip, with the beaten ones greyed and closed to
    // touch and the current one marked.
    void fillLevels(TableViewCell& cell, const TravelChapterRow& chapter) {
        Widget& strip = cell.widget("pnlLayout");
        strip.removeAllChildren();
        const Size size = strip.getContentSize();
        // Centres the guards around the middle of the strip. In a strip 600 wide with three
        // guards, first is 300 - 160 * 2 / 2 = 140, which puts them at 140, 300 and 460. With no
        // guards the loop does not run and first goes unused.
        const float first = size.width / 2 - kLevelGap * static_cast<float>(chapter.levelId.size() - 1) / 2;
        const std::optional<int> current = travelChapters().getLevelId(chapter.id);
        const bool inGuide = guide().getIsInGuide();
        for (size_t place = 0; place < chapter.levelId.size(); ++place) {
            const int levelId = chapter.levelId[place];
            Widget& item = cell.widget("pnlItem2").cloneInto(strip);
            item.setVisible(true);
            item.setName("pnlLevel" + std::to_string(levelId));
            // Centred in the strip, as the strip is as tall as a guard.
            item.setPosition({first + kLevelGap * static_cast<float>(place), size.height / 2});
            Button& level = button(item, "btnLevel");
            // The rename comes after the lookup by btnLevel, and only the first guard gets the new
            // name while the guide is running.
            if (inGuide && place == 0) level.setName("btnLevel1");
            Widget& head = item.get("pnlHead");
            head.removeAllChildren();
            auto& face = head.add<Image>(iconMgr::getHeadIconPath(XiuXingModel::getLevelIcon(levelId)));
            face.setPosition(head.getContentSize().at({0.5F, 0.5F}));
            playLoop(head, kGuardEffect);
            const std::string frame = LevelBg2(XiuXingModel::getLevelQuality(levelId));
            level.loadTextures(frame, frame);
            // With no current level the optional is empty and equals no id, so no guard is marked.
            if (current == levelId) playLoop(item.get("pnlCurrent"), kXiuxingMainCurrentEffect, "effect_2");
            const bool beaten = travelChapters().isPassLevelId(chapter.id, levelId);
            item.get("imgKill").setVisible(beaten);
            level.setTouchEnabled(!beaten);
            level.setBright(!beaten);
            face.setGray(beaten);
            onClick(level, [levelId] { viewMgr().showUI(pop_xiuxing_challenge, {.levelId = levelId}); });
        }
    }

    // Hides every part that showState may turn on and takes the grey off the title parts. Without
    // this a row that was locked before would stay grey for an open chapter.
    static void reset(TableViewCell& row) {
        for (const std::string_view name :
             {"txtOpen", "btnXiuXing", "txtTime", "imgIcon1", "imgIcon2", "pnlLayout", "imgBox", "imgPeson", "imgHead"})
            row.widget(name).setVisible(false);
        for (const std::string_view name : {"imgBg", "imgTitleBg", "imgTitle"}) row.widget(name).setGray(false);
    }

    void showState(TableViewCell& row, int chapterId, std::int64_t state) {
        Widget& strip = row.widget("pnlLayout");
        // Turns the whole strip into one tap target for the chapter. The guards are removed first,
        // as their buttons would otherwise lie on top of it.
        const auto tapArea = [&] {
            strip.removeAllChildren();
            strip.setVisible(true);
            strip.setTouchEnabled(true);
            onClick(strip, [this, chapterId] { openChapter(chapterId); });
        };
        // Each case only turns things on, relying on reset having just hidden the rest.
        switch (state) {
            case XiuXingConst::Stated1:
                row.widget("txtOpen").setVisible(true);
                for (const std::string_view name : {"imgBg", "imgTitleBg", "imgTitle"}) row.widget(name).setGray(true);
                return;
            case XiuXingConst::Stated2:
                strip.setVisible(true);
                // A reused strip may still be touchable from tapArea; here the guards' own buttons
                // are to take the touches.
                strip.setTouchEnabled(false);
                return;
            case XiuXingConst::Stated3:
                row.widget("btnXiuXing").setVisible(true);
                onClick(row.widget("btnXiuXing"), [this, chapterId] { openChapter(chapterId); });
                return;
            case XiuXingConst::Stated4: {
                tapArea();
                row.widget("imgIcon1").setVisible(true);
                Text& countdown = row.text("txtTime");
                countdown.setVisible(true);
                // The label has to be registered before the tick below, which finds it through
                // _labels and gives it its first text.
                _labels[chapterId] = countdown;
                const GoodsId goodsId = XiuXingModel::discipleGoodsOf(travelChapters().getTraveDisId(chapterId),
                                                                      travelChapters().getTraGoodsId(chapterId));
                showTravellerHead(row.widget("imgHead"), goodsId);
                tick();
                // One timer name serves all rows, since a single tick updates every travelling
                // chapter.
                timerRepeats(1, "countdown", [this] { tick(); });
                return;
            }
            // Takes every state not named above, so a finished travel shows its box and leads to
            // the chapter window, where the claim is.
            default:
                tapArea();
                row.widget("imgIcon2").setVisible(true);
                row.widget("imgBox").setVisible(true);
                return;
        }
    }

    // Goes through all the travel records, whether or not their row is on screen. A chapter
    // without a live label or figure is passed over through the null checks.
    void tick() {
        const std::int64_t now = serverTime().getTime();
        for (const auto& [chapterId, record] : travelChapters().getTravelData()) {
            // contains is asked first because operator[] would add an empty entry for each chapter
            // that has no row.
            Text* label = _labels.contains(chapterId) ? _labels[chapterId].get() : nullptr;
            Widget* figure = _figures.contains(chapterId) ? _figures[chapterId].get() : nullptr;
            // A record without an end time has nothing to count down, so whatever the row still
            // shows of a journey is hidden.
            if (!record.endTime.has()) {
                if (label) label->setVisible(false);
                if (figure) figure->setVisible(false);
                continue;
            }
            const std::int64_t remaining = *record.endTime - now;
            if (label) {
                label->setString(countdownText(remaining));
                if (remaining < 0) label->setVisible(false);
            }
            // operator[] is wanted here: a chapter seen for the first time, or erased by fillRow,
            // gets a false flag.
            if (figure) walkOneSecond(*figure, remaining, _placed[chapterId]);
        }
    }

    ListOf<int> _chapters;
    // Weak, because the widgets belong to rows that may be destroyed while their entry is still
    // here. Only rows drawn in Stated4 add a label, while every filled row adds a figure.
    std::map<int, Weak<Text>> _labels;
    std::map<int, Weak<Widget>> _figures;
    std::map<int, bool> _placed;
    PressLock _claimLock{*this, "claimAll", 1};
    Weak<Widget> _btnOneXiu;
    Weak<Widget> _btnOneGet;
    Weak<Widget> _pnlList;
    Weak<Widget> _pnlRow;
};

}  // namespace

VIEW_CLASS(sys_xiuxing_main, SysXiuXingMain, {.desc = "入世修行", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
