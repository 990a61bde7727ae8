// The tables of the martial chapters: chapters of four nodes, and what each node costs and gives.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

inline constexpr int kNodesPerChapter = 4;

struct MartialChapterRow {
    static constexpr auto table = "fsbl_chapter_conf";

    int id = 0;  // Also its place in the chain of chapters, from 1.
    std::string name;
    std::vector<int> nodes;  // In chain order; the fourth closes the chapter.

    void read(RowReader& r) {
        r("chapterId", id);
        r("name", name);
        r("nodes", nodes);
    }
};

struct MartialNodeRow {
    static constexpr auto table = "fsbl_node_conf";

    int id = 0;
    std::optional<int> nextNode;  // Absent on the very last node.
    GoodsAmount consume;
    std::vector<AttrPair> addAttrs;
    GoodsAmounts rewards;
    std::optional<int> changeQuality;  // The quality the leader rises to.

    void read(RowReader& r) {
        r("id", id);
        r("nextNode", nextNode);
        r("consume", consume);
        r("addAttrs", addAttrs);
        r("rewards", rewards);
        r("changeQuality", changeQuality);
    }
};

}  // namespace cloudstep
