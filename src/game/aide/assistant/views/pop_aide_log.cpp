// The log of one tab's runs since the client started: a line for each outcome and a numbered block for each reward,
// the rows of the latest runs added one by one.
#include <deque>
#include <memory>

#include "engine/widgets/list_view.h"
#include "game/aide/assistant/aide_const.h"
#include "game/aide/assistant/aide_model.h"
#include "game/aide/assistant/aide_windows.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/explore/explore_const.h"
#include "net/error_code.h"
#include "pb/errors/number.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kCellsPerLine = 8;
// Item cells at 0.68 of their usual size.
constexpr float kCellSize = 71;
// It is also the length of the scroll after each line, so one scroll ends about when the next line
// comes.
constexpr double kLineInterval = 0.5;

// The campaign sweep's events, by kind.
std::string sweepEventIcon(Amount kind) {
    switch (kind) {
        case 1: return "res/csbimages/main_icon/7004.png";
        case 2: return "res/csbimages/main_icon/6724.png";
        case 3: return "res/csbimages/main_icon/zhujiemian_0107.png";
        // An unknown kind gives an empty path, on which fillEventCell hides the icon.
        default: return "";
    }
}

std::string descOf(int playId) {
    const AideRow* row = config<AideRow>().find(playId);
    return row ? row->desc : std::string();
}

// What a row without goods, or with a failure, says.
std::string messageOf(const AideLogRow& row) {
    // Success is settled first, since the texts after it are for failures only. A missing free try
    // names the play, and the remaining codes use the general error text.
    if (row.errorCode == 0) {
        if (row.id == aideId(AideType::RSShezhi)) return "道友已开始入世修行";
        if (row.id == aideId(AideType::RSJiangli)) return "上仙，入世修行奖励已领取";
        return fillText("上仙，今日$1已完成", descOf(row.id));
    }
    if (row.errorCode == NumberError::noFreeNumber) return fillText("上仙，$1次数不足，该任务执行失败", descOf(row.id));
    return errmsg(row.errorCode);
}

// Rows pass from the model's log through takeRows into two groups of lines. The old group is drawn
// at once on opening, and the new one waits in a queue that a timer empties line by line.
class PopAideLog : public View<AideTabArgs> {
    void initWidget() override {
        _list = child<ListView>("listItems");
        const std::vector<AideLogRow>& log = model<AideModel>().getAideLog(args().index);
        widget("pnlAideTip").setVisible(log.empty());
        _list->setVisible(!log.empty());
        takeRows();
        for (const Line& line : _old) add(line);
        _old.clear();
        // The jump comes after the old lines and before the new ones, so the player starts at the
        // end of what was already seen.
        _list->jumpToBottom();
        showNew();
    }

    // A run made while the log is open adds its rows here.
    void initEventFunc() override {
        addModelEvent(model<AideModel>().EVENT_EXECUTE_SCHEME, [this] {
            widget("pnlAideTip").setVisible(false);
            _list->setVisible(true);
            takeRows();
            showNew();
        });
    }

    // The row is copied, because the model's log can grow and move its rows while a line still
    // waits its turn.
    struct Line {
        AideLogRow row;
        bool block = false;
        int number = 0;
    };

    // Turns the rows not yet taken into lines, those shown before an earlier opening to the old group.
    void takeRows() {
        const std::vector<AideLogRow>& log = model<AideModel>().getAideLog(args().index);
        for (size_t index = _taken; index < log.size(); ++index) {
            const AideLogRow& row = log[index];
            // isNew has to be read here, before markLogShown at the end clears it for the whole
            // tab.
            std::deque<Line>& group = row.isNew ? _new : _old;
            if (!row.goods.empty()) group.push_back({.row = row, .block = true, .number = _blocks++});
            // A row can give two lines. Goods with a failure code give a numbered block and then a
            // message, goods with code 0 only the block, and no goods only the message.
            if (row.errorCode != 0 || row.goods.empty()) group.push_back({.row = row});
        }
        // If 5 rows were taken on opening and a run adds 2, the next call starts at index 5 and
        // takes just those.
        _taken = log.size();
        // Rows are marked when taken, not when drawn. If the popup closes before the queue is
        // empty, the rest appear at once as old lines next time.
        model<AideModel>().markLogShown(args().index);
    }

