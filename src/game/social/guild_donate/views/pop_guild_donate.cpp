// The day's donations of yuanbao to the alliance, chosen by the count; or, opened with a callback, a count picker of
// donations to buy back.
#include "game/base/guild_config.h"
#include "game/base/res_type.h"
#include "game/base/vip_config.h"
#include "game/base/windows/guild_windows.h"
#include "game/common/buy/buy_hooks.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild_donate/guild_donate_ctrl.h"
#include "game/stores/role/role_model.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kGuildDonateDailyDonations = 22;  // the VIP privilege column
// Added to the price of each donation when the window is opened with a getTypeDes.
constexpr Amount kBuyBackExtra = 5;

// The gain and price of one donation, or their sums over several.
struct Costs {
    Amount gain = 0;
    Amount price = 0;
};

// Two arguments shape the window separately: cbkYesBtn decides where the count of past donations
// comes from and what confirming does, getTypeDes the labels and the extra price.
class PopGuildDonate : public View<GuildDonateArgs> {
    void initWidget() override {
        const GuildDonateArgs& given = args();
        const bool picker = static_cast<bool>(given.cbkYesBtn);
        _made = picker ? given.contributedTimes : *model<GuildModel>().getGuildDetails().contriTimes;
        const VipRow* vip = config<VipRow>().find(model<RoleModel>().getVipLv());
        // Without a VIP row the limit is 0, so nothing can be chosen.
        _max = vip ? vip->privilege(kGuildDonateDailyDonations) : 0;
        _yuanbao = model<RoleModel>().getResNum(ResType::YUANBAO);
        // Kept in table order, so `_rows[n]` is donation n + 1 of the day. A costNum of 10 becomes
        // 15 with the buy-back extra.
        for (const GuildContributeRow& row : config<GuildContributeRow>()) {
            _rows.push_back({.gain = row.reward.empty() ? 0 : row.reward.front().amount,
                             .price = row.costNum + (given.getTypeDes.empty() ? 0 : kBuyBackExtra)});
        }
        text("txtTitle").setString(given.strTitle.value_or("道盟捐献"));
        text("lblGet").setString(given.getTypeDes.empty() ? "捐献获得:" : given.getTypeDes);
        widget("lblUseTip2").setVisible(given.getTypeDes.empty());
        _txtCan->setVisible(given.getTypeDes.empty());
        // Comes last, as it works from `_made`, `_max`, `_yuanbao` and the rows set above.
        reset();
    }

    void initEventFunc() override {
        const std::array<int, 4> steps{-10, -1, 1, 10};
        for (size_t n = 0; n < steps.size(); ++n) {
            onClick("btn" + std::to_string(n + 1), [this, step = steps[n]] { stepBy(step); });
        }
        onClick("btnUse", [this] { confirm(); });
        onClick("btnClose", [this] { close(); });
        // The window counts the new donations itself and starts the choice again from one.
        addModelEvent(model<GuildDonateModel>().EVENT_DONATED, [this](std::int64_t count) {
            _made += count;
            reset();
        });
    }

    std::int64_t remaining() const { return std::max<std::int64_t>(0, _max - _made); }

    // Back to a choice of one, or of none when the day's limit is reached.
    void reset() {
        _txtCan->setString(remaining());
        _count = remaining() > 0 ? 1 : 0;
        _lblChooseNumber->setString(_count);
        evaluate(_count);
    }

    // The gain and price of the next `count` donations; a missing row is a donation of nothing.
    Costs costsOf(std::int64_t count) const {
        Costs sum;
        // With 2 made and a count of 3 this adds rows 2, 3 and 4, the third to fifth donations.
        for (std::int64_t n = _made; n < _made + count; ++n) {
            if (n < std::ssize(_rows)) {
                sum.gain += _rows[static_cast<size_t>(n)].gain;
                sum.price += _rows[static_cast<size_t>(n)].price;
            }
        }
        // A sum of zero falls back on the next donation's figures, so a count of 0 still shows
        // what one would bring and cost.
        const Costs next = _made < std::ssize(_rows) ? _rows[static_cast<size_t>(_made)] : Costs{};
        if (sum.price == 0) sum.price = next.price;
        if (sum.gain == 0) sum.gain = next.gain;
        return sum;
    }

    // Shows a count's gain and price if the yuanbao covers it. A refusal changes neither the
    // labels nor `_price`; a count of 1 is accepted at any price.
    bool evaluate(std::int64_t count) {
        const Costs costs = costsOf(count);
        if (_yuanbao < costs.price && count != 1) return false;
        _price = costs.price;
        _txtHas->setString(costs.gain);
        _txtPrice->setString(costs.price);
        _txtFree->setVisible(costs.price < 1);
        _imgIcon->setVisible(costs.price > 0);
        _txtPrice->setVisible(costs.price > 0);
        return true;
    }

    void stepBy(int step) {
        const std::int64_t before = _count;
        // The upper bound is at least 1 because clamp needs ordered bounds. With 3 remaining, 1 +
        // 10 gives 3, and 3 - 10 gives 1.
        std::int64_t wanted = std::clamp<std::int64_t>(_count + step, 1, std::max<std::int64_t>(1, remaining()));
        if (remaining() == 0) wanted = 0;
        if (!evaluate(wanted)) {
            if (step == 10) {
                // A step of ten comes down to the most the player can pay for: from 1 to 11 with
                // money for 7, it tries 11, 10, 9 and 8 and stops at 7. Ten tries are enough to
                // return to the count before the step.
                for (int tries = 0; tries < 10 && wanted > 1 && !evaluate(wanted); ++tries) --wanted;
            } else {
                wanted = before;
                evaluate(wanted);
            }
        }
        _count = wanted;
        _lblChooseNumber->setString(_count);
    }

    void confirm() {
        if (args().cbkYesBtn) {
            // The callback is copied out before close(), as the arguments belong to the window.
            const Callback<std::int64_t> pick = args().cbkYesBtn;
            close();
            return pick(_count);
        }
        if (_count <= 0) return viewMgr().showTip("今日捐献次数已用完");
        // The day's first single donation is free of the test, and so is any choice that costs nothing.
        if (_made + _count > 1 && _price > 0 &&
            service<BuyHooks>().isShowChargeTip(_price, "pop_guild_donate", guard([this] { close(); }))) {
            return;
        }
        // Copied for the same reason: the member is not read once the window is closed.
        const std::int64_t count = _count;
        close();
        ctrl<GuildDonateCtrl>().guildContri(count);
    }

    std::vector<Costs> _rows;
    // Donations already made, and so also the index in `_rows` of the next one.
    std::int64_t _made = 0;
    std::int64_t _max = 0;
    std::int64_t _count = 0;
    Amount _yuanbao = 0;
    // The price of the last count evaluate() accepted; confirm() tests it against the charge
    // check.
    Amount _price = 0;
    Found<Text> _txtCan{this, "txtCan"};
    Found<Text> _lblChooseNumber{this, "lblChooseNumber"};
    Found<Text> _txtHas{this, "txtHas"};
    Found<Text> _txtPrice{this, "txtPrice"};
    Found<Widget> _txtFree{this, "txtFree"};
    Found<Widget> _imgIcon{this, "imgIcon"};
};

}  // namespace

VIEW_CLASS(pop_guild_donate, PopGuildDonate, {.desc = "道盟捐献", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
