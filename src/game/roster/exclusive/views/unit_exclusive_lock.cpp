// Stands in the forge in place of a locked piece's work page, and leads to the qilings.
#include "game/base/windows/qiling_windows.h"
#include "game/roster/exclusive/exclusive_windows.h"
#include "game/roster/exclusive/qiling/qiling_ctrl.h"
#include "runtime/text_format.h"
#include "ui/badges.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class UnitExclusiveLock : public View<ForgeEntry> {
    void initWidget() override {
        // The request goes out as the page opens, and guard ties its callback to this page's life.
        ctrl<QilingCtrl>().reqGetData(guard([this](const M_QiLing::QilingData& data) { _qilingData = data; }));
        text("Text_2").setString(fillText("战胜$1灵器可解锁该专属装备", args().ownerName()));
        showRedDian(widget("btn"), isWorkMarked(args().itemId, ForgeWork::quench));
    }

    void initEventFunc() override {
        onClick("btn", [this] {
            // Until the reply arrives _qilingData is empty, and a tap gets only a tip. The qiling
            // window is opened with the data already in hand.
            if (!_qilingData) return viewMgr().showTip("数据正在获取中，稍后再按");
            viewMgr().showUI(sys_exclusive_qiling, {.qilingData = _qilingData});
        });
    }

    // Empty means not yet received, which is distinct from a reply with nothing in it.
    std::optional<M_QiLing::QilingData> _qilingData;
};

}  // namespace

VIEW_CLASS(unit_exclusive_lock, UnitExclusiveLock, {.desc = "专属装备未解锁", .file = "equip/unit_exclusive_lock"})

}  // namespace cloudstep
