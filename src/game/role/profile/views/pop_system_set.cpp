// The switches for music, sounds and the chat barrage. A change applies at once.
#include "game/account/login/login_model.h"
#include "game/base/windows/profile_windows.h"
#include "game/common/item/head_cell.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "runtime/variable.h"
#include "ui/audio.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

struct Setting {
    int key;  // Of its user variable.
    bool (*isOn)() = nullptr;
    void (*apply)(bool on) = nullptr;  // Null for an item that is only shown.
};

// Position picks the panel: the first entry drives pnlItem1 and the sixth pnlItem6, so inserting
// an entry shifts all those after it. "closeVoice" is stored inverted: on writes 0, and a variable
// that was not set reads as 0 and so as on.
constexpr Setting kSettings[]{
    {101, [] { return audio().isMusicOpen(); }, [](bool on) { audio().setMusicOpen(on); }},
    {102, [] { return audio().isSoundOpen(); }, [](bool on) { audio().setSoundOpen(on); }},
    {105, [] { return variables().getSysVar("closeVoice").asInt(0) == 0; },
     [](bool on) { variables().setSysVar("closeVoice", on ? 0 : 1); }},
    {106},
    {107},
    {108},
};

class PopSystemSet : public View<> {
    void initWidget() override {
        child<HeadCell>("headView").showRole();
        const LoginModel& login = model<LoginModel>();
        text("txtServer").setString(fillText("$1区 $2", login.getShowServerId(), login.getServerName()));
        text("txtRoleId").setString(model<RoleModel>().getRoleId().value());
        int number = 0;
        for (const Setting& setting : kSettings) initItem(widget("pnlItem" + std::to_string(++number)), setting);
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
    }

    // The click handlers keep references to the setting and the item, which works because
    // kSettings has static lifetime. An entry without apply gets no handler and no showState, so
    // its buttons keep the look of the layout.
    void initItem(Widget& item, const Setting& setting) {
        for (const bool on : {true, false}) {
            side(item, on).setTouchEnabled(false);
            if (!setting.apply) continue;
            onClick(side(item, on), [this, &item, &setting, on] {
                showState(item, on);
                // The choice is stored under the key and applied as well. The state at opening
                // comes from isOn, not from this variable.
                variables().setUserVar(setting.key, on ? 1 : 0);
                setting.apply(on);
            });
        }
        if (setting.apply) showState(item, setting.isOn());
    }

    Widget& side(Widget& item, bool on) { return widget(item, on ? "btnOn" : "btnOff"); }

    // The unchosen side is the bright one. With chosen true, btnOn loses its brightness and shows
    // its mark, while btnOff is bright and unmarked.
    void showState(Widget& item, bool chosen) {
        for (const bool on : {true, false}) {
            side(item, on).setBright(on != chosen);
            widget(side(item, on), "imgMark").setVisible(on == chosen);
        }
    }
};

}  // namespace

VIEW_CLASS(pop_system_set, PopSystemSet, {.desc = "系统设置", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
