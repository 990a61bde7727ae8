// The recharge store: the products to buy, or the privileges of each VIP level with the current level's reward.
#include <algorithm>
#include <map>

#include "engine/widgets/loading_bar.h"
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/activities/recharge/recharge_rules.h"
#include "game/activities/recharge/recharge_windows.h"
#include "game/base/game_flow.h"
#include "game/base/windows/recharge_windows.h"
#include "game/common/widgets/reward_row.h"
#include "game/stores/open/open_config.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kVipGifts = 10005;
constexpr int kFunctionButtons = 6;
constexpr Color kNewPrivilege = Color::hex(0xFF0000);
constexpr Color kHeldPrivilege = Color::hex(0x454545);

std::string productIcon(int icon) {
    // The file number is the icon plus 23, padded to four digits: icon 1 loads chongzhi_0024.png.
    return fmt::format("res/csbimages/recharge/chongzhi_{:04}.png", 23 + icon);
}

// One character a line, with a blank line between the two of a short text.
std::string downward(const std::string& text) {
    std::vector<std::string> letters;
    for (auto it = text.begin(); it != text.end();) {
        const auto start = it;
        const auto lead = static_cast<unsigned char>(*it);
        // The first byte of a UTF-8 character tells its length: below 0x80 one byte, below 0xE0
        // two, below 0xF0 three, else four. Cutting anywhere else would split a Chinese character.
        it += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (it > text.end()) it = text.end();
        letters.emplace_back(start, it);
    }
    return joinText(letters, letters.size() < 3 ? "\n\n" : "\n");
}

// Two views share the window, and _onVip tells which one shows. build() refills the product grid,
// redraw() the level and experience bar, and showVip() the privilege page and the reward.
// Purchases and reward claims go through RechargeCtrl; the results come back as model events or,
// for a claim, as a callback.
class SysRecharge : public View<RechargeArgs> {
    void initWidget() override {
        _grid.createGrid(*this, {.parent = &widget("pnlGoods"), .cell = &widget("pnlRow"), .interval = 16}, "pnlCell",
                         2, [this](Widget& cell, const ChargeProduct& product, int) { fillCell(cell, product); });
        _lines.create(*this, {.parent = &widget("pnlPrivileges"), .cell = &widget("pnlLine"), .interval = 4},
                      [](TableViewCell& row, const PrivilegeLine& line, int) {
                          Text& words = row.text("txtLine");
                          words.setString(line.text);
                          words.setTextColor(line.isNew ? kNewPrivilege : kHeldPrivilege);
                      });
        // A copy of the model's list, so that claim() can mark a gift as taken here without
        // touching the model.
        _entries = model<RechargeModel>().getVIPData().list;
        // Products lost at the login are asked for again, and the store fills when they come.
        ctrl<RechargeCtrl>().askForLostProducts();
        // The grid is filled first, because showProducts() then scrolls it to its first line.
        build();
        showProducts();
    }

    void initEventFunc() override {
        RechargeModel& recharge = model<RechargeModel>();
        addModelEvent(recharge.EVENT_GET_CHARGE_CONFIG, [this] { build(); });
        // A purchase changes the bonus a cell shows and the days left on a card, so the cells are
        // filled again.
        addModelEvent(recharge.EVENT_CHARGE_SUCCESS, [this] { build(); });
        addModelEvent(recharge.EVENT_VIP_UPDATE, [this](const M_Role::VipData& data) { _entries = data.list; });
        refreshOn(recharge.EVENT_GET_CHARGE_CONFIG, recharge.EVENT_CHARGE_SUCCESS,
                  model<RoleModel>().EVENT_UPDATE_DETAILINFO, model<RoleModel>().EVENT_RES_INFO_CHANGED);
        onUpdate<RechargeIsClick>([this] {
            // Skipped when the VIP view is already open, since showVip() would throw the player
            // back to its starting page.
            if (args().isClick && !_onVip) showVip();
        });
        onClick("btnTop2", [this] { showVip(); });
        onClick("btnTop", [this] { showProducts(); });
        onClick("btnLeft", [this] { turnPage(-1); });
        onClick("btnRight", [this] { turnPage(1); });
        onClick("btnGain", [] { ctrl<ActivityCtrl>().jumpDailyActivity(kVipGifts); });
        onClick("btnGet", [this] { claim(); });
        for (int slot = 1; slot <= kFunctionButtons; ++slot) {
            onClick(fmt::format("btn{}", slot), [this, slot] { openFunction(slot); });
        }
    }

    void active(bool show) override {
        View::active(show);
        if (!show) return;
        if (_onVip) showProducts();
        // Comes last so that it overrides the return to the products: where recharging is not
        // available, the window opens on the VIP view.
        if (!gameFlow().canRecharge()) showVip();
    }

    void build() {
        const RechargeModel& recharge = model<RechargeModel>();
        _daysLeft.clear();
        for (const ChargeProduct& product : recharge.getChargeConfig()) {
            // Worked out before the grid is set, because fillCell() reads the days from this map.
            // Only cards get an entry.
            if (product.monthCard) _daysLeft[product.id] = recharge.getMonthCardRestDay(product.id);
        }
        _grid.set(recharge.getChargeConfig(), true);
        _lines.set({});
    }

