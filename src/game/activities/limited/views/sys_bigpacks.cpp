// The four big packs: three gift tiers each, one shown at a time with its rewards, and the way to earn it, by a
// recharge of its own or by the yuan recharged since the event began.
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/limited/big_packs.h"
#include "game/activities/limited/limited_windows.h"
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/activities/recharge/recharge_model.h"
#include "game/base/goods/goods_info.h"
#include "game/base/windows/recharge_windows.h"
#include "game/common/item/item_cell.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/badges.h"
#include "ui/components/effect.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using Pictures = std::array<std::string_view, kBigPackTiers>;

// What sets the four packs apart.
struct BigPackLook {
    // Ties the window to its event: the config rows, the saved state, the tier dots, the change
    // event and the claim request are looked up by this id.
    int actId;
    // Goes to bigPackTier with the flags and totals, so one window serves packs bought outright
    // and packs earned by recharging.
    BigPackKind kind;
    // Sent as fromUI with a recharge, so it must stay equal to the name the window is registered
    // under at the end of the file.
    std::string_view window;
    std::string_view title;
    std::string_view folder;  // Under res/csbimages/activitynew/.
    std::string_view titleImage;
    std::string_view ground;  // A full path, or a picture of the folder.
    bool groundInner;         // The ground shows its own inner picture.
    // Each array is read at tier - 1, so its three names stand in tier order.
    Pictures person, banner, panelTitle, buttons;
    std::string_view amountBanner;  // Empty for the layout's own.
    // The id that starts the effect and also stops it when the tier changes.
    int effect;
    // True plays "effect_1", "effect_2" or "effect_3" by tier. False plays the one animation
    // "effect", and on the first tier only.
    bool effectEveryTier;
    // Picks the parent node: nodeBehind when true, nodeEffect when false.
    bool effectBehind;
    bool readOnShow;  // The record and state are read again each time the window is shown.
};

// All three forms of picture name occur here. "dfdlb_0001" becomes
// res/csbimages/activitynew/dfdlb/dfdlb_0001.png, "dfdlb/dfdlb_0018" keeps its own folder and
// becomes res/csbimages/activitynew/dfdlb/dfdlb_0018.png, and the ground is a full path used as it
// stands.
constexpr BigPackLook kDaofa{20029,
                             BigPackKind::single,
                             "sys_daofa_bigpacks",
                             "道法礼包",
                             "dfdlb",
                             "dfdlb_0001",
                             "res/csbimages/xiahun/xiahundian_0015.png",
                             true,
                             {"dfdlb_0007", "dfdlb_0006", "dfdlb_0013"},
                             {"dfdlb_0002", "dfdlb_0003", "dfdlb_0012"},
                             {"dfdlb_0008", "dfdlb_0009", "dfdlb_0015"},
                             {"dfdlb_0010", "dfdlb_0011", "dfdlb_0014"},
                             "dfdlb/dfdlb_0018",
                             5410,
                             false,
                             false,
                             true};
// Borrows its title image and amount banner from the dfdlb folder, so a change to those pictures
// shows in two packs.
constexpr BigPackLook kRunes{20030,
                             BigPackKind::single,
                             "sys_runes_bigpacks",
                             "符纹礼包",
                             "fwdlb",
                             "dfdlb/dfdlb_0001",
                             "fwdlb_0014",
                             false,
                             {"fwdlb_0003", "fwdlb_0004", "fwdlb_0010"},
                             {"fwdlb_0001", "fwdlb_0002", "fwdlb_0009"},
                             {"fwdlb_0005", "fwdlb_0006", "fwdlb_0012"},
                             {"fwdlb_0007", "fwdlb_0008", "fwdlb_0011"},
                             "dfdlb/dfdlb_0018",
                             5408,
                             true,
                             false,
                             true};
// An empty amountBanner makes showTier leave imgTopTips alone. With readOnShow false, the data is
// loaded once at set-up and after that when the event's state changes.
constexpr BigPackLook kDisciple{20026,
                                BigPackKind::cumulative,
                                "sys_disciple_bigpacks",
                                "道友礼包",
                                "dlb",
                                "dalibao_0003",
                                "dalibao_0001",
                                false,
                                {"dalibao_0018", "dalibao_0019", "dalibao_0020"},
                                {"dalibao_0026", "dalibao_0027", "dalibao_0028"},
                                {"dalibao_0007", "dalibao_0008", "dalibao_0009"},
                                {"dalibao_0015", "dalibao_0016", "dalibao_0017"},
                                "",
                                5411,
                                true,
                                true,
                                false};
