// One text of the boss campaign: a stage's story, the buffs of its monsters, or how much the enemy hates the
// alliance.
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/social/guild_dongzheng/guild_dongzheng_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// A line and its gap take 50 together. fillBuffs uses this sum both for a block's height and for
// the places of its lines, so the two must stay in step.
constexpr float kLineHeight = 40;
constexpr float kLineGap = 10;

// Which of the optional arguments are set decides what is seen: mids opens the buff panel, and a
// story or a hatred value opens the bottom one. Both panels can be shown at once.
class PopDongzhengDesc : public View<DzzgDescArgs> {
    void initWidget() override {
        _pnlLineTemplate = widget("pnlLine");
        _pnlBlockTemplate = widget("pnlBlock");
        const DzzgDescArgs& shown = args();
        text("txtTitle").setString(shown.title);
        widget("pnlAddBuff").setVisible(shown.mids.has_value());
        widget("pnlBottom").setVisible(shown.lieDesc || shown.hateValue);
        Text& chou = text("txtChou");
        chou.setVisible(shown.hateValue.has_value());
        // Hatred and story share txtDesc, and hatred comes first: lieDesc is not shown when both
        // are set.
        if (shown.hateValue) {
            const DzzgHateRow* row = hateRowOf(*shown.hateValue);
            text("txtDesc").setString(row ? row->desc : std::string());
            chou.setString("当前仇视程度：" + (row ? row->name : std::string()));
        } else {
            text("txtDesc").setString(shown.lieDesc.value_or(""));
        }
        if (shown.mids) fillBuffs(*shown.mids);
    }

    void initEventFunc() override {
        onClick("btnClose1", [this] { close(); });
    }

    // The blocks stand one under another, each as tall as its lines; a monster without a buff has none.
    void fillBuffs(const std::vector<DzzgMonsterBuffs>& monsters) {
        Widget& holder = widget("lstBuffs");
        holder.removeAllChildren();
        for (const DzzgMonsterBuffs& monster : monsters) {
            // Known buffs are gathered before the block is made, because their number sets its
            // height and a monster left with none must get no block.
            std::vector<const DzzgBuffRow*> buffs;
            for (const int buffId : monster.buffs) {
                if (const DzzgBuffRow* buff = buffRow(buffId)) buffs.push_back(buff);
            }
            if (buffs.empty()) continue;
            Widget& block = _pnlBlockTemplate->cloneInto(holder);
            block.setVisible(true);
            text(block, "txtName").setString(monster.name);
            // The template's height is the part above the lines; three buffs add 150 to it.
            const float height = (kLineHeight + kLineGap) * static_cast<float>(buffs.size());
            const Size size{block.getContentSize().width, block.getContentSize().height + height};
            block.setContentSize(size);
            Widget& name = widget(block, "txtName");
            // Positions count from the bottom edge, so whatever belongs near the top is placed
            // anew once the block has grown.
            name.setPosition(name.getPositionX(), size.height - 24);
            for (size_t at = 0; at < buffs.size(); ++at) {
                const DzzgBuffRow& buff = *buffs[at];
                Widget& line = _pnlLineTemplate->cloneInto(block);
                line.setVisible(true);
                image(line, "imgIcon").loadTexture(buffPicture(buff.icon));
                // The value is added only for a buff that has a type and a second attribute
                // number; otherwise the row's words stand alone.
                text(line, "txtLine").setString(buff.type && buff.attribute.size() > 1 ? buffLine(buff) : buff.desc);
                // The first line lies 56 + 25 = 81 below the block's top, the second 131, the
                // third 181.
                line.setPosition(size.width / 2,
                                 size.height - 56 - (kLineHeight + kLineGap) * (static_cast<float>(at) + 0.5F));
            }
        }
        holder.setVisible(!holder.getWidgets().empty());
        // Asked of the holder and not of the argument, since monsters may have been given whose
        // buffs are all unknown.
        widget("txtNull").setVisible(holder.getWidgets().empty());
    }
    // Found before any copy is made: the copies bear their names.
    Weak<Widget> _pnlBlockTemplate;
    Weak<Widget> _pnlLineTemplate;
};

}  // namespace

VIEW_CLASS(pop_dongzheng_desc, PopDongzhengDesc, {.desc = "东征说明", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
