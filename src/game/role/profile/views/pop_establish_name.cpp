// Gives the role its first name, typed or drawn from the server's random ones.
#include "game/base/guide.h"
#include "game/role/profile/name_rules.h"
#include "game/stores/role/role_ctrl.h"
#include "ui/audio.h"
#include "ui/components/chat_input_text_view.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopEstablishName : public View<> {
    void initWidget() override {
        _input = child<ChatInputTextView>("editName");
        _input->setPlaceholderFontColor(Color::hex(0x454545));
        // Typed text is mirrored in txtName, as drawName does for drawn names.
        _input->setCallback(guard([this](const std::string& name) { showName(name); }));
        addModelEvent(model<RoleModel>().EVENT_RANDOM_NAME, [this] { drawName(); });

        _pnlBG = widget("pnlBG");
        _nodeName = widget("nodeName");
        _nodeSui = widget("nodeSui");
    }

    void initEventFunc() override {
        onClick("btnRandom", [this] { drawName(); });
        // submitName shows the refusal itself, so a refused name leaves the popup open for another
        // try; celebrate waits until the role has the name.
        onClick("btnSure", [this] { submitName(_input->getText(), guard([this] { celebrate(); })); });
    }

    void onEnter() override {
        // The panel stays hidden until the opening effect ends. The names are requested before the
        // effect starts, which gives them its duration to arrive.
        _pnlBG->setVisible(false);
        ctrl<RoleCtrl>().getRandomName(model<RoleModel>().getSex(), false);
        playEffect(5069, {.parent = &*_nodeName, .onEnd = guard([this] {
                                                     _pnlBG->setVisible(true);
                                                     // If no name has come by now, the input stays as it
                                                     // is until EVENT_RANDOM_NAME draws one.
                                                     drawName();
                                                 })});
        playEffect(5148, {.parent = &*_nodeSui, .loop = true});
        audio().playSound(6040);
    }

    void close() override {
        // The guide is checked on each way out, since closing passes through this override.
        guide().checkHasGuide();
        View::close();
    }

    // With no name at hand the model fetches more, and its event leads back here.
    void drawName() {
        const std::optional<std::string> name = model<RoleModel>().getTenRandName(true);
        if (!name) return;
        _input->setText(*name);
        showName(*name);
    }

    void showName(const std::string& name) { text("txtName").setString(Text::addLineBreakChar(name)); }

    void celebrate() {
        // Hidden first, so that the name cannot be submitted again while the effect plays.
        widget("btnSure").setVisible(false);
        const Callback<> finish = guard([this] {
            viewMgr().showTip("姓名创建成功");
            close();
        });
        // The tip and the closing wait for the end of the effect.
        playEffect(5184, {.parent = &widget("nodeCreate"), .onEnd = finish});
    }

    Weak<ChatInputTextView> _input;

    Weak<Widget> _pnlBG;
    Weak<Widget> _nodeName;
    Weak<Widget> _nodeSui;
};

}  // namespace

VIEW_CLASS(pop_establish_name, PopEstablishName, {.desc = "创建姓名", .wtype = VC::POPUP})

}  // namespace cloudstep
