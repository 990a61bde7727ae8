// The evil invasion as the server last told it: the event's data with its rankings and log, the last challenge's
// result, the players that may be challenged and the server's word on whether the event is open. It answers every
// question about the event's clock from the tables; the phases, the stage bars and the texts are free functions.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/goods.h"
#include "game/base/windows/lineup_windows.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild_puppet/guild_puppet_config.h"
#include "pb/klsz.h"
#include "runtime/model_base.h"

namespace cloudstep {

using PuppetData = M_KLSZ::ClientData;
using PuppetLog = M_KLSZ::LogRecord;
using PuppetGamers = M_KLSZ::Gamers;
using PuppetGamer = M_KLSZ::Gamer;

// What a challenge brought; both result parts read it.
struct PuppetResult {
    std::int64_t ret = 0;
    std::int64_t damage = 0;
    std::int64_t point = 0;
};

const KlszConfRow& klszConf();

// Where the event's day stands at a second of the day: before the opening, in the stages, or past them. The stages
// run from the opening through its second of none left; `remaining` counts the running phase's seconds left, 0
// outside it.
enum class PuppetPhase { waiting, running, ended };
struct PuppetClock {
    PuppetPhase phase = PuppetPhase::waiting;
    std::int64_t remaining = 0;
};
PuppetClock puppetClockAt(std::int64_t secondOfDay);

// Each bar stands for 240 s of the last 720, whatever the stage lengths: bar 3 drains last. The stage is one more than
// the bars run dry, at most 3.
inline constexpr std::int64_t kStageSeconds = 240;
struct StageBars {
    std::array<float, 3> percent{};
    int stage = 1;
};
StageBars stageBars(std::int64_t remaining);
std::string stageBarPicture(int stage);
std::string stageBadgePicture(int stage);

// "05:09"; from an hour on "01:05:09". Less than nothing reads 00:00.
std::string puppetTimeText(std::int64_t seconds);
// A log record as the tabs and the ticker show it; the names are other players' and are escaped.
std::string logLine(const PuppetLog& record);
// The quality of a log's field, as text or number; 1 when it reads as neither.
int logQuality(const std::string& field);

// The alliance's spoils in the auction house, summed by goods: each lot of the event's kind gives its units times the
// goods of a unit. None before the auction's list of that kind.
GoodsAmounts puppetSpoils();

// Hour and minute of a time of day, from its first "digits:digits".
std::pair<int, int> hourMinuteOf(std::string_view text);

class PuppetModel : public ModelBase {
public:
    Event<> EVENT_UPDATE_DATA;
    Event<> EVENT_UPDATE_LOOT;
    Event<> EVENT_UPDATA_REWARD;

    void updatePuppetData(const PuppetData& data);
    const std::optional<PuppetData>& getPuppetData() const { return _data; }
    void updateResultData(const PuppetResult& result) { _result = result; }
    const std::optional<PuppetResult>& getResultData() const { return _result; }
    // The first row of the role's own is left out.
    void updateLootGamers(PuppetGamers gamers, RoleId me);
    const std::optional<PuppetGamers>& getLootGamers() const { return _gamers; }
    // The claim went through.
    void setPuppetGetAward();
    // The server's open flag: 1 open, anything else closed.
    void setOpenFlag(std::int64_t flag);

    static const std::string& getOpenTime() { return klszConf().openTime; }
    static std::int64_t getPuppetTimeCfg();
    static std::pair<int, int> getPuppetOpenTime() { return hourMinuteOf(klszConf().openTime); }
    static std::pair<int, int> getPuppetEndTime() { return hourMinuteOf(klszConf().endTime); }
    static std::pair<int, int> getPuppetShowTime() { return hourMinuteOf(klszConf().showTime); }
    static std::pair<int, int> getPuppetCloseTime() { return hourMinuteOf(klszConf().closeTime); }
    static std::optional<std::int64_t> timeStr2Int(std::string_view text);
    // Today's opening and end, for the hub's countdown.
    static EventWindow isGuildShowTime();
    // The main-screen button: as the server says once it has, else between showTime and closeTime, both whole.
    bool isHaveKuiLei() const;
    static bool isHaveKuiLeiAt(const std::optional<std::int64_t>& openFlag, std::int64_t secondOfDay);
    // Without the server's word the button comes and goes with the clock: the gating hears of it on the first tick
    // past showTime and past closeTime, not only at its next look.
    void watchButton();

    static GoodsAmounts getPuppetPsnAwardCfg();
    // What the alliance may win today, by the server's day and the alliance's invasion technology.
    static GoodsAmounts getCurGuildRShowCfg();
    // The boss's filled seats, for the embattle editor.
    std::vector<EnemyPreview> getEnemy() const;
    int getshowModel() const;
    // The members of the stored member list who take part.
    static std::int64_t getMeberNum();
    // The points of the role's alliance, from its row of the alliance ranking; 0 without one.
    std::int64_t getGuildRank() const;
    std::int64_t getMySor() const;

private:
    const KlszLevelRow* levelRow() const;

    std::optional<PuppetData> _data;
    std::optional<PuppetResult> _result;
    std::optional<PuppetGamers> _gamers;
    std::optional<std::int64_t> _openFlag;
    bool _buttonShown = false;
};

}  // namespace cloudstep
