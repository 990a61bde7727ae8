// The exploration's tables: the robbers of each homeland level, the visiting disciples, the guess-the-person figures,
// the divination's stake, the harvests and draws of the land and the spring, the walker's bubble words and the log
// lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

// One robber of a level's row: its columns are the words followed by the robber's number.
struct ExploreRobber {
    int monsterQuality = 1;
    std::string monsterName;
    int monsterModel = 0;
    GoodsAmounts showDrop;
};

struct ExploreEvent1Row {
    static constexpr auto table = "explore_event_1";
    static constexpr int kMostRobbers = 5;

    int id = 0;  // The homeland level.
    // By robber number, from 1; a number whose columns are absent is not here.
    std::vector<std::optional<ExploreRobber>> robbers;

    void read(RowReader& r);
    const ExploreRobber* robber(std::int64_t number) const;
};

// A visiting disciple: the row is the disciple's goods id.
struct ExploreEvent3Row {
    static constexpr auto table = "explore_event_3";

    int id = 0;
    std::optional<GoodsAmount> needSource;

    void read(RowReader& r) {
        r("id", id);
        r("needSource", needSource);
    }
};

// A guess-the-person figure, by the figure's disciple goods id, with its three candidates.
struct ExploreEvent4Row {
    static constexpr auto table = "explore_event_4";

    int id = 0;
    GoodsId answer1, answer2, answer3;
    std::string name1, name2, name3;
    std::string name;

    void read(RowReader& r) {
        r("id", id);
        r("answer1", answer1);
        r("answer2", answer2);
        r("answer3", answer3);
        r("name1", name1);
        r("name2", name2);
        r("name3", name3);
        r("name", name);
    }
};

struct ExploreEvent5Row {
    static constexpr auto table = "explore_event_5";

    int id = 0;
    GoodsAmount winReward;  // The goods of the stake.

    void read(RowReader& r) {
        r("id", id);
        r("winReward", winReward);
    }
};

// One harvest of the fertile land; the rows count the harvests.
struct ExploreEvent6Row {
    static constexpr auto table = "explore_event_6";

    int id = 0;

    void read(RowReader& r) { r("id", id); }
};

// One draw of the holy spring, by its number; the rows count the draws.
struct ExploreEvent7Row {
    static constexpr auto table = "explore_event_7";

    int id = 0;
    std::optional<GoodsAmount> needResource;

    void read(RowReader& r) {
        r("id", id);
        r("needResource", needResource);
    }
};

// What the walker says over an event of a kind.
struct ExploreEventTipsRow {
    static constexpr auto table = "explore_event_tips";

    int id = 0;  // The event kind.
    std::string des;

    void read(RowReader& r) {
        r("id", id);
        r("des", des);
    }
};

// A line of the exploration log, with %s slots.
struct ExploreWordRow {
    static constexpr auto table = "explore_word";

    int id = 0;
    std::string text;

    void read(RowReader& r) {
        r("id", id);
        r("text", text);
    }
};

}  // namespace cloudstep

namespace cloudstep {

// The growing time of a seed that the merchant may sell; a row here marks the goods as a seed.
struct ExploreSeedRow {
    static constexpr auto table = "seed_conf";

    int id = 0;
    int matureTime = 0;  // Minutes.

    void read(RowReader& r) {
        r("id", id);
        r("matureTime", matureTime);
    }
};

}  // namespace cloudstep
