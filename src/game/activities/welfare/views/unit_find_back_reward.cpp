// The resource recovery: yesterday's and the day before's missed plays, bought back for yuanbao.
#include "engine/render/image_cache.h"
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/activity/activity_reddots.h"
#include "game/activities/welfare/recover_rules.h"
#include "game/activities/welfare/welfare_windows.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/guild_config.h"
#include "game/base/quality.h"
#include "game/base/shop/shop_config.h"
#include "game/base/windows/activity_windows.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/guild_windows.h"
#include "game/common/widgets/reward_row.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/display.h"
#include "ui/icon_mgr.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using M_ResourceRecover::RecoverRow;

constexpr std::string_view kFindBackRewardTabOn = "res/csbimages/common/tongyong_0072.png";
constexpr std::string_view kFindBackRewardTabOff = "res/csbimages/common/tongyong_0071.png";
constexpr std::int64_t kFindBackRewardPainting = 200105;

// What the page works out for a row while it fills it.
struct RecoverOffer {
    RecoverRow row;
    std::string title;
    // The whole list goes to the count picker, while a single recovery and the cell show just the
    // next price from it.
    std::vector<Amount> prices;
    // Holds goods, or a plain message for a row shown by its picture. Left unset it is an empty
    // string, and fillRow then shows no goods.
    std::variant<std::string, GoodsAmounts> reward;
    std::optional<GoodsAmount> picked;  // What the count picker shows, when a goods.
    std::string picture;                // Of a row that the table pictures.
    int quality = 1;
};

// Tries the goods folder first and falls back to the head folder, where the file is not checked
// for.
std::string pictureOfFindBackReward(int icon) {
    const std::string goods = fmt::format("res/images/icon/goods/{}.png", icon);
    return images().exists(goods) ? goods : fmt::format("res/images/icon/head/{}.png", icon);
}

// Chooses how a row is shown, in a fixed order: goods carried by the row itself, then a picture
// from the config, then the goods of a mall row. If none applies, the offer keeps its title and
// prices but has neither goods nor picture.
RecoverOffer offerOf(const RecoverRow& row) {
    RecoverOffer offer{.row = row, .title = recoverTitle(row)};
    offer.prices = recoverPriceList(row, model<RoleModel>().getVipLv());
    const ResourceRecoverRow* kind = config<ResourceRecoverRow>().find(static_cast<int>(row.recoverType));
    if (!row.goods.empty()) {
        offer.reward = toAmounts(row.goods);
        // Only a row with more than one time opens the count picker, so a single one needs no
        // picked goods.
        if (row.times > 1) offer.picked = std::get<GoodsAmounts>(offer.reward).front();
    } else if (kind && kind->icon > 0) {
        offer.picture = pictureOfFindBackReward(kind->icon);
        offer.quality = kind->quality;
        // The message takes the place of goods here, and send later passes it on as the claim's
        // reward.
        offer.reward = std::string("找回次数成功");
    } else if (row.recoverType == SpecialResTypeConst::Mall) {
        // A mall id without a config row leaves the reward empty.
        if (const MallRow* mall = config<MallRow>().find(static_cast<int>(row.extra))) {
            offer.reward = GoodsAmounts{{mall->goodsId, mall->count}};
            offer.picked = GoodsAmount{mall->goodsId, mall->count};
        }
    }
    return offer;
}

