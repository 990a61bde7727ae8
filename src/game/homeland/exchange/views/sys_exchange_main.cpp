// The homeland's trade building: at home the trade run and the own stall as tabs, while visiting the friend's stall
// alone; the goods picker of an own slot takes the stall's place until it is left.
#include "game/base/guide.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/help/help_windows.h"
#include "game/homeland/exchange/exchange_windows.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr std::string_view kRunPanel = "unit_paoshang";

class SysExchangeMain : public View<ExchangeMainArgs> {
    void initWidget() override {
        _away = ExchangeModel::isVisiting();
        // The trade run is a tab at home; the stall is the other.
        _runTab = !_away;
        // A guide step of the trade run or the stall starts on the first tab and is not advanced by tab choices.
        const bool guided = guide().getIsInGuide();
        if (guided) {
            const std::string tag = guide().currentStepTag();
            _skipGuide = tag == "paoShang" || tag == "exchange";
        }
        drawTabs(guided ? 1 : std::clamp(args().index, 1, 2));
    }

    void initEventFunc() override {
        onClick("btnHelp", [] { viewMgr().showUI(pop_game_tips, {.systemId = SystemId{1057}}); });
        onUpdate<GoodsSele>([this](const GoodsSele& chosen) { showPicker(chosen); });
        addModelEvent(model<ExchangeModel>().EVENT_SHELF_POSTED, [this] { showStall(); });
        addModelEvent(model<OpenModel>().EVENT_SYSTEM_OPEN, [this](const auto&) { drawTabs(_tab); });
        addModelEvent(model<XuanJingModel>().EVENT_VISIT_COMING, [this] { View::close(); });
        addModelEvent(model<ExchangeModel>().EVENT_UPDATA_REWARD, [this](const RunHaul& haul) {
            if (!haul.endItem) return;
            View::close();
            viewMgr().showUI(sys_expedition_treasure_main);
        });
    }

    void onEnter() override {
        if (std::exchange(_entered, true)) return;
        if (!guide().getIsInGuide()) guide().checkAppointUiGuide(getConfName());
    }

    bool stallOpen() const {
        return _away || model<OpenModel>().systemIsOpen(systemOf("btnShiEr", "sys_exchange_main"));
    }

    void drawTabs(int chosen) {
        std::vector<std::string> captions;
        _tabKinds.clear();
        if (_runTab) {
            captions.emplace_back(treasureTab() ? "珍宝阁" : "跑  商");
            _tabKinds.push_back(kRunPanel);
        }
        if (stallOpen() || !_runTab) {
            captions.emplace_back("交易所");
            _tabKinds.push_back(unit_exchange.name);
        }
        const int last = static_cast<int>(_tabKinds.size());
        // At home the stall is the second tab even when it stands alone.
        int first = _runTab ? std::clamp(chosen, 1, last) : 1;
        child<TabBar>("nodeTopBar").setTabs(captions, guard([this](int tab) { choose(tab); }), first);
    }

    // While the end item is held at home, the first tab is the expedition treasure, where it is built.
    bool treasureHeld() const {
        const GoodsId end = ExchangeModel::getTBGoodId();
        return end != GoodsId{} && model<BagModel>().getGoodsCountById(end) > 0;
    }

    bool treasureTab() const { return !args().toRun && treasureHeld(); }

    void choose(int tab) {
        _tab = tab;
        const std::string_view kind = _tabKinds.at(static_cast<size_t>(tab - 1));
        if (kind == kRunPanel && !_run.get() && treasureTab()) {
            timerAfter(0.01, "treasure", [this] {
                viewMgr().showUI(sys_expedition_treasure_main);
                View::close();
            });
            return;
        }
        Weak<ViewBase>& panel = kind == kRunPanel ? _run : _stall;
        if (!panel.get()) panel = &createUnitView(kind, widget("pnlDown"));
        if (ViewBase* run = _run.get()) run->setVisible(kind == kRunPanel);
        if (ViewBase* stall = _stall.get()) stall->setVisible(kind != kRunPanel);
        if (ViewBase* picker = _picker.get()) picker->setVisible(false);
        widget("btnHelp").setVisible(kind != kRunPanel);
        if (!_skipGuide || kind == unit_exchange.name) guide().doGuideCB();
    }

    void showPicker(const GoodsSele& chosen) {
        if (ViewBase* picker = _picker.get()) {
            picker->updateData(chosen);
        } else {
            _picker = &createUnitView(unit_goods_select, widget("pnlDown"), chosen);
        }
        _picker->setVisible(true);
        if (ViewBase* stall = _stall.get()) stall->setVisible(false);
    }

    void showStall() {
        if (ViewBase* picker = _picker.get()) picker->setVisible(false);
        if (ViewBase* stall = _stall.get()) stall->setVisible(true);
    }

    // The back button leaves the picker first.
    void close() override {
        if (ViewBase* picker = _picker.get(); picker && picker->isVisible()) return showStall();
        View::close();
    }

    bool _away = false;
    bool _runTab = false;
    bool _entered = false;
    bool _skipGuide = false;
    int _tab = 1;
    std::vector<std::string_view> _tabKinds;
    Weak<ViewBase> _run;
    Weak<ViewBase> _stall;
    Weak<ViewBase> _picker;
};

}  // namespace

VIEW_CLASS(sys_exchange_main, SysExchangeMain, {.desc = "交易所", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
