// The choice of a buff between stages: a card for each attribute on offer, with its value and its price in stars.
#include "game/base/attr/attr.h"
#include "game/challenges/bloody/views/bloody_screen.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/icon_mgr.h"
#include "ui/press_lock.h"

namespace cloudstep {

class SysBloodySelect : public bloody::Screen {
    void initWidget() override {
        const BloodyModel& tower = bloody::tower();
        const std::int64_t left = tower.getLeftStars();
        const std::optional<int> current = tower.getCurLvId();
        // The stage being played is not passed yet, so stage index 5 gives 4 passed; with no
        // current level the count is 0.
        const int passed = current ? BloodyModel::getStageIdx(*current) - 1 : 0;
        Widget& cards = widget("pnlUp2");
        Widget& pattern = widget("pnlItem");
        int index = 0;
        for (const M_ShiJueZhen::BuffOption& option : tower.getOptionalAttrs()) {
            // Counted before the row check, so a skipped option still uses up its number: if the
            // second of three is skipped, the cards send 1 and 3. choseBuff gets this number, and
            // it must keep matching the option's place in getOptionalAttrs.
            ++index;
            if (!config<SjzBuffRow>().findIf(
                    [&](const SjzBuffRow& row) { return row.attribute == *option.attrType; })) {
                logw("bloody: the buff attribute {} has no row", *option.attrType);
                continue;
            }
            Widget& card = pattern.cloneInto(cards);
            card.setVisible(true);
            image(card, "imgIcon").loadTexture(iconMgr::getBloodyAttrIcon(BloodyModel::getAttrIcon(*option.attrType)));
            text(card, "txtAttr")
                .setString(fillText("$1+$2%", getAttrName(static_cast<int>(*option.attrType)), *option.value));
            // An option without a price counts as free.
            const std::int64_t price = option.stars.orElse(0);
            text(card, "txtConsum").setString(price);
            // The line under a card depends on its place alone, not on its attribute: stages
            // passed on the first, total stars on the second, stars left on the rest.
            text(card, "txtDes")
                .setString(index == 1   ? fillText("已闯$1关", passed)
                           : index == 2 ? fillText("得 ★ $1", tower.getTotalStars())
                                        : fillText("剩 ★ $1", left));
            Button& select = button(card, "btnSelect");
            select.setName(fillText("btnSelect$1", index));
            // A price equal to the stars left can still be paid, so 3 stars buy a buff that costs
            // 3.
            const bool affordable = price <= left;
            select.setBright(affordable);
            select.setEnabled(affordable);
            // The cards share one lock, so a press on a second card is also held back while the
            // lock is taken.
            onClick(select, [this, index] {
                if (_choosing.take()) ctrl<BloodyCtrl>().choseBuff(index);
            });
        }
    }

    void initEventFunc() override {
        // This override replaces the base version, so the handlers that Screen adds must be asked
        // for here.
        bloody::Screen::initEventFunc();
        onClick("btnFight", [] { viewMgr().showUI(pop_bloody_brave); });
    }

    void onEnter() override { bloody::slideIn(*this); }

    PressLock _choosing{*this, "choseBuff", 1};
};

VIEW_CLASS(sys_bloody_select, SysBloodySelect, {.desc = "十绝阵加成", .wtype = VC::SYSTEM})

}  // namespace cloudstep