// Shares the kind and loading of the disciple pack but plays its effect in front, on nodeEffect.
constexpr BigPackLook kEquip{20027,
                             BigPackKind::cumulative,
                             "sys_equip_bigpacks",
                             "装备礼包",
                             "zbdlb",
                             "zbdlb_0012",
                             "zbdlb_0001",
                             false,
                             {"zbdlb_0004", "zbdlb_0005", "zbdlb_0017"},
                             {"zbdlb_0002", "zbdlb_0015", "zbdlb_0016"},
                             {"zbdlb_0007", "zbdlb_0008", "zbdlb_0019"},
                             {"zbdlb_0009", "zbdlb_0010", "zbdlb_0018"},
                             "",
                             5409,
                             true,
                             false,
                             false};

// load() takes the config and state from the model, showTier() draws the chosen tier from them,
// and showState() turns the state into what the player may do. Nothing is changed locally by a
// claim or a purchase: the request goes out, and the change event runs load() and showTier()
// again. The countdown and the tier buttons read the end time from the model itself, not from the
// loaded copy.
class BigPackWindow : public View<> {
public:
    explicit BigPackWindow(const BigPackLook& look) : _look(look) {}

private:
    // A picture of the pack's folder, or of another folder when the name says so.
    std::string picture(std::string_view name) const {
        // This test must come before the one for a slash, since a full path has slashes too and
        // would otherwise get the activitynew folder put in front of it.
        if (name.starts_with("res/")) return std::string(name);
        if (name.find('/') != std::string_view::npos) return fmt::format("res/csbimages/activitynew/{}.png", name);
        return fmt::format("res/csbimages/activitynew/{}/{}.png", _look.folder, name);
    }
    // Tiers count from 1 and the array from 0. There is no range check here, so callers pass 1 to
    // kBigPackTiers, which choose() ensures for _tier.
    static std::string_view tierPicture(const Pictures& pictures, int tier) {
        return pictures[static_cast<std::size_t>(tier - 1)];
    }

    void initWidget() override {
        text("txtTitle").setString(std::string(_look.title));
        image("topBarNode").loadTexture(picture(_look.titleImage));
        image("imgBg").loadTexture(picture(_look.ground));
        widget("img1").setVisible(_look.groundInner);
        // Indexed by the tier itself, not by tier - 1 as the pictures are.
        const BigPackTiers& lit = subMap(_look.actId);
        for (int tier = 1; tier <= kBigPackTiers; ++tier) {
            Button& button = get<Button>(fmt::format("btn{}", tier));
            button.setTag(tier);
            button.loadTextureNormal(picture(tierPicture(_look.buttons, tier)));
            // Gives the tiers not on show their dots as well. showState() later sets the dot of
            // the shown tier from its exact state.
            dotTier(tier, lit[static_cast<std::size_t>(tier)]);
        }
        // The count may start before load() because tick() asks the model for the end time and
        // uses no loaded field.
        timerRepeats(
            1, "countdown", [this] { tick(); }, 0, true);
        // Packs that read on show do this in active() instead, so loading here too would draw them
        // twice on opening.
        if (!_look.readOnShow) {
            load();
            showTier();
        }
    }

    void initEventFunc() override {
        // The tier is captured by value, since the loop variable is gone by the time a button is
        // pressed.
        for (int tier = 1; tier <= kBigPackTiers; ++tier)
            onClick(fmt::format("btn{}", tier), [this, tier] { choose(tier); });
        // The arrows rely on choose() to drop a step past either end: from tier 1 the left arrow
        // asks for 0 and nothing changes.
        onClick("btnLeft", [this] { choose(_tier - 1); });
        onClick("btnRight", [this] { choose(_tier + 1); });
        onClick("btnGet", [this] { claim(); });
        onClick("btnCharge", [this] { buy(); });
        onClick("btnJump", [] { viewMgr().showUI(sys_recharge); });
        // The state passed in is ignored. load() fetches the config along with it, because the end
        // time may have changed at the same moment.
        addModelEvent(model<ActivityModel>().EVENT_ACT({ActKind::Limit, _look.actId}), [this](const ActivityState&) {
            load();
            showTier();
        });
    }

    void active(bool show) override {
        View::active(show);
        // Hiding needs no work, and the packs without readOnShow keep what they drew last.
        if (!show || !_look.readOnShow) return;
        load();
        showTier();
    }