// Rows from the model become offers in redraw, and the cells, the dialogs and the final request
// all work from those offers. A press goes through claim, which opens the fitting dialog, and the
// dialog's answer goes through send, which makes the request. Between the two steps only the row's
// index is kept, and the offer is looked up again, because a redraw may replace the list while a
// dialog is open.
class UnitFindBackReward : public View<> {
    void initWidget() override {
        _btnItem2 = widget("btnItem2");
        _imgBeforeDot = widget("imgBeforeDot");
        image("imgPainting").loadTexture(iconMgr::getPaintingIconPath(kFindBackRewardPainting));
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlCell"), .interval = 12},
                     [this](TableViewCell& cell, const RecoverOffer& offer, int) { fillRow(cell, offer); });
        widget("imgBeforeDot").setVisible(acZYZHBeforeVisible());
        // Hidden at first; redraw shows the tab once there are rows for the earlier day.
        _btnItem2->setVisible(false);
        paintTabs();
        // Asked for after the list exists; the page redraws on the recovery data's update event.
        ctrl<ActivityCtrl>().getResourceRecoverData();
    }

    void initEventFunc() override {
        onClick("btnItem1", [this] { choose(BtnType::yesterday); });
        onClick("btnItem2", [this] {
            acZYZHClearRd(true);
            // The dot goes at once, without waiting for a redraw, which does not touch it.
            _imgBeforeDot->setVisible(false);
            choose(BtnType::yesterdayBefore);
        });
        refreshOn(model<ActivityModel>().EVENT_UPDATE_RES_RECOVER);
    }

    // _tab is set first because both the painting of the tabs and the choice of rows read it.
    void choose(BtnType tab) {
        _tab = tab;
        paintTabs();
        redraw();
    }

    void paintTabs() {
        for (const BtnType tab : {BtnType::yesterday, BtnType::yesterdayBefore}) {
            // The widget's name is built from the enum's number, so yesterday and yesterdayBefore
            // must stay 1 and 2 to match btnItem1 and btnItem2.
            Button& button = this->button(fmt::format("btnItem{}", static_cast<int>(tab)));
            button.loadTextureNormal(tab == _tab ? kFindBackRewardTabOn : kFindBackRewardTabOff);
            button.setSelected(tab == _tab);
            // The chosen tab takes no touches, so tapping it again does not rebuild the list.
            button.setTouchEnabled(tab != _tab);
        }
    }

    void redraw() override {
        const ActivityModel& acts = model<ActivityModel>();
        // Fetched whichever tab is chosen, since it also decides whether the second tab is shown.
        const std::vector<RecoverRow> before = acts.getRRDataYeaterdayBefore();
        _btnItem2->setVisible(!before.empty());
        std::vector<RecoverOffer> offers;
        for (const RecoverRow& row : _tab == BtnType::yesterday ? acts.getRRDataYeaterday() : before) {
            offers.push_back(offerOf(row));
        }
        _rows.set(std::move(offers), true);
    }

    void fillRow(TableViewCell& cell, const RecoverOffer& offer) {
        const RecoverRow& row = offer.row;
        cell.text("txtTitle").setString(offer.title);
        // Null when the reward is a message, which hides the goods strip.
        const auto* goods = std::get_if<GoodsAmounts>(&offer.reward);
        cell.widget("svRewards").setVisible(goods != nullptr);
        if (goods) cell.get<RewardRow>("rewards").setGoods(*goods);
        cell.widget("pnlIcon").setVisible(!offer.picture.empty());
        if (!offer.picture.empty()) {
            cell.image("imgFrame").loadTexture(getGoodBgByQuality(offer.quality));
            cell.image("imgIcon").loadTexture(offer.picture);
        }
        // With 3 times and 2 already recovered the row is open and reads 1/3; at 3 recovered it
        // closes and shows the done mark.
        const bool open = row.times > row.costTimes;
        for (const char* name : {"btnGet", "txtCount", "pnlPrice"}) cell.widget(name).setVisible(open);
        cell.widget("imgDone").setVisible(!open);
        cell.text("txtCount").setString(fillText("$1/$2", row.times - row.costTimes, *row.times));
        cell.text("txtPrice").setString(nextRecoverPrice(offer.prices, row.costTimes));
        const int index = static_cast<int>(row.index);
        // The handler keeps the index and not the offer, which belongs to a list that the next
        // redraw replaces.
        cell.onClick("btnGet", [this, index, &cell] {
            if (!_press.take()) return;
            claim(index, cell);
        });
    }

    // Returns a pointer into the list's own items, so it must be used before the rows are next
    // set. Null means that the row is no longer listed.
    const RecoverOffer* offerAt(int index) const {
        const auto found = std::ranges::find(_rows.items(), index, [](const RecoverOffer& o) { return *o.row.index; });
        return found == _rows.end() ? nullptr : &*found;
    }

    // Picks one of three dialogs: the guild donation popup, the count picker for several times, or
    // a plain confirmation for a single time. Each ends in the same confirm callback, so send is
    // the one place that makes the request.
    void claim(int index, TableViewCell& cell) {
        const RecoverOffer* found = offerAt(index);
        if (!found) return;
        const RecoverOffer& offer = *found;
        const RecoverRow& row = offer.row;
        // Captures the index alone; send finds the offer afresh when the dialog answers.
        const Callback<std::int64_t> confirm = guard([this, index](std::int64_t count) { send(index, count); });
        // Tested before the general case below, which would otherwise catch this type too and open
        // the count picker.
        if (row.times > 1 && row.recoverType == SpecialResTypeConst::LMDJ) {
            viewMgr().showUI(pop_guild_donate, {.strTitle = "道盟捐献找回",
                                                .contributedTimes = row.costTimes,
                                                .getTypeDes = "找回获得:",
                                                .cbkYesBtn = confirm});
            return;
        }
        if (row.times > 1) {
            ActivityGoodBuyArgs picker{.title = "奖励找回",
                                       .selfTimes = *row.times,
                                       .priceList = offer.prices,
                                       .buyedTime = row.costTimes,
                                       .fromUI = recoverSource(row),
                                       .goodsName = offer.title,
                                       .quality = offer.quality,
                                       .getType = "当前可找回:",
                                       .cbk = confirm};
            // Without picked goods the picker's goods fields are left as they are, and a pictured
            // row lends its icon panel below.
            if (offer.picked) {
                picker.goodsId = offer.picked->goodsId;
                picker.goodMount = offer.picked->amount;
            }
            if (!offer.picture.empty()) picker.itemView = cell.widget("pnlIcon");
            viewMgr().showUI(pop_buy_activity_good, std::move(picker));
            return;
        }
        const std::string desc =
            fillText("是否花费$1元宝找回昨日$2？", nextRecoverPrice(offer.prices, row.costTimes), offer.title);
        viewMgr().showUI(pop_two_btn, {.desc = desc,
                                       .title = "奖励找回",
                                       .btnStr = {"取消", "确定"},
                                       .cb2 = guard([confirm] { confirm(std::int64_t{1}); }),
                                       .size = Size{display().gameWinWidth * 0.95F, 340},
                                       .fontColor = Color::hex(0x454545),
                                       .fontSize = 26});
    }

    // Runs after a dialog, perhaps on a newer list than the one pressed, so a row that has gone in
    // the meantime ends the claim silently.
    void send(int index, std::int64_t count) {
        const RecoverOffer* found = offerAt(index);
        if (!found) return;
        const RecoverRow& row = found->row;
        // The tab's number tells the request which day is meant, since the index alone is looked
        // up only among the rows of the chosen tab.
        RecoverClaim claim{.rType = static_cast<int>(_tab),
                           .index = index,
                           .buyedTimes = count,
                           .reward = found->reward,
                           .rewardTimes = count};
        if (row.recoverType == SpecialResTypeConst::LMDJ) {
            // The donation row is found by the total after this recovery: with 1 already recovered
            // and a count of 2, row 3 is read.
            const GuildContributeRow* donation =
                config<GuildContributeRow>().find(static_cast<int>(row.costTimes + count));
            claim.reward = donation ? donation->reward : GoodsAmounts{};
            // The donation row's reward stands for the whole claim, so it is counted once and not
            // multiplied by the count.
            claim.rewardTimes = 1;
        }
        ctrl<ActivityCtrl>().reqRecoverAward(claim);
    }

    BtnType _tab = BtnType::yesterday;
    ListOf<RecoverOffer> _rows;
    PressLock _press{*this, "recover", 0.5};

    Weak<Widget> _imgBeforeDot;
    Weak<Widget> _btnItem2;
};

}  // namespace

VIEW_CLASS(unit_find_back_reward, UnitFindBackReward, {.desc = "资源找回"})

}  // namespace cloudstep
