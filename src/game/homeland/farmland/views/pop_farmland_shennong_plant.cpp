// The player's god seed in a friend's god farm: who tends it, how it grows, and a way to go there.
#include "game/base/goods/bag_config.h"
#include "game/base/quality.h"
#include "game/common/item/head_cell.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/farmland/farmland_ctrl.h"
#include "game/homeland/farmland/farmland_windows.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"
#include "ui/components/peer_text.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kFarmlandShennongPlantGlowEffect = 5126;

// Goods without a configuration row get an empty name and quality 1, so callers need no check of
// their own.
std::pair<std::string, int> goodsOfFarmlandShennongPlant(GoodsId goodsId) {
    const GoodsRow* row = config<GoodsRow>().find(goodsId);
    return row ? std::pair{row->name, row->quality} : std::pair{std::string(), 1};
}

// Opens without data and is filled by EVENT_SEED_GODFAM. The window must therefore be shown before
// the request goes out, or the reply could come before anyone listens. A later reply fills it
// again from the start, which is why fill() empties the boxes it adds to.
class PopFarmlandShenNongPlant : public View<> {
    void initEventFunc() override {
        addModelEvent(model<FarmLandModel>().EVENT_SEED_GODFAM,
                      [this](const M_Homeland::SeededGodFarm& data) { fill(data); });
        onClick("btnGo", [this] { go(); });
    }

    void fill(const M_Homeland::SeededGodFarm& data) {
        _data = data;
        // A new reply may describe another plot, so the old tick is forgotten; the next countdown
        // then starts from the present second and does not look for moments in a span that
        // belonged to the previous data.
        _lastTick.reset();
        const M_Homeland::SeedFriend& owner = *data.friendData;
        const Plot& plot = *data.godFarm;
        const int quality = static_cast<int>(owner.quality.orElse(1));
        const auto [seedName, seedQuality] = goodsOfFarmlandShennongPlant(*plot.seedId);
        Widget& box = widget("pnlDescBox");
        box.removeAllChildren();
        // The friend chose the name: it is never markup.
        const std::string desc = fillText(
            "上仙 <font color=$1 outline=#211d29,1 >$2 </font>正在神农田悉心照料你在神农田中种植的 <font color=$3 "
            "outline=#211d29,1 >$4 </font>",
            getQuality16Color(quality), escapeText(*owner.nickname), getQuality16Color(seedQuality),
            escapeText(seedName));
        auto& label = box.add<HTMLLabel>(RichTextParams{.text = desc,
                                                        .textWidth = box.getContentSize().width,
                                                        .fontSize = 22,
                                                        .color = Color::hex(0x211d29),
                                                        .space = 4});
        label.setPosition(box.getContentSize().at({0.5F, 0.5F}));
        Text& name = text("txtPlayerName");
        name.setString(*owner.nickname);
        name.setTextColor(getColorByQuality(quality));
        Widget& goods = widget("pnlGoods");
        goods.removeAllChildren();
        auto& cell = goods.add<ItemCell>();
        cell.setPosition(goods.getContentSize().at({0.5F, 0.5F}));
        cell.updateData({.goodsId = *owner.discipleId, .amount = 0});
        cell.setTouchEnabled(false);
        auto& head = goods.add<HeadCell>();
        head.setPosition(goods.getContentSize().at({0.5F, 0.5F}));
        head.updateData({.iconId = *owner.icon, .frameId = *owner.border, .quality = quality});
        drawPlant();
        // Called once at once, so that the text is right before the timer's first second has
        // passed. It must follow drawPlant(), which shows pnlTime even for a plot where
        // countdown() hides it.
        countdown();
        timerRepeats(1, "countdown", [this] { countdown(); });
    }

