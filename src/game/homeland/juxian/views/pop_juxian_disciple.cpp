// The disciples that may be stationed in one building: the owned copies of its speciality that stand nowhere, highest
// manor skill first, then those of its speciality the player lacks, greyed.
#include "game/base/goods/goods_info.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/juxian/juxian_ctrl.h"
#include "game/homeland/juxian/juxian_windows.h"
#include "game/homeland/juxian/views/manor_skill.h"
#include "game/stores/bag/bag_model.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Serves both ways of choosing, told apart by isOneKey when a disciple is added. The list is read
// once while the window is built and follows no model event, so a later change in the hall shows
// only on the next opening.
class PopJuXianDisciple : public View<JuXianPickerArgs> {
    void initWidget() override {
        const std::vector<JuXianEntry> entries = model<JuXianModel>().getDiscipleList(args().speciality);
        widget("txtEmpty").setVisible(entries.empty());
        // The fallback to 0 only keeps the title's array index in range; the list above is asked
        // for with the speciality as given.
        const size_t speciality = JuXianConst::isSpeciality(args().speciality) ? args().speciality : 0;
        text("txtBuilding").setString(std::string(JuXianConst::SPECIALITYNAME[speciality]));
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 16},
                     [this](TableViewCell& row, const JuXianEntry& entry, int) { fillRow(row, entry); });
        _rows.set(entries);
    }

    void fillRow(TableViewCell& row, const JuXianEntry& entry) {
        auto& cell = row.get<ItemCell>("cellDisciple");
        cell.show({entry.discipleId, 1});
        cell.setGray(!entry.isHave, true);
        row.text("txtName").setString(getGoodsName(entry.discipleId));
        // An entry not owned has no item id, so here the lookup has only the disciple id to go by.
        const MercenarySkillRow* skill =
            JuXianModel::getSkillConf(model<JuXianModel>().getDiscipleMonrSkill(entry.discItemId, entry.discipleId));
        showManorSkill(row, skill, entry.isHave);
        // showManorSkill sets no grey state, so both images are set here, to grey or back, each
        // time the row is filled.
        for (std::string_view grey : {"imgSpeciality", "imgSkillIcon"}) row.get(grey).setGray(!entry.isHave);
        row.get("btnAdd").setVisible(entry.isHave);
        row.get("imgNotHave").setVisible(!entry.isHave);
        onClick(row, "btnAdd", [this, copy = entry.discItemId] { add(copy); });
    }

    // For the one-key window the choice only travels back with the row index it was opened for,
    // and nothing is dispatched yet. Otherwise the copy goes straight to the building by its item
    // id.
    void add(ItemId copy) {
        if (!_addLock.take()) return;
        close();
        if (args().isOneKey) {
            viewMgr().updateData(pop_juxian_onekey_dispatch.name, JuXianPersonChosen{copy, args().index});
        } else {
            ctrl<JuXiaCtrl>().dispath({{.speciality = args().speciality, .discItemId = copy}});
        }
    }

    ListOf<JuXianEntry> _rows;
    PressLock _addLock{*this, "addLock", 0};
};

}  // namespace

VIEW_CLASS(pop_juxian_disciple, PopJuXianDisciple, {.desc = "选择道友", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
