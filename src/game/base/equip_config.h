// The tables of equipment. What a kind of equipment gives is in its GoodsRow.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/by_quality.h"
#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

// By level, from 1.
struct EquipStreConsumeRow {
    static constexpr auto table = "equip_stre_consume";

    int id = 0;
    ByQuality<std::optional<std::int64_t>> consum;  // silver to the next level

    void read(RowReader& r) {
        r("id", id);
        consum.read(r, "consum_");
    }
};

// By refine level, from 0.
struct EquipRefineRow {
    static constexpr auto table = "equip_refine_conf";

    int id = 0;
    ByQuality<std::int64_t> exp;  // to the next level

    void read(RowReader& r) {
        r("id", id);
        exp.read(r, "");
    }
};

// One star level of one group. Its costs are those of the step to the next.
struct EquipUpStarRow {
    static constexpr auto table = "equip_upstar_conf";

    int id = 0;
    int groupId = 0;
    int starLv = 0;
    int star = 0;
    int stage = 0;    // 0 at the first step of a star
    int perStre = 0;  // ten-thousandths added to the strengthened attribute
    std::vector<AttrPair> lvAddAttrs;
    std::vector<AttrPair> addDiscipleAttrs;
    GoodsAmounts upgradeCost;
    GoodsAmounts propsCost1;
    GoodsAmounts propsCost2;  // role resources
    std::string unlockDesc;

    void read(RowReader& r) {
        r("id", id);
        r("groupId", groupId);
        r("starLv", starLv);
        r("star", star);
        r("stage", stage);
        r("perStre", perStre);
        r("lvAddAttrs", lvAddAttrs);
        r("addDiscipleAttrs", addDiscipleAttrs);
        r("upgradeCost", upgradeCost);
        r("propsCost1", propsCost1);
        r("propsCost2", propsCost2);
        r.optional("unlockDesc", unlockDesc);
    }
};

struct EquipSuitRow {
    static constexpr auto table = "equip_suit_conf";

    int id = 0;
    std::string name;
    std::vector<GoodsId> equips;
    std::vector<AttrPair> addAttrs_2;
    std::vector<AttrPair> addAttrs_3;
    std::vector<AttrPair> addAttrs_4;

    void read(RowReader& r) {
        r("id", id);
        r("name", name);
        r("equips", equips);
        r("addAttrs_2", addAttrs_2);
        r("addAttrs_3", addAttrs_3);
        r("addAttrs_4", addAttrs_4);
    }
};

// A martial master level: what every worn piece must reach on each of the five tracks, and what each gives.
struct MasterRow {
    static constexpr auto table = "wxds_conf";

    int id = 0;
    int streLevel = 0;
    int refineLevel = 0;
    int awakeLevel = 0;
    int daofaStreLv = 0;
    std::optional<int> daofaRefineLv;
    std::vector<AttrPair> addAttrs_1;
    std::vector<AttrPair> addAttrs_2;
    std::vector<AttrPair> addAttrs_3;
    std::vector<AttrPair> addAttrs_4;
    std::vector<AttrPair> addAttrs_5;

    void read(RowReader& r) {
        r("id", id);
        r("streLevel", streLevel);
        r("refineLevel", refineLevel);
        r("awakeLevel", awakeLevel);
        r("daofaStreLv", daofaStreLv);
        r("daofaRefineLv", daofaRefineLv);
        r("addAttrs_1", addAttrs_1);
        r("addAttrs_2", addAttrs_2);
        r("addAttrs_3", addAttrs_3);
        r("addAttrs_4", addAttrs_4);
        r("addAttrs_5", addAttrs_5);
    }
};

// The up-star row of a group at a star level; null when there is none.
const EquipUpStarRow* findStarRow(std::int64_t starLv, int groupId);

}  // namespace cloudstep
