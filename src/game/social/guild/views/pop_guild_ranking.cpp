// The rankings of alliances by level and by power, twenty places, with the player's own alliance's place and value.
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "game/base/guild_config.h"
#include "game/base/quality.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/rank/rank_ctrl.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Draws one of two rankings, by level or by power, and below it the player's own alliance.
// Choosing a tab asks the server for the ranking, empties the list and clears _ranked; the answer
// comes back as EVENT_GET_RANK and drawList() fills the places. The own line is drawn by drawOwn()
// in both steps, and again when the guild is updated. _tab decides which ranking, captions and
// values are used throughout.
constexpr int kGuildRankingPlaces = 20;
// Indexed by place less one; the length also decides how many places get a medal.
constexpr std::array<const char*, 3> kGuildRankingMedals{"res/csbimages/common/lunjian-0026.png",
                                                         "res/csbimages/common/lunjian-0027.png",
                                                         "res/csbimages/common/lunjian-0028.png"};
// Must be as long as the medals, since fillRow() uses one test for both.
constexpr std::array<const char*, 3> kMedalGrounds{"res/csbimages/common/lunjian-0023.png",
                                                   "res/csbimages/common/lunjian-0024.png",
                                                   "res/csbimages/common/lunjian-0025.png"};
constexpr Color kChosenOutline = Color::hex(0x601706);
// Light, to read on the tab's dark ground.
constexpr Color kFreeLabel = Color::hex(0xE8D9A8);

// A place of the list: an alliance, or none past the last one ranked.
struct GuildRankingPlace {
    // Counted from 1 once set; fillRow() subtracts one to index the pictures.
    int number = 0;
    std::optional<RankRow> row;
};

