/*
 * Keeps the server's last word on the event and derives the clock, stages, rewards and points from
 * it and the config tables. The update methods store first and fire afterwards, so a listener that
 * reads the model back finds the new state. Times of day are parsed from the settings row into
 * hours and minutes and compared as seconds of the day. The open flag, once set, overrides that
 * clock for the main-screen button, and the last known button state is shared between the flag's
 * setter and the ticking watch.
 */
#include "game/social/guild_puppet/guild_puppet_model.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "game/base/monster_seats.h"
#include "game/base/quality.h"
#include "game/social/guild_auction/guild_auction_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/peer_text.h"

namespace cloudstep {

// The settings are one row under the key -1; the times and stage lengths used below come from it.
const KlszConfRow& klszConf() {
    return config<KlszConfRow>().at(-1);
}

// Tries each digit in turn and skips a number that no colon follows: "3 19:30" passes over the 3
// and gives {19, 30}. Text without a match gives {0, 0}, which callers cannot tell from midnight.
// Ranges are not checked.
std::pair<int, int> hourMinuteOf(std::string_view text) {
    for (size_t at = 0; at < text.size(); ++at) {
        if (!std::isdigit(static_cast<unsigned char>(text[at]))) continue;
        int hour = 0;
        int minute = 0;
        const char* end = text.data() + text.size();
        const auto [afterHour, hourError] = std::from_chars(text.data() + at, end, hour);
        if (hourError != std::errc() || afterHour == end || *afterHour != ':') continue;
        const auto [afterMinute, minuteError] = std::from_chars(afterHour + 1, end, minute);
        if (minuteError != std::errc()) continue;
        return {hour, minute};
    }
    return {0, 0};
}

// With an opening at 20:00 (72000) and stages of 720 s in all, second 72000 has 720 left, 72720 is
// still running with 0 left, and 72721 is ended.
PuppetClock puppetClockAt(std::int64_t secondOfDay) {
    const auto [hour, minute] = PuppetModel::getPuppetOpenTime();
    const std::int64_t open = hour * kSecondsPerHour + minute * kSecondsPerMinute;
    const std::int64_t total = PuppetModel::getPuppetTimeCfg();
    if (secondOfDay < open) return {.phase = PuppetPhase::waiting};
    if (secondOfDay <= open + total) return {.phase = PuppetPhase::running, .remaining = open + total - secondOfDay};
    return {.phase = PuppetPhase::ended};
}

// With 300 s left, bar 1 has 300 - 480, so it is empty; bar 2 has 60 of 240, 25%; bar 3 is clamped
// to 100%. One bar is dry, so the stage is 2.
StageBars stageBars(std::int64_t remaining) {
    StageBars bars;
    int dry = 0;
    for (int bar = 1; bar <= 3; ++bar) {
        const std::int64_t left = remaining - (3 - bar) * kStageSeconds;
        const float percent = static_cast<float>(std::clamp<std::int64_t>(left, 0, kStageSeconds)) * 100 /
                              static_cast<float>(kStageSeconds);
        bars.percent[static_cast<size_t>(bar - 1)] = percent;
        if (left <= 0) ++dry;
    }
    // At 0 s left all three bars are dry and the sum would be 4, hence the cap.
    bars.stage = std::min(3, 1 + dry);
    return bars;
}

// The third stage's picture lies in another folder and the numbers fall as the stage rises, so the
// path is spelled out here and not computed as for the badge.
std::string stageBarPicture(int stage) {
    if (stage >= 3) return "res/csbimages/common/kuileishanzhuang_0004.png";
    return stage == 2 ? "res/csbimages/puppet/kuileishanzhuang_0005.png"
                      : "res/csbimages/puppet/kuileishanzhuang_0006.png";
}

// Stages 1 to 3 give pictures 0008 to 0010; the clamp keeps other values within them.
std::string stageBadgePicture(int stage) {
    return fmt::format("res/csbimages/puppet/kuileishanzhuang_{:04}.png", 7 + std::clamp(stage, 1, 3));
}

std::string puppetTimeText(std::int64_t seconds) {
    return countdownText(seconds, seconds >= kSecondsPerHour ? "%H:%M:%S" : "%M:%S");
}

// Reads leading digits and clamps them to 1..6: "9" gives 6, "0" gives 1, "3x" gives 3.
int logQuality(const std::string& field) {
    int quality = 1;
    const auto [at, error] = std::from_chars(field.data(), field.data() + field.size(), quality);
    return error == std::errc() ? std::clamp(quality, 1, 6) : 1;
}

// Fields 0 and 1 are the challenger's name and quality, 2 and 3 the other side's, and the last
// field, wherever it stands, holds the points. A short record yields empty texts instead of
// reading past its end.
std::string logLine(const PuppetLog& record) {
    const std::vector<std::string>& data = record.data;
    const auto field = [&](size_t at) { return at < data.size() ? data[at] : std::string(); };
    return fillText("<font color=$1>$2</font>挑战<font color=$3>$4</font>获得<font color=#20A539>$5</font>积分",
                    getQuality16Color(logQuality(field(1))), escapeText(field(0)),
                    getQuality16Color(logQuality(field(3))), escapeText(field(2)),
                    escapeText(data.empty() ? std::string() : data.back()));
}

GoodsAmounts puppetSpoils() {
    const AuctionModel& auction = model<AuctionModel>();
    const auto& lots = auction.getAuctionData();
    // The auction model's list may be of another kind, whose lots must not be counted as this
    // event's.
    if (!lots || auction.getAuctionKind() != AuctionConst::Typed2) return {};
    GoodsAmounts spoils;
    for (const AuctionItem& lot : *lots) {
        // A lot of 3 units with 5 goods to the unit adds 15; a lot whose row is not in the table
        // is passed over.
        if (const AuctionItemRow* row = auctionRow(lot.confId)) spoils.push_back({row->item, *lot.count * row->num});
    }
    return mergeGoods(spoils);
}

void PuppetModel::updatePuppetData(const PuppetData& data) {
    _data = data;
    EVENT_UPDATE_DATA.fire();
}

// The own row is taken out of the incoming copy before it is stored, so no listener sees it. Only
// the first match goes; without one the list stays whole.
void PuppetModel::updateLootGamers(PuppetGamers gamers, RoleId me) {
    auto& list = gamers.list.edit();
    const auto own = std::ranges::find(list, me, [](const PuppetGamer& g) { return *g.roleId; });
    if (own != list.end()) list.erase(own);
    _gamers = std::move(gamers);
    EVENT_UPDATE_LOOT.fire();
}

// Marks the stored data as claimed on the spot, so the views and the red dot need no new data from
// the server. The event fires even when no data is held.
void PuppetModel::setPuppetGetAward() {
    if (_data) _data->getFlag = true;
    EVENT_UPDATA_REWARD.fire();
}

void PuppetModel::setOpenFlag(std::int64_t flag) {
    _openFlag = flag;
    // Recorded here so that the next tick of watchButton does not take the flag's change for one
    // made by the clock.
    _buttonShown = isHaveKuiLei();
    EVENT_UPDATE_DATA.fire();
}

void PuppetModel::watchButton() {
    _buttonShown = isHaveKuiLei();
    timerRepeats(1, "button", [this] {
        // Acts only when the state flips. While a server flag is held the answer no longer depends
        // on the time, so the ticks pass quietly.
        if (isHaveKuiLei() == _buttonShown) return;
        _buttonShown = !_buttonShown;
        model<OpenModel>().onSystemChange();
    });
}

// The sum of the table's own stage lengths, in seconds; it is separate from kStageSeconds, which
// only scales the bars.
std::int64_t PuppetModel::getPuppetTimeCfg() {
    const KlszConfRow& conf = klszConf();
    return conf.stage1 + conf.stage2 + conf.stage3;
}

std::optional<std::int64_t> PuppetModel::timeStr2Int(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::optional<std::int64_t> seconds = parseTimeOfDay(text);
    if (!seconds) return std::nullopt;
    return serverTime().getDayTime() + *seconds;
}

// A time that is empty or does not parse becomes 0. The end is the table's endTime, not the
// opening plus the stage lengths as in puppetClockAt.
EventWindow PuppetModel::isGuildShowTime() {
    const KlszConfRow& conf = klszConf();
    return {.start = timeStr2Int(conf.openTime).value_or(0), .end = timeStr2Int(conf.endTime).value_or(0)};
}

bool PuppetModel::isHaveKuiLeiAt(const std::optional<std::int64_t>& openFlag, std::int64_t secondOfDay) {
    if (openFlag) return *openFlag == 1;
    const auto [showH, showM] = getPuppetShowTime();
    const auto [closeH, closeM] = getPuppetCloseTime();
    // Both times must fall on the same day: a closing time earlier than the showing time matches
    // no second.
    return showH * kSecondsPerHour + showM * kSecondsPerMinute <= secondOfDay &&
           secondOfDay <= closeH * kSecondsPerHour + closeM * kSecondsPerMinute;
}

bool PuppetModel::isHaveKuiLei() const {
    const Date now = serverTime().getTimeDate();
    return isHaveKuiLeiAt(_openFlag, now.hour * kSecondsPerHour + now.min * kSecondsPerMinute + now.sec);
}

GoodsAmounts PuppetModel::getPuppetPsnAwardCfg() {
    const KlszRankRewardRow* row = config<KlszRankRewardRow>().find(-1);
    return row ? row->showItem : GoodsAmounts{};
}

GoodsAmounts PuppetModel::getCurGuildRShowCfg() {
    const RoleModel& role = model<RoleModel>();
    const std::int64_t day = serverDay(role.getServerTime(), role.getServerOpenTime());
    // A technology level below 1 is read as 1, so an alliance without the technology still looks
    // up the first level's row.
    const std::int64_t level = std::max<std::int64_t>(1, model<GuildModel>().getTechnologrLv(GuildConst::PUPPET));
    const KlszGuildShowRow* row = config<KlszGuildShowRow>().find(static_cast<int>(level));
    if (!row) return {};
    return row->onDay(day);
}

// Before any data, or when it carries no level, level 1 stands in. The result may be null for a
// level not in the table, and both callers check for it.
const KlszLevelRow* PuppetModel::levelRow() const {
    const std::int64_t level = _data && _data->level.has() ? *_data->level : 1;
    return config<KlszLevelRow>().find(static_cast<int>(level));
}

std::vector<EnemyPreview> PuppetModel::getEnemy() const {
    const KlszLevelRow* row = levelRow();
    return row ? enemySeatsOf(row->monsterGroup) : std::vector<EnemyPreview>();
}

int PuppetModel::getshowModel() const {
    const KlszLevelRow* row = levelRow();
    return row ? row->showModel : 0;
}

std::int64_t PuppetModel::getMeberNum() {
    const std::vector<GuildMember>& members = model<GuildModel>().getGMembers();
    return std::ranges::count_if(members, [](const GuildMember& m) { return *m.joinAct; });
}

std::int64_t PuppetModel::getGuildRank() const {
    if (!_data || !_data->myGuildRank.has()) return 0;
    const std::int64_t at = _data->myGuildRank;
    const auto& ranks = *_data->guildRankList;
    // The place counts from 1 and is used as a position in the ranking: place 3 reads ranks[2]. A
    // place beyond the rows received gives 0 points.
    if (at < 1 || at > std::ssize(ranks)) return 0;
    return ranks[static_cast<size_t>(at - 1)].sortKey;
}

std::int64_t PuppetModel::getMySor() const {
    return _data ? _data->myPoint.orElse(0) : 0;
}

}  // namespace cloudstep
