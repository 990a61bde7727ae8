// The auction house's sales of one auction, with when each was sold.
#include "engine/widgets/button.h"
#include "game/social/guild_auction/guild_auction_ctrl.h"
#include "game/social/guild_auction/guild_auction_windows.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr Color kTabText = Color::hex(0x4E2F2F);

// The kind is what getLogs() is asked for and also ends the button's name, as in btnItem2.
struct LogTab {
    const char* name;
    int kind;
};
// The first entry is the tab selected when the window opens. Typed3 has no tab here.
constexpr std::array<LogTab, 3> kAuctionLogTabs{
    {{"邪灵入侵", AuctionConst::Typed2}, {"东征朝歌", AuctionConst::Typed1}, {"全服流拍", AuctionConst::Typed4}}};

// Each tab asks for the sales of its kind; the answer goes into AuctionModel, and redraw() shows
// what is stored there.
class PopAuctionLog : public View<> {
    void initWidget() override {
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 1},
                     [](TableViewCell& row, const AuctionSale& sale, int) {
                         row.get<RichText>("txtDesc").setString(
                             fillText("<font color=#000000>$1</font> <font color=#454545>$2</font>",
                                      saleTime(sale.time), saleLine(sale, true)));
                     });
        Widget& bar = widget("pnlBtn");
        for (const LogTab& tab : kAuctionLogTabs) {
            // Each tab is a clone of btnItem placed in the bar, made visible whatever the state of
            // the template.
            auto& button = dynamic_cast<Button&>(widget("btnItem").cloneInto(bar));
            button.setVisible(true);
            button.setName(fillText("btnItem$1", tab.kind));
            Text& label = button.get<Text>("txtName");
            label.setString(tab.name);
            label.setFontSize(22);
            label.setTextColor(kTabText);
            _tabs.emplace_back(button);
            onClick(button, [this, tab, &button] { select(tab, button); });
        }
        // Kept hidden until redraw() decides, so the sign for an empty log does not show while the
        // first answer is still awaited.
        widget("imgDes").setVisible(false);
        // Needs the tabs built above: it takes the first of them and restyles the whole row.
        select(kAuctionLogTabs.front(), *_tabs.front());
    }

    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        refreshOn(model<AuctionModel>().EVENT_AUCTION_LOG);
    }

    void select(const LogTab& tab, Button& chosen) {
        ctrl<AuctionCtrl>().getLogs(tab.kind);
        // The last tab's sales are cleared at once, so they do not stand under the new tab until
        // the answer comes.
        _rows.set({});
        for (const Weak<Button>& each : _tabs) {
            if (!each) continue;
            const bool on = &*each == &chosen;
            each->setScale(on ? 1.2F : 1);
            // The chosen tab takes no touches, so tapping it again does not send the same request;
            // choosing another tab frees it.
            each->setTouchEnabled(!on);
            each->setBright(!on);
            // The chosen tab is enlarged, so it is drawn above its neighbours where they overlap.
            each->setLocalZOrder(on ? 1 : 0);
            Text& label = each->get<Text>("txtName");
            label.setTextColor(on ? Color::hex(0xFFFFFF) : kTabText);
            if (on) {
                label.enableOutline(Color::hex(0x601706), 2);
            } else {
                label.enableOutline(kTabText, 0);
            }
        }
    }

    void redraw() override {
        const std::optional<M_AuctionHouse::Logs>& logs = model<AuctionModel>().getAuctionLog();
        // No answer yet and an answer without logs both count as no sales.
        std::vector<AuctionSale> sales = logs && logs->logs.has() ? *logs->logs : std::vector<AuctionSale>{};
        // Emptiness is read before the next line moves the list away.
        widget("imgDes").setVisible(sales.empty());
        _rows.set(std::move(sales));
    }

    ListOf<AuctionSale> _rows;
    std::vector<Weak<Button>> _tabs;
};

}  // namespace

VIEW_CLASS(pop_auction_log, PopAuctionLog, {.desc = "拍卖记录", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
