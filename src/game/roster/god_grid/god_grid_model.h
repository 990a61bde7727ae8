// The seven god grids that serve the lineup, and every question about their levels, steps and star elements.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/roster/god_grid/god_grid_config.h"
#include "game/stores/bag/bag_model.h"
#include "pb/xiange.h"
#include "runtime/model_base.h"

namespace cloudstep {

using GodGridRecord = M_XianGe::XianGe;

namespace GodGridConst {
struct GridLook {
    int SystemId;
    std::string_view Bg, BgGray, Icon, NamePicture;
};
// By grid, from 1.
inline constexpr std::array<GridLook, kGodGrids> Grids{{
    {1363, "anqizh_0022", "anqizh_0023", "anqizh_0021", "anqizh_0055"},
    {1364, "anqizh_0025", "anqizh_0026", "anqizh_0024", "anqizh_0054"},
    {1365, "anqizh_0028", "anqizh_0029", "anqizh_0027", "anqizh_0053"},
    {1366, "anqizh_0031", "anqizh_0032", "anqizh_0030", "anqizh_0056"},
    {1367, "anqizh_0034", "anqizh_0035", "anqizh_0033", "anqizh_0052"},
    {1368, "anqizh_0037", "anqizh_0038", "anqizh_0036", "anqizh_0051"},
    {1369, "anqizh_0040", "anqizh_0041", "anqizh_0039", "anqizh_0050"},
}};
// By quality, from 1.
inline constexpr std::array<std::string_view, kGodGridQualities> NameBgQuality{
    "anqizh_0002", "anqizh_0003", "anqizh_0004", "anqizh_0005", "anqizh_0006", "anqizh_0007"};
inline constexpr std::array<std::uint32_t, kGodGridQualities> NameQualityColor{0x454545, 0x037618, 0x1270C0,
                                                                               0xCE1CBB, 0x423730, 0xE13513};
// The workshop's tabs: level, quality step, inlay, devour; and the star-element bag.
inline constexpr std::array<int, 4> TabSystems{1370, 1371, 1372, 1373};
inline constexpr int BagSystem = 1376;

// "res/csbimages/god_grid/<name>.png"
std::string image(std::string_view name);
const GridLook& grid(int index);
std::uint32_t nameColor(std::int64_t quality);
}  // namespace GodGridConst

struct GodGridUp {
    std::optional<ItemId> itemId;  // the star element just inlaid
};

struct GodGridBreakUp {
    const GodGridBreakRow* breakConfig = nullptr;
    const GodGridBreakRow* nextBreakConfig = nullptr;
};

struct TupoReach {
    int level = 0;
    Amount exp = 0;  // all the held materials together, with the grid's own
};

class GodGridModel : public ModelBase {
public:
    Event<GodGridUp> EVENT_GOD_GRID_UP;
    Event<GodGridBreakUp> EVENT_BREAK_UP;
    Event<> EVENT_UPDATE_DISC;

    // Empty until the first list arrives; position i - 1 holds grid i.
    const std::vector<GodGridRecord>& getXianGeItemList() const { return _list; }
    // Null for a grid the list lacks.
    const GodGridRecord* getRecord(int grid) const;
    static const Table<GodGridRow>& getGodGridList() { return config<GodGridRow>(); }

    static const std::vector<AttrPair>& getTupoAttrs(int level, std::int64_t quality);
    static Amount getNeedExp(int level);
    static bool isMaxXianGeLevel(int level);
    static int topLevel();
    static Amount getGodFuYuanExp(int devourLevel);
    static const GodGridBreakRow* getBreakUpConfig(int step) { return config<GodGridBreakRow>().find(step); }
    struct QualityChange {
        int step = 0;
        int quality = 0;
    };
    static std::optional<QualityChange> getNextChangeQuality(int step);
    static std::int64_t devourBonus(int devourLevel);
    // The base chance of the star element, as a percentage.
    static double baseChance(const XianyuanRow& row);
    // Its effect text, where the base chance is followed by the devour bonus (ten-thousandths) in green markup.
    static std::string describeWithBonus(const XianyuanRow& row, std::int64_t bonus);

    std::set<ItemId> getXianyunDressed() const;
    Items getXianyunBagData() const;
    // Not inlaid first, then the higher quality, then the larger goods id.
    Items sortXianyunBag() const;
    std::vector<Items> getFuyuanViewXianyuanData() const;
    // The star-element bag's filters: 1 all, 2 to 4 that quality alone, 5 the qualities 5 and 6.
    static bool filterAdmits(int filter, int quality);
    // The star elements that the filter admits, the highest quality first.
    Items getStarElements(int filter) const;
    std::optional<GoodsId> getXianyuanIdByItemId(ItemId itemId) const;

    // By the role's level; the workshop asks the opened systems instead.
    static bool isXiangeOpen(int grid);
    static std::vector<GoodsId> expGoods();
    // One entry for each material, in spending order.
    GoodsAmounts getTupoMaterialsByLv(const GodGridRecord& record, int targetLevel) const;
    TupoReach getTupoMaxLvByMaterials(const GodGridRecord& record) const;

    // Written by the controller only.
    void setXianGeItemList(const M_XianGe::XianGeList& reply);
    enum class Source { other, inlay };
    void upGodGrid(const GodGridRecord& reply, Source source = Source::other);
    void swapLineueDisc(const M_XianGe::SwapRequest& swap);
    // The server refused an exchange: whoever drew the rows draws them again from what stands.
    void refuseSwap() { EVENT_UPDATE_DISC.fire(); }

private:
    std::vector<GodGridRecord> _list;
};

}  // namespace cloudstep