    // Keeps a copy of the state, so drawing does not depend on the model's record staying in
    // place. A missing record becomes an empty optional, which showState() reads as nothing bought
    // and nothing recharged.
    void load() {
        _conf = model<ActivityModel>().getActConfigById(_look.actId);
        const ActivityState* state = model<ActivityModel>().getLimitDataById(_look.actId);
        _state = state ? std::optional(*state) : std::nullopt;
    }

    void tick() {
        // The end of the event clears its end time in the model's record.
        const std::string shown =
            bigPackCountdown(model<ActivityModel>().getActConfigById(_look.actId).eTime, serverTime().getTime());
        text("lblTime").setString(shown);
        // The wording of bigPackCountdown doubles as the signal to stop. If the text is changed
        // there and not here, the timer keeps running after the end.
        if (shown.find("活动已结束") != std::string::npos) cancelTimer("countdown");
    }

    // Once the end time is gone from the model, even looking at another tier is refused with a
    // tip. The tip comes before the range check, so the arrows show it at the ends as well.
    void choose(int tier) {
        if (!model<ActivityModel>().getActConfigById(_look.actId).eTime) return viewMgr().showTip("活动已结束");
        if (tier < 1 || tier > kBigPackTiers) return;
        _tier = tier;
        showTier();
    }

    // Puts the dot near a corner in proportion to the button: one of 100 by 40 gets it at (90,
    // 34). Calling it with lit false passes the unlit state on, so it serves to clear a dot too.
    void dotTier(int tier, bool lit) {
        Widget& button = widget(fmt::format("btn{}", tier));
        const Size size = button.getContentSize();
        showRedDian(button, lit, Vec2{size.width * 0.9f, size.height * 0.85f});
    }

    // Draws what depends on _tier. The pictures come from the look and the rewards and price from
    // the config row, so without a row the pictures still change and the method ends there.
    void showTier() {
        image("imgPerson").loadTexture(picture(tierPicture(_look.person, _tier)));
        image("imgTopTips2").loadTexture(picture(tierPicture(_look.banner, _tier)));
        if (!_look.amountBanner.empty()) image("imgTopTips").loadTexture(picture(_look.amountBanner));
        // The previous tier's effect must go first. Where the effect belongs to the first tier
        // alone, this call is also what ends it on moving to tier 2.
        stopEffect(_look.effect);
        if (_look.effectEveryTier || _tier == 1) {
            const std::string animation = _look.effectEveryTier ? fmt::format("effect_{}", _tier) : "effect";
            playEffect(_look.effect, {.parent = &widget(_look.effectBehind ? "nodeBehind" : "nodeEffect"),
                                      .loop = true,
                                      .animation = animation});
        }
        // The overlay lies on the tiers that are not chosen, so the chosen button is the one
        // without it.
        for (int tier = 1; tier <= kBigPackTiers; ++tier)
            widget(widget(fmt::format("btn{}", tier)), "imgUnselect").setVisible(tier != _tier);
        image("imgTitle").loadTexture(picture(tierPicture(_look.panelTitle, _tier)));
        const ActivityConfRow* row = _conf.row(_tier);
        if (!row) return;
        fillRewards(*row);
        text("lblMoney").setString(fmt::format("{}元", row->number("params")));
        showState(*row);
    }

    // The column reward1 is the headline in the big cell, and reward2 to reward4 fill the small
    // cells 1 to 3, hence slot + 1 in the column names.
    void fillRewards(const ActivityConfRow& row) {
        for (int slot = 1; slot <= 3; ++slot) {
            const std::string reward = fmt::format("reward{}", slot + 1);
            const std::string count = fmt::format("count{}", slot + 1);
            Widget& cell = widget(fmt::format("pnlGoodsItem{}", slot));
            // A reward needs both its goods and its count. With either missing the cell is hidden,
            // which also clears what another tier had shown there.
            const bool there = row.has(reward) && row.has(count);
            cell.setVisible(there);
            if (!there) continue;
            const GoodsId goods{row.number(reward)};
            child<ItemCell>(cell, "item").show({goods, row.number(count)});
            text(cell, "txtName").setString(getGoodsName(goods));
        }
        const GoodsId headline{row.number("reward1")};
        // Goods not found in the table get the ground of quality 1.
        const GoodsRow* goods = getGoodsCfgById(headline);
        image("imgQuality").loadTexture(bigPackQualityGround(goods ? goods->quality : 1));
        ItemCell& big = child<ItemCell>(widget("pnlBigItem"), "itemBig");
        big.show({headline, row.number("count1")});
        // imgQuality already draws the quality ground, so the cell's own is turned off.
        big.isShowQualityBg(false);
        big.setScale(1.3f);
    }

