// The top bar: the player's level, power and currencies, over every screen that asks for it.
#include <map>

#include "engine/widgets/loading_bar.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/windows/main_windows.h"
#include "game/base/windows/profile_windows.h"
#include "game/base/windows/shop_windows.h"
#include "game/common/bars/bar_windows.h"
#include "game/common/bars/win_top_const.h"
#include "game/common/item/head_cell.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Seconds for one percent of the experience bar, so a run of 30 percent takes 0.6 seconds.
constexpr double kExpStepSeconds = 0.02;

// Amounts reach the bar in two ways. refreshAll() drops running animations and takes the present
// counts from the bag, while resChangeEff() plays a single change. Both write _known, against
// which onBag() later measures the difference.
class WinTop : public View<> {
    void initWidget() override {
        _imgRoleIcon = child<HeadCell>("imgRoleIcon");
        // The slots have to exist before the two calls at the end of this method: handelOpenUI()
        // looks them up by id and refreshAll() writes to their texts.
        for (const TopSlotRow& slot : config<TopSlotRow>()) addAmountSlot(slot);
        widget("pnlMain").setClickFunc([] { viewMgr().showUI(pop_main_msg); });
        child<HeadCell>("imgRoleIcon").setTouchEnabled(false);
        handelOpenUI("");
        refreshAll();
    }

    void initEventFunc() override {
        onUpdate<HandelOpenUI>([this](const HandelOpenUI& opened) { handelOpenUI(opened.confName); });
        onUpdate<ShopHallPage>([this](const ShopHallPage& page) {
            // Set before the layout is redone, because handelOpenUI() reads it to choose between
            // the shop hall's two layouts.
            _jadeMarket = page.jadeMarket;
            handelOpenUI(sys_shop_hall);
        });
        RoleModel& role = model<RoleModel>();
        addModelEvent(role.EVENT_UPDATE_DETAILINFO, [this] { refreshIdentity(); });
        addModelEvent(role.EVENT_ROLE_DATA_CHANGED, [this] { refreshIdentity(); });
        addModelEvent(barHooks().EVENT_UPDATE_GUILD, [this] { refreshIdentity(); });
        addModelEvent(role.EVENT_UPDATE_HEADICON, [this] { _imgRoleIcon->showRole(); });
        addModelEvent(role.EVENT_RES_INFO_CHANGED, [this](const M_Role::SynResInfo& change) {
            for (const auto& entry : change.resInfoList) resChangeEff(entry.resType, entry.resValue, entry.diffValue);
        });
        addModelEvent(model<BagModel>().EVENT_BAG_INFO_CHANGED, [this](const BagChange& change) { onBag(change); });
    }

    void active(bool show) override {
        View::active(show);
        if (show) refreshAll();
    }

    // Clones the template and gives the copy unique names: the pill takes the slot's id, by which
    // placeSlot() finds it, and its image and text take the slot's number, as in imgType9 and
    // txtType9, by which amountText() finds the text. The texture is loaded before the image is
    // renamed, while it still answers to imgType.
    void addAmountSlot(const TopSlotRow& slot) {
        Widget& pill = widget("pnlSlotTemplate").cloneInto(widget("pnlSlots"));
        pill.setName(slot.id);
        // A slot with goodsId 0 stands for something that is not counted in the bag, so its icon
        // comes straight from the row.
        const std::string icon = slot.goodsId ? iconMgr::getGoodsSmallIconPath(slot.goodsId) : slot.icon;
        pill.get<Image>("imgType").loadTexture(icon);
        pill.get("imgType").setName(fmt::format("imgType{}", slot.number));
        pill.get("txtType").setName(fmt::format("txtType{}", slot.number));
    }

    Text& amountText(const TopSlotRow& slot) { return getUiNode().get<Text>(fmt::format("txtType{}", slot.number)); }
    Text& amountText(const std::string& kind) { return amountText(config<TopSlotRow>().at(kind)); }

