// Today's exploration gains, the newest marked, and the exploration log, on two tabs.
#include <fmt/format.h>

#include "engine/widgets/list_view.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/explore/explore_config.h"
#include "game/homeland/explore/explore_const.h"
#include "game/homeland/explore/explore_ctrl.h"
#include "game/homeland/explore/explore_windows.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Must match the number of imgGoods slots in the pnlTiao row, which are looked up by the numbers 1
// to 4.
constexpr int kTansuoAwardDayPerRow = 4;

std::string colourOf(GoodsId goodsId) {
    return std::string(getQuality16Color(model<BagModel>().getGoodsQuality(goodsId)));
}

// Both tabs fill the same vwList, so each one empties it before adding its rows. The gains are
// read from the model at once, while the log is requested anew on each visit to its tab and shown
// from the callback.
class PopTanSuoAwardDay : public View<> {
    void initWidget() override {
        text(widget("btnItem1"), "txtLabel").setString("今日收获");
        text(widget("btnItem2"), "txtLabel").setString("探索日志");
    }

    void initEventFunc() override {
        onClick("btnQueDing", [this] { close(); });
        onClick("btnItem1", [this] { choose(1); });
        onClick("btnItem2", [this] { choose(2); });
    }

    void onEnter() override { choose(1); }

    void choose(int tab) {
        for (int k = 1; k <= 2; ++k) {
            Widget& button = widget(fmt::format("btnItem{}", k));
            button.setScale(k == tab ? 1.1F : 1.0F);
            // The open tab takes no touches, so tapping it again does not rebuild the list or send
            // another log request.
            button.setTouchEnabled(k != tab);
            // The cast is to a reference, so a tab widget that is not a Button would throw
            // std::bad_cast here.
            dynamic_cast<Button&>(button).setSelected(k == tab);
        }
        if (tab == 1) return showGains();
        // The earlier rows stay in the list until the callback runs, since showLogs() does the
        // clearing.
        ctrl<TanSuoCtrl>().reqLogs(guard([this](const std::vector<M_Explore::LogEntry>& logs) { showLogs(logs); }));
    }

    void showGains() {
        auto& list = child<ListView>("vwList");
        list.removeAllItems();
        const TanSuoModel& tansuo = model<TanSuoModel>();
        // Used twice: for the sorting of the gains and for the mark on each new one.
        const std::map<GoodsId, GoodsAmount>& fresh = tansuo.getPopNewNeedShowGoods();
        const GoodsAmounts gains = sortDayGains(tansuo.getDayReward(), fresh);
        // Each pass fills one row. Ten gains give rows starting at 0, 4 and 8, and the last row
        // shows two slots and hides the other two.
        for (std::size_t first = 0; first < gains.size(); first += kTansuoAwardDayPerRow) {
            Widget& row = list.pushBackClone(widget("pnlTiao"));
            row.setVisible(true);
            for (int k = 1; k <= kTansuoAwardDayPerRow; ++k) {
                Widget& slot = widget(row, fmt::format("imgGoods{}", k));
                const std::size_t at = first + static_cast<std::size_t>(k - 1);
                slot.setVisible(at < gains.size());
                // The slot has been hidden just above, and reading gains past its end would be
                // undefined.
                if (at >= gains.size()) continue;
                ItemCell& cell = child<ItemCell>(slot, "cell");
                cell.show(gains[at]);
                cell.showGoodsName({.fontSize = 22});
                widget(slot, "imgNew").setVisible(fresh.contains(gains[at].goodsId));
            }
        }
    }

    // Builds one log line by filling the slots of the entry type's configured text. The slots go
    // by position, with the time first, so their order here has to agree with that text.
    static std::string lineOf(const M_Explore::LogEntry& entry) {
        const std::string time = serverTime().getTimeStr("%H:%M:%S", *entry.time);
        const ExploreWordRow* row = config<ExploreWordRow>().find(static_cast<int>(*entry.type));
        std::vector<std::string> slots{time};
        // Adds colour, name and count, three slots per goods. Missing goods add nothing, which
        // shifts no other slot because goods come last in both cases that use them.
        const auto addGoods = [&](std::size_t index) {
            if (index >= entry.goods->size()) return;
            const Goods& goods = (*entry.goods)[index];
            slots.push_back(colourOf(*goods.goodsId));
            slots.push_back(getGoodsName(*goods.goodsId));
            slots.push_back(fmt::format("{}", *goods.count));
        };
        switch (*entry.type) {
            // Two goods after the time make seven slots: one for the time and three for each.
            case 1:
                addGoods(0);
                addGoods(1);
                break;
            // Here param is a goods id, shown by colour and name without a count, and the entry's
            // first goods follow it.
            case 2:
                slots.push_back(colourOf(GoodsId(*entry.param)));
                slots.push_back(getGoodsName(GoodsId(*entry.param)));
                addGoods(0);
                break;
            // Here param is an event kind. An unknown one still adds an empty slot, so the text
            // gets its second value.
            case 3: {
                const TanSuoConst::Incident* kind = TanSuoConst::incidentOf(*entry.param);
                slots.push_back(kind ? std::string(kind->title) : std::string());
                break;
            }
            default: slots.push_back("悬赏通告");
        }
        // A type without a configured row gives an empty line, which showLogs() leaves out.
        return row ? fillStringSlots(row->text, slots) : std::string();
    }

    // Takes the entries by value, so sorting does not touch the caller's list.
    void showLogs(std::vector<M_Explore::LogEntry> logs) {
        // Newest first; entries with the same time keep the order they arrived in.
        std::ranges::stable_sort(logs, [](const auto& a, const auto& b) { return *a.time > *b.time; });
        auto& list = child<ListView>("vwList");
        list.removeAllItems();
        const Widget& shortLine = widget("pnlDesc");
        for (const M_Explore::LogEntry& entry : logs) {
            const std::string line = lineOf(entry);
            if (line.empty()) continue;
            auto label = std::make_unique<HTMLLabel>(RichTextParams{.text = line,
                                                                    .textWidth = shortLine.getContentSize().width,
                                                                    .fontSize = 24,
                                                                    .color = Color::hex(0x454545),
                                                                    .space = 8});
            // The label is built before its holder because its wrapped height decides between the
            // short and the tall template.
            const bool tall = label->getContentSize().height > shortLine.getContentSize().height;
            Widget& holder = list.pushBackClone(tall ? widget("pnlDesc2") : shortLine);
            holder.setVisible(true);
            HTMLLabel& placed = holder.addChild(std::move(label));
            // Anchored at the middle of its left edge and placed at half the holder's height, the
            // text is centred vertically in either template.
            placed.setAnchorPoint({0, 0.5F});
            placed.setPosition(0, holder.getContentSize().height / 2);
        }
    }

    // The model's records are reset when the popup goes, not once they are shown, because
    // showGains() reads the model again whenever the player returns to the first tab.
    void destroy() override {
        TanSuoModel& tansuo = model<TanSuoModel>();
        tansuo.setSpecialRewards(std::nullopt);
        tansuo.setNorMalRewards(std::nullopt);
        tansuo.setNewGoodsNull();
    }
};

}  // namespace

VIEW_CLASS(pop_tansuo_award_day, PopTanSuoAwardDay, {.desc = "今日收获", .wtype = VC::POPUP})

}  // namespace cloudstep
