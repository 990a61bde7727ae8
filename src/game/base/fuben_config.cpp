/*
 * Maps the columns of the campaign's tables onto rows, and works out from them the level order,
 * titles, frames, star progress, win rewards and Chinese numerals. The read methods only fill
 * fields; the functions after them look rows up through config at each call and keep no state
 * between calls. Level numbers in titles come from a level's place in the sorted list of its
 * chapter, not from its id. Row pointers and references given out refer to the loaded tables, so
 * they must not outlive them.
 */
#include "game/base/fuben_config.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "game/base/quality.h"
#include "game/base/res_type.h"

namespace cloudstep {
namespace {

// Frame numbers rise by one with each quality. A seventh quality would take a boss to 28 + 7 - 1 =
// 34, which is the first elite frame.
constexpr int kFirstBossFrame = 28;
constexpr int kFirstEliteFrame = 34;

// Quality is clamped before it is added, so an elite of quality 0 gets zhangjie_0034.png just as
// one of quality 1 does.
std::string frameImage(int first, int quality) {
    return fmt::format("res/images/fuben/zhangjie_{:04}.png", first + std::clamp(quality, 1, kMaxQuality) - 1);
}

// 10 × 1.1 is a hair above 11 in binary, which must not round up to 12.
Amount roundUp(double amount) {
    return static_cast<Amount>(std::ceil(amount - 1e-9));
}

}  // namespace

void MapPos::read(RowReader& r) {
    r("x", x);
    r("y", y);
}

void ChapterRow::read(RowReader& r) {
    r("chapterId", id);
    r("idx", idx);
    r("chapterName", chapterName);
    r.optional("chapterIcon", chapterIcon);
    r.optional("sceneId", sceneId);
    r.optional("effectId", effectId);
    r("chapterRewards", chapterRewards);
    r.optional("finishRewards", finishRewards);
    r.optional("chaperStoryId", chaperStoryId);
    r.optional("openStoryId", openStoryId);
    r.optional("endStoryId", endStoryId);
}

void StarBoxRow::read(RowReader& r) {
    r("id", id);
    r("needStars", needStars);
    r("rewardId", rewardId);
}

void ChapterStoryRow::read(RowReader& r) {
    r("id", id);
    r.optional("des", des);
}

void LevelRow::read(RowReader& r) {
    r("levelId", id);
    r("chapterId", chapterId);
    r("index", index);
    r.optional("nextLevel", nextLevel);
    r("levelName", levelName);
    r("property", property);
    r.optional("quality", quality);
    r.optional("icon", icon);
    r.optional("handbookIcon", handbookIcon);
    r.optional("gaine", gaine);
    r.optional("gaineDesc", gaineDesc);
    r("levelPos", levelPos);
    r.optional("boxPos", boxPos);
    r("numberId", numberId);
    r.optional("vitality", vitality);
    r.optional("expFactor", expFactor);
    r.optional("moneyFactor", moneyFactor);
    r.optional("discExp", discExp);
    r("showGoods", showGoods);
    r.optional("rewardLevel", rewardLevel);
    r.optional("levelReward", levelReward);
    r.optional("lvOpenStoryId", lvOpenStoryId);
    r.optional("lvEndStoryId", lvEndStoryId);
    r.optional("isSilent", isSilent);
}

void LevelMoneyRow::read(RowReader& r) {
    r("lv", id);
    r("moneyFactor", moneyFactor);
}

void MonsterGroupRow::read(RowReader& r) {
    r("id", id);
    // Columns count from 1 and the array from 0: seat1 fills seats[0] and seat7 fills seats[6].
    for (size_t seat = 0; seat < seats.size(); ++seat) r.optional(fmt::format("seat{}", seat + 1), seats[seat]);
    r("showId", showId);
}

void StageStepRow::read(RowReader& r) {
    r("id", id);
    r.optional("chapterId", chapterId);
    r.optional("levelId", levelId);
    r.optional("pos", pos);
    r("animation", animation);
    r("bgmusic", bgmusic);
    r.optional("sound", sound);
    r.optional("storyId", storyId);
    r.optional("storyAgnId", storyAgnId);
    r("chooseId", chooseId);
}

void ChoiceRow::read(RowReader& r) {
    r("id", id);
    r("chooseId", chooseId);
    r("answer", answer);
    r("endChooseId", endChooseId);
}

const ChapterRow& chapterConf(ChapterId chapterId) {
    return config<ChapterRow>().at(chapterId);
}

const LevelRow& levelConf(LevelId levelId) {
    return config<LevelRow>().at(levelId);
}

std::vector<const LevelRow*> getChapterLevelConf(ChapterId chapterId) {
    auto levels = config<LevelRow>().where([&](const LevelRow& level) { return level.chapterId == chapterId; });
    // The index runs across the whole campaign, so it orders the levels within one chapter too.
    // Levels with an equal index keep the order in which where gave them.
    std::stable_sort(levels.begin(), levels.end(), [](auto* a, auto* b) { return a->index < b->index; });
    return levels;
}

int getLevelIdx(LevelId levelId) {
    const LevelRow& level = levelConf(levelId);
    const auto levels = getChapterLevelConf(level.chapterId);
    // The search compares addresses, which works because levelConf gives a reference to the
    // table's own row and the list points at the same rows. With a copy the search would run to
    // the end and give one more than the number of levels.
    return static_cast<int>(std::find(levels.begin(), levels.end(), &level) - levels.begin()) + 1;
}

std::string getChapterTitle(ChapterId chapterId) {
    return "第" + getNumberChineseStr(chapterConf(chapterId).idx) + "章";
}

std::string getLevelOrderDes(LevelId levelId) {
    const int chapter = chapterConf(levelConf(levelId).chapterId).idx;
    return "第" + getNumberChineseStr(chapter) + "章节" + "第" + getNumberChineseStr(getLevelIdx(levelId)) + "关";
}

std::string getLevelBg(LevelId levelId) {
    const LevelRow& level = levelConf(levelId);
    if (level.property == PropertyType::boss) return frameImage(kFirstBossFrame, level.quality);
    return level.property == PropertyType::elite ? LevelBg2(level.quality) : "";
}

std::string LevelBg2(int quality) {
    return frameImage(kFirstEliteFrame, quality);
}

const StarBoxRow& getStarBox(ChapterId chapterId, std::int64_t idx) {
    // An idx of 0 or less turns into a huge size_t, so at throws instead of reading before the
    // first box.
    return config<StarBoxRow>().at(chapterConf(chapterId).chapterRewards.at(static_cast<size_t>(idx - 1)));
}

// Takes the last box as the highest goal, so the table must list a chapter's boxes by rising
// needStars.
int getChapterStarNum(ChapterId chapterId) {
    const std::vector<int>& boxes = chapterConf(chapterId).chapterRewards;
    return boxes.empty() ? 0 : config<StarBoxRow>().at(boxes.back()).needStars;
}

// Finds the first box not yet passed and adds the part of its share already earned. With boxes at
// 10, 20 and 30 stars, 15 stars pass one box and fill half of the next: (1 + 0.5) * 100 / 3 = 50.
// More stars than the last box needs, or a chapter without boxes, give 100.
double getLoadPercent(std::int64_t haveStar, ChapterId chapterId) {
    const std::vector<int>& boxes = chapterConf(chapterId).chapterRewards;
    int previous = 0;
    for (size_t passed = 0; passed < boxes.size(); ++passed) {
        const int needed = config<StarBoxRow>().at(boxes[passed]).needStars;
        // The second test keeps the division below from dividing by zero when a box needs no more
        // than the one before it; such a box counts as passed.
        if (haveStar <= needed && needed > previous) {
            const double share = static_cast<double>(haveStar - previous) / (needed - previous);
            return (static_cast<double>(passed) + share) * 100 / static_cast<double>(boxes.size());
        }
        previous = needed;
    }
    return 100;
}

// Silver is rounded once, after both factors: with base 100, perLevel 5, role level 10 and a level
// factor of 1.5 it is (100 + 50) * 1.5 = 225. Disciple experience is taken from the level as it
// stands and does not grow with the role.
GoodsAmounts getPassReward(LevelId levelId, int roleLevel) {
    const LevelRow& level = levelConf(levelId);
    const auto [base, perLevel] = config<LevelMoneyRow>().at(roleLevel).moneyFactor;
    return {{ResType::EXP, roundUp(roleLevel * level.expFactor)},
            {ResType::DIZIEXP, level.discExp},
            {ResType::SILBER, roundUp((base + roleLevel * perLevel) * level.moneyFactor)}};
}

std::vector<const StageStepRow*> getChapterStageConf(ChapterId chapterId) {
    return config<StageStepRow>().where([&](const StageStepRow& step) { return step.chapterId == chapterId; });
}

std::vector<const ChoiceRow*> getChoiceQuestion(int group) {
    return config<ChoiceRow>().where([&](const ChoiceRow& choice) { return choice.chooseId == group; });
}

std::string getNumberChineseStr(std::string_view digits) {
    constexpr std::string_view numerals[]{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    constexpr std::string_view units[]{"", "十", "百", "千", "万", "十", "百", "千", "亿", "十"};
    if (digits.empty() || digits.find_first_not_of("0123456789") != digits.npos) return std::string(digits);
    if (digits.find_first_not_of('0') == digits.npos) return "零";
    if (digits.size() > std::size(units)) return std::string(digits);

    std::string text;
    int pendingZeros = 0;
    for (size_t at = 0; at < digits.size(); ++at) {
        const int digit = digits[at] - '0';
        const size_t place = digits.size() - at - 1;
        // Zeros are only counted until the next digit, so a run of them becomes a single 零: 1005
        // gives 一千零五. The last digit is written even when it is 0, and the loop after this one
        // strips such trailing zeros.
        if (digit == 0 && place > 0) {
            ++pendingZeros;
        } else {
            if (pendingZeros > 0) text += numerals[0];
            text += numerals[digit];
            pendingZeros = 0;
        }
        // A zero has no unit of its own, but at every fourth place the unit closes a group of four
        // digits and is still needed: 100000 must keep its 万. Four pending zeros mean that the
        // whole group is empty, so 100000000 gives 一亿 without a 万.
        if (pendingZeros < 4 && (place % 4 == 0 || digit != 0)) text += units[place];
    }
    while (text.ends_with(numerals[0])) text.resize(text.size() - numerals[0].size());
    // Only a leading 一 is dropped: 12 becomes 十二, while 112 stays 一百一十二.
    if (text.starts_with("一十")) text.erase(0, numerals[1].size());
    return text;
}

std::string getNumberChineseStr(std::int64_t number) {
    // A negative number comes back in plain digits, since its minus sign is not a digit.
    return getNumberChineseStr(std::to_string(number));
}

}  // namespace cloudstep