    // Hides the whole set of slots first and then shows those of the window's layout, so nothing
    // is left over from the window before. The main window has a fixed grid of two by two and
    // returns early; other windows get a row of slots from the configuration.
    void handelOpenUI(std::string_view window) {
        const bool onMain = window == sys_main.name;
        widget("pnlBG").setVisible(!onMain);
        widget("pnlMain").setVisible(onMain);
        for (Widget* slot : widget("pnlSlots").getWidgets()) slot->setVisible(false);
        if (onMain) {
            placeSlot("tili", {-270, 14});
            placeSlot("jingli", {-92, 14});
            placeSlot("yuanbao", {-270, -44});
            placeSlot("yinbi", {-92, -44});
            return;
        }
        const TopLayoutRow& layout =
            WinTopConst::topConfig(window == sys_shop_hall.name && _jadeMarket ? "mallThree" : window);
        // The bar is divided into four equal parts and a slot is centred in each, measured back
        // from the right edge. With a width of 640 the pitch is 160 and the centres are at -560,
        // -400, -240 and -80.
        const float pitch = getUiNode().getContentSize().width / 4;
        for (int index = 0; index < std::ssize(layout.slots); ++index) {
            placeSlot(layout.slots[index], {pitch * (index - 3.5F), 4});
        }
        for (int index = 0; index < std::ssize(layout.separators); ++index) {
            widget(fmt::format("imgXian{}", index + 1)).setVisible(layout.separators[index] != 0);
        }
    }

    // From the middle of the bar's right edge.
    void placeSlot(std::string_view kind, Vec2 centre) {
        Widget& slot = widget(widget("pnlSlots"), kind);
        slot.setVisible(true);
        // Half the width turns the centre into the slot's right edge: a slot 160 wide centred at
        // -92 is pinned at -12.
        slot.pinTo(anchor::right, {centre.x + slot.getContentSize().width / 2, centre.y});
    }

    void refreshAll() {
        for (const TopSlotRow& slot : config<TopSlotRow>()) {
            if (!slot.goodsId) continue;
            // Stopping the actions comes before refreshIdentity() below, which skips a text that
            // is still animating. The scale is reset because the stopped action may have left the
            // text enlarged.
            amountText(slot).stopAllActions();
            amountText(slot).setScale(1);
            _known[slot.goodsId] = model<BagModel>().getGoodsCountById(slot.goodsId);
        }
        // A tween left running would overwrite the percentage set on the next line.
        expBar().stopAllActions();
        showExp(expPercent(model<RoleModel>().getResNum(ResType::EXP)));
        refreshIdentity();
    }

    void refreshIdentity() {
        const RoleModel& role = model<RoleModel>();
        const auto rankIcon = role.getXianMingIconPath();
        image("imgDiscipleRank").setVisible(rankIcon.has_value());
        if (rankIcon) image("imgDiscipleRank").loadTexture(*rankIcon);
        for (const char* name : {"txtName", "txtMing"}) {
            text(name).setString(role.getName());
            text(name).setTextColor(getColorByQuality(role.getRoleQuality()));
        }
        if (const auto guild = barHooks().guild()) showGuild(*guild);
        text("txtLevel").setString(fillText("$1级", role.getLv()));
        text("txtLv").setString(role.getLv());
        for (Text* vip : {&text("txtVIP"), &amountText("vip")}) vip->setString(role.getVipLv());
        for (Text* power : {&text("txtPower"), &amountText("zhanli")})
            power->setString(*role.getDetailInfo().fightPoint);
        child<HeadCell>("imgRoleIcon").showRole();
        // A new level brings new maximums.
        for (const TopSlotRow& slot : config<TopSlotRow>()) {
            // A running action means resChangeEff() is still showing the old amount; it writes the
            // new one itself, and writing here would give it away early.
            if (!slot.goodsId || amountText(slot).getNumberOfRunningActions() > 0) continue;
            amountText(slot).setString(WinTopConst::formatStr(slot, _known[slot.goodsId]));
        }
        // Called on each refresh, also when no level was gained; onLevelRisen() returns at once if
        // the two levels are equal.
        guide().onLevelRisen(role.getOldLv(), role.getLv());
    }

    void showGuild(const GuildSummary& guild) {
        text("txtGuildName").setString(guild.guildName);
        text("txtGuildLevel").setString(fillText("$1级", guild.level));
        auto& bar = child<LoadingBar>("barGuildLv");
        // Without a needExp there is no next level to measure against, and the bar is shown full.
        guild.needExp ? bar.setProgress(guild.exp, *guild.needExp) : bar.setPercent(100);
        amountText("guildzijin").setString(guild.funds);
        image("imgType9").loadTexture(iconMgr::getGoodsSmallIconPath(guild.fundId));
    }

    // The strip's bar; the panel's follows it.
    LoadingBar& expBar() { return getUiNode().get<LoadingBar>("barLv"); }

    // Measures against the row of the player's level, or of the highest level once that is passed.
    // A missing row or a needExp of zero gives a full bar and avoids the division. With needExp
    // 600, 150 gives 25 and 900 is capped at 100.
    static float expPercent(Amount exp) {
        const RoleModel& role = model<RoleModel>();
        const ExpRow* level = config<ExpRow>().find(std::min(role.getLv(), role.getMaxLv()));
        if (!level || level->needExp <= 0) return 100;
        return std::min(100.F, static_cast<float>(exp * 100) / static_cast<float>(level->needExp));
    }

