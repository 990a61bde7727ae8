// The tables of disciples, their skills and their exclusive equipment. What they are as goods is in GoodsRow.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/by_quality.h"
#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

// A disciple at one quality.
struct DiscipleAttrRow {
    static constexpr auto table = "disciple_attr_conf";

    int id = 0;
    std::vector<AttrPair> initAttrs;
    std::vector<LevelAttrs> lvAddAttribute;
    std::vector<int> breakLvIds;  // rows of breakT_conf, from breakthrough level 0
    std::vector<int> fate;
    int normalSkill = 0;
    int spiritSkill = 0;  // its higher levels have the following ids
    int combinationSkill = 0;
    std::vector<GoodsId> combineDisciple;  // all who take part in it

    void read(RowReader& r) {
        r("id", id);
        r("initAttrs", initAttrs);
        r("lvAddAttribute", lvAddAttribute);
        r("breakLvIds", breakLvIds);
        r("fate", fate);
        r("normalSkill", normalSkill);
        r("spiritSkill", spiritSkill);
        r.optional("combinationSkill", combinationSkill);
        r("combineDisciple", combineDisciple);
    }
};

// The experience that passes a level.
struct DiscipleExpRow {
    static constexpr auto table = "disciple_exp_conf";

    int id = 0;
    ByQuality<std::int64_t> exp;

    void read(RowReader& r) {
        r("lv", id);
        exp.read(r, "10");
    }
};

// What one training costs.
struct DiscipleTrainRow {
    static constexpr auto table = "disciple_train_conf";

    int id = 0;
    GoodsAmount consume;
    std::optional<GoodsAmount> firstExtraConsume;  // careful training: the preferred extra
    std::optional<GoodsAmount> extraConsume;       // and what stands in for it

    void read(RowReader& r) {
        r("trainType", id);
        r("consume", consume);
        r("firstExtraConsume", firstExtraConsume);
        r("extraConsume", extraConsume);
    }
};

// One breakthrough level: what leaving it takes, and what reaching it gave.
struct BreakRow {
    static constexpr auto table = "breakT_conf";

    int id = 0;
    int beakLv = 0;
    int needLv = 0;
    GoodsAmounts goodsCost;
    GoodsAmounts newDisciple;  // unraised copies
    GoodsAmounts resCost;
    std::vector<AttrPair> addAttrs;
    std::vector<AttrPair> extraAddAttrs;  // ten-thousandths, for each level and breakthrough level
    std::string unLockGiftedDesc;
    std::string unLockDesc;

    void read(RowReader& r) {
        r("id", id);
        r("beakLv", beakLv);
        r.optional("needLv", needLv);
        r("goodsCost", goodsCost);
        r("newDisciple", newDisciple);
        r("resCost", resCost);
        r("addAttrs", addAttrs);
        r("extraAddAttrs", extraAddAttrs);
        r.optional("unLockGiftedDesc", unLockGiftedDesc);
        r.optional("unLockDesc", unLockDesc);
    }
};

// By refine level, from 0.
struct SoulRefineRow {
    static constexpr auto table = "soul_refine_conf";

    int id = 0;
    std::vector<AttrPair> addAttrs;
    std::int64_t soulRefineMax = 0;  // the progress that fills this level
    GoodsAmount onceConsume;

    void read(RowReader& r) {
        r("id", id);
        r("addAttrs", addAttrs);
        r("soulRefineMax", soulRefineMax);
        r("onceConsume", onceConsume);
    }
};

// By realm, from 1.
struct SoulRealmRow {
    static constexpr auto table = "soul_realm_conf";

    int id = 0;
    std::string name;
    std::string desc;
    int needSoulLv = 0;
    std::vector<AttrPair> addAttrs;

    void read(RowReader& r) {
        r("id", id);
        r("name", name);
        r("desc", desc);
        r("needSoulLv", needSoulLv);
        r("addAttrs", addAttrs);
    }
};

// By quench level, from 0.
struct ExclusiveQuenchRow {
    static constexpr auto table = "exclusive_quench";

    int id = 0;
    std::int64_t masterCost = 0;   // the experience that passes it, for the leader
    ByQuality<std::int64_t> cost;  // and for the others
    GoodsAmount needResc;          // the price of one point of it

    void read(RowReader& r) {
        r("id", id);
        r("masterCost", masterCost);
        cost.read(r, "cost_");
        r("needResc", needResc);
    }
};

// One recast level. The ids of one piece are consecutive, with a gap after the last.
struct ExclusiveRecastRow {
    static constexpr auto table = "exclusive_equip_recast";

    int id = 0;
    int recastLv = 0;
    std::optional<int> needQuenchingLv;  // to reach this level
    GoodsAmounts goodsCost;              // to leave it
    GoodsAmounts resCost;
    std::vector<AttrPair> addAttrs;
    std::vector<AttrPair> extraAddAttrs;  // ten-thousandths for each quench level
    int spiritSkillLV = 0;
    int combinationSkillLV = 0;
    std::string unLockGiftedDesc;
    std::string unLockDesc;

    void read(RowReader& r) {
        r("id", id);
        r("recastLv", recastLv);
        r("needQuenchingLv", needQuenchingLv);
        r("goodsCost", goodsCost);
        r("resCost", resCost);
        r("addAttrs", addAttrs);
        r("extraAddAttrs", extraAddAttrs);
        r.optional("spiritSkillLV", spiritSkillLV);
        r.optional("combinationSkillLV", combinationSkillLV);
        r.optional("unLockGiftedDesc", unLockGiftedDesc);
        r.optional("unLockDesc", unLockDesc);
    }
};

// By proficiency level, from 1.
struct ExclusiveProficRow {
    static constexpr auto table = "exclusive_equip_profic";

    int id = 0;
    int needQuenchLv = 0;
    std::string unLockGiftedDesc;
    std::string unLockDesc;

    void read(RowReader& r) {
        r("id", id);
        r("needQuenchLv", needQuenchLv);
        r("unLockGiftedDesc", unLockGiftedDesc);
        r("unLockDesc", unLockDesc);
    }
};

// The pictures of one model, each as the number of its file; 0 for none.
struct ModelRow {
    static constexpr auto table = "model_config";

    int id = 0;
    int model = 0;
    int body = 0;  // its skeleton
    int halfBody = 0;
    int icon = 0;
    int painting = 0;
    int btnHead = 0;
    int searchgodBody = 0;
    int body_heti = 0;

    void read(RowReader& r) {
        r("id", id);
        r.optional("model", model);
        r.optional("body", body);
        r.optional("halfBody", halfBody);
        r.optional("icon", icon);
        r.optional("painting", painting);
        r.optional("btnHead", btnHead);
        r.optional("searchgodBody", searchgodBody);
        r.optional("body_heti", body_heti);
    }
};

}  // namespace cloudstep
