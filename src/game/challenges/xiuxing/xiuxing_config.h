// Travel's tables: the chapters, their guard levels, the three ways of travelling and the texts of the travel log.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

struct TravelChapterRow {
    static constexpr auto table = "travel_chapter_config";

    int id = 0;
    int idx = 0;               // The place in the list, equal to the id.
    std::vector<int> levelId;  // The guard levels, in fighting order.
    int openLv = 0;
    std::string name;
    std::string name2;
    int nameId = 0;                     // The title picture.
    int chapterIcon = 0;                // The background picture.
    std::vector<GoodsId> souldisciple;  // The disciples whose pieces the chapter yields.
    std::vector<GoodsId> soulgoods;     // Its other goods.
    std::string des;                    // Rich text.

    void read(RowReader& r) {
        r("id", id);
        r("idx", idx);
        r("levelId", levelId);
        r("openLv", openLv);
        r.optional("name", name);
        r.optional("name2", name2);
        r.optional("nameId", nameId);
        r.optional("chapterIcon", chapterIcon);
        r.optional("souldisciple", souldisciple);
        r.optional("soulgoods", soulgoods);
        r.optional("des", des);
    }
};

struct TravelLevelRow {
    static constexpr auto table = "travel_level_conf";

    int id = 0;
    int chapterId = 0;
    int drops = 0;  // A row of goods_drop_conf.
    std::string levelDes;
    int gaine = 0;  // The guard's portrait.
    int icon = 0;   // The guard's head.
    int quality = 1;

    void read(RowReader& r) {
        r("id", id);
        r("chapterId", chapterId);
        r.optional("drops", drops);
        r.optional("levelDes", levelDes);
        r.optional("gaine", gaine);
        r.optional("icon", icon);
        r.optional("quality", quality);
    }
};

// A way of travelling, 1 to 3: what an hour of it costs, and the column of vip_info that opens it.
struct TravelWayRow {
    static constexpr auto table = "travel_drop_config";

    int id = 0;
    GoodsAmount cost;  // Per hour.
    std::optional<int> vipIdx;

    void read(RowReader& r) {
        r("id", id);
        r("cost", cost);
        r.optional("vipIdx", vipIdx);
    }
};

// A line of the travel log. Its markers: the time, the disciple's colour and name, the goods' colour, name and count.
struct TravelTextRow {
    static constexpr auto table = "travel_text";

    int id = 0;
    std::string textId;

    void read(RowReader& r) {
        r("id", id);
        r("textId", textId);
    }
};

}  // namespace cloudstep
