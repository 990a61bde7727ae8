// The picker of a new skill show: the shows that the game knows and the editor lacks, range by range.
#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"
#include "game/editor/battle_edit/battle_edit_config.h"
#include "game/editor/battle_edit/battle_edit_mgr.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "game/editor/battle_edit/views/skill_columns.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using battle_edit::kChosenTitle;
using battle_edit::kOtherTitle;
using battle_edit::SkillShowIdRow;

// Lets the user pick a show id, and optionally the id of a show to copy, and reports both through
// onPick on confirmation. The known ids and those already in the editor go to newShowRanges, whose
// ranges become filter buttons. Selecting a range redraws the rows of cells, and a click on a cell
// or a search sets the choice. _ranges has to be filled first, since the buttons, rows and search
// all index it.
constexpr std::size_t kBattleEditSkillSelectPerRow = 3;

class PopBattleEditSkillSelect : public View<SkillSelectArgs> {
    void initWidget() override {
        std::vector<int> known;
        for (const SkillShowIdRow& row : config<SkillShowIdRow>()) known.push_back(row.skillShowId);
        _ranges = battle_edit::newShowRanges(known, args().mgr->getBattleCfg().getAllSkillIds());
        ListView& filters = child<ListView>("listFilter");
        for (std::size_t k = 0; k < _ranges.size(); ++k) {
            Button& range = button(filters.pushBackClone(widget("pnlItemFilter")), "pnlItemFilter");
            // Both ends are read directly, here and in search(), so a range must hold at least one
            // id.
            range.setTitleText(fmt::format("{}--{}", _ranges[k].front(), _ranges[k].back()));
            onClick(range, [this, k] { selectRange(k); });
        }
        text("txtNewSkill").setString("");
        selectRange(0);
    }

    void initEventFunc() override {
        onClick("btnSearch", [this] { search(); });
        onClick("btnConfirm", [this] { confirm(); });
        onClick("btnCancel", [this] { close(); });
    }

    void selectRange(std::size_t index) {
        _range = index;
        const std::vector<Widget*> buttons = child<ListView>("listFilter").getItems();
        for (std::size_t k = 0; k < buttons.size(); ++k) {
            // Buttons were pushed in the order of _ranges, so button k stands for range k. The
            // cast needs the filter template to be a Button.
            static_cast<Button*>(buttons[k])->setTitleColor(k == index ? kChosenTitle : kOtherTitle);
        }
        showRows();
    }

    void showRows() {
        ListView& list = child<ListView>("listSkill");
        list.removeAllItems();
        // Covers an empty _ranges, for which initWidget still selects index 0.
        if (_range >= _ranges.size()) return;
        const std::vector<int>& ids = _ranges[_range];
        // Seven ids make rows starting at 0, 3 and 6; the last row shows one cell and hides the
        // other two.
        for (std::size_t first = 0; first < ids.size(); first += kBattleEditSkillSelectPerRow) {
            Widget& row = list.pushBackClone(widget("pnlItem"));
            for (std::size_t i = 0; i < kBattleEditSkillSelectPerRow; ++i) {
                Button& cell = button(row, fmt::format("btnItem{}", i + 1));
                cell.setVisible(first + i < ids.size());
                if (first + i >= ids.size()) continue;
                const int id = ids[first + i];
                cell.setTitleText(config<SkillShowIdRow>().at(id).name);
                cell.setTitleColor(id == _chosen ? kChosenTitle : kOtherTitle);
                onClick(cell, [this, id] { choose(id); });
            }
        }
    }

    void choose(int id) {
        _chosen = id;
        text("txtNewSkill").setString(std::to_string(id));
        // showRows() rebuilds the whole list to move the red title, so the scroll offset is saved
        // before it and put back after.
        const Vec2 offset = child<ListView>("listSkill").getContentOffset();
        showRows();
        child<ListView>("listSkill").setContentOffset(offset);
    }

    void search() {
        const int id = static_cast<int>(parseInteger(child<EditBox>("editSkillSearch").getText()).value_or(0));
        // Text that is no integer counts as 0, and 0 means that no id was entered.
        if (id == 0) return viewMgr().showTip("请先输入要搜索的技能id!");
        // Tests the ends alone. With ids 101, 102 and 105, a search for 103 still lands in this
        // range although the range doesn't hold it.
        const auto holds = [id](const std::vector<int>& range) { return range.front() <= id && id <= range.back(); };
        const auto found = std::find_if(_ranges.begin(), _ranges.end(), holds);
        if (found == _ranges.end()) return;
        // The range is switched before choose(), which redraws the rows of the current range.
        selectRange(static_cast<std::size_t>(found - _ranges.begin()));
        if (!config<SkillShowIdRow>().has(id)) return viewMgr().showTip(fmt::format("技能不存在:{}", id));
        choose(id);
        const auto place = std::find(found->begin(), found->end(), id);
        if (place != found->end())
            child<ListView>("listSkill").jumpToLine(static_cast<int>(place - found->begin()) / 3);
    }

    // The inputs are gathered before close(), and onPick runs after it. If no row matches the
    // choice, the receiver gets id 0 and an empty name; copy text that is no integer arrives as an
    // empty optional.
    void confirm() {
        const auto copy = parseInteger(child<EditBox>("editSkillCopy").getText());
        const SkillShowIdRow* row = config<SkillShowIdRow>().find(_chosen);
        const std::optional<int> copyId = copy ? std::optional(static_cast<int>(*copy)) : std::nullopt;
        const int id = row ? row->skillShowId : 0;
        const std::string name = row ? row->name : std::string();
        close();
        args().onPick(id, name, copyId);
    }

    std::vector<std::vector<int>> _ranges;
    std::size_t _range = 0;
    // 0 until something is chosen. It outlasts a change of range, so the cell is red again when
    // its range is shown.
    int _chosen = 0;
};

}  // namespace

VIEW_CLASS(pop_battle_edit_skill_select, PopBattleEditSkillSelect, {.desc = "新建技能", .wtype = VC::POPUP})

}  // namespace cloudstep
