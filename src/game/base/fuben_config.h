// The campaign's tables, and what follows from them alone.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "game/base/fuben_ids.h"
#include "game/base/goods.h"
#include "game/base/number_const.h"
#include "runtime/config.h"

namespace cloudstep {

enum class PropertyType { ordinary = 1, elite, boss };

// A place on the stage map. In a table: [x, y].
struct MapPos {
    float x = 0;
    float y = 0;

    operator Vec2() const { return {x, y}; }
    void read(RowReader& r);
};

struct ChapterRow {
    static constexpr auto table = "level_chapter_conf";

    ChapterId id;
    int idx = 0;  // The chapter's number.
    std::string chapterName;
    int chapterIcon = 0;
    int sceneId = 0;
    int effectId = 0;
    std::vector<int> chapterRewards;  // The star boxes: rows of chapter_reward_conf.
    int finishRewards = 0;            // A drop row.
    int chaperStoryId = 0;            // A dialogue, after the last level.
    // The texts typed out as the chapter opens and closes: rows of level_chapter_story.
    int openStoryId = 0;
    int endStoryId = 0;

    void read(RowReader& r);
};

struct StarBoxRow {
    static constexpr auto table = "chapter_reward_conf";

    int id = 0;
    int needStars = 0;
    int rewardId = 0;  // A drop row.

    void read(RowReader& r);
};

struct ChapterStoryRow {
    static constexpr auto table = "level_chapter_story";

    int id = 0;
    std::string des;

    void read(RowReader& r);
};

struct LevelRow {
    static constexpr auto table = "level_game_conf";

    LevelId id;
    ChapterId chapterId;
    int index = 0;  // Its order across the whole campaign.
    LevelId nextLevel;
    std::string levelName;
    PropertyType property = PropertyType::ordinary;
    int quality = 1;
    int icon = 1001;
    int handbookIcon = 0;
    int gaine = 0;  // A portrait.
    std::string gaineDesc;
    MapPos levelPos;
    MapPos boxPos;
    NumberType numberId{};
    Amount vitality = 0;
    double expFactor = 0;
    double moneyFactor = 0;
    Amount discExp = 0;
    std::optional<GoodsAmounts> showGoods;
    bool rewardLevel = false;
    int levelReward = 0;  // The treasure: a drop row.
    int lvOpenStoryId = 0;
    int lvEndStoryId = 0;
    bool isSilent = false;  // A hand points at it while it is the newest.

    void read(RowReader& r);
};

// What exp_conf says of a level's silver: base + role level × perLevel.
struct LevelMoneyRow {
    static constexpr auto table = "exp_conf";

    int id = 0;
    std::pair<double, double> moneyFactor;

    void read(RowReader& r);
};

struct MonsterGroupRow {
    static constexpr auto table = "monster_group";

    int id = 0;
    std::array<int, 7> seats{};  // Rows of monster_conf; 0 for an empty seat.
    int showId = 0;              // The monster that stands for the group.

    void read(RowReader& r);
};

// A little stage: a short scene on a chapter's stage map.
struct StageStepRow {
    static constexpr auto table = "Stage_step";

    int id = 0;
    ChapterId chapterId;
    LevelId levelId;  // It appears once this level is cleared.
    MapPos pos;
    std::string animation;
    int bgmusic = 0;
    int sound = 0;
    int storyId = 0;
    int storyAgnId = 0;         // A dialogue before the scene.
    std::vector<int> chooseId;  // First the question group to begin with.

    void read(RowReader& r);
};

// One answer to a little stage's question.
struct ChoiceRow {
    static constexpr auto table = "choice_question";

    int id = 0;
    int chooseId = 0;
    std::string answer;
    std::vector<int> endChooseId;  // First the next question's group; empty for a final answer.

    void read(RowReader& r);
};

const ChapterRow& chapterConf(ChapterId chapterId);
const LevelRow& levelConf(LevelId levelId);

// In playing order.
std::vector<const LevelRow*> getChapterLevelConf(ChapterId chapterId);
// Its place in its chapter, from 1.
int getLevelIdx(LevelId levelId);
// "第三章"
std::string getChapterTitle(ChapterId chapterId);
// "第三章节第二关"
std::string getLevelOrderDes(LevelId levelId);
// The frame of an elite or a boss; empty for an ordinary level.
std::string getLevelBg(LevelId levelId);
// The frame of an elite of that quality.
std::string LevelBg2(int quality);

// `idx` counts from 1.
const StarBoxRow& getStarBox(ChapterId chapterId, std::int64_t idx);
// What the last star box needs; 0 for a chapter without any.
int getChapterStarNum(ChapterId chapterId);
// Each star box owns an equal share of the bar.
double getLoadPercent(std::int64_t haveStar, ChapterId chapterId);

// What each win pays a role of that level: experience, disciple experience and silver.
GoodsAmounts getPassReward(LevelId levelId, int roleLevel);

std::vector<const StageStepRow*> getChapterStageConf(ChapterId chapterId);
std::vector<const ChoiceRow*> getChoiceQuestion(int group);

// Up to ten digits in Chinese numerals. Anything else comes back as it is.
std::string getNumberChineseStr(std::string_view digits);
std::string getNumberChineseStr(std::int64_t number);

}  // namespace cloudstep
