// The alliance's rename, or the choice of its icon among three.
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "game/base/goods/goods_icons.h"
#include "game/social/guild/guild_config.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild/views/guild_rows.h"
#include "game/stores/role/role_config.h"
#include "runtime/text_format.h"
#include "ui/components/chat_input_text_view.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kIcons = 3;
constexpr auto kChosenFrame = "res/csbimages/bag/beibao_0001.png";
constexpr auto kPlainFrame = "res/csbimages/common/lunjian-0029.png";

class PopGuildChange : public View<GuildChangeArgs> {
    void initWidget() override {
        const bool rename = args().page != 2;
        text("txtTitle").setString(rename ? "更换名称" : "更换头像");
        widget("pnlName").setVisible(rename);
        widget("pnlIcon").setVisible(!rename);
        _txtProbe = text("txtProbe");
        _inputName = child<ChatInputTextView>("inputName");
        widget("txtName").setVisible(false);
        const GuildDetails& details = model<GuildModel>().getGuildDetails();
        const ChangeNameRow* price = config<ChangeNameRow>().find(1);
        const GoodsAmount cost = price && price->consume2 ? *price->consume2 : GoodsAmount{};
        text("txtPrice").setString(cost.amount);
        if (cost.goodsId) image("imgPrice").loadTexture(iconMgr::getGoodsSmallIconPath(cost.goodsId));
        const bool free = details.freeNameCount > 0;
        for (const char* name : {"txtPriceLabel", "imgPrice", "txtPrice"}) widget(name).setVisible(!free);
        _current = details.icon;
        _chosen = details.icon;
        for (int cell = 1; cell <= kIcons; ++cell) {
            const GuildIconRow* row = config<GuildIconRow>().find(cell);
            Button& frame = button("btnIcon" + std::to_string(cell));
            _frames.push_back({.frame = frame, .tick = widget(frame, "imgTick"), .iconId = row ? row->id : 0});
            if (row) image(frame, "imgIcon").loadTexture(fillText("res/csbimages/guild/$1.png", row->icon));
            showChosen(_frames.back(), _frames.back().iconId == _current);
        }
    }

    void initEventFunc() override {
        for (Frame& each : _frames) {
            onClick(*each.frame, [this, &each] { choose(each); });
        }
        onClick("btnChange", [this] {
            if (_chosen == _current) return viewMgr().showTip("头像无更改");
            ctrl<GuildCtrl>().changeGuildIcon(_chosen);
            close();
        });
        onClick("btnRename", [this] { rename(); });
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    struct Frame {
        Weak<Button> frame;
        Weak<Widget> tick;
        std::int64_t iconId = 0;
    };

    static void showChosen(Frame& each, bool chosen) {
        each.frame->loadTextureNormal(chosen ? kChosenFrame : kPlainFrame);
        each.tick->setVisible(chosen);
    }

    void choose(Frame& tapped) {
        for (Frame& each : _frames) showChosen(each, &each == &tapped);
        _chosen = tapped.iconId;
    }

    // The popup leaves after the tap whether the name passed or not.
    void rename() {
        const std::string name = _inputName->getText();
        if (hasRareCharacters(*_txtProbe, name)) {
            viewMgr().showTip("无法使用生僻字取名，请重新输入");
        } else if (viewMgr().checkStrValid(name, "道盟名称")) {
            ctrl<GuildCtrl>().changeGuildName(name);
        }
        close();
    }

    std::vector<Frame> _frames;
    std::int64_t _current = 0;
    std::int64_t _chosen = 0;
    Weak<Text> _txtProbe;
    Weak<ChatInputTextView> _inputName;
};

}  // namespace

VIEW_CLASS(pop_guild_change, PopGuildChange, {.desc = "更换名称", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
