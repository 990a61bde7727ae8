// Where features ask for a floater: the lines that pop up in mid-screen after a change of strength and then fly off.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "game/base/ctrl_base.h"
#include "game/base/goods.h"
#include "game/common/tips/tips_model.h"
#include "pb/goods.h"

namespace cloudstep {

class TipChange;
struct BreakRow;

// What a level of a god grid's break-up grants.
struct GodGridBreak {
    std::vector<AttrPair> unlockAddAttrs;
    std::int64_t addLvAttrs = 0;
};

// The outcome of feeding a rune or a god grid.
struct FeedResult {
    bool levelled = false;
    std::int64_t level = 0;
    std::string value;  // The attribute's new value, or else the experience added.
    std::string attrName;
};

class TipsCtrl : public Ctrl<TipsModel> {
public:
    void init();

    // The lineup. A zero id is nobody, or nothing.
    void embattleTips(ItemId oldId, ItemId newId, bool inFateLineup = false);
    void fitTips(ItemId oldId, ItemId newId);
    // `putOn` is false when the xinfa was taken off.
    void xinfaTips(Amount oldPower, Amount newPower, int xinfaType, bool putOn = true);
    void powerTips(Amount oldPower, Amount newPower);

    // Equipment and daofa. Those that take an item id are called before its record takes the new data.
    void equipStreTips(const EquipData& oldData, const EquipData& newData, bool critOnly = false);
    void equipRfnTips(ItemId itemId, const EquipData& newData);
    void equipWakeTips(ItemId itemId, const EquipData& newData);
    void daofaStreTips(const DaofaData& oldData, const DaofaData& newData);
    void daofaRfnTips(const DaofaData& oldData, const DaofaData& newData);
    void runesUpgradeTips(const FeedResult& result);

    // Disciples.
    void discipleProgressTips(const BreakRow& next);
    void discipleUpTips(ItemId itemId, const std::vector<AttrPair>& changes);
    void practiceTips(std::int64_t value);
    void exclusiveClTips(std::int64_t levels);
    void godGridTupoTips();
    void godgridBreakUpTips(const GodGridBreak& now, const GodGridBreak& next);
    void godgridTunshiTips(const FeedResult& result);
    void meridianUpgradeTip(const std::vector<AttrPair>& added);

    // The homeland. `next` runs when the floater closes, and also when another window opens before that.
    void drinkTips1(GoodsId liquor, bool doubled, const Callback<>& next, Vec2 point);
    void drinkTips2(int level, const Callback<>& next, Vec2 point);
    void tanSuoTips(const std::vector<std::string>& gains);

    TipChange& getTips();
    // Adds the changes that the server has pushed since the last floater that showed them.
    void addString(TipChange& floater);
    void cleanTipsView(int id);
    void cleanTipsView();
    void switchView(std::string_view windowName) { getModel().switchView(windowName); }

private:
    TipChange& onlyTips();

    std::map<int, Weak<TipChange>> _floaters;
    int _idCount = 0;
};

}  // namespace cloudstep
