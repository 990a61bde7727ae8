// The guess-the-person page: a hidden figure and three names; the server judges the guess, and the figure shows.
#include <fmt/format.h>
#include <array>

#include "engine/scene/action.h"
#include "game/base/goods/bag_config.h"
#include "game/base/quality.h"
#include "game/homeland/explore/explore_const.h"
#include "game/homeland/explore/explore_ctrl.h"
#include "game/homeland/explore/explore_windows.h"
#include "game/stores/bag/disciple_goods.h"
#include "platform/random.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kTongxiaosanjieRevealEffect = 5055;

// One character a line.
std::string uprightName(const std::string& text) {
    // Splits UTF-8 by the lead byte, which tells a character's length, so the text must be valid
    // UTF-8. "张三" is two 3-byte characters and becomes "张", a line break, "三"; no break follows
    // the last one.
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (!out.empty()) out += '\n';
        out += text.substr(at, length);
        at += length;
    }
    return out;
}

// initWidget deals the three candidates to the buttons, a click passes the chosen one to the
// confirmation window, and reveal runs only when a result for this event comes back through the
// model.
class UnitTongXiaoSanJie : public View<TanSuoPanelArgs> {
    struct Choice {
        GoodsId goodsId;
        std::string name;
    };

    void initWidget() override {
        const ExploreEvent* record = model<TanSuoModel>().getEventFromId(args().eventId);
        // The record's confId serves twice: as the goods id of the figure's painting and as the
        // key of the question's row. A missing record gives 0.
        _figure = GoodsId(record ? record->confId.orElse(0) : 0);
        image("imageRole").loadTexture(getDisciplePainting(_figure));
        widget("txtName").setVisible(false);
        widget("imageRale").setVisible(false);
        widget("imageWhy").setVisible(true);
        _row = TanSuoModel::getEventConfInfo(_figure.value());
        // With no row there is nothing to guess, so the buttons go; reveal checks the same pointer
        // before it reads the name.
        if (!_row) {
            for (int slot = 1; slot <= 3; ++slot) widget(fmt::format("btnChoose{}", slot)).setVisible(false);
            return;
        }
        const std::array<Choice, 3> candidates{Choice{_row->answer1, _row->name1}, Choice{_row->answer2, _row->name2},
                                               Choice{_row->answer3, _row->name3}};
        // The order holds candidate numbers from 1, hence the - 1 below. An order of 2, 3, 1 puts
        // the second candidate on the first button.
        const std::array<int, 3> order = TanSuoConst::guessOrder(rng().between(1, 3), rng().between(0, 1) == 1);
        for (std::size_t slot = 0; slot < 3; ++slot) {
            _slots[slot] = candidates[static_cast<std::size_t>(order[slot] - 1)];
        }
        for (int slot = 1; slot <= 3; ++slot) {
            text(fmt::format("txtBtnName{}", slot)).setString(_slots[static_cast<std::size_t>(slot - 1)].name);
        }
    }

    void initEventFunc() override {
        for (int slot = 1; slot <= 3; ++slot) {
            // The slot is captured by value because the loop ends before any click. The choice is
            // read from _slots at that moment, so the id sent belongs to the name on the button.
            onClick(fmt::format("btnChoose{}", slot), [this, slot] {
                const Choice& choice = _slots[static_cast<std::size_t>(slot - 1)];
                viewMgr().showUI(pop_cairen_sure,
                                 {.id = args().eventId, .roleId = choice.goodsId, .name = choice.name});
            });
        }
        addModelEvent(model<TanSuoModel>().EVENT_CAIQUAN_INFO_CHANGED, [this](const ExploreResult& result) {
            // Results of other events, and results without a verdict, leave the figure hidden.
            if (*result.eventId == args().eventId && result.ret.has()) reveal(*result.ret);
        });
    }

    void reveal(std::int64_t ret) {
        if (!_row) return;
        const GoodsRow* goods = config<GoodsRow>().find(_figure);
        const int quality = goods ? goods->quality : 1;
        widget("txtName").setVisible(true);
        widget("imageRale").setVisible(true);
        image("imageQuality").loadTexture(getQualityTag(quality));
        for (int slot = 1; slot <= 3; ++slot) widget(fmt::format("btnChoose{}", slot)).setVisible(false);
        widget("imageWhy").setVisible(false);
        // White is the neutral tint: over two seconds the painting loaded in initWidget comes to
        // its own colours.
        widget("imageRole").runAction(act::tintTo(2, Color::white));
        playEffect(kTongxiaosanjieRevealEffect, {.parent = getUIChild("nodeEffect"), .loop = true}).setScale(3);
        Text& name = text("txtName");
        name.setString(uprightName(_row->name));
        name.setTextColor(getColorByQuality(quality));
        // The verdict changes only this sentence; name, quality and figure are shown after a wrong
        // guess too.
        text("txtDesc").setString(ret == TanSuoConst::kWinRet ? "上仙真是慧眼如炬，那人正是" + _row->name
                                                              : "那人原来是" + _row->name + "，只见他身影一闪就不见了");
    }

    GoodsId _figure;
    const ExploreEvent4Row* _row = nullptr;
    std::array<Choice, 3> _slots;
};

}  // namespace

VIEW_CLASS(unit_tongxiaosanjie, UnitTongXiaoSanJie, {.desc = "百晓江湖"})

}  // namespace cloudstep
