// The handbook's xinfa: every type by its first level, collected once the role has any level of it.
#include "game/base/quality.h"
#include "game/base/windows/xinfa_windows.h"
#include "game/role/handbook/views/handbook_display.h"
#include "game/roster/xinfa/xinfa_model.h"
#include "runtime/text_format.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"
#include "ui/icon_mgr.h"

namespace cloudstep {
namespace {

// One quality colour serves all names here, in the slots and in the description.
constexpr int kXinfapuDisplayOrange = 5;

// Replaces the light that the icon had; an effect id of 0 leaves it without one.
void showIcon(Image& icon, const XinFaRow& xinfa, int effectId, float effectScale) {
    icon.loadTexture(iconMgr::getXinFaIconPath(xinfa.icon));
    // Comes before the early return, so that a reused slot loses the light of its former entry
    // even when the new one gets none.
    icon.removeAllChildren();
    if (effectId == 0) return;
    Effect& light = icon.add<Effect>(effectId);
    light.setPosition(icon.getLocalBox().center());
    light.setScale(effectScale);
    light.play("effect", true);
}

// Builds on HandbookDisplay directly: its entries are one list without a page bar, and they come
// from the xinfa tables instead of the goods.
class SysXinfapuDisplay : public HandbookDisplay {
    void onEnter() override {
        for (const XinFaTypeRow& type : config<XinFaTypeRow>())
            _entries.push_back(&config<XinFaRow>().at(type.firstId));
        // The list has to be complete by now, as fillCell and describe index into it during this
        // call.
        showEntries(_entries.size());
    }

    bool fillCell(Widget& slot, size_t index) override {
        const XinFaRow& xinfa = *_entries[index];
        // Asked by type, not by row: the entry shows the first level, but holding a higher level
        // of the same type also counts as collected.
        const bool collected = model<XinFaModel>().getHaveXinFaId(xinfa.typeId) != 0;
        text(slot, "txtName").setString(xinfa.name);
        text(slot, "txtName").setTextColor(getColorByQuality(kXinfapuDisplayOrange));
        showIcon(image(slot, "imgIcon"), xinfa, collected ? XinFaModel::getXinfaEffectId(xinfa.id) : 0, 0.4F);
        return collected;
    }

    void describe(size_t index) override {
        const XinFaRow& xinfa = *_entries[index];
        text("txtEntryName").setString(xinfa.name);
        text("txtEntryName").setTextColor(getColorByQuality(kXinfapuDisplayOrange));
        // The large icon gets its light whether or not the xinfa is collected, unlike the icon in
        // the slot.
        showIcon(image("imgLarge"), xinfa, XinFaModel::getXinfaEffectId(xinfa.id), 1);
        child<HTMLLabel>("lblEffect")
            .setString("<font size=28 color=#423F30>心法效果:</font>" +
                       fillText("<font size=28 color=#4F616C>$1</font>", xinfa.desc));
        onClick("pnlDesc",
                [&xinfa] { viewMgr().showUI(pop_xinfa_all_effect, {.typeId = xinfa.typeId, .xinfaId = xinfa.id}); });
    }

    // Rows of the first levels in the order of the type table; an entry's index is its position
    // here.
    std::vector<const XinFaRow*> _entries;
};

}  // namespace

VIEW_CLASS(sys_xinfapu_display, SysXinfapuDisplay, {.desc = "心法谱", .wtype = VC::SYSTEM})

}  // namespace cloudstep