    // Gathers the flags, the total, the price and the end into one BigPackTier. Each of the five
    // widgets is tied to a different value, so no two of them show together.
    void showState(const ActivityConfRow& row) {
        bool complete = false;
        bool finish = false;
        std::int64_t total = 0;
        if (_state) {
            // A tier without a record in subList keeps both flags false.
            if (const auto sub = _state->subList->find(row.id); sub != _state->subList->end()) {
                complete = *sub->second.complete;
                finish = *sub->second.finish;
            }
            // The first extra number is the yuan recharged so far; an empty list leaves the total
            // at 0.
            if (!_state->extraData->empty()) total = _state->extraData->front();
        }
        const std::int64_t amount = row.number("params");
        const std::optional<std::int64_t> end = _conf.eTime;
        // A missing end time counts as ended, and so does an end equal to the present second.
        const bool ended = !end || *end <= serverTime().getTime();
        const BigPackTier state = bigPackTier(_look.kind, complete, finish, total, amount, ended);
        widget("imgComplete").setVisible(state == BigPackTier::claimed);
        widget("btnGet").setVisible(state == BigPackTier::claimable);
        widget("imgDue").setVisible(state == BigPackTier::expired);
        widget("pnlCharge").setVisible(state == BigPackTier::onSale);
        text("lblNumber").setString(fmt::format("{}元", amount));
        widget("pnlJump").setVisible(state == BigPackTier::belowAmount);
        // What is still to be recharged, never below zero: for an amount of 100, a total of 30
        // shows 70 and a total of 130 shows 0.
        text("lblAt").setString(numberText(std::max<std::int64_t>(amount - total, 0)));
        text("lblRecharge").setString(fillText("当前充值: $1/$2", total, amount));
        dotTier(_tier, state == BigPackTier::claimable);
    }

    // The tier changes when the server's new state comes.
    void claim() {
        // The row is tested before the lock is taken, so a press with no row to claim does not use
        // up the lock.
        const ActivityConfRow* row = _conf.row(_tier);
        if (!row || !_claimLock.take()) return;
        ctrl<ActivityCtrl>().reqOperate({.actId = _look.actId, .subId = row->id});
    }

    // The recharge is found by the row's chargeId, and the same id goes into the message for a
    // missing config. As in claim(), the row is tested before the lock.
    void buy() {
        const ActivityConfRow* row = _conf.row(_tier);
        if (!row || !_buyLock.take()) return;
        const std::int64_t chargeId = row->number("chargeId");
        ctrl<RechargeCtrl>().buyCharge({.chargeId = static_cast<int>(chargeId),
                                        .fromUI = std::string(_look.window),
                                        .missing = fmt::format("配置缺失:{}", chargeId)});
    }

    // A copy, whose string views point at literals and so outlive any window.
    const BigPackLook _look;
    ActConfView _conf;
    std::optional<ActivityState> _state;
    // Counts from 1; choose() is the one place that changes it.
    int _tier = 1;
    PressLock _claimLock{*this, "claim", 0.5};
    PressLock _buyLock{*this, "buy", 1};
};

// Binds a look to a type that can be built without arguments; the behaviour is all in the base.
struct SysDaofaBigpacks : BigPackWindow {
    SysDaofaBigpacks() : BigPackWindow(kDaofa) {}
};
struct SysRunesBigpacks : BigPackWindow {
    SysRunesBigpacks() : BigPackWindow(kRunes) {}
};
struct SysDiscipleBigpacks : BigPackWindow {
    SysDiscipleBigpacks() : BigPackWindow(kDisciple) {}
};
struct SysEquipBigpacks : BigPackWindow {
    SysEquipBigpacks() : BigPackWindow(kEquip) {}
};

}  // namespace

// The four windows share one layout file, so a widget renamed in it must be renamed for all four.
VIEW_CLASS(sys_daofa_bigpacks, SysDaofaBigpacks,
           {.desc = "道法礼包", .file = "limited/sys_bigpacks", .wtype = VC::SYSTEM})
VIEW_CLASS(sys_runes_bigpacks, SysRunesBigpacks,
           {.desc = "符纹礼包", .file = "limited/sys_bigpacks", .wtype = VC::SYSTEM})
VIEW_CLASS(sys_disciple_bigpacks, SysDiscipleBigpacks,
           {.desc = "道友礼包", .file = "limited/sys_bigpacks", .wtype = VC::SYSTEM})
VIEW_CLASS(sys_equip_bigpacks, SysEquipBigpacks,
           {.desc = "装备礼包", .file = "limited/sys_bigpacks", .wtype = VC::SYSTEM})

}  // namespace cloudstep