    // The level, the experience bar and what the next level needs.
    void redraw() override {
        const RoleModel& role = model<RoleModel>();
        const VipProgress progress = vipProgress(role.getVipLv(), role.getResNum(ResType::VIP_EXP));
        text("txtVipNow").setString(fmt::format("VIP{}", progress.level));
        text("txtVipNext").setString(fmt::format("VIP{}", progress.level + 1));
        // The next level's texts are written even at the top level, where no such level exists;
        // hiding this panel keeps the need out of sight there.
        widget("pnlNeed").setVisible(!progress.top);
        widget("txtTopLevel").setVisible(progress.top);
        child<LoadingBar>("barExp").setPercent(progress.percent);
        text("txtExp").setString(fmt::format("{}/{}", numberText(progress.exp), numberText(progress.need)));
        text("txtNeed").setString(numberText(progress.missing));
        text("txtNeedLevel").setString(fmt::format("VIP{}", progress.level + 1));
    }

    // Draws a product in one of two layouts: a card with its duration and daily yuanbao, or a
    // plain product with its amount and bonus. The monthCard value chooses between them.
    void fillCell(Widget& cell, const ChargeProduct& product) {
        ChargeProduct& shared = const_cast<ChargeProduct&>(product);
        if (shared.desc.empty()) shared.desc = defaultChargeDesc(shared);
        const bool isCard = product.monthCard > 0;
        widget(cell, "pnlProduct").setVisible(!isCard);
        widget(cell, "pnlCard").setVisible(isCard);
        text(cell, "txtPrice").setString(numberText(product.money) + "元");
        // Stays 0 for a plain product, so the renewal check in tapProduct() does not hold it back.
        const std::int64_t daysLeft = isCard ? _daysLeft[product.id] : 0;
        if (isCard) {
            // A card of any length other than 7 is drawn as the 30-day one.
            const bool week = product.monthCard == 7;
            widget(cell, "imgActive").setVisible(daysLeft > 0);
            text(cell, "txtDuration").setString(week ? "持续7天" : "持续30天");
            widget(cell, "imgWeek").setVisible(week);
            widget(cell, "imgMonth").setVisible(!week);
            text(cell, "txtDaily").setString("每日额外赠送元宝" + numberText(product.getPerDay));
        } else {
            // Pictures are loaded for icons 1 to 6 only; for another number the cell keeps the
            // picture it has.
            if (product.icon >= 1 && product.icon <= 6) image(cell, "imgIcon").loadTexture(productIcon(product.icon));
            text(cell, "txtDiamon").setString(numberText(product.diamon) + "元宝");
            const ProductBonus bonus = productBonus(product, model<RechargeModel>().getChargeCountById(product.id));
            widget(cell, "imgTitle1").setVisible(!bonus.repeat);
            widget(cell, "imgTitle2").setVisible(bonus.repeat);
            auto& first = child<HTMLLabel>(cell, "txtBonus1");
            auto& second = child<HTMLLabel>(cell, "txtBonus2");
            // A single bonus goes into the second label and the first is hidden; two bonuses fill
            // both, in order.
            first.setVisible(bonus.goods.size() > 1);
            second.setVisible(!bonus.goods.empty());
            if (bonus.goods.size() > 1) {
                first.setString(bonusMarkup(bonus.goods[0]));
                second.setString(bonusMarkup(bonus.goods[1]));
            } else if (!bonus.goods.empty()) {
                second.setString(bonusMarkup(bonus.goods[0]));
            }
        }
        // The click keeps the id instead of the product, since the model's list may be replaced
        // before the tap; tapProduct() looks the product up again.
        const int id = product.id;
        cell.setClickFunc(guard([this, id, daysLeft] { tapProduct(id, daysLeft); }));
    }

    void tapProduct(int id, std::int64_t daysLeft) {
        const ChargeProduct* product = model<RechargeModel>().getChargeInfoById(id);
        if (!product) return;
        // A running card cannot be renewed early: with 3 days left the tap only shows a tip, and
        // at 0 or below it goes on to the purchase.
        if ((product->monthCard == 7 || product->monthCard == 30) && daysLeft > 0) {
            return viewMgr().showTip(fmt::format("剩余{}天才能续期", daysLeft));
        }
        // Taken only after the checks, so a tap that ends in a tip does not use up the lock.
        if (!_buyLock.take()) return;
        ctrl<RechargeCtrl>().buyGoods(*product, args().fromUI);
    }

    // Shows one group of widgets and hides the other, so a widget that belongs to a single view
    // must be named in the matching list.
    void switchView(bool vip) {
        _onVip = vip;
        for (const std::string_view name : {"pnlGoods", "pnlBottom", "imgProductTitle", "btnTop2"}) {
            widget(name).setVisible(!vip);
        }
        for (const std::string_view name : {"pnlVip", "imgVipTitle", "btnTop"}) widget(name).setVisible(vip);
        // Must follow the loop above, which has just shown this button with the VIP view; it is
        // the way back to products that cannot be bought here.
        if (!gameFlow().canRecharge()) widget("btnTop").setVisible(false);
    }

