// What a disciple's meridians give: the attribute totals, or the map of the level's meridians with its skills.
#include <array>

#include "engine/widgets/list_view.h"
#include "game/base/attr/attr.h"
#include "game/roster/meridian/meridian_model.h"
#include "game/roster/meridian/meridian_windows.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using namespace MeridianConst;

// The order here is the order on screen: the first id fills pnlAttr1, the second pnlAttr2, and so
// on. A new id therefore needs a further line in the cloned panel.
constexpr std::array kBasicAttrs{101, 102, 104, 204, 205, 206};
constexpr std::array kOtherAttrs{301, 302, 303, 304, 305, 306, 401, 402, 403, 404, 405, 406, 407, 408, 409, 410};
constexpr std::string_view kOpenNode = "res/csbimages/equip/cuilian_0003.png";
constexpr std::string_view kOpenLine = "res/csbimages/equip/cuilian_0004.png";
// Steps 0 to 7 take one meridian each, step 8 the skills and step 9 the scrolling.
constexpr int kMapSteps = 10;

std::string attrTextMeridianAttributes(const AttrPair& attr) {
    return getAttrName(attr.attrType) + "+" + attrValueText(attr.attrType, attr.attrValue);
}

class PopMeridianAttributes : public View<MeridianAttributesArgs> {
    void initWidget() override {
        // A copy taken once at opening: the map is drawn from it step by step, so all its panels
        // agree even if the model changes in between.
        _record = model<MeridianModel>().getMeridianInfoByDiscId(args().discItemId);
        widget("pnlNodeAttr").setVisible(false);
        widget("pnlTipMask").setVisible(false);
    }

    void initEventFunc() override {
        // The tip goes at the start of a touch and comes at the end of one, so a tap on another
        // node replaces the old tip with the new.
        widget("pnlTipMask").onTouch(guard([this](const TouchEvent& touch) {
            if (touch.began()) hideTip();
        }));
        // The mask must let the touch through, or the tap that hides a tip would not reach the
        // node or the list beneath.
        widget("pnlTipMask").setSwallowTouches(false);
    }

    void onEnter() override {
        if (args().type == 1) return drawTotals();
        const int level = shownLevel();
        const MeridianLevelRow* row = config<MeridianLevelRow>().find(level);
        std::vector<int> steps(kMapSteps);
        for (int at = 0; at < kMapSteps; ++at) steps[static_cast<std::size_t>(at)] = at;
        const std::vector<int> meridians = row ? row->nodes : std::vector<int>{};
        // The map is built a panel at a time, 0.01 seconds apart, instead of in one go.
        // `meridians` is captured by value because the later steps run after onEnter() has
        // returned.
        stepCall(std::move(steps), 0.01, [this, meridians](int step, std::size_t) {
            if (step < 8) {
                // A level with fewer than eight meridians leaves the remaining steps idle, and an
                // unknown level adds none, so that only the skills appear.
                if (step < std::ssize(meridians)) addMeridian(meridians[static_cast<std::size_t>(step)]);
            } else if (step == 8) {
                addSkills();
            } else {
                scroll();
            }
        });
    }

    ListView& list() { return child<ListView>("listView"); }

    void drawTotals() {
        const AttrSums sums = model<MeridianModel>().getAttributes(args().discItemId);
        // `ids` is generic because the two id arrays differ in size and so in type.
        const auto fill = [&](Widget& content, auto ids) {
            int row = 1;
            for (const int id : ids) {
                Widget& line = content.get(fmt::format("pnlAttr{}", row++));
                const auto total = sums.find(id);
                text(line, "txtName").setString(getAttrName(id) + ":");
                // The sums hold no entry for an attribute that nothing has raised; it is shown as
                // 0.
                text(line, "txtValue").setString(attrValueText(id, total == sums.end() ? 0 : total->second));
            }
        };
        fill(list().pushBackClone(widget("pnlContent1")), kBasicAttrs);
        fill(list().pushBackClone(widget("pnlContent2")), kOtherAttrs);
    }

    // The record's level; the next one once the last meridian of a level below the fifth is open to its end.
    int shownLevel() const {
        // A disciple without a record has level 0, which is shown as the first level.
        const int level = std::max<int>(1, static_cast<int>(_record.level));
        // Both must hold: the eighth meridian and its thirtieth node. At level 1 with meridian 108
        // and node 10830, 108 % 100 is 8 and 10830 % 100 is 30, so level 2 is shown. At level 5
        // there is no further level, and 5 stays.
        const bool levelDone = _record.meridian % 100 == 8 && nodeIndex(static_cast<int>(_record.node)) == kNodes;
        return level < kLevels && levelDone ? level + 1 : level;
    }

