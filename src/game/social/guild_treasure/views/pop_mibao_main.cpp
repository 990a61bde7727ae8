// The alliance's god treasures in eight slots, with the tries left: tap one to see its holes.
#include "engine/widgets/image.h"
#include "game/common/help/help_windows.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild_treasure/guild_treasure_ctrl.h"
#include "game/social/guild_treasure/guild_treasure_windows.h"
#include "game/stores/number/number_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr SystemId kMibaoMainHelp{1022};

std::string awardPicture(int icon) {
    // An icon outside the three pictures takes the nearest one: 0 gives dmxwmb_0001.png and 7
    // gives dmxwmb_0003.png.
    return fillText("res/csbimages/guild/dmxwmb_000$1.png", std::clamp(icon, 1, 3));
}

std::string boxPicture(int type) {
    return type == 2 ? "res/csbimages/common/dmxwmb_0011.png" : "res/csbimages/guild/dmxwmb_0010.png";
}

std::string markPicture(TreasureMark mark) {
    switch (mark) {
        case TreasureMark::found: return "res/csbimages/guild/dmxwmb_0025.png";
        case TreasureMark::helped: return "res/csbimages/guild/dmxwmb_0008.png";
        case TreasureMark::canOpen: return "res/csbimages/guild/dmxwmb_0024.png";
        case TreasureMark::waiting: return "res/csbimages/guild/dmxwmb_0009.png";
        case TreasureMark::none: break;
    }
    // An empty path means no mark; redraw then hides the image and loads nothing.
    return "";
}

// Shows the slots by the server's positions and not by the list's order. The list is asked for on
// opening, and the slots stay hidden until a redraw fills them. That redraw also notes which
// treasure lies in which slot, and a tap goes by this note.
class PopMibaoMain : public View<MibaoMainArgs> {
    void initWidget() override {
        ctrl<TreasureCtrl>().reqGodTreasureList();
        // Must be found before showTries, which uses it unchecked.
        _txtTries = text("txtTimes");
        showTries();
        for (int slot = 1; slot <= kTreasureSlots; ++slot) widget(fillText("pnlSlot$1", slot)).setVisible(false);
    }

    void initEventFunc() override {
        onClick("btnClose", [this] { close(); });
        onClick("btnIntro", [] { viewMgr().showUI(pop_game_tips, {.systemId = kMibaoMainHelp}); });
        onClick("btnGo", [this] {
            close();
            viewMgr().showUI("sys_fuben");
        });
        for (int slot = 1; slot <= kTreasureSlots; ++slot) {
            onClick(fillText("pnlSlot$1", slot), [this, slot] { tapSlot(slot); });
        }
        TreasureModel& treasures = model<TreasureModel>();
        addModelEvent(treasures.EVENT_UPDATE_MIBAO, [this] { listCame(); });
        // A change of the counters rewrites just the line of tries; the dots and marks keep the
        // tries they were drawn with until the next redraw.
        addModelEvent(model<NumberModel>().EVENT_CHANGE_NUMBER, [this](const NumberInfo&) { showTries(); });
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    void showTries() { _txtTries->setString(fillText("剩余开启次数：$1", TreasureCtrl::tries())); }

    void listCame() {
        // Drawn before the callback, which can thus rely on the slots of the new list.
        redraw();
        if (_ranCbk || !args().cbk) return;
        // Set before the call, so that a list arriving while the callback runs does not start it
        // again.
        _ranCbk = true;
        args().cbk();
    }

    void redraw() override {
        const auto& list = model<TreasureModel>().getTreasureList();
        // Slots are emptied and hidden before they are filled, or a treasure gone from the new
        // list would stay on show and could still be tapped.
        _shown.assign(kTreasureSlots, 0);
        const std::int64_t tries = TreasureCtrl::tries();
        const RoleId me = model<RoleModel>().getRoleId();
        for (int slot = 1; slot <= kTreasureSlots; ++slot) widget(fillText("pnlSlot$1", slot)).setVisible(false);
        // Before the first reply there is no list, and an empty one stands in. The loop runs over
        // a copy, which lives until it ends.
        for (const GodTreasure& treasure : list ? *list : std::vector<GodTreasure>()) {
            const GodTreasureRow* row = treasureRow(treasure.tId);
            // A kind without a row or a position outside 1 to 8 is left out. Position 3 fills
            // pnlSlot3 and _shown[2].
            if (!row || treasure.pos < 1 || treasure.pos > kTreasureSlots) continue;
            _shown[treasure.pos - 1] = treasure.id;
            Widget& slot = widget(fillText("pnlSlot$1", *treasure.pos));
            slot.setVisible(true);
            text(slot, "txtCount").setString(fillText("($1/$2)", *treasure.enterCount, row->holeNum));
            text(slot, "txtName").setString(treasureKindName(row->holeNum));
            image(slot, "imgAward").loadTexture(awardPicture(row->icon));
            image(slot, "imgBox").loadTexture(boxPicture(row->treasuretype));
            // The dot needs a try at hand but not a full treasure, so it may show while the mark
            // still says waiting.
            widget(slot, "imgDot").setVisible(treasure.isEnter && !treasure.got && tries > 0);
            const std::string mark = markPicture(treasureMark(treasure, row->holeNum, tries, me));
            Image& imgMark = image(slot, "imgMark");
            imgMark.setVisible(!mark.empty());
            if (!mark.empty()) imgMark.loadTexture(mark);
        }
        // Judged by the filled slots and not by the list's length, so a list with nothing that can
        // be shown also offers the way to the campaign.
        const bool empty = std::ranges::all_of(_shown, [](std::int64_t id) { return id == 0; });
        widget("btnGo").setVisible(empty);
        widget("txtEmpty").setVisible(empty);
    }

    void tapSlot(int slot) {
        // _shown has no entries until the first redraw, and 0 marks a slot without a treasure.
        if (slot < 1 || slot > std::ssize(_shown) || _shown[slot - 1] == 0) return;
        ctrl<TreasureCtrl>().reqTreasureDetail(_shown[slot - 1], true);
    }

    Weak<Text> _txtTries;
    // The treasure id of each slot, slot 1 at index 0.
    std::vector<std::int64_t> _shown;
    bool _ranCbk = false;
};

}  // namespace

VIEW_CLASS(pop_mibao_main, PopMibaoMain, {.desc = "仙翁秘宝", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
