// The switches that say which entries of the soul shop make a refresh ask first.
#include "game/base/goods/goods_info.h"
#include "game/base/windows/xiahun_windows.h"
#include "game/inventory/xiahun/xiahun_model.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Lets the player switch reminders on and off, one by one or all together, on a working copy held
// in XiahunModel. The copy is loaded from the stored settings when the window is built, changed by
// the buttons and saved when the window is destroyed. The list is filled from that copy after
// every change.
constexpr float kSettingRowGap = 6;

class PopXiahunOnce : public View<> {
    void initWidget() override {
        const RemindSettings stored = XiahunModel::getStoredOpenData();
        // With nothing stored yet, the defaults are used.
        _shop.setFirstOpenData(stored.empty() ? XiahunModel::getDefaultOpenData() : stored);

        _settings.create(*this, {.parent = &widget("pnl_view"), .cell = &widget("pnlTiao"), .interval = kSettingRowGap},
                         [this](TableViewCell& cell, const RemindSetting& setting, int) { fillRow(cell, setting); });
        addModelEvent(model<XiahunModel>().EVENT_REMINDERS_SWITCHED, [this] {
            if (isShown()) refresh();
        });
        refresh();
    }

    void initEventFunc() override {
        // Neither of these two handlers refreshes the list itself, unlike the buttons in the rows;
        // it follows on EVENT_REMINDERS_SWITCHED.
        onClick("btnOpenOnce", [this] { _shop.setAllRemindGoods(); });
        onClick("btnCloseOnce", [this] { _shop.setAllCancelGoods(); });
    }

    // The rows have a btnClose of their own.
    void initCloseBtn() override {
        onClick("btnLeave", [this] { close(); });
    }

    void refresh() { _settings.set(_shop.getOpenData(), true); }

    void fillRow(TableViewCell& cell, const RemindSetting& setting) {
        // A setting's own name takes precedence; the goods' name fills in when it is empty.
        cell.text("txtType").setString(setting.name.empty() ? getGoodsName(setting.goodsId) : setting.name);
        cell.widget("imageSure").setVisible(setting.openType);
        cell.widget("imageClose").setVisible(!setting.openType);
        // The id is copied because refresh sets the list anew, and the setting this row was filled
        // from need not last.
        cell.onClick("btnOpen", [this, id = setting.id] {
            _shop.setRemindGoods(id);
            refresh();
        });
        cell.onClick("btnClose", [this, id = setting.id] {
            _shop.setCancelGoods(id);
            refresh();
        });
    }

    // Saving happens here for every way of closing, so there is no leaving without keeping the
    // changes.
    void destroy() override { _shop.saveOpenData(); }

    XiahunModel& _shop = model<XiahunModel>();
    ListOf<RemindSetting> _settings;
};

}  // namespace

VIEW_CLASS(pop_xiahun_once, PopXiahunOnce, {.desc = "刷新提醒", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
