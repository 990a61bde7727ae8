// The answers about runes. Their records are the bag's, and who wears them is in the lineup.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/runes_config.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/worn_gear.h"
#include "pb/rune.h"
#include "runtime/model_base.h"

namespace cloudstep {

enum class RuneDraw { once = 1, tenTimes, fiftyTimes };

namespace RunesConst {
// The drawing screen's figure and title by draw level. The frames by quality are in game/base/runes_config.h.
std::string LearnPersonPath(int drawLevel);
std::string LearnTipsTitlePath(int drawLevel);
}  // namespace RunesConst

class RunesModel : public ModelBase {
public:
    Event<int> EVENT_SYNC_DRAWLEVEL;
    // The drawing screen has finished revealing a draw.
    Event<> EVENT_REQ_DRAW_RUNE_SUC;
    // A rune has risen a quality, which may reorder what its wearer shows.
    Event<ItemId> EVENT_QUALITY_RAISED;

    void syncDrawLevel(int level) { EVENT_SYNC_DRAWLEVEL.fire(level); }

    static std::optional<Wearer> getDiscipleRunesDress(ItemId itemId) { return findWearer(Gear::rune, itemId); }
    static Items getRunesByGoodsId(GoodsId goodsId);
    static bool isHaveRunesByGoodsId(GoodsId goodsId) { return !getRunesByGoodsId(goodsId).empty(); }
    // The runes that were levelled, of the given qualities or of any.
    static std::vector<RecycleCandidate> getRecycleDataInRunesBag(
        const std::optional<std::vector<int>>& qualities = {});

    // The replies go into the bag's record without an event: the screen that asked redraws itself.
    static void updateRuneData(ItemId itemId, const RuneData& reply);
    static void updateQualityUp(ItemId itemId, const M_Rune::QualityUpReply& reply);

    // Null, or 0, for goods that are no rune.
    static const GoodsRow* getRunesCfgById(GoodsId goodsId);
    static int getRunesIcon(GoodsId goodsId);
    static int getRunesBigIcon(GoodsId goodsId);
    static std::string getRunesBgByQuality(int quality, bool isFull = false);

    // The one attribute that a rune gives; attrValueText() writes its value.
    static AttrPair attrAt(GoodsId goodsId, std::int64_t level);
    static AttrPair attrOf(const Item& rune) { return attrAt(rune.goodsId, rune.runeData.level); }
    // What was fed to it, without the experience it began with.
    static Amount gainedExp(const Item& rune);
};

}  // namespace cloudstep
