// The tables of goods, of what drops, and of how much a bag holds.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "game/base/goods/bag_const.h"
#include "runtime/config.h"

namespace cloudstep {

// A kind of goods. Of the columns that a kind lacks, numbers and ids read as 0 and lists as empty.
struct GoodsRow {
    static constexpr auto table = "goods";

    GoodsId id;
    std::string name;
    std::string desc;
    std::string bagDesc;
    int quality = 1;
    GoodsType goodsType{};
    int subType = 0;
    BagType storePlace{};

    // How it looks.
    int icon = 0;
    int bicon = 0;
    int model = 0;
    int iconEffect = 0;
    int biconEffect = 0;
    bool isEffect = false;
    bool isDisciple = false;  // A card that shows a disciple's head.
    // Of a card: its class (1 disciples, 2 recipes, 3 special, 4 other), and the product of the set it belongs to,
    // none for a loose card.
    int subLabel = 0;
    GoodsId cardSet;

    // In the bag.
    int sort = 0;
    std::string buttonDesc;
    int useLevel = 0;
    bool isShowList = false;  // A box whose tap shows no preview.
    int getWay = 0;           // A row of goods_jump_conf.
    int jumpTo = 0;           // The function that its bag button leads to.
    std::int64_t param1 = 0;
    // The column `param2` is a number, a price, or the options of a choice box.
    std::int64_t param2 = 0;
    GoodsAmounts param2Goods;
    std::int64_t param3 = 0;

    // Selling, composing and recycling.
    GoodsAmount sellPrice;
    GoodsAmounts sellReward;
    GoodsId compound;  // Of a fragment: its daofa.
    Amount compdNeed = 0;
    std::vector<GoodsId> lackchapList;  // Of a daofa: its fragments.
    Amount compdCount = 0;
    GoodsId chipId;
    GoodsAmounts resolve;
    GoodsAmounts costRecs;
    bool resolveUpStar = false;
    Amount initialExp = 0;  // The column may be a pair, whose amount this is.

    // Disciples and pills.
    int sex = 0;
    int bone = 0;
    int bothSound = 0;
    std::string fromDes2;
    std::array<int, 6> attrIds{};  // Rows of disciple_attr_conf, by quality.
    GoodsId soulId;
    GoodsId equipId;
    std::vector<AttrPair> addAttrs;
    std::vector<std::pair<int, int>> lvUseLimit;  // From which level how many may be taken.

    // Equipment and daofa.
    std::vector<AttrPair> initStreAttrs;
    std::vector<LevelAttrs> streAddAttrs;
    std::vector<AttrPair> initRefineAttrs;
    std::vector<LevelAttrs> refineAddAttrs;
    int suitId = 0;
    int upstarId = 0;
    std::optional<Amount> canEat;
    std::vector<GoodsId> yfDisciple;
    int qualityRole = 0;

    // Exclusive equipment.
    GoodsId discipleId;
    std::vector<AttrPair> initQuenchingAttrs;
    std::vector<AttrPair> quenchingAddAttrs;
    std::vector<int> recastLvIds;

    // Runes.
    std::vector<AttrPair> initSymbolAttrs;
    std::vector<LevelAttrs> symbolAddAttrs;
    GoodsId changeID;
    GoodsAmounts changeSymbol;

    // Out of line, as every source that loads or copies the rows of goods, most of the game's, would otherwise compile
    // these of a row this large again.
    GoodsRow();
    GoodsRow(const GoodsRow& other);
    GoodsRow(GoodsRow&& other) noexcept;
    GoodsRow& operator=(const GoodsRow& other);
    GoodsRow& operator=(GoodsRow&& other) noexcept;
    ~GoodsRow();

    void read(RowReader& r);
};

// A list of goods, in numbered columns: 11 and 12 are the first id and amount, 21 and 22 the second, and so on.
// An id written as a list names another row, whose goods stand in its place.
struct GoodsDropRow {
    static constexpr auto table = "goods_drop_conf";

    struct Entry {
        GoodsAmount goods;
        int nestedDrop = 0;
    };

    int id = 0;
    std::vector<Entry> entries;

    void read(RowReader& r);
};

// The goods of a drop row with its nested rows expanded; empty when there is no such row.
GoodsAmounts getDropGoods(int dropId);

struct BagRow {
    static constexpr auto table = "bag_conf";

    BagType id{};
    int capacity = 0;
    int vipPrivil = 0;  // The column of vip_info that adds to it.

    void read(RowReader& r) {
        r("id", id);
        r("capacity", capacity);
        r.optional("vipPrivil", vipPrivil);
    }
};

}  // namespace cloudstep
