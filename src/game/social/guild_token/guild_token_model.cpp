/*
 * Keeps the server's two replies about alliance tokens and derives from them what the windows and
 * red dots read. The halls' reply fills _info, _held and _heard, the reply with every token fills
 * _all, and getLingfuOfMyGuild joins the two by token id. Setters store first and fire their event
 * last, so a subscriber reads the new state. Getters of the halls hand out copies, empty before
 * the first reply. The free functions turn config rows, member positions and times into labels,
 * allowances and page layouts.
 */
#include "game/social/guild_token/guild_token_model.h"

#include <algorithm>

#include "game/social/guild/guild_config.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "runtime/variable.h"

namespace cloudstep {
namespace {

constexpr auto kCooldownVar = "guildTokenTimeLst";

}  // namespace

const LingfuRow* lingfuRow(std::int64_t lingfuId) {
    const LingfuRow* row = config<LingfuRow>().find(static_cast<int>(lingfuId));
    if (!row) log4misc.warn("alliance token {} is not in lingfu_conf", lingfuId);
    return row;
}

std::string getLingfuIconPath(int icon) {
    return fillText("res/images/icon/guildToken/$1.png", icon > 0 ? icon : 5001);
}

std::string lingfuAttrValue(const LingfuRow& row) {
    if (row.attrShow == 1) return fillText("+$1%", numberText(static_cast<double>(row.attrValue) / 100));
    // Only the percentage is divided, and in double, so that 250 gives 2.5 and not 2.
    return fillText("+$1", row.attrValue);
}

// The tests run from the highest position down and the first match wins, so a leader who is also a
// captain gets the leader's row. A role without a record counts as a plain member.
int lootRowOf(const std::optional<GuildMember>& self) {
    if (!self) return GuildConst::MEMBER;
    if (self->leader) return GuildConst::LEADER;
    if (self->chief) return GuildConst::CHIEF;
    if (self->viceChief) return GuildConst::VICE_CHIEF;
    if (self->captain) return GuildConst::CAPTION;
    return GuildConst::MEMBER;
}

std::int64_t tokenLootsLeft(const std::optional<GuildMember>& self, std::optional<std::int64_t> lootTimes) {
    if (!lootTimes) return 0;
    const GuildAuthRow* row = config<GuildAuthRow>().find(lootRowOf(self));
    // A position without a row has no loots. With 5 allowed, 3 spent leave 2, and 7 spent leave 0
    // rather than -2.
    const std::int64_t allowed = row ? row->LingfuSnatch : 0;
    return std::max<std::int64_t>(0, allowed - *lootTimes);
}

bool mayArrangeHall(const std::optional<GuildMember>& self, std::int64_t branch) {
    if (!self) return false;
    return self->chief || self->viceChief || (self->captain && self->branch == branch);
}

std::string cooldownLabel(std::int64_t seconds) {
    return countdownText(seconds, "00:%S");
}

std::string lootAgo(std::int64_t elapsed) {
    // A loot time ahead of the clock counts as just now. Division rounds down: 3599 seconds give
    // 59 minutes, 3600 give 1 hour, and 604799 still give 6 days.
    elapsed = std::max<std::int64_t>(elapsed, 0);
    if (elapsed < 3600) return fillText("$1分钟前", elapsed / 60);
    if (elapsed < 86400) return fillText("$1小时前", elapsed / 3600);
    if (elapsed < 604800) return fillText("$1天前", elapsed / 86400);
    return "7天前";
}

std::vector<RobEntry> robEntries(const std::vector<LingfuToken>& records) {
    std::vector<RobEntry> entries;
    std::set<std::int64_t> listed;
    for (const LingfuToken& record : records) {
        const LingfuRow* row = lingfuRow(record.lingfuId);
        if (!row) continue;
        listed.insert(record.lingfuId);
        entries.push_back({.token = record, .row = row});
    }
    const Table<LingfuRow>& rows = config<LingfuRow>();
    if (records.size() >= rows.size()) return entries;
    // The walk uses find and not lingfuRow, so reaching the end of the table logs no warning. It
    // stops at the first id without a row, so the ids must run on from 1 without a gap. With rows
    // 1 to 5 and records of 2 and 5, the placeholders are 1, 3 and 4.
    for (int id = 1; const LingfuRow* row = rows.find(id); ++id) {
        if (listed.contains(id)) continue;
        entries.push_back({.token = {}, .row = row, .placeholder = true});
    }
    return entries;
}

int pageCount(size_t entries) {
    // Both divisions round up: 9 entries make 3 rows and 1 page, 10 make 4 rows and 2 pages, and
    // none make 0 pages.
    const size_t rows = (entries + 2) / 3;
    return static_cast<int>((rows + 2) / 3);
}

std::map<int, std::vector<LingfuSlot>> slotsByHall(const std::vector<LingfuSlot>& slots) {
    std::map<int, std::vector<LingfuSlot>> byHall;
    for (const LingfuSlot& slot : slots) {
        if (slot.branch < GuildConst::QINGLONG || slot.branch > GuildConst::XUANWU) {
            log4misc.warn("alliance token slot names hall {}", *slot.branch);
            continue;
        }
        byHall[static_cast<int>(slot.branch)].push_back(slot);
    }
    return byHall;
}

std::vector<int> drawnHalls(const std::map<int, std::vector<LingfuSlot>>& byHall) {
    std::vector<int> halls;
    // Slots in halls 1, 2 and 4 give 1 and 2, since the missing hall 3 ends the loop.
    for (int hall = GuildConst::QINGLONG; hall <= GuildConst::XUANWU && byHall.contains(hall); ++hall) {
        halls.push_back(hall);
    }
    return halls;
}

TokenCooldowns TokenCooldowns::load() {
    const Json stored = variables().getUserVar(kCooldownVar);
    TokenCooldowns cooldowns;
    // The order, token then defender, must match save(). Any other stored shape, such as a
    // variable never set, is overwritten with two zeros, so loading can also write.
    if (stored.isArray() && stored.size() == 2) {
        cooldowns.token = stored[0].asInt64(0);
        cooldowns.defender = stored[1].asInt64(0);
    } else {
        cooldowns.save();
    }
    return cooldowns;
}

void TokenCooldowns::save() const {
    variables().setUserVar(kCooldownVar, Json::array({Json(token), Json(defender)}));
}

void TokenModel::setLingfuInfo(const LingfuInfo& info) {
    _info = info;
    _held = {info.lingfuList->begin(), info.lingfuList->end()};
    // _held is replaced by each reply, while _heard only grows: a token lost and gained back does
    // not count as new.
    _heard.insert(_held.begin(), _held.end());
    EVENT_UPDATE_LINGFU.fire(LingfuChange::data);
}

std::vector<std::int64_t> TokenModel::readLingfuInfoAgain(const LingfuInfo& info) {
    std::vector<std::int64_t> missed;
    // The comparison must come before setLingfuInfo, which adds the reply's ids to _heard and
    // would leave nothing missed. With 1 and 2 heard, a reply of 2, 3, 3 gives back a single 3.
    if (_info) {
        for (const std::int64_t id : *info.lingfuList) {
            if (!_heard.contains(id) && std::ranges::find(missed, id) == missed.end()) missed.push_back(id);
        }
    }
    setLingfuInfo(info);
    return missed;
}

std::vector<std::int64_t> TokenModel::getLingfuList() const {
    return _info ? *_info->lingfuList : std::vector<std::int64_t>{};
}

std::vector<LingfuSlot> TokenModel::getLingfuLoadList() const {
    return _info ? *_info->loadList : std::vector<LingfuSlot>{};
}

std::map<std::int64_t, M_Lingfu::Card> TokenModel::getLingfuRoleList() const {
    return _info ? *_info->roleInfo : std::map<std::int64_t, M_Lingfu::Card>{};
}

std::optional<LingfuSlot> TokenModel::slotAt(std::int64_t branch, std::int64_t idx) const {
    const std::map<int, std::vector<LingfuSlot>> byHall = slotsByHall(getLingfuLoadList());
    const auto hall = byHall.find(static_cast<int>(branch));
    // idx counts from 1 within the hall, not within the whole list: if the list's halls run 1, 2,
    // 1, 2, then slot 2 of hall 2 is the fourth entry.
    if (hall == byHall.end() || idx < 1 || idx > std::ssize(hall->second)) return std::nullopt;
    return hall->second[static_cast<size_t>(idx - 1)];
}

void TokenModel::setAllLingfu(const M_Lingfu::TokenList& reply) {
    _all = reply.list.has() ? *reply.list : std::vector<LingfuToken>{};
    // Tells a reply without tokens apart from no reply yet, as _all is empty in both cases.
    _allKnown = true;
    EVENT_ALL_LINGFU.fire();
}

std::optional<std::map<std::int64_t, LingfuToken>> TokenModel::getLingfuOfMyGuild() const {
    if (_all.empty()) {
        log4misc.info("========没有获取到道盟令牌数据========");
        return std::nullopt;
    }
    std::map<std::int64_t, LingfuToken> held;
    for (const LingfuToken& record : _all) {
        // Of two records with the same id, emplace keeps the first. An alliance that holds nothing
        // gets an empty map, not nullopt.
        if (_held.contains(record.lingfuId)) held.emplace(record.lingfuId, record);
    }
    return held;
}

std::vector<LingfuToken> TokenModel::tokensOf(const std::optional<std::string>& guildName) const {
    std::vector<LingfuToken> own;
    if (!guildName) return own;
    for (const LingfuToken& record : _all) {
        if (record.guildName.has() && *record.guildName == *guildName) own.push_back(record);
    }
    return own;
}

std::int64_t TokenModel::getTokenLastTimes() {
    const GuildModel& guild = model<GuildModel>();
    const GuildDetails& details = guild.getGuildDetails();
    return tokenLootsLeft(guild.getGuildSelfInfo(),
                          details.lootTimes.has() ? std::optional<std::int64_t>(*details.lootTimes) : std::nullopt);
}

void TokenModel::setSlotMarks(SlotMarks marks) {
    _marks = std::move(marks);
    EVENT_LINGFU_REDDOT.fire();
}

}  // namespace cloudstep