    void showNew() {
        // A timer already running will reach the added lines by itself, so a second one is not
        // started.
        if (_new.empty() || hasTimer("lines")) return;
        // Touch stays off while lines arrive, so that dragging does not compete with the automatic
        // scroll. addNext turns it on again.
        _list->setTouchEnabled(false);
        timerRepeats(
            kLineInterval, "lines", [this] { addNext(); }, 0, true);
    }

    void addNext() {
        // The end is noticed one tick after the last line, so three lines take four calls.
        if (_new.empty()) {
            cancelTimer("lines");
            _list->setTouchEnabled(true);
            return;
        }
        add(_new.front());
        // The line is removed only after add, which works on a reference to it.
        _new.pop_front();
        _list->scrollToBottom(kLineInterval);
    }

    void add(const Line& line) {
        if (!line.block) {
            Widget& shown = _list->pushBackClone(widget("pnlItem1"));
            text(shown, "lblDesc").setString(messageOf(line.row));
            return;
        }
        Widget& block = _list->pushBackClone(widget("pnlItem2"));
        fillBlock(block, line);
    }

    void fillBlock(Widget& block, const Line& line) {
        const AideLogRow& row = line.row;
        const std::string desc = descOf(row.id);
        // A missing count reads as one run. Block 2 for 3 runs gets "2、执行", the description and
        // "3次".
        const Amount times = row.succeedTimes.value_or(1);
        if (const auto caption = AideConst::logDesc(row.id, row.sudId)) {
            text(block, "lblType").setString(fillText("($1)", desc));
            text(block, "lblDesc").setString(fillText("$1、$2", line.number, *caption));
        } else if (row.id == aideId(AideType::Shouhu)) {
            text(block, "lblType").setString("(守护西岐)");
            text(block, "lblDesc").setString(fillText("$1、执行$2$3次", line.number, "领取道义值奖励", times));
        } else {
            text(block, "lblType").setString(fillText("($1)", desc));
            text(block, "lblDesc").setString(fillText("$1、执行$2$3次", line.number, desc, times));
        }
        // This is the same test that addLog used when storing the goods, so an id is read here as
        // the kind it was stored as.
        const bool events = AideConst::isEventRow(row.id, row.sudId);
        if (events) text(block, "lblAwardText").setString("触发事件");
        Widget& awards = widget(block, "pnlAwards");
        for (const GoodsAmount& goods : row.goods) {
            if (!events) {
                auto& cell = awards.add<ItemCell>();
                cell.show(goods);
                cell.setBoxRules({.width = Length::points(kCellSize), .height = Length::points(kCellSize)});
            } else {
                fillEventCell(widget("pnlChooseBtn").cloneInto(awards), row, goods);
            }
        }
    }

    void fillEventCell(Widget& cell, const AideLogRow& row, const GoodsAmount& event) {
        cell.setVisible(true);
        if (row.id == aideId(AideType::XJTansuo)) {
            // For this play the id names an incident. If it is unknown, the cell keeps the
            // pictures of its template.
            const TanSuoConst::Incident* kind = TanSuoConst::incidentOf(event.goodsId.value());
            if (kind) {
                image(cell, "imgIcon").loadTexture(TanSuoConst::imagePath(kind->btnPath));
                image(cell, "imgTubiao").loadTexture(TanSuoConst::imagePath(kind->tuBiaoPath));
                image(cell, "img_bg").loadTexture(TanSuoConst::bottomPath(*kind));
            }
        } else {
            const std::string icon = sweepEventIcon(event.goodsId.value());
            widget(cell, "imgIcon").setVisible(!icon.empty());
            if (!icon.empty()) image(cell, "imgIcon").loadTexture(icon);
            widget(cell, "imgTubiao").setVisible(false);
            widget(cell, "img_bg").setVisible(false);
        }
        // The count's background shows only from 2 upwards.
        widget(cell, "imgLYBG").setVisible(event.amount > 1);
        text(cell, "txtLYNum").setString(numberText(event.amount));
    }

    Weak<ListView> _list;
    std::deque<Line> _old;
    std::deque<Line> _new;
    // The number of log rows already turned into lines, which is also the index of the next one.
    size_t _taken = 0;
    // The next block's number. It runs on through old and new lines and later runs, and starts at
    // 1 for each opening.
    int _blocks = 1;
};

}  // namespace

VIEW_CLASS(pop_aide_log, PopAideLog, {.desc = "一键助手日志", .wtype = VC::POPUP})

}  // namespace cloudstep
