// The robbers' page: the robber who blocks the road, what beating it brings, and the challenge.
#include <fmt/format.h>

#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/explore/explore_const.h"
#include "game/homeland/explore/explore_ctrl.h"
#include "game/homeland/explore/explore_windows.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows the robber of this event with up to four of its drops, and sends the challenge. initWidget
// looks the robber up once and the page keeps the pointer; without a robber the rest stays
// undrawn. The button stores the robber's name and quality in the model and then sends the
// request, and a winning reply turns the page to its beaten state.
constexpr float kTansuoRobbersDropPitch = 70;

// One character a line.
std::string uprightTansuoRobbers(const std::string& text) {
    std::string out;
    // Steps by whole UTF-8 characters, because a line break between the bytes of one would spoil
    // it. The lead byte tells the length: 0xE7 starts a character of three bytes, so a name of two
    // such characters takes two steps over six bytes.
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        // The break goes before each character but the first, so the text does not end with an
        // empty line.
        if (!out.empty()) out += '\n';
        out += text.substr(at, length);
        // If the text ends inside a character, substr takes what is there and the step past the
        // end stops the loop.
        at += length;
    }
    return out;
}

class UnitTanSuoRobbers : public View<TanSuoPanelArgs> {
    void initWidget() override {
        const ExploreEvent* record = model<TanSuoModel>().getEventFromId(args().eventId);
        const std::int64_t number = record ? record->count.orElse(0) : 0;
        // The choice depends on the home level as well as on the record's count, and a missing
        // record counts as 0. The result may be null.
        _robber = TanSuoModel::getExploreThiefConf(model<XuanJingModel>().getHomeLv(), number);
        widget("imgChallenged").setVisible(false);
        // Without a robber there is nobody to challenge, and the portrait, name and drops below
        // would read through a null pointer.
        if (!_robber) {
            widget("btnChallenge").setVisible(false);
            return;
        }
        image("imgPortrait").loadTexture(getIconByModelId(_robber->monsterModel, MODEL_ICON_TYPE::PAINTING));
        Text& name = text("imgTitleBg/lblName");
        name.setString(uprightTansuoRobbers(_robber->monsterName));
        name.setTextColor(getColorByQuality(_robber->monsterQuality));
        showDrops(_robber->showDrop);
    }

    void showDrops(const GoodsAmounts& drops) {
        Widget& row = widget("pnlDown");
        // The row has four slots, so further drops are not shown.
        const int shown = std::min<int>(static_cast<int>(drops.size()), 4);
        float width = 0;
        for (int i = 1; i <= 4; ++i) {
            Widget& slot = widget(row, fmt::format("pnlGoods{}", i));
            slot.setVisible(i <= shown);
            if (i > shown) continue;
            const GoodsAmount& drop = drops[static_cast<std::size_t>(i - 1)];
            // The width of the last shown slot serves for all, which takes the slots to be equally
            // wide.
            width = slot.getContentSize().width;
            const GoodsRow* goods = config<GoodsRow>().find(drop.goodsId);
            Text& name = text(slot, "lblName");
            name.setString(getGoodsName(drop.goodsId));
            name.setTextColor(QualityNoOutlineColor(goods ? goods->quality : 1));
            child<ItemCell>(slot, "pnlGoodsItem").show(drop);
        }
        // The shown slots centred in the row.
        const float step = width + kTansuoRobbersDropPitch;
        // With a row of 700, slots of 100 and three drops, the step is 170 and the first slot
        // stands at 350 - 170 = 180, the others at 350 and 520. A single drop stands at 350. With
        // no drops the loop below does not run and this value goes unused.
        const float first = row.getContentSize().width / 2 - step * static_cast<float>(shown - 1) / 2;
        for (int i = 1; i <= shown; ++i) {
            Widget& slot = widget(row, fmt::format("pnlGoods{}", i));
            slot.setPosition(first + step * static_cast<float>(i - 1), slot.getPositionY());
        }
    }

    void initEventFunc() override {
        onClick("btnChallenge", [this] {
            if (!_robber) return;
            // Stored before the request goes, so that both are in the model by the time a reply
            // can come.
            model<TanSuoModel>().setRobbersRewardData(_robber->monsterName, _robber->monsterQuality);
            ctrl<TanSuoCtrl>().reqOperateRobbers({.eventId = args().eventId});
        });
        addModelEvent(model<TanSuoModel>().EVENT_UPDATE_OPERATE, [this](const ExploreResult& reply) {
            // Only a win marks the robber as beaten; after any other reply the button stays and
            // the challenge can be tried again.
            if (*reply.eventId != args().eventId || reply.ret.orElse(0) != TanSuoConst::kWinRet) return;
            text("lblChatContent").setString("可恶，我还会再回来的！");
            widget("btnChallenge").setVisible(false);
            widget("imgChallenged").setVisible(true);
        });
    }

    const ExploreRobber* _robber = nullptr;
};

}  // namespace

VIEW_CLASS(unit_tansuo_robbers, UnitTanSuoRobbers, {.desc = "盗贼拦路"})

}  // namespace cloudstep
