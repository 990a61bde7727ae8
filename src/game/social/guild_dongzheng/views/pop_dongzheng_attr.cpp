// The buffs of the boss campaign: the chapters' buffs that every member has, with their layers, then the bought
// buffs with how many halls hold each.
#include "engine/widgets/image.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/text.h"
#include "game/social/guild_dongzheng/guild_dongzheng_windows.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopDongzhengAttr : public View<> {
    void initWidget() override {
        _pnlModelTemplate = widget("pnlModel");
        const DzzgRecord record = model<DongzhengModel>().getDzzgData().value_or(DzzgRecord{});
        auto& list = child<ListView>("vmDesc");
        list.removeAllItems();
        for (const auto& [buffId, layers] : countedOnce(record.chapterBuffIds)) {
            const DzzgBuffRow* buff = buffRow(buffId);
            if (buff) addRow(list, buffPicture(buff->icon), layers, buffLine(*buff));
        }
        std::vector<std::int64_t> bought;
        for (const DzzgShopBuff& entry : record.shopBuffs) bought.push_back(entry.buffId);
        for (const auto& [buffId, halls] : countedOnce(bought)) {
            const DzzgShopRow* offer = shopRow(buffId);
            if (offer) addRow(list, buffPicture(offer->icon), halls, offer->desc);
        }
        widget("txtNull").setVisible(list.getItemCount() == 0);
        list.resetContentSize();
    }

    void addRow(ListView& list, const std::string& picture, int count, const std::string& words) {
        Widget& row = list.pushBackClone(*_pnlModelTemplate);
        row.setVisible(true);
        image(row, "imgIcon").loadTexture(picture);
        text(row, "txtNum").setString(numberText(count));
        text(row, "txtAttr").setString(words);
        text(row, "txtDesc").setString("每章击败指定关卡加给全盟成员");
    }
    // Found before any copy is made: the copies bear its name.
    Weak<Widget> _pnlModelTemplate;
};

}  // namespace

VIEW_CLASS(pop_dongzheng_attr, PopDongzhengAttr, {.desc = "东征加成", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
