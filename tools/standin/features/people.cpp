// A server's worth of other players: some online, some long gone, each with a lineup to look at and to spar with.
#include "standin/features/people.h"

#include <algorithm>
#include <numeric>

#include "game/base/attr/attr.h"
#include "game/base/chengxian_config.h"
#include "game/base/goods/goods_info.h"
#include "game/base/lineup_const.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/role/role_model.h"
#include "game/stores/role/role_name.h"
#include "pb/errors/relation.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/cxzl.h"
#include "standin/features/growth.h"
#include "standin/features/lineup.h"
#include "standin/features/role.h"
#include "standin/features/task.h"
#include "standin/game_server.h"

namespace cloudstep::standin {
namespace {

// Ids run on from here by place, so twelve names take 900001 to 900012. Accounts' role ids must
// stay out of that range: anyoneById asks the cast first, while lineupShowOf asks the accounts
// first, so a shared id would answer as two different people.
constexpr std::int64_t kFirstStranger = 900001;

// The leader comes first in a squad, and makeStrangers deals the squads out by place modulo their
// count. A squad may not be empty, since gridsOfStranger and leaderModelOf take its front.
const std::vector<std::vector<int>> kPeopleSquads{{321001, 350025, 350026, 360003, 350013, 340002},
                                                  {321101, 360005, 350001, 350002, 340011},
                                                  {321001, 350007, 350008, 340012, 330001},
                                                  {321101, 350011, 340013, 330002}};

// Nearly every figure follows from the place in the name list, so inserting a name in the middle
// shifts the ids, levels and squads of those after it. The formulas suit a short list: a
// fourteenth name would get 60 - 65 = -5 stars, and a sixteenth level -2.
std::vector<Stranger> makeStrangers() {
    const std::vector<std::string> names{"太虚子",   "南宫听雪", "一剑霜寒", "顾长风", "青灯客",   "苏落霞",
                                         "醉里挑灯", "白无尘",   "陆归舟",   "小桃仙", "东方既白", "林素心"};
    // Some belong to no alliance.
    const std::vector<std::string> alliances{"太虚观", "听雪楼", "", "青云盟"};
    std::vector<Stranger> all;
    for (const std::string& name : names) {
        // Read before the push below, so the first name has place 0.
        const auto place = static_cast<std::int64_t>(all.size());
        // Runs from 58 down to 14 for the twelfth name. Power and VIP level derive from it: level
        // 58 gives 58 * 58 * 47 = 158108 power and 58 / 8 = 7.
        const std::int64_t level = 58 - 4 * place;
        const std::string& alliance = alliances[static_cast<size_t>(place) % alliances.size()];
        PlayerData player{.roleId = RoleId(kFirstStranger + place),
                          .nickname = name,
                          .level = level,
                          .quality = 6 - place / 3,
                          .icon = 1 + place % 8,
                          .border = 101 + place % 5,
                          .fightPoint = level * level * 47,
                          .godNameLv = std::max<std::int64_t>(0, 4 - place / 2),
                          .vipLevel = level / 8};
        // The field is left unset for someone without an alliance, as playerDataOf leaves it,
        // rather than sent as an empty text.
        if (!alliance.empty()) player.guildName = alliance;
        // Every third one is offline, away for longer the further down the list: place 2 gives
        // 1800 * 4 = 7200 seconds, or two hours, and place 11 gives 217800, about two and a half
        // days.
        all.push_back({.player = player,
                       .stars = 60 - 5 * place,
                       .online = place % 3 != 2,
                       .awaySeconds = place % 3 == 2 ? 1800 * place * place : 0,
                       .disciples = kPeopleSquads[static_cast<size_t>(place) % kPeopleSquads.size()]});
    }
    return all;
}

// Also used for a slot meant to hold nothing, with id 0; such a piece still carries the level and
// refinement passed in.
M_Relation::ShowEquip piece(int confId, std::int64_t level, int refineLv, int starLv = 0) {
    return {.confId = GoodsId(confId), .level = level, .starLv = starLv, .refineLv = refineLv};
}

// Each place after the leader is three levels lower. The floor of 1 matters only for a player of
// low level with a long squad: level 10 at place 4 would otherwise be -2.
std::int64_t levelAt(const Stranger& stranger, size_t place) {
    return std::max<std::int64_t>(1, stranger.player.level - 3 * static_cast<std::int64_t>(place));
}

// The leader takes the player's own quality, so that the quality shown by the name agrees with the
// leading disciple, as qualityOf makes it for accounts. The others take their goods row's quality,
// or 2 when the table has no such row.
int qualityAt(const Stranger& stranger, size_t place) {
    const GoodsRow* row = config<GoodsRow>().find(GoodsId(stranger.disciples[place]));
    return place == 0 ? static_cast<int>(*stranger.player.quality) : row ? row->quality : 2;
}

// Gives 3 for the leader, 2 for the second and 0 for the rest.
std::int64_t breakLvAt(size_t place) {
    return place < 2 ? 3 - static_cast<std::int64_t>(place) : 0;
}

// The disciple's own attributes at its level, quality and breakthrough, as its table grows them.
AttrSums ownAttrsAt(const Stranger& stranger, size_t place) {
    // Only level, quality and breakthrough count here. The quench and recast levels that
    // gridOfStranger shows for a leader do not feed these attributes.
    Item disciple{.goodsId = GoodsId(stranger.disciples[place]),
                  .discipleData = DiscipleData{.level = levelAt(stranger, place),
                                               .quality = qualityAt(stranger, place),
                                               .breakLv = breakLvAt(place),
                                               .realmLv = 0,
                                               .refineLv = 0,
                                               .quenchLv = 0}};
    return withTotals(attrsOf(disciple));
}

// The disciple's own attributes grown to its share of the player's power.
M_Relation::ShowGrid gridOfStranger(const Stranger& stranger, size_t place, std::int64_t power) {
    const int goodsId = stranger.disciples[place];
    const std::int64_t level = levelAt(stranger, place);
    const int quality = qualityAt(stranger, place);
    const AttrSums own = ownAttrsAt(stranger, place);
    // The same figure that gridsOfStranger weighed this disciple by. The floor of 1 keeps the
    // division below from failing when the attributes are worth nothing.
    const std::int64_t worth = std::max<std::int64_t>(1, powerOf(own));
    // Multiplies before dividing, as whole numbers would otherwise lose the ratio: attack 200 with
    // worth 1000 and power 5000 grows to 1000. An attribute the disciple lacks gives 0.
    const auto grown = [&](int attrType) { return own.contains(attrType) ? own.at(attrType) * power / worth : 0; };
    const std::vector<int> fates = getGoodfate(GoodsId(goodsId), quality);
    std::vector<std::int64_t> active;
    // The leader has up to three fates active, the second up to two and the others one, fewer if
    // the disciple has fewer. Capping the place at 2 keeps the unsigned subtraction from wrapping
    // round.
    for (size_t fate = 0; fate < fates.size() && fate < 3 - std::min<size_t>(place, 2); ++fate) {
        active.push_back(fates[fate]);
    }
    // Equipment falls from tier 5 for the leader to tier 2 from the fourth disciple on, so the
    // first piece is 215001 for the leader and 212001 for the fourth.
    const int tier = 5 - static_cast<int>(std::min<size_t>(place, 3));
    // The item id is the role id with the place as an extra last digit, 9000010 for the first
    // leader, which stays unique while a squad has at most ten. Keep attack, defence and hpmax as
    // the first three attributes in this order: teamOfAnyone reads them by position.
    return {.idx = static_cast<std::int64_t>(place) + 1,
            .discConfId = GoodsId(goodsId),
            .discItemId = ItemId(stranger.player.roleId->value() * 10 + static_cast<std::int64_t>(place)),
            .level = level,
            .quality = quality,
            .breakLv = breakLvAt(place),
            .fightPoint = power,
            .attrs = std::vector<Attr>{{.attrType = AttrId::attack, .attrValue = grown(AttrId::attack)},
                                       {.attrType = AttrId::defence, .attrValue = grown(AttrId::defence)},
                                       {.attrType = AttrId::hpmax, .attrValue = grown(AttrId::hpmax)},
                                       {.attrType = AttrId::neili, .attrValue = grown(AttrId::neili)}},
            .equips = std::vector{piece(210001 + 1000 * tier, level, 3, 2), piece(220001 + 1000 * tier, level, 2, 1),
                                  piece(230001 + 1000 * tier, level, 1),
                                  piece(place < 3 ? 240001 + 1000 * tier : 0, level, 0)},
            .daofas = std::vector{piece(place < 3 ? 510501 : 510401, level / 4, 2),
                                  piece(place < 2 ? 510401 : 0, level / 4, 1)},
            .runes = std::vector{piece(600015, 3, 0), piece(place == 0 ? 600034 : 0, 2, 0)},
            .fateList = active,
            .xinfaId = place == 0 ? 102 : 0,
            .quenchLv = place == 0 ? 2 : 0,
            .recastLv = place == 0 ? 2 : 0};
}

// The player's power shared among the disciples by what each is worth on its own, the remainder to the leader.
std::vector<M_Relation::ShowGrid> gridsOfStranger(const Stranger& stranger) {
    std::vector<std::int64_t> shares;
    for (size_t place = 0; place < stranger.disciples.size(); ++place) {
        // At least 1 each, so the total that the shares are divided by cannot be zero.
        shares.push_back(std::max<std::int64_t>(1, powerOf(ownAttrsAt(stranger, place))));
    }
    // Summed before the loop below overwrites the shares. The 64-bit zero matters, since
    // accumulate adds in the type of its starting value.
    const std::int64_t worth = std::accumulate(shares.begin(), shares.end(), std::int64_t{0});
    for (std::int64_t& share : shares) share = stranger.player.fightPoint * share / worth;
    // Rounding down can leave a few points over. With 158108 power and worths 500, 300 and 200 the
    // shares are 79054, 47432 and 31621, and the missing 1 goes to the leader, so the grids add up
    // to exactly the power shown for the player.
    shares.front() += stranger.player.fightPoint - std::accumulate(shares.begin(), shares.end(), std::int64_t{0});
    std::vector<M_Relation::ShowGrid> grids;
    for (size_t place = 0; place < stranger.disciples.size(); ++place) {
        grids.push_back(gridOfStranger(stranger, place, shares[place]));
    }
    return grids;
}

// An empty slot gives a default piece. The kind is told by which data the item carries, and
// whatever is neither equipment nor daofa is read as a rune, so a new kind of item needs its own
// branch before the last return.
M_Relation::ShowEquip shownPiece(Player& player, const ItemId& itemId) {
    if (!itemId) return {};
    const Item& item = itemOf(player, itemId);
    if (item.equipData.has()) {
        return piece(static_cast<int>(item.goodsId->value()), item.equipData.level,
                     static_cast<int>(item.equipData.refineLv), static_cast<int>(item.equipData.starLv));
    }
    if (item.daofaData.has()) {
        return piece(static_cast<int>(item.goodsId->value()), item.daofaData.level,
                     static_cast<int>(item.daofaData.refineLv));
    }
    return piece(static_cast<int>(item.goodsId->value()), item.runeData.level, 0);
}

// Disciple traits come from the bag item, while power, attributes and fates come from the lineup
// grid, where they are already worked out for the whole grid.
M_Relation::LineupShow showOfPlayer(Player& player) {
    const M_Role::roleDetailInfo& role = roleOf(player);
    M_Relation::LineupShow show{.nickname = shownNameOf(player), .godNameLv = role.godNameLv, .xianFaId = 0};
    std::vector<M_Relation::ShowGrid> grids;
    for (const LineupGrid& grid : *lineupOf(player).gridList) {
        // An empty grid goes out with its idx alone. lineupSeatsOf relies on discConfId staying
        // unset to pass over it.
        M_Relation::ShowGrid shown{.idx = grid.idx->value()};
        if (grid.discItemId) {
            const Item& disciple = itemOf(player, grid.discItemId);
            shown.discConfId = disciple.goodsId;
            shown.discItemId = disciple.itemId;
            shown.level = disciple.discipleData.level;
            shown.quality = disciple.discipleData.quality;
            shown.breakLv = disciple.discipleData.breakLv;
            shown.quenchLv = disciple.discipleData.quenchLv;
            shown.recastLv = disciple.discipleData.recastLv;
            shown.fightPoint = grid.fightPoint;
            shown.attrs = grid.attrList;
            shown.fateList = grid.fateList;
            std::vector<M_Relation::ShowEquip> equips, daofas, runes;
            for (const ItemId& id : *grid.equips) equips.push_back(shownPiece(player, id));
            for (const ItemId& id : *grid.daofas) daofas.push_back(shownPiece(player, id));
            for (const ItemId& id : *grid.runes) runes.push_back(shownPiece(player, id));
            shown.equips = equips;
            shown.daofas = daofas;
            shown.runes = runes;
        }
        grids.push_back(shown);
    }
    show.gridList = grids;
    return show;
}

// One of the cast, or else one of those roles, of that name; an empty name or a default one names no one.
std::optional<PlayerData> anyoneByNameAmong(const std::string& nickname, const std::vector<Player*>& roles) {
    if (nickname.empty() || isDefaultRoleName(nickname)) return std::nullopt;
    // The cast comes before the accounts' roles, so it wins if both bear the name; isNameTaken
    // reports such a name as taken to keep that from arising.
    for (const Stranger& stranger : strangers()) {
        if (*stranger.player.nickname == nickname) return stranger.player;
    }
    for (Player* player : roles) {
        if (isFoundAs(*player, nickname)) return playerDataOf(*player);
    }
    return std::nullopt;
}

}  // namespace

// Built once, on the first call, and never changed after, so pointers from findStranger stay good
// for the life of the program. The first call must come after this file's namespace-scope squads
// are initialised, as makeStrangers reads them.
const std::vector<Stranger>& strangers() {
    static const std::vector<Stranger> all = makeStrangers();
    return all;
}

const Stranger* findStranger(std::int64_t roleId) {
    const auto& all = strangers();
    const auto found =
        std::ranges::find_if(all, [roleId](const Stranger& one) { return one.player.roleId->value() == roleId; });
    return found == all.end() ? nullptr : &*found;
}

PlayerData playerDataOf(Player& player) {
    const M_Role::roleDetailInfo& role = roleOf(player);
    PlayerData data{.roleId = role.roleId,
                    .nickname = shownNameOf(player),
                    .level = role.level,
                    .quality = qualityOf(player),
                    .icon = role.icon,
                    .border = role.border,
                    .fightPoint = role.fightPoint,
                    .godNameLv = role.godNameLv,
                    .vipLevel = role.vipLevel};
    // Left unset for a role without an alliance, the same as for the cast, so readers can treat
    // both alike.
    if (!role.guildName.empty()) data.guildName = role.guildName;
    return data;
}

std::string shownNameOf(Player& player) {
    const M_Role::roleDetailInfo& role = roleOf(player);
    return roleNameOf(role, static_cast<int>(role.gender));
}

// Compares the name the role set, not the one shownNameOf returns, which may be a default. The id
// test comes first, so a player without a role is turned away before its role data is read.
bool isFoundAs(Player& player, std::string_view name) {
    return player.roleId() != 0 && !name.empty() && ownRoleName(roleOf(player)) == name;
}

// Looks through the roles of all servers and does not leave out the one asking, so a role's own
// current name counts as taken too.
bool isNameTaken(std::string_view name) {
    if (isDefaultRoleName(name)) return true;
    const auto named = [name](const auto& one) { return *one.player.nickname == name; };
    if (std::ranges::any_of(strangers(), named)) return true;
    return std::ranges::any_of(players(), [name](Player* other) { return isFoundAs(*other, name); });
}

// Gives 1 when the leader's grid is empty, its item is not found, or there is no such grid, and
// never less than 1 otherwise.
std::int64_t qualityOf(Player& player) {
    for (const LineupGrid& grid : *lineupOf(player).gridList) {
        if (grid.idx != LineupConst::kLeaderGrid) continue;
        const Item* leader = findItem(player, grid.discItemId);
        return leader ? std::max<std::int64_t>(1, leader->discipleData.quality) : 1;
    }
    return 1;
}

// The cast and ordinary disciples take the model in their goods row. Only the leading character of
// an account's role depends on gender and skill. The result is also 0 when the leader's grid is
// empty or the goods row is missing, so callers must expect 0 for a role that exists.
int leaderModelOf(std::int64_t roleId) {
    const auto modelOfGoods = [](GoodsId goodsId) {
        const GoodsRow* row = config<GoodsRow>().find(goodsId);
        return row ? row->model : 0;
    };
    if (const Stranger* stranger = findStranger(roleId)) return modelOfGoods(GoodsId(stranger->disciples.front()));
    Player* player = findPlayer(roleId);
    if (!player) return 0;
    const Item* leader = findItem(*player, gridOf(*player, LineupConst::kLeaderGrid).discItemId);
    if (!leader) return 0;
    if (!RoleModel::isLeadDiscipleByGoodsId(leader->goodsId)) return modelOfGoods(leader->goodsId);
    // A skill that its table no longer lists counts as none, as the client counts it.
    const int skill = activeUniqueSkillOf(*player);
    const int shown = skill > 0 && config<UniqueSkillRow>().find(skill) ? skill : 0;
    // Any gender other than female is drawn as male, so the lookup gets one of two known values.
    return RoleModel::getChengxianModelId(player->gender() == RoleModel::female ? RoleModel::female : RoleModel::male,
                                          shown);
}

std::optional<PlayerData> anyoneById(std::int64_t roleId) {
    if (const Stranger* stranger = findStranger(roleId)) return stranger->player;
    if (Player* player = findPlayer(roleId)) return playerDataOf(*player);
    return std::nullopt;
}

std::optional<PlayerData> anyoneByName(const std::string& nickname) {
    return anyoneByNameAmong(nickname, players());
}

std::optional<PlayerData> anyoneOn(std::int64_t serverId, std::int64_t roleId) {
    if (const Stranger* stranger = findStranger(roleId)) return stranger->player;
    Player* player = findPlayer(roleId);
    // A role that exists on another server is treated as not found, while the cast above is
    // returned whatever the server.
    if (player && player->serverId() == serverId) return playerDataOf(*player);
    return std::nullopt;
}

std::optional<PlayerData> anyoneByName(const std::string& nickname, std::int64_t serverId) {
    return anyoneByNameAmong(nickname, playersOn(serverId));
}

std::int64_t ladderRankOf(std::int64_t roleId) {
    // Worked out from the id alone, so it is the same on every call and for ids that no one has.
    // It lies between 1 and 97, and ids 97 apart share a place: 900001 gives 36.
    return 1 + roleId % 97;
}

bool isOnline(std::int64_t roleId) {
    if (const Stranger* stranger = findStranger(roleId)) return stranger->online;
    const Player* player = findPlayer(roleId);
    // The qualified name calls the server's own check on the player, not this function. An unknown
    // id counts as offline.
    return player && GameServer::isOnline(*player);
}

// A role that has never left since the server started counts as gone since it last came.
std::int64_t lastLogoutOf(std::int64_t roleId) {
    // Counted back from the present at each call, so someone two hours gone stays two hours gone
    // however long the server runs. 0 stands for being online, and below also for an id that no
    // one has.
    if (const Stranger* stranger = findStranger(roleId)) return stranger->online ? 0 : now() - stranger->awaySeconds;
    const Player* player = findPlayer(roleId);
    if (!player || GameServer::isOnline(*player)) return 0;
    const std::int64_t left = service<GameServer>().lastLogoutTime(*player);
    return left != 0 ? left : player->summary.lastLoginTime;
}

M_Relation::LineupShow lineupShowOf(std::int64_t roleId) {
    if (Player* player = findPlayer(roleId)) return showOfPlayer(*player);
    const Stranger* stranger = findStranger(roleId);
    // Control must not pass here with a null stranger, as it is dereferenced from the next line
    // on.
    require(stranger != nullptr, RelationError::notFindRole);
    M_Relation::LineupShow show{.nickname = stranger->player.nickname, .godNameLv = stranger->player.godNameLv};
    std::vector<M_Relation::ShowGrid> grids = gridsOfStranger(*stranger);
    // The leader's grid is not always sent first.
    if (grids.size() > 2) std::rotate(grids.begin(), grids.begin() + 1, grids.begin() + 2);
    show.gridList = grids;
    std::vector<M_Relation::ShowFate> fates;
    // Six slots are sent, the first two filled and the others default, so that both kinds appear.
    for (size_t slot = 0; slot < 6; ++slot) {
        fates.push_back(slot < 2 ? M_Relation::ShowFate{.confId = GoodsId(slot == 0 ? 340001 : 330003), .level = 30}
                                 : M_Relation::ShowFate{});
    }
    show.fateLineup = fates;
    return show;
}

// A role of an account fights in the order it set, which the look at its lineup does not show; one of the cast fights
// its disciples in turn, the leader first.
std::vector<LineupSeat> lineupSeatsOf(std::int64_t roleId) {
    std::vector<LineupSeat> seats;
    if (Player* player = findPlayer(roleId)) {
        // Copied out, because the look it comes from is a temporary that ends with this statement.
        const std::vector<M_Relation::ShowGrid> grids = *showOfPlayer(*player).gridList;
        size_t index = 0;
        for (const M_Lineup::OrderEntry& entry : lineupOf(*player).embtlOrder) {
            // The index moves on even when the grid turns out empty, so positions can have gaps:
            // with the order 3, 1, 2 and grid 1 empty, grid 3 gets position 1 and grid 2 gets
            // position 3.
            const BattlePosition position = numberAt<BattlePosition>(index++);
            const auto grid = std::ranges::find_if(
                grids, [&](const M_Relation::ShowGrid& shown) { return shown.idx == entry.idx->value(); });
            if (grid != grids.end() && grid->discConfId) seats.push_back({position, *grid});
        }
        return seats;
    }
    const Stranger* stranger = findStranger(roleId);
    require(stranger != nullptr, RelationError::notFindRole);
    size_t index = 0;
    // These grids come leader first and each holds a disciple, so the positions run on without
    // gaps.
    for (const M_Relation::ShowGrid& grid : gridsOfStranger(*stranger)) {
        seats.push_back({numberAt<BattlePosition>(index++), grid});
    }
    return seats;
}

reportmaker::Team teamOfAnyone(std::int64_t roleId) {
    if (Player* player = findPlayer(roleId)) return teamOf(*player);
    const Stranger* stranger = findStranger(roleId);
    require(stranger != nullptr, RelationError::notFindRole);
    reportmaker::Team team{.name = stranger->player.nickname};
    for (const M_Relation::ShowGrid& grid : gridsOfStranger(*stranger)) {
        // The attributes are read by position, in the order gridOfStranger lists them. They are
        // already grown to the disciple's share of power, so the fight matches the strength shown.
        team.members.push_back({.type = UNIT_CONF_TYPE::DISCIPLE,
                                .confId = static_cast<int>(grid.discConfId->value()),
                                .level = static_cast<int>(*grid.level),
                                .quality = static_cast<int>(*grid.quality),
                                .attack = grid.attrs->at(0).attrValue,
                                .defence = grid.attrs->at(1).attrValue,
                                .hp = grid.attrs->at(2).attrValue});
    }
    return team;
}

}  // namespace cloudstep::standin