    void showExp(float percent) {
        expBar().setPercent(percent);
        getUiNode().get<LoadingBar>("barEXP").setPercent(percent);
    }

    // Starts from what the bar shows at this moment, so a change that arrives in the middle of a
    // run continues from there.
    void runExp(Amount exp) {
        expBar().stopAllActions();
        const int from = static_cast<int>(expBar().getPercent());
        const int to = static_cast<int>(expPercent(exp));
        // A lower target is taken as a new level, so the bar fills up and starts again from zero:
        // from 90 to 20 is 100 - 90 + 20 = 30 steps.
        const int steps = to >= from ? to - from : 100 - from + to;
        if (steps == 0) return;
        const auto advance = [this, from, to, steps](float share) {
            // The remainder wraps the bar past 100: from 90, half of 30 steps gives 105, shown as
            // 5. The end writes the target itself, since a target of 100 would otherwise wrap to
            // 0.
            showExp(share >= 1 ? to : (from + static_cast<int>(share * steps)) % 100);
        };
        expBar().runAction(act::tween(kExpStepSeconds * steps, guard(advance)));
    }

    // Looks only at goods that have a slot, which are the keys of _known. The count is the bag's
    // total and not the item's own, so with 120 known and 150 in the bag the change is +30. A
    // second item of the same goods finds _known already updated and starts nothing.
    void onBag(const BagChange& change) {
        if (!change.data) return;
        for (const Item& item : change.data->itemList) {
            const auto known = _known.find(item.goodsId);
            if (known == _known.end()) continue;
            const Amount count = model<BagModel>().getGoodsCountById(item.goodsId);
            if (count != known->second) resChangeEff(item.goodsId, count, count - known->second);
        }
    }

    // Plays a change in two stages: the old amount stays for 1.5 seconds while the difference
    // floats beside it, then the new amount appears at 1.5 times its size and shrinks back in half
    // a second. For a value of 150 and a diff of 30 the text reads 120 first. Experience has bars
    // in place of a text and goes to runExp().
    void resChangeEff(GoodsId goodsId, Amount value, Amount diff) {
        if (goodsId == ResType::EXP) return runExp(value);
        for (const TopSlotRow& slot : config<TopSlotRow>()) {
            if (slot.goodsId != goodsId) continue;
            // Updated at once and not when the text changes, so that a further change during the
            // animation is measured from the new total.
            _known[goodsId] = value;
            Text& amount = amountText(slot);
            amount.stopAllActions();
            amount.setScale(1);
            // Stopping the previous animation may have dropped its final text, so the starting
            // amount is written out afresh.
            amount.setString(WinTopConst::formatStr(slot, value - diff));
            floatChange(amount, diff);
            // Holds the slot by reference for 1.5 seconds, which relies on the configuration row
            // staying in place.
            const auto showNew = [&amount, &slot, value] {
                amount.setString(WinTopConst::formatStr(slot, value));
                amount.setScale(1.5F);
            };
            amount.runAction(act::sequence(act::delay(1.5), act::call(amount.guard(showNew)), act::scaleTo(0.5, 1)));
        }
    }

    void floatChange(const Text& amount, Amount diff) {
        Node& pill = *amount.getParent();
        // A pill carries at most one floating change; a newer one replaces it.
        pill.removeChildByName("txtChange");
        auto& change = static_cast<Text&>(widget(diff >= 0 ? "txtZYJia" : "txtZYJian").cloneInto(pill));
        change.setName("txtChange");
        // The sign is written for gains too: 30 becomes +30 and -5 stays -5. A diff of zero uses
        // the gain's template.
        change.setString(fmt::format("{:+}", diff));
        const float slide = amount.getTextBounds().width / 2;
        // Half a second of rest and one of sliding end at 1.5 seconds, just when resChangeEff()
        // puts in the new amount.
        change.runAction(act::sequence(act::delay(0.5), act::moveBy(1, {-slide, 0}), act::removeSelf()));
    }

    // The last known amount of each slot that has a goodsId, whether or not its animation has
    // finished.
    std::map<GoodsId, Amount> _known;
    // Keeps the value of the last ShopHallPage, so the shop hall reopens with the same layout
    // until another page is reported.
    bool _jadeMarket = false;

    Weak<HeadCell> _imgRoleIcon;
};

}  // namespace

VIEW_CLASS(
    win_top, WinTop,
    {.desc = "上栏", .file = "main/win_top", .wtype = VC::NEED, .ctype = VC::HIDE, .mask = false, .noreport = true})

}  // namespace cloudstep
