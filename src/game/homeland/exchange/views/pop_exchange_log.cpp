// The stall's whole trade log, the latest trade first, built ten lines at a time.
#include "engine/widgets/list_view.h"
#include "game/homeland/exchange/exchange_ctrl.h"
#include "game/homeland/exchange/exchange_windows.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr size_t kPerStep = 10;
constexpr float kExchangeLogLineWidth = 605;

class PopExchangeLog : public View<> {
    void initWidget() override {
        _template = &widget("pnlLogItem");
        _template->setVisible(false);
        // The trade run is read again with the log, as the caravan's goods may have come meanwhile.
        ctrl<ExchangeCtrl>().getMobileShopData();
        _entries = model<ExchangeModel>().getExchangeLog();
        widget("txtEmpty").setVisible(_entries.empty());
        timerRepeats(0.01, "fill", [this] { fillStep(); });
    }

    void fillStep() {
        ListView& list = child<ListView>("listLog");
        for (size_t placed = 0; placed < kPerStep && _next < _entries.size(); ++placed, ++_next) {
            std::unique_ptr<Widget> made = _template->cloneWidget();
            made->setName(fmt::format("pnlLog{}", _next + 1));
            Widget& row = *made;
            row.setVisible(true);
            auto& label =
                row.add<HTMLLabel>(RichTextParams{.text = ExchangeModel::createLogText(_entries[_next], "#000000"),
                                                  .textWidth = kExchangeLogLineWidth,
                                                  .fontSize = 24,
                                                  .color = Color::hex(0x4A3620)});
            const Size size = label.getContentSize();
            row.setContentSize({row.getContentSize().width, size.height + 16});
            label.setAnchorPoint({0.5F, 0.5F});
            label.setPosition({row.getContentSize().width / 2, row.getContentSize().height / 2});
            // The first line is appended, every later one goes on top: the latest stands first.
            if (_next == 0) {
                list.pushBackCustomItem(std::move(made));
            } else {
                list.insertCustomItem(std::move(made), 0);
            }
        }
        if (_next >= _entries.size()) {
            list.jumpToBottom();
            cancelTimer("fill");
        }
    }

    Weak<Widget> _template;
    std::vector<TradeLog> _entries;
    size_t _next = 0;
};

}  // namespace

VIEW_CLASS(pop_exchange_log, PopExchangeLog, {.desc = "交易记录", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
