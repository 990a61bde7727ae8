// What a friend did in the player's homeland. Seen once: closing it clears the deed on the server.
#include "game/base/goods/bag_config.h"
#include "game/base/quality.h"
#include "game/common/item/head_cell.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/role/role_config.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/peer_text.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using XuanJingConst::RecordType;

// Turns one friend event into a popup: the friend's title, name, badge, guild and head, and a
// sentence on what they did. initWidget fills the widgets from roleInfo and takes the sentence
// from describeFriendEvent, which picks a template by record type and colours goods through
// namedGoods. The same method hooks the event's removal to the closing of the popup, so the event
// stays on the server while it is being read.
constexpr std::string_view kFriendEventPlace = "#c76027";

// A goods' name in its quality's colour, for the description.
std::pair<std::string, std::string> namedGoods(GoodsId goodsId) {
    // Returns the colour first and the name second. An id without a goods row gives the colour of
    // quality 1 and an empty name, so the sentence is still built.
    const GoodsRow* row = config<GoodsRow>().find(goodsId);
    if (!row) return {std::string(QualityNoOutline16Color(1)), ""};
    return {std::string(QualityNoOutline16Color(row->quality)), row->name};
}

std::string describeFriendEvent(const FriendEvent& event) {
    const M_Homeland::RoleInfo& info = *event.roleInfo;
    // A missing quality counts as 1 here, as it does for the name and the head in initWidget.
    const std::string colour(QualityNoOutline16Color(info.quality.orElse(1)));
    // The friend's name is theirs to choose: it is never markup.
    const std::string name = escapeText(*info.nickname);
    // Each case reads just the fields its type needs: discipleId for VISIT and DIRECT and seedId
    // for GOD_FARM are read unchecked, while blessId and quality have fallbacks.
    switch (static_cast<RecordType>(*event.recordType)) {
        case RecordType::BLESS:
            return fillText("<font color=$1>$2</font>在<font color=$3>观音殿</font>中祝上仙$4", colour, name,
                            kFriendEventPlace, XuanJingConst::BlessWord(static_cast<int>(event.blessId.orElse(0))));
        case RecordType::VISIT: {
            const auto [tint, disciple] = namedGoods(*event.discipleId);
            // The placeholders are filled in argument order: $1 and $2 are the friend's colour and
            // name, $3 the place's colour, $4 and $5 the disciple's colour and name. A new
            // argument has to keep that order.
            return fillText(
                "<font color=$1>$2</font>在<font color=$3>玄境大殿</font>中拜访了上仙,与<font "
                "color=$4>$5</font>相谈甚欢",
                colour, name, kFriendEventPlace, tint, escapeText(disciple));
        }
        case RecordType::KILL_THIEF:
            return fillText("<font color=$1>$2</font>截获消息，于本门内攻打<font color=$3>盗贼</font>", colour, name,
                            QualityNoOutline16Color(event.quality.orElse(1)));
        case RecordType::GOD_FARM: {
            const auto [tint, seed] = namedGoods(*event.seedId);
            return fillText(
                "<font color=$1>$2</font>在上仙的<font color=$3>神农田</font>中种植了<font color=$4>$5</font>", colour,
                name, kFriendEventPlace, tint, escapeText(seed));
        }
        case RecordType::HELP_FARM:
            return fillText("<font color=$1>$2</font>在<font color=$3>灵田</font>中帮助了上仙的作物", colour, name,
                            kFriendEventPlace);
        case RecordType::PICK_RELIC: return fillText("<font color=$1>$2</font>在上仙的玄境中四处探寻", colour, name);
        case RecordType::DIRECT: {
            const auto [tint, disciple] = namedGoods(*event.discipleId);
            return fillText(
                "<font color=$1>$2</font>在<font color=$3>化仙莲</font>中点拨了上仙的道友<font color=$4>$5</font>",
                colour, name, kFriendEventPlace, tint, escapeText(disciple));
        }
    }
    // Reached by a record type with no case above; the description is then left empty.
    return {};
}

class PopFriendEvent : public View<FriendEvent> {
    void initWidget() override {
        const M_Homeland::RoleInfo& info = *args().roleInfo;
        Image& title = image("imgTitle");
        // The title image is hidden both when the friend has no title id and when the id has no
        // row, so a null row is never read.
        const TitleRow* titleRow =
            info.titleId.has() ? config<TitleRow>().find(static_cast<int>(*info.titleId)) : nullptr;
        title.setVisible(titleRow != nullptr);
        if (titleRow) title.loadTexture(iconMgr::getTitleIcon(titleRow->showIcon));
        Text& name = text("txtName");
        name.setString(*info.nickname);
        name.setTextColor(getColorByQuality(info.quality.orElse(1)));
        // orElse(0) > 0 comes first, so the level is dereferenced when it is present and positive.
        // A missing level or 0 hides the badge.
        const GodNameRow* godName =
            info.godNameLv.orElse(0) > 0 ? config<GodNameRow>().find(static_cast<int>(*info.godNameLv)) : nullptr;
        Image& badge = image("imgXiaming");
        badge.setVisible(godName != nullptr);
        if (godName) badge.loadTexture(iconMgr::getXianMingIcon(godName->icon));
        text("txtGuild").setString(info.guildName.has() ? *info.guildName : std::string("暂无"));
        child<HeadCell>("imgHead").updateData(
            {.iconId = *info.icon, .frameId = *info.border, .quality = info.quality.orElse(1)});
        // This text is parsed as markup, which is why the nickname is escaped inside it.
        child<RichText>("txtDesc").setString(describeFriendEvent(args()));
        // The controller outlives the popup, which is closing when the hook runs.
        XuanJingCtrl& homeland = ctrl<XuanJingCtrl>();
        // The event id is copied into the hook, which therefore reads nothing from the popup when
        // it runs.
        addCloseHook(
            homeland.guard([&homeland, eventId = *args().eventId] { homeland.reqRemoveFriendEvent(eventId); }));
    }
};

}  // namespace

VIEW_CLASS(pop_friend_event, PopFriendEvent, {.desc = "好友事件", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
