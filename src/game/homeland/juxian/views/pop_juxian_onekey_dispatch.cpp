// The dispatch plan of all six buildings at once: the disciple chosen for each, or the one the saved plan names, and
// the ways to save the plan and to dispatch by it.
#include <fmt/format.h>
#include <array>

#include "engine/widgets/text.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/juxian/juxian_ctrl.h"
#include "game/homeland/juxian/juxian_windows.h"
#include "game/homeland/juxian/views/manor_skill.h"
#include "game/stores/bag/bag_model.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// A row has three states. Untouched, it has neither copy nor flag and follows the saved plan;
// chosen, it holds a copy and its disciple; cleared, `emptied` is set, which keeps the saved
// disciple from coming back.
struct PlanRow {
    ItemId copy;       // chosen in this window
    GoodsId disciple;  // the copy's, or the saved plan's
    bool emptied = false;
};

class PopJuxianOnekeyDispatch : public View<> {
    void initWidget() override {
        widget("pnlCost").setVisible(false);
        // The choices made here are held back in the model, not in this window, so they have to be
        // released when it closes.
        addCloseHook([] { model<JuXianModel>().setClearGood(); });
    }

    void initEventFunc() override {
        // Rows count from 0 and widgets from 1: place 0 is pnlPlan1. The building number comes
        // from SPECIALITY[place], not from the place itself.
        for (size_t place = 0; place < _rows.size(); ++place) {
            Widget& row = widget(fmt::format("pnlPlan{}", place + 1));
            onClick(row, "pnlSelect", [this, place] {
                viewMgr().showUI(
                    pop_juxian_disciple,
                    {.speciality = JuXianConst::SPECIALITY[place], .isOneKey = true, .index = static_cast<int>(place)});
            });
            onClick(row, "btnClear", [this, place] {
                // Only a copy chosen here was registered with setSaveGood; a row that shows the
                // saved plan has none to give back.
                if (_rows[place].copy) model<JuXianModel>().setCancelGood(_rows[place].copy);
                _rows[place] = {.emptied = true};
                redraw();
            });
        }
        onUpdate<JuXianPersonChosen>([this](const JuXianPersonChosen& chosen) {
            if (chosen.index < 0 || chosen.index >= std::ssize(_rows)) return;
            PlanRow& row = _rows[static_cast<size_t>(chosen.index)];
            // The row's former copy is given up before the new one is registered. In this order
            // choosing the same copy again leaves it registered.
            if (row.copy) model<JuXianModel>().setCancelGood(row.copy);
            row = {.copy = chosen.discItemId,
                   .disciple = model<BagModel>().getDiscipleGoodsIdByItemId(chosen.discItemId)};
            model<JuXianModel>().setSaveGood(chosen.discItemId);
            redraw();
        });
        onClick("btnSave", [this] { ctrl<JuXiaCtrl>().saveDispath(planRows()); });
        onClick("btnSure", [this] {
            // The comparison takes every row, the empty ones included, so that a cleared building
            // counts as well. Only the rows that name a disciple are dispatched.
            const std::vector<JuXianPlan> plan = planRows();
            std::vector<JuXianPlan> named;
            for (const JuXianPlan& row : plan) {
                if (row.confId.orElse(GoodsId{})) named.push_back(row);
            }
            if (named.empty() || !model<JuXianModel>().isSavePlan(plan)) {
                viewMgr().showTip("请先保存方案");
                return;
            }
            close();
            ctrl<JuXiaCtrl>().dispath(named);
        });
    }

    // The disciple a row stands for. A choice or a clearing made in this window goes before the
    // saved plan; a cleared row returns its empty id, and so does a row for which no plan is
    // saved.
    GoodsId discipleOf(size_t place) const {
        const PlanRow& row = _rows[place];
        if (row.emptied || row.copy) return row.disciple;
        const JuXianPlan* saved = model<JuXianModel>().getSaveDiscipleData(JuXianConst::SPECIALITY[place]);
        return saved ? saved->confId.orElse(GoodsId{}) : GoodsId{};
    }

    // One entry for each building, in row order, with an empty confId where none stands. It names
    // the disciple and not the chosen copy, whose item id stays in this window.
    std::vector<JuXianPlan> planRows() const {
        std::vector<JuXianPlan> plan;
        for (size_t place = 0; place < _rows.size(); ++place)
            plan.push_back({.speciality = JuXianConst::SPECIALITY[place], .confId = discipleOf(place)});
        return plan;
    }

    void redraw() override {
        const JuXianModel& hall = model<JuXianModel>();
        for (size_t place = 0; place < _rows.size(); ++place) {
            Widget& row = widget(fmt::format("pnlPlan{}", place + 1));
            const int speciality = JuXianConst::SPECIALITY[place];
            row.get<Text>("txtBuilding")
                .setString(std::string(JuXianConst::SPECIALITYNAME[static_cast<size_t>(speciality)]));
            const GoodsId disciple = discipleOf(place);
            const bool filled = static_cast<bool>(disciple);
            row.get("cellDisciple").setVisible(filled);
            row.get("btnClear").setVisible(filled);
            row.get("imgEmpty").setVisible(!filled);
            row.get("txtEmpty").setVisible(!filled);
            const MercenarySkillRow* skill = nullptr;
            if (filled) {
                row.get<ItemCell>("cellDisciple").showGoods(disciple);
                // A row filled from the saved plan has no copy, so its skill is looked up by the
                // disciple alone.
                skill = JuXianModel::getSkillConf(hall.getDiscipleMonrSkill(_rows[place].copy, disciple));
            }
            // Called for empty rows too: the null skill hides the widgets that a former disciple
            // filled.
            showManorSkill(row, skill, true, true);
        }
    }

    std::array<PlanRow, JuXianConst::kSpecialities> _rows{};
};

}  // namespace

VIEW_CLASS(pop_juxian_onekey_dispatch, PopJuxianOnekeyDispatch,
           {.desc = "一键派遣", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
