/*
 * Computes what the training and guidance windows show, from values passed in, keeping no state
 * and reading no clock. The experience of a slot passes through a chain: stepsBeforeStamp counts
 * what was already earned at the last read, accruedExp takes those steps off the total, and
 * shownTotal adds bonus and guidance. The level bar's count-up has its length from countUpSteps
 * and each frame from countUpAt.
 */
#include "game/homeland/fairy/fairy_rules.h"

#include <algorithm>
#include <cmath>

#include "game/base/quality.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/peer_text.h"

namespace cloudstep {

std::string trainCountdown(std::int64_t secondsLeft) {
    return countdownText(secondsLeft, "%H:%M:%S后");
}

// A slot started 1250 seconds before the stamp, at 600 a step, gives 2. A stamp earlier than the
// start counts as no time.
std::int64_t stepsBeforeStamp(std::int64_t trainTime, std::int64_t stamp, std::int64_t expInterval) {
    if (expInterval <= 0) return 0;
    return std::max<std::int64_t>(stamp - trainTime, 0) / expInterval;
}

double accruedExp(std::int64_t secondsLeft, std::int64_t stepsBefore, std::int64_t expInterval, std::int64_t getExp) {
    if (secondsLeft <= 0 || expInterval <= 0) return 0;
    // Time passed is the full period less what is left. With 82800 seconds left, 3600 have passed:
    // at 600 a step that is 6 steps, less 2 counted before, so 4 times getExp.
    const double steps =
        std::floor(static_cast<double>(kTrainSeconds - secondsLeft) / static_cast<double>(expInterval) -
                   static_cast<double>(stepsBefore));
    return std::max(0.0, steps) * static_cast<double>(getExp);
}

double withRatio(double exp, std::int64_t ratio) {
    return exp * (1 + static_cast<double>(ratio) / 10000);
}

std::int64_t shownTotal(std::int64_t directExp, double accrued, std::int64_t ratio) {
    // The bonus applies to the accrued part only. 100 from guidance and 40 accrued at a ratio of
    // 2500 show 100 + 50 = 150.
    return directExp + static_cast<std::int64_t>(std::floor(withRatio(accrued, ratio)));
}

std::string lotusCountdown(std::int64_t seconds) {
    return countdownText(std::max<std::int64_t>(0, seconds) % kSecondsPerDay);
}

std::string lotusTitle(GoodsId seedId, std::int64_t level) {
    return fillText("$1  $2级", XuanJingModel::getGoodsCfgById(seedId).name, level);
}

std::string timeAgoText(std::int64_t seconds) {
    const std::int64_t d = std::max<std::int64_t>(0, seconds);
    if (d < 60) return fmt::format("{}秒", d);
    if (d < 3600) return fmt::format("{}分", d / 60);
    if (d < 86400) return fmt::format("{}时", d / 3600);
    return fmt::format("{}天", d / 86400);
}

std::string trainedText(std::int64_t seconds) {
    const std::int64_t t = std::max<std::int64_t>(0, seconds);
    return fillText("$1时$2分", t / 3600, t / 60 % 60);
}

ExpSplit splitExp(double exp, std::optional<std::int64_t> ratio) {
    if (!ratio) return {.base = static_cast<std::int64_t>(std::floor(exp))};
    const double share = static_cast<double>(*ratio) / 10000;
    // The experience passed in already contains the bonus, so it is divided out first: 150 at a
    // ratio of 2500 is 120 base and 30 extra. A ratio of 0 still yields an extra of 0, unlike no
    // ratio.
    const double extra = exp / (1 + share) * share;
    return {.base = static_cast<std::int64_t>(std::floor(exp - extra)),
            .extra = static_cast<std::int64_t>(std::floor(extra))};
}

std::vector<M_Homeland::FriendHomeland> sortGuidanceFriends(std::vector<M_Homeland::FriendHomeland> friends) {
    // A lower status number comes first, and a missing one counts as 0. Full ties keep the order
    // they came in.
    std::ranges::stable_sort(friends, [](const M_Homeland::FriendHomeland& a, const M_Homeland::FriendHomeland& b) {
        if (a.onlineStatus.orElse(0) != b.onlineStatus.orElse(0))
            return a.onlineStatus.orElse(0) < b.onlineStatus.orElse(0);
        if (a.invited.orElse(false) != b.invited.orElse(false)) return !a.invited.orElse(false);
        return a.roleInfo->quality.orElse(1) > b.roleInfo->quality.orElse(1);
    });
    return friends;
}

std::string guidanceResultText(std::int64_t friendQuality, const std::string& friendName, std::int64_t discQuality,
                               const std::string& discName, std::int64_t exp, std::optional<std::int64_t> extraExp) {
    const std::string friendColour(getQuality16Color(friendQuality));
    const std::string discColour(getQuality16Color(discQuality));
    constexpr std::string_view kLine =
        "<font color=$1>$2</font>的道友<font color=$3>$4</font>经过指点后功力大增,获得经验：<font "
        "color=#000000>$5</font>";
    // The line is markup, so names are escaped before they go in; a name holding a tag would
    // otherwise change the text's look.
    if (!extraExp) return fillText(kLine, friendColour, escapeText(friendName), discColour, escapeText(discName), exp);
    return fillText(std::string(kLine) + "守护道友发动技能,额外获得经验:$6", friendColour, escapeText(friendName),
                    discColour, escapeText(discName), exp, *extraExp);
}

LevelBar levelBar(std::int64_t level, std::int64_t exp, std::int64_t need) {
    // Only the percentage is clamped; exp and need are kept as given. The test on need also avoids
    // a division by zero.
    const double percent =
        need > 0 ? std::clamp(static_cast<double>(exp) * 100 / static_cast<double>(need), 0.0, 100.0) : 100.0;
    return {.level = level, .percent = percent, .exp = exp, .need = need};
}

std::int64_t countUpSteps(const LevelBar& from, const LevelBar& to) {
    if (from.need <= 0 || to.need <= 0) return 0;
    // Each level counts as 100 steps: from level 1 at 50 to level 3 at 20 is 200 + 20 - 50 = 170.
    const double steps = std::floor(static_cast<double>(to.level - from.level) * 100 + to.percent - from.percent);
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(steps));
}

LevelBar countUpAt(const LevelBar& from, const LevelBar& to, std::int64_t done,
                   const std::function<std::int64_t(std::int64_t level)>& needOf) {
    const std::int64_t steps = countUpSteps(from, to);
    if (done >= steps) return steps > 0 || from.need <= 0 || to.need <= 0 ? to : from;
    LevelBar bar = from;
    // Replays the steps from the start, so a frame depends only on `done`. From level 1 at 50,
    // step 50 reaches level 2 at 0 and reads that level's need.
    for (std::int64_t step = 0; step < done; ++step) {
        bar.percent += 1;
        if (bar.percent >= 100) {
            bar.percent = 0;
            bar.level += 1;
            bar.need = needOf(bar.level);
        }
    }
    bar.exp = static_cast<std::int64_t>(std::floor(bar.percent * static_cast<double>(bar.need) / 100));
    return bar;
}

}  // namespace cloudstep