class PopGuildRanking : public View<> {
    void initWidget() override {
        // Tab n is kept at n - 1, and initEventFunc() and choose() both rely on these two entries
        // being there.
        for (int tab = 1; tab <= 2; ++tab) _tabs.emplace_back(button("btnTab" + std::to_string(tab)));
        _txtValueHead = text("txtValueHead");
        _txtMyRank = text("txtMyRank");
        _txtMyCaption = text("txtMyCaption");
        _txtMyValue = text("txtMyValue");
        _places.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 16},
                       [](TableViewCell& row, const GuildRankingPlace& place, int) { fillRow(row, place); });
    }

    void onEnter() override { choose(1); }

    void initEventFunc() override {
        for (int tab = 1; tab <= 2; ++tab) onClick(*_tabs[static_cast<size_t>(tab - 1)], [this, tab] { choose(tab); });
        // Only a ranking of the type this tab asked for is drawn.
        addModelEvent(model<RankModel>().EVENT_GET_RANK, [this](RankType type) {
            if (type == typeOf(_tab)) drawList();
        });
        // Only the own line follows a guild update; the list waits for a ranking to arrive.
        refreshOn(model<GuildModel>().EVENT_UPDATE_GUILD);
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    static RankType typeOf(int tab) { return tab == 2 ? RankType::GUILD_FPT : RankType::GUILD_LEVEL; }

    void choose(int tab) {
        _tab = tab;
        ctrl<GuildCtrl>().reqGuildDetail(model<RoleModel>().getGuildId());
        ctrl<RankCtrl>().getRankList(typeOf(tab));
        for (int each = 1; each <= 2; ++each) {
            Button& button = *_tabs[static_cast<size_t>(each - 1)];
            const bool chosen = each == tab;
            button.setScale(chosen ? 1.2F : 1.0F);
            button.setBright(!chosen);
            // The chosen tab takes no touches, so tapping it again can't repeat the requests.
            button.setTouchEnabled(!chosen);
            // Raised above its neighbour, as the chosen tab is drawn a fifth larger and could be
            // overlapped.
            button.setLocalZOrder(chosen ? 1 : 0);
            button.setTitleColor(chosen ? Color::hex(0xFFFFFF) : kFreeLabel);
            button.getTitleLabel().setTextOutline(chosen ? Color::hex(0xFFFFFF) : kFreeLabel, chosen ? 2 : 0,
                                                  kChosenOutline);
        }
        _places.set({});
        // Cleared before drawOwn(), so the own place reads as unranked until the answer comes,
        // even if the model still holds an earlier ranking.
        _ranked = false;
        drawOwn();
    }

    void drawList() {
        const std::vector<RankRow>& list = model<RankModel>().getRankList(typeOf(_tab));
        std::vector<GuildRankingPlace> places;
        // Twenty rows are made whatever the answer holds: seven alliances leave thirteen empty
        // places, and what lies beyond the twentieth is dropped.
        for (int number = 1; number <= kGuildRankingPlaces; ++number) {
            places.push_back({.number = number,
                              .row = number <= std::ssize(list) ? std::optional(list[static_cast<size_t>(number - 1)])
                                                                : std::nullopt});
        }
        _places.set(places);
        _ranked = true;
        drawOwn();
    }

    void redraw() override { drawOwn(); }

    void drawOwn() {
        // A place is asked for only once this tab's ranking has been drawn; no place at all gives
        // the same text as no answer yet.
        const std::optional<int> place = _ranked ? model<RankModel>().getMyRank(typeOf(_tab)) : std::nullopt;
        _txtMyRank->setString(place ? std::to_string(*place) : std::string("未上榜"));
        const GuildDetails& details = model<GuildModel>().getGuildDetails();
        const bool power = _tab == 2;
        _txtMyCaption->setString(power ? "我的道盟战力：" : "我的道盟等级：");
        // Taken from the guild's details and not from the ranking, so it can be shown before the
        // answer and may differ from the value in the list.
        _txtMyValue->setString(power ? *details.fightPoint : *details.level);
        _txtValueHead->setString(power ? "战力" : "等级");
    }

    static void fillRow(TableViewCell& cells, const GuildRankingPlace& place) {
        // Places 1 to 3 have a medal on its own ground; place 4 is the first with a number on the
        // common one.
        const bool medal = place.number <= std::ssize(kGuildRankingMedals);
        const size_t at = static_cast<size_t>(place.number - 1);
        cells.image("imgRankBg").loadTexture(medal ? kMedalGrounds[at] : "res/csbimages/common/tongyong_0016.png");
        cells.widget("imgMedal").setVisible(medal);
        if (medal) cells.image("imgMedal").loadTexture(kGuildRankingMedals[at]);
        cells.widget("txtRank").setVisible(!medal);
        cells.text("txtRank").setString(place.number);
        const bool filled = place.row.has_value();
        cells.widget("txtEmpty").setVisible(!filled);
        // Visibility is set both ways, since a row may have held an alliance before and now be an
        // empty place.
        for (const char* name : {"imgIcon", "txtName", "txtChief", "txtMembers", "txtValue"}) {
            cells.widget(name).setVisible(filled);
        }
        // Past this point place.row is read without a test.
        if (!filled) return;
        // A ranked row without guild data still shows its place and value, with blank details and
        // the chief's name in the colour of quality 1.
        const M_Rank::RankGuild guild = place.row->guildData.has() ? *place.row->guildData : M_Rank::RankGuild{};
        const std::string icon = GuildModel::getGuildIcon(guild.guildIcon);
        // No icon gives an empty path, not a path to a picture without a name.
        cells.image("imgIcon").loadTexture(icon.empty() ? std::string() : fillText("res/csbimages/guild/$1.png", icon));
        cells.text("txtName").setString(*guild.guildName);
        Text& chief = cells.text("txtChief");
        chief.setString(*guild.chiefName);
        chief.setTextColor(getColorByQuality(guild.chiefQuality.orElse(1)));
        cells.text("txtMembers").setString(fillText("$1/$2", *guild.memberCount, getSumMember(guild.level)));
        // The value the ranking is sorted by, so one column serves both levels and power.
        cells.text("txtValue").setString(*place.row->sortKey);
    }

    int _tab = 1;
    // True once the list of the current tab has been drawn.
    bool _ranked = false;
    ListOf<GuildRankingPlace> _places;
    std::vector<Weak<Button>> _tabs;
    Weak<Text> _txtValueHead;
    Weak<Text> _txtMyRank;
    Weak<Text> _txtMyCaption;
    Weak<Text> _txtMyValue;
};

}  // namespace

VIEW_CLASS(pop_guild_ranking, PopGuildRanking,
           {.desc = "道盟排行", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