    void showProducts() {
        switchView(false);
        // There may be no grid view to scroll, hence the test.
        if (TableViewMore* grid = _grid.view()) grid->jumpToLine(0);
    }

    void showVip() {
        switchView(true);
        const int level = model<RoleModel>().getVipLv();
        // The privileges open one level ahead while the reward stays at the current level: a VIP3
        // role sees page 4 beside the VIP3 gift. At the top level both are the same.
        _page = std::min(level + 1, topVipLevel());
        fillPage();
        drawReward(level);
    }

    void turnPage(int step) {
        const int page = _page + step;
        // Pages run from 0 to lastVipPage(); a step beyond either end leaves the page as it is.
        if (page < 0 || page > lastVipPage(model<RoleModel>().getVipLv())) return;
        _page = page;
        fillPage();
    }

    void fillPage() {
        const int last = lastVipPage(model<RoleModel>().getVipLv());
        text("txtPageLv").setString(fmt::format("VIP{}特权", _page));
        // The arrows are only dimmed at the ends; turnPage() is what refuses the step.
        button("btnLeft").setBright(_page > 0);
        button("btnRight").setBright(_page < last);
        _lines.set(privilegeLines(_page));
        const VipShowRow* shown = config<VipShowRow>().find(_page);
        for (int slot = 1; slot <= kFunctionButtons; ++slot) {
            Button& function = button(fmt::format("btn{}", slot));
            // A slot stays without a function when the page has no row, the row lists fewer
            // entries than slots, or the entry matches no system. Such a button is greyed,
            // untouchable and without text.
            const SystemOpenRow* system = shown && slot <= std::ssize(shown->showDesc)
                                              ? OpenModel::getFucConfigByVIPOenPrivil(shown->showDesc[slot - 1])
                                              : nullptr;
            // Kept for openFunction(), and reset for an unused slot so that the previous page's
            // function does not linger.
            _functions[slot - 1] = system ? system->id : SystemId();
            function.setGray(!system);
            function.setTouchEnabled(system != nullptr);
            text(function, "txtFunc").setString(system ? downward(system->previewDes) : "");
            text(function, "txtFuncName").setString(system ? system->name : "");
        }
    }

    // Three cases: a gift missing from the list shows a grey, dead button; a waiting one a live
    // button with a dot; a taken one the claimed mark and no button.
    void drawReward(int level) {
        text("txtRewardLv").setString(fmt::format("VIP{}礼包", level));
        // A level without a gift gives an empty row and hides the button that leads to the daily
        // activity.
        const GoodsAmounts goods = RechargeModel::getVipGood(level).value_or(GoodsAmounts{});
        child<RewardRow>("rewards").setGoods(goods);
        widget("btnGain").setVisible(!goods.empty());
        const auto entry = std::ranges::find(
            _entries, level, [](const M_Role::VipReward& gift) { return static_cast<int>(gift.level); });
        const bool known = entry != _entries.end();
        const bool taken = known && entry->finish;
        Button& claimButton = button("btnGet");
        claimButton.setVisible(!taken);
        claimButton.setGray(!known);
        claimButton.setTouchEnabled(known);
        widget("imgGot").setVisible(taken);
        widget(claimButton, "imgDot").setVisible(known && !taken);
        // claim() asks for the level drawn here, which is the one the player sees.
        _rewardLevel = level;
    }

    void claim() {
        if (!_claimLock.take()) return;
        // Copied so that the reply marks the level that was asked for, even if another reward has
        // been drawn meanwhile.
        const int level = _rewardLevel;
        ctrl<RechargeCtrl>().reqVipReward(level, guard([this, level] {
                                              for (M_Role::VipReward& gift : _entries) {
                                                  // Marks the local copy, so the redraw below shows
                                                  // the gift as taken without waiting for a VIP
                                                  // update.
                                                  if (gift.level == level) gift.finish = true;
                                              }
                                              // After a switch to the products nothing is drawn;
                                              // showVip() reads the marked entry when the player
                                              // comes back.
                                              if (_onVip) drawReward(level);
                                          }));
    }

    void openFunction(int slot) {
        const SystemId system = _functions[slot - 1];
        if (system) viewMgr().showUI(pop_onekeyupgrade_details, {.systemId = system});
    }

    ListOf<ChargeProduct> _grid;
    ListOf<PrivilegeLine> _lines;
    std::vector<M_Role::VipReward> _entries;
    // Days left by product id, for cards only; rebuilt by each build().
    std::map<int, std::int64_t> _daysLeft;
    // The system behind each function button of the current page; button 1 is at index 0.
    std::array<SystemId, kFunctionButtons> _functions{};
    bool _onVip = false;
    int _page = 0;
    int _rewardLevel = 0;
    PressLock _buyLock{*this, "buy", 0.5};
    PressLock _claimLock{*this, "claim", 0.5};
};

}  // namespace

VIEW_CLASS(sys_recharge, SysRecharge, {.desc = "充值", .wtype = VC::SYSTEM})

}  // namespace cloudstep