    void drawPlant() {
        Widget& area = widget("pnlPlant");
        area.removeAllChildren();
        if (!_data) return;
        const Plot& plot = *_data->godFarm;
        // A seed id of 0 means a bare plot: the area has been emptied above and stays so.
        if (!*plot.seedId) return;
        const SeedConfRow* seed = FarmLandModel::getSeedConf(*plot.seedId);
        if (!seed) return;
        const std::int64_t now = farmlandNow();
        // The plant is ripe from the very second of its ripening time. Without such a time it is
        // not ripe, and its figure depends on the growth percentage alone.
        const bool ripe = plot.matureTime.has() && *plot.matureTime <= now;
        const bool sprout = !ripe && growthPercent(plot, now) < FarmLandConst::kGrowingPercent;
        auto& figure = area.add<Effect>(SpineId(seed->planetmodel), false);
        figure.setPosition(area.getContentSize().at({0.5F, 0.2F}));
        figure.setScale(seed->scale * 1.2F);
        // Ripeness is tested first: a ripe plant shows step_3, one below the growing percentage
        // step_1, and the span between them step_2.
        figure.play(ripe ? "step_3" : sprout ? "step_1" : "step_2", true);
        auto& glow = area.add<Effect>(SpineId(kFarmlandShennongPlantGlowEffect), false);
        glow.setPosition(area.getContentSize().at({0.5F, 0.7F}));
        glow.setScale(1.2F);
        glow.play("effect", true);
        const auto [crop, cropQuality] = goodsOfFarmlandShennongPlant(seed->matureReward.goodsId);
        Text& cropName = text("txtCropName");
        cropName.setString(crop);
        cropName.setTextColor(getColorByQuality(cropQuality));
        widget("pnlTime").setVisible(true);
        widget("txtCountdown").setVisible(!ripe);
    }

    void countdown() {
        if (!_data) return;
        const Plot& plot = *_data->godFarm;
        if (!plot.matureTime.has()) {
            widget("pnlTime").setVisible(false);
            return;
        }
        const std::int64_t now = farmlandNow();
        // On the first tick both ends are equal, so no moment lies between them. Later, with a
        // previous tick at 100 and a late one at 103, a ripening at 102 still redraws the plant.
        const std::int64_t previous = _lastTick.value_or(now);
        _lastTick = now;
        // A tick that comes late still sees the ripening, the care and the sprout's growing up.
        if (passesMoment(plot, previous, now)) drawPlant();
        const std::int64_t left = *plot.matureTime - now;
        // Once the ripening second is past, the text is left alone, so no negative countdown is
        // written.
        if (left < 0) return;
        text("txtCountdown").setString(fillText("$1可获得", countdownText(left)));
        if (left == 0) widget("pnlTime").setVisible(false);
    }

    void go() {
        if (!_data) return;
        const M_Homeland::SeedFriend& owner = *_data->friendData;
        // An owner without a role id cannot be visited, so the click ends in a tip and the popup
        // stays open.
        if (!owner.roleId.has()) return viewMgr().showTip("您还没有好友,快去添加吧");
        const auto& shown = model<XuanJingModel>().getFriendData();
        // The friend data alone does not prove a visit is under way, so the visiting tag is tested
        // too. Only then does an equal role id mean that the player already stands in this
        // friend's homeland.
        if (model<XuanJingModel>().getXjFriendTag() && shown && shown->roleId == owner.roleId) {
            return viewMgr().showTip("您已经在该好友的门派内了");
        }
        // The record for the visit is built from the reply: the role id and the four details of
        // its owner that the reply carries.
        M_Homeland::FriendHomeland record{
            .roleId = *owner.roleId,
            .roleInfo = M_Homeland::RoleInfo{
                .nickname = *owner.nickname, .quality = *owner.quality, .icon = *owner.icon, .border = *owner.border}};
        ctrl<XuanJingCtrl>().reqFriendHomeland(record, HomelandKind::noScaleInit);
        close();
    }

    // Empty until the first reply; drawPlant(), countdown() and go() return at once while it is.
    std::optional<M_Homeland::SeededGodFarm> _data;
    std::optional<std::int64_t> _lastTick;
};

}  // namespace

VIEW_CLASS(pop_farmland_shennong_plant, PopFarmlandShenNongPlant,
           {.desc = "神农田种植", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