    void addMeridian(int meridianId) {
        const MeridianRow* meridian = config<MeridianRow>().find(meridianId);
        if (!meridian) return log4ui.warn("no meridian {}", meridianId);
        Widget& panel = list().pushBackClone(widget("pnlContent3"));
        int open = 0;
        for (std::size_t at = 0; at < meridian->nodes.size(); ++at) {
            const int nodeId = meridian->nodes[at];
            // Pictures are named by position from 1. A node whose picture the panel lacks is
            // passed over before the count, so it does not add to `open`.
            Node* found = panel.getChildByName(fmt::format("imgNode{}", at + 1));
            auto* nodeImage = dynamic_cast<Image*>(found);
            if (!nodeImage) continue;
            nodeImage->onTouch(guard([this, nodeId](const TouchEvent& touch) {
                if (touch.ended()) showTip(nodeId, touch.position);
            }));
            // Node ids rise along the chain (level, two digits of meridian, two of place), so
            // comparing them tells what is open. At node 10215, 10130 and 10215 are open and 10216
            // is not; when the next level is shown after 10830, its first id 20101 is greater and
            // the whole level stays closed.
            if (nodeId > _record.node) continue;
            ++open;
            nodeImage->loadTexture(kOpenNode);
            if (auto* line = dynamic_cast<Image*>(panel.getChildByName(fmt::format("imgLine{}", at + 1)))) {
                line->loadTexture(kOpenLine);
            }
        }
        text(panel, "lblMeridianName")
            .setString(
                fillText("$1·$2 ($3/$4)", levelName(meridian->level), meridian->name, open, meridian->nodes.size()));
        text(panel, "lblAttrText").setString(fillText("打通$1可获得", meridian->name));
        text(panel, "lblAttr")
            .setString(meridian->unlockAddAttrs.empty() ? ""
                                                        : attrTextMeridianAttributes(meridian->unlockAddAttrs.front()));
        // The mark of a completed meridian needs every node of the row counted as open.
        panel.get("imgYijihuo").setVisible(open == std::ssize(meridian->nodes));
    }

    void addSkills() {
        Widget& page = list().pushBackClone(widget("pnlContent4"));
        auto& items = page.get<ListView>("listSkills");
        const MeridianModel& meridians = model<MeridianModel>();
        for (int position = 1; position <= kSkills; ++position) {
            const bool active = position <= std::ssize(_record.skillList);
            // A learned skill is shown at the layer that the record holds, an unlearned one at its
            // first layer. With two skills learned, position 3 takes SkillList[2], which is 3001.
            const int skillId =
                active ? static_cast<int>(_record.skillList[position - 1].skillId) : SkillList[position - 1];
            const MeridianSkillRow* row = MeridianModel::getSKillConf(skillId);
            Widget& item = items.pushBackClone(widget("pnlSkillItem"));
            image(item, "imgIcon").loadTexture(SkillIcon(position));
            image(item, "imgIcon").setGray(!meridians.activationSkill(args().discItemId, skillId));
            text(item, "lblSkillName").setString(row ? row->name : "");
            item.get<HTMLLabel>("txtDesc").setString(row ? row->desc : "");
            text(item, "lblText").setString(fillText("效果说明($1)", active ? "已激活" : "未激活"));
        }
    }

    // Runs as the last step because a percentage of the list means the right place only when all
    // panels are in. Each meridian counts for 12.5 percent, an eighth: the third gives 25, the
    // eighth 87.5. The first meridian, an empty record and a level shown ahead of the record all
    // start at the top.
    void scroll() {
        const int m = static_cast<int>(_record.meridian % 100);
        const bool levelDone = _record.level < kLevels && m == 8 && nodeIndex(static_cast<int>(_record.node)) == kNodes;
        list().jumpToPercentVertical(m <= 1 || levelDone ? 0 : 12.5F * static_cast<float>(m - 1));
    }

    void showTip(int nodeId, Vec2 at) {
        const MeridianNodeRow* node = MeridianModel::getNodeById(nodeId);
        if (!node) return;
        Widget& tip = widget("pnlNodeAttr");
        tip.setVisible(true);
        // The touch comes in world coordinates, while a position is relative to the parent, so it
        // is converted first.
        tip.setPosition(tip.getParent()->convertToNodeSpace(at));
        std::string line = node->acupoint;
        // Only the first attribute of the node is named; a node that gives none shows its acupoint
        // alone.
        if (!node->addAttrs.empty()) {
            const AttrPair& gain = node->addAttrs.front();
            line += fmt::format(" {}<font color=#5AFF00>+{}</font>", getAttrName(gain.attrType),
                                attrValueText(gain.attrType, gain.attrValue));
        }
        tip.get<HTMLLabel>("txtTip").setString(line);
        widget("pnlTipMask").setVisible(true);
    }

    void hideTip() {
        widget("pnlNodeAttr").setVisible(false);
        widget("pnlTipMask").setVisible(false);
    }

    MeridianRecord _record;
};

}  // namespace

VIEW_CLASS(pop_meridian_attributes, PopMeridianAttributes, {.desc = "经脉属性", .wtype = VC::POPUP})

}  // namespace cloudstep
