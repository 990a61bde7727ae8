// The catalogue of the disciples that serve in the mercenary hall: the owned copies with their manor skills, those the
// player lacks greyed; for the chosen one its card, its skill beside the paired skill, and the way to refine it.
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/juxian/juxian_ctrl.h"
#include "game/homeland/juxian/juxian_windows.h"
#include "game/homeland/juxian/views/manor_skill.h"
#include "game/roster/sougod/sougod_const.h"
#include "game/stores/bag/bag_model.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kJuxianIllustartedPerRow = 5;

// What drawCard plays for a high quality: `card` is an effect of its own, `first` and `second` are
// two animations of effect 5911 that run one after the other.
struct Reveal {
    int card;
    std::string_view first;
    std::string_view second;
};

// Qualities 4 to 6 have a reveal. Anything else gives nothing, and drawCard then shows the quality
// tag at once.
std::optional<Reveal> revealOf(int quality) {
    switch (quality) {
        case 6: return Reveal{5906, "effect_1", "effect_4"};
        case 5: return Reveal{5908, "effect_2", "effect_5"};
        case 4: return Reveal{5910, "effect_3", "effect_6"};
        default: return std::nullopt;
    }
}

// The entries and their order are taken at opening and stay fixed, so an index into _entries
// remains valid as long as the window lives. Skills and dispatch marks are asked of the model anew
// at each draw, which is how a refreshed grid shows changes without a new list.
class PopJuxianIllustrated : public View<> {
    void initWidget() override {
        ctrl<JuXiaCtrl>().getMercenaryData();
        _entries = model<JuXianModel>().getDisConf();
        // The grid holds indices, not entries, because a slot must know its place both to compare
        // itself with _selected and to select itself when touched.
        _grid.createGrid(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 8}, "pnlItem",
                         kJuxianIllustartedPerRow,
                         [this](Widget& slot, const size_t& index, int) { fillEntry(slot, index); });
        std::vector<size_t> indices(_entries.size());
        for (size_t index = 0; index < indices.size(); ++index) indices[index] = index;
        _grid.set(indices);
        // Also settles the empty catalogue: index 0 is then out of range and select hides the card
        // and the skill panel.
        select(0);
    }

    void initEventFunc() override {
        JuXianModel& hall = model<JuXianModel>();
        addModelEvent(hall.EVENT_UPDATA, [this] { onHallChanged(); });
        addModelEvent(hall.EVENT_UPDATA_JUXIAN_SKILL, [this](const auto&) { onHallChanged(); });
        onClick("btnSkill", [this] {
            // With an empty catalogue _selected stays 0, which is no valid index.
            if (_selected >= _entries.size()) return;
            const JuXianEntry& entry = _entries[_selected];
            if (!entry.isHave) {
                viewMgr().showTip("您还没有该道友");
                return;
            }
            viewMgr().showUI(pop_juxian_skill, {.manorSkill = model<JuXianModel>().getDiscipleMonrSkill(
                                                    entry.discItemId, entry.discipleId),
                                                .discItemId = entry.discItemId,
                                                .discipleId = entry.discipleId});
        });
    }

    // The first event after opening is the answer to its own fetch: the skill panel follows it; later ones redraw the
    // grid as well, so that adopted skills show their new levels.
    void onHallChanged() {
        drawSkills();
        // The exchange returns the old value: false at the first event, which skips the refresh,
        // and true at each one after it.
        if (std::exchange(_firstEventPassed, true)) _grid.refresh();
    }

    void fillEntry(Widget& slot, size_t index) {
        const JuXianEntry& entry = _entries[index];
        const JuXianModel& hall = model<JuXianModel>();
        // Read from the model instead of entry.manorSkill, which dates from the opening and would
        // miss a skill adopted since.
        const MercenarySkillRow* skill =
            JuXianModel::getSkillConf(hall.getDiscipleMonrSkill(entry.discItemId, entry.discipleId));
        auto& cell = slot.get<ItemCell>("cellDisciple");
        cell.showGoods(entry.discipleId);
        cell.setCountVisible(false);
        // The number on the cell is the manor skill's level, with 1 standing in when no skill row
        // is found.
        cell.setLv(static_cast<std::int64_t>(skill ? skill->level : 1));
        cell.setGray(!entry.isHave, true);
        auto& name = slot.get<Text>("txtName");
        name.setString(getGoodsName(entry.discipleId));
        name.setTextColor(entry.isHave ? qualityOnLight(model<BagModel>().getGoodsQuality(entry.discipleId))
                                       : Color::hex(0x8C8C80));
        auto& badge = slot.get<Image>("imgSpeciality");
        // The badge comes from the entry's speciality, not from the skill, so it does not depend
        // on a skill row being found.
        badge.loadTexture(JuXianConst::isSpeciality(entry.speciality)
                              ? std::string(JuXianConst::SPECIALITYIMG[static_cast<size_t>(entry.speciality)])
                              : std::string());
        badge.setGray(!entry.isHave);
        auto& icon = slot.get<Image>("imgSkillIcon");
        icon.setVisible(skill != nullptr);
        if (skill) icon.loadTexture(skillIconPath(*skill));
        icon.setGray(!entry.isHave);
        // An entry not owned carries no item id, so ownership is tested before the dispatch
        // lookup.
        slot.get("imgDispatched").setVisible(entry.isHave && hall.isInDispatch(entry.discItemId));
        slot.get("imgSelect").setVisible(index == _selected);
        onClick(slot, "pnlTouch", [this, index] { select(index); });
    }

    // Moves the selection and redraws all that depends on it. _selected is set before the refresh,
    // since fillEntry compares each slot with it to place the selection mark; the other way round
    // the mark would stay on the former slot.
    void select(size_t index) {
        if (index >= _entries.size()) {
            widget("pnlCard").setVisible(false);
            widget("pnlSkill").setVisible(false);
            return;
        }
        _selected = index;
        _grid.refresh();
        drawCard();
        drawSkills();
    }

    void drawCard() {
        const JuXianEntry& entry = _entries[_selected];
        // Raised to at least 1, so the background and tag lookups below are not asked for a
        // quality of 0 or less.
        const int quality = std::max(1, model<BagModel>().getGoodsQuality(entry.discipleId));
        Widget& card = widget("pnlCard");
        // Clears the effects of the disciple shown before, which would otherwise pile up under the
        // new one.
        card.get("nodeEffect").removeAllChildren();
        card.get<Image>("imgCardBg").loadTexture(SougodConst::ITEMBG1(quality));
        card.get<Image>("imgPainting").loadTexture(getIconById(entry.discipleId, MODEL_ICON_TYPE::SEARCH_GOD_BODY));
        auto& title = card.get<Image>("imgTitle");
        title.setVisible(quality > 3);
        if (quality > 3) title.loadTexture(SougodConst::ITEMBG2(quality));
        card.get<Text>("txtCardName").setString(getGoodsName(entry.discipleId));
        auto& tag = card.get<Image>("imgQuality");
        tag.loadTexture(SougodConst::ITEMBG3(quality));
        const std::optional<Reveal> reveal = revealOf(quality);
        // With a reveal the tag stays hidden until the first animation ends. Quality 5 plays
        // effect 5908 and 5911 with "effect_2"; at its end the tag appears and 5911 plays
        // "effect_5". Quality 3 shows the tag at once and has no title.
        tag.setVisible(!reveal);
        if (!reveal) return;
        Widget& effects = card.get("nodeEffect");
        playEffect(reveal->card, {.parent = &effects});
        playEffect(5911, {.parent = &effects,
                          .onEnd = guard([this, second = std::string(reveal->second)] {
                              Widget& shown = widget("pnlCard");
                              shown.get("imgQuality").setVisible(true);
                              playEffect(5911, {.parent = &shown.get("nodeEffect"), .animation = second});
                          }),
                          .animation = std::string(reveal->first)});
    }

    void drawSkills() {
        // Hall events reach this directly, without passing select, so an empty catalogue has to be
        // caught here as well.
        if (_selected >= _entries.size()) return;
        const JuXianEntry& entry = _entries[_selected];
        const std::int64_t current = model<JuXianModel>().getDiscipleMonrSkill(entry.discItemId, entry.discipleId);
        const MercenarySkillRow* skill = JuXianModel::getSkillConf(current);
        Widget& panel = widget("pnlSkill");
        showManorSkill(panel.get("pnlCurrent"), skill);
        // The partner can be lacking in two ways, no paired id or an id without a row; both hide
        // the paired panel.
        const std::optional<std::int64_t> paired = JuXianModel::getProviewManorskill(current);
        const MercenarySkillRow* partner = paired ? JuXianModel::getSkillConf(*paired) : nullptr;
        panel.get("pnlPaired").setVisible(partner != nullptr);
        if (partner) showManorSkill(panel.get("pnlPaired"), partner);
    }

    std::vector<JuXianEntry> _entries;
    size_t _selected = 0;
    bool _firstEventPassed = false;
    ListOf<size_t> _grid;
};

}  // namespace

// The name is spelt as in the window constant of juxian_windows.h, which differs from the class's
// own spelling.
VIEW_CLASS(pop_juxian_illustarted, PopJuxianIllustrated, {.desc = "聚仙图鉴", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
