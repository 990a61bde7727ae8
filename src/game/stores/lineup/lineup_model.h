// The lineup record as the server sends it, and the answers to who stands where. Who wears what is in worn_gear.h.
//
// Pointers to grids are good until the record next changes: keep a GridId or a LineupPlace.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/base/lineup_const.h"
#include "game/stores/lineup/worn_gear.h"
#include "pb/lineup.h"
#include "runtime/model_base.h"

namespace cloudstep {

using Grids = std::vector<const LineupGrid*>;
using BattleOrder = std::vector<M_Lineup::OrderEntry>;

// What stood in a grid, a fate slot or a gear slot, and what stands there now. Either may be none.
struct Replacement {
    ItemId oldItemId;
    ItemId newItemId;
    bool inFateLineup = false;
};

struct DisciplePlace {
    LineupPlace place;
    int amongFilled = 0;  // Its number when empty grids are not counted.
};

struct RunningXinFa {
    GridId idx;
    int typeId = 0;
    ItemId itemId;
};

struct GodGridImage {
    std::string icon;
    std::string namePicture;
    int idx = 0;  // 0: none is bound to the grid.
};

enum class ForgeWork { quench = 1, recast };

class LineupModel : public ModelBase {
public:
    // Out of line, as each source that reaches the model would otherwise compile the making and unmaking of all its
    // members again.
    LineupModel();
    ~LineupModel();

    Event<> EVENT_UPDATE_EMBTL_ORDER;
    Event<> EVENT_UPDATE_LINEUP;
    Event<> EVENT_SWAP_ORDER;
    Event<M_Lineup::XinFaRequest> EVENT_CHANGE_XINFA;
    Event<> EVENT_CHANGE_YUANFEN;
    // The whole record has arrived.
    Event<> EVENT_LINEUP_LOADED;
    // A disciple was placed at getNewChoose().
    Event<> EVENT_MEMBER_PLACED;
    // Who stands where has changed, or a xinfa was started or stopped: the order editors start over.
    Event<> EVENT_ORDER_EDITED;
    // The battle order was swapped by hand, outside the guide.
    Event<> EVENT_ORDER_SWAPPED;
    // The server accepted a piece of gear into its slot.
    Event<Gear> EVENT_GEAR_WORN;

    // For the floaters: the server has accepted a change that the record is about to take.
    Event<Replacement> EVENT_WILL_PLACE_DISCIPLE;
    Event<Replacement> EVENT_WILL_FIT_GEAR;

    void setLst(const M_Lineup::Lineup& record);
    const M_Lineup::Lineup& getLst() const { return _record; }
    // The leader first, then the others in battle order, the aid last.
    const std::vector<LineupGrid>& grids() const { return _record.gridList; }
    const BattleOrder& order() const { return _record.embtlOrder; }

    // Only the first sorts the grids anew. A reply without an order changes nothing.
    void setEmbtlOrder(const M_Lineup::Order& reply);
    void setChangeEmbtlOrder(const M_Lineup::Order& reply);
    void setUpReplaceXinFa(const M_Lineup::Order& reply, const M_Lineup::XinFaRequest& request);
    void setSwappedXinFa(const M_Lineup::Order& reply);

    void changePlayer(const M_Lineup::PlaceRequest& change);
    void changeEquip(const M_Lineup::WearRequest& change);
    void changeDaoFa(const M_Lineup::WearRequest& change);
    void changeRunes(const M_Lineup::WearRequest& change);
    void setFateUpDa(const M_Lineup::FateRequest& change);
    void onGridOpen(LineupPlace place);
    void onSynAttrs(const M_Lineup::GridPush& push);
    void onSynData(const M_Lineup::GridPush& push);

    // Where the last disciple was placed; none once the screen has shown it.
    void setNewChoose(LineupPlace place) { _newChoose = place; }
    LineupPlace getNewChoose() const { return _newChoose; }
    void resetNewChoose() { _newChoose = {}; }

