// Renames the role, for nothing or for yuanbao.
#include "engine/widgets/edit_box.h"
#include "game/base/windows/shop_windows.h"
#include "game/role/profile/name_rules.h"
#include "game/stores/role/role_model.h"
#include "game/stores/role/role_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Compared with the number of the coming change, so change 2 skips the yuanbao test and change 3
// is the first to need it.
constexpr int kFirstPaidChange = 3;
constexpr Amount kYuanbaoNeeded = 500;

class PopNameChange : public View<> {
    void initWidget() override {
        _changeNumber = nextChangeNumber();
        if (const auto cost = renameCostText(_changeNumber)) text("txtMsg").setString(*cost);
    }

    void initEventFunc() override {
        onClick("btnDown1", [this] { confirm(); });
        onClick("btnDown2", [this] { close(); });
    }

    // The number was read when the window opened and is not read again here. A balance of exactly
    // 500 passes.
    void confirm() {
        if (_changeNumber >= kFirstPaidChange && model<RoleModel>().getResNum(ResType::YUANBAO) < kYuanbaoNeeded) {
            viewMgr().showUI(pop_noenough_tips, {.shopType = MallType::mall});
            return;
        }
        // The tip and the close sit in the callback, so the window stays open with the typed name
        // until submitName runs it.
        submitName(child<EditBox>("editName").getText(), guard([this] {
                       viewMgr().showTip("姓名修改成功");
                       close();
                   }));
    }

    int _changeNumber = 0;
};

}  // namespace

VIEW_CLASS(pop_name_change, PopNameChange, {.desc = "修改姓名", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
