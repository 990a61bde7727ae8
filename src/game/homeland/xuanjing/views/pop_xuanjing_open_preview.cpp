// What opens by role level, up to the next level at which something opens; at a new level the openings since the
// player last left the homeland are marked, and the list lands on them.
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "runtime/variable.h"
#include "ui/audio.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Lists the openings by role level and greets a new level with a header and a sound. Two user
// variables steer it: enterXjLvLog, read here, gives the level the fresh openings are counted
// from, and firstOpenLv, read and then written here, tells whether this level was previewed
// before. initWidget chooses the header, builds the list and scrolls it; fillRow draws a row from
// the _level, _first and _preview set beforehand.
constexpr int kXuanjingOpenPreviewLevelUpSound = 6019;

int intVariable(const char* key, int fallback) {
    // A variable that is missing or not a number gives the fallback.
    const Json value = variables().getUserVar(key);
    return value.isNumber() ? static_cast<int>(value.asInt()) : fallback;
}

class PopXuanJingUpgrade : public View<> {
    void initWidget() override {
        _level = model<RoleModel>().getLv();
        // The fallbacks differ on purpose of use: with nothing stored at level 10, the header's
        // old level is 9, while the preview below counts from 0.
        const int last = intVariable("enterXjLvLog", _level - 1);
        _preview = XuanJingModel::getXjOpenPreview(_level, intVariable("enterXjLvLog", 0));
        _first = intVariable("firstOpenLv", 0) < _level;
        // At level 12 with both variables at 10, the header shows 10 and 12, provided something
        // fresh opened between. Opened again at 12, _first is false and the plain panel shows.
        const bool header = _first && last != _level && !_preview.fresh.empty();
        widget("pnlLvOnce").setVisible(header);
        widget("pnlLvAlways").setVisible(!header);
        if (header) {
            // Both panels have a txtNowLv, so it is looked up inside the panel that is shown.
            text(widget("pnlLvOnce"), "txtNowLv").setString(fillText("$1级", last));
            text("txtNewLv").setString(fillText("$1级", _level));
            audio().playSound(kXuanjingOpenPreviewLevelUpSound);
        } else {
            text(widget("pnlLvAlways"), "txtNowLv").setString(fillText("$1级", _level));
        }
        // Stored after _first was taken from it; the other way round, no level would count as new.
        if (_first) variables().setUserVar("firstOpenLv", _level);
        const bool lands = _first && _preview.firstFresh.has_value();
        TableViewMore& table = _rows.create(
            *this, {.parent = &widget("pnlItems"), .cell = &widget("pnlTiao"), .interval = 1, .playAnim = !lands},
            [this](TableViewCell& row, const SystemOpenRow* const& entry, int index) { fillRow(row, *entry, index); });
        _rows.set(_preview.rows);
        const size_t count = _preview.rows.size();
        if (lands && *_preview.firstFresh + 3 <= count) {
            table.jumpToLine(static_cast<double>(*_preview.firstFresh + 1));
        } else {
            table.scrollToBottom();
        }
    }

    void fillRow(TableViewCell& row, const SystemOpenRow& entry, int index) {
        // A row without an opening level counts as 0 and so as opened.
        const int openLv = entry.openLv.value_or(0);
        row.widget("imgOPened").setVisible(openLv <= _level);
        Text& when = row.text("txtOpenLv");
        when.setVisible(_level < openLv);
        when.setString(fillText("$1级开启", openLv));
        row.widget("imgIsNew").setVisible(_first && _preview.fresh.contains(entry.functionId.value_or(0)));
        row.text("txtTitle").setString(entry.name);
        row.text("txtMiaoShu").setString(entry.showDesc);
        Image& icon = row.image("imgIcon");
        icon.setVisible(entry.showIcon != 0);
        if (entry.showIcon) icon.loadTexture(XuanJingConst::IconPath(numberText(entry.showIcon)));
        const int last = static_cast<int>(_preview.rows.size()) - 1;
        // The arrows belong to the popup, not the row, so the row filled last decides. With 10
        // rows, filling row 0 or 3 hides imgUp, and filling row 6 or 9 hides imgNext.
        widget("imgUp").setVisible(index != 0 && index != 3);
        widget("imgNext").setVisible(index != last - 3 && index != last);
    }

    ListOf<const SystemOpenRow*> _rows;
    XuanJingModel::OpenPreview _preview;
    int _level = 1;
    bool _first = false;
};

}  // namespace

VIEW_CLASS(pop_xuanjing_open_preview, PopXuanJingUpgrade, {.desc = "开启预告", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