    // Grids. Null, or the id's "none", when there is no such grid.
    const LineupGrid* gridAt(LineupPlace place) const;
    const LineupGrid* getDiscipleDataFormIndex(GridId gridId) const;
    const LineupGrid* getDiscipleDataFormItemId(ItemId itemId) const;
    LineupPlace placeOf(GridId gridId) const;
    BattlePosition positionOf(GridId gridId) const;
    std::optional<DisciplePlace> getDiscipleIndexFormItemId(ItemId itemId) const;
    // Whether the disciple is the aid.
    bool getDiscipleIsYuanFormItemId(ItemId itemId) const;
    ItemId getLeaderItemId() const;
    // The filled grids: all of them, those of any list, those of at least a quality but the leader's, those with fates.
    Grids getDiscipleList() const { return getGridlist(grids()); }
    static Grids getGridlist(const std::vector<LineupGrid>& grids);
    Grids getDiscipleByQuality(int quality) const;
    Grids getYuanFenList() const;

    // Who takes part in a disciple's combined skill. The first answers only while another of them stands in a grid.
    std::vector<GoodsId> getCombines(GoodsId goodsId) const;
    static std::vector<GoodsId> getCombineTips(GoodsId goodsId);

    // The god grids say which of them is bound to a lineup grid; until they do, none is.
    void setGodGridLookup(std::function<GodGridImage(GridId)> lookup) { _godGridOf = std::move(lookup); }
    GodGridImage getNowGodGridImage(LineupPlace place) const;

    // Fates.
    ItemId getFateDataFormIndex(FateSlot slot) const;
    FateSlot fateSlotOf(ItemId itemId) const;
    bool isYuanFenDisciple(ItemId itemId) const { return static_cast<bool>(fateSlotOf(itemId)); }
    // In a grid or in a fate slot.
    bool isDiscipleBattle(ItemId itemId) const;
    bool isDiscipleBattleByGoodsId(GoodsId goodsId) const;
    bool isYuanFenDiscipleByGoodsId(GoodsId goodsId) const { return fateGoodsIds().contains(goodsId); }
    std::set<GoodsId> fateGoodsIds() const;
    bool IsActivityYuanFen(ItemId itemId, int fateId) const;
    std::vector<int> getActivityFateList(ItemId itemId) const;

    // Xinfa. The type is 0 where none runs.
    bool isDressXinFa(GridId gridId) const { return xinfaTypeOf(gridId) != 0; }
    int xinfaTypeOf(GridId gridId) const;
    int getDressXinFa(LineupPlace place) const;
    std::vector<RunningXinFa> getRunXinfaList() const;

    // A place opens with the system behind its button on the lineup screen: "imgRW" and its number, unless another is
    // named. Both are empty for a place that has no button.
    std::optional<bool> isPosOpen(LineupPlace place, std::string_view button = {}) const;
    std::optional<int> getPosOpenLv(LineupPlace place, std::string_view button = {}) const;
    bool isBattleFull() const;
    bool isLineupFull() const;
    bool isEquipFull() const;
    bool isDaoFaFull() const;
    bool isRunesFull() const;
    bool isLineupHighQualityFull() const;

    // Whether the player could do something useful there now. Slots count from 1; `candidates` has the best first.
    bool isEquipClothes(LineupPlace place, int slot, const std::vector<const Item*>& candidates) const;
    bool isEquipDaofa(LineupPlace place, int slot) const;
    bool isEquipRunes(LineupPlace place, int slot) const;
    bool isEquipXinfa(LineupPlace place) const;
    bool isIdleXinfa() const;
    bool isEquipCZ(LineupPlace place, ForgeWork work) const;
    bool isYuanFenRegister(FateSlot slot) const;

private:
    using Slots = Field<std::vector<ItemId>> LineupGrid::*;

    LineupGrid* editableGrid(GridId gridId);
    const LineupGrid* filledAt(LineupPlace place) const;
    void sortGrids();
    void changeSlot(Slots slots, const M_Lineup::WearRequest& change);
    size_t countedGrids() const;
    bool areSlotsFull(Slots slots, size_t count) const;

    M_Lineup::Lineup _record;
    LineupPlace _newChoose;
    std::function<GodGridImage(GridId)> _godGridOf;
};

}  // namespace cloudstep
