// The boss campaign's buff shop: what each hall holds, each offer at its price by how many halls hold it, and the
// alliance's activity of yesterday that pays for it.
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild_dongzheng/guild_dongzheng_windows.h"
#include "game/social/guild_dongzheng/views/hall_buffs.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Read anew on each call; 0 while no record has come or the record lacks the field, so an offer
// with a price above 0 is then refused.
std::int64_t activity() {
    const auto& record = model<DongzhengModel>().getDzzgData();
    return record ? record->active.orElse(0) : 0;
}

class SysDongzhengShop : public View<DzzgRecordArgs> {
    void initWidget() override {
        _offers.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlItem"), .interval = 8},
                       [this](TableViewCell& row, const DzzgShopRow* offer, int) { fillOffer(row, *offer); });
    }

    void initEventFunc() override {
        // An offer's price depends on what the halls hold, so the campaign's event has to bring
        // the whole page up to date.
        refreshOn(model<DongzhengModel>().EVENT_DZZG);
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    void redraw() override {
        // Must come before the offers are set: fillOffer counts the holders of a buff in _halls to
        // find its price.
        _halls = model<DongzhengModel>().getDzBuffList();
        for (int hall = 1; hall <= GuildConst::kBranches; ++hall) {
            Widget& panel = widget(fillText("img$1", hall));
            text(panel, "txtHall").setString(GuildConst::branchName(hall));
            // Halls are numbered from 1 while _halls is indexed from 0, so panel img1 takes entry
            // 0.
            showHallBuffs(panel, _halls[static_cast<size_t>(hall - 1)]);
        }
        std::vector<const DzzgShopRow*> offers;
        // The list keeps pointers to the config rows, not copies of them.
        for (const DzzgShopRow& row : config<DzzgShopRow>()) offers.push_back(&row);
        _offers.set(offers, true);
        text("txtActive").setString(fillText("昨日道盟活跃度:$1", numberText(activity())));
    }

    void fillOffer(TableViewCell& row, const DzzgShopRow& offer) {
        row.image("imgIcon").loadTexture(buffPicture(offer.icon));
        row.text("txtName").setString(offer.title);
        row.text("txtDesc").setString(offer.desc);
        // The price follows from the offer and the number of halls that hold its buff, so it is
        // worked out at each fill and not stored.
        const std::int64_t price = offerPrice(offer, holdingCount(_halls, offer.id));
        row.text("txtConsumNum").setString(fillText("$1活跃", numberText(price)));
        // The id and the price are kept by value from the last fill, while the activity is read at
        // the click. At a price of 300, an activity of 299 gets the tip and 300 opens the choice
        // of hall.
        onClick(row.widget("btnConvert"), [id = offer.id, price] {
            if (activity() < price) return viewMgr().showTip("活跃度不足");
            viewMgr().showUI(pop_dongzheng_allot, {.buffId = id});
        });
    }

    // The holdings as of the last redraw, shared by the hall panels and the prices.
    DzzgHallBuffs _halls;
    ListOf<const DzzgShopRow*> _offers;
};

}  // namespace

VIEW_CLASS(sys_dongzheng_shop, SysDongzhengShop, {.desc = "东征商店", .wtype = VC::SYSTEM})

}  // namespace cloudstep
