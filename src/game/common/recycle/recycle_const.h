// The kinds of recycling, and the request that travels from a window through the preview popup and back.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "pb/recycle.h"

namespace cloudstep {

// What the choose list offers; also chooses the preview's tip.
enum class ChooseCellType {
    DiscipleResolve = 1,
    DiscipleRebirth,
    EquipResolve,
    EquipRebirth,
    DaofaResolve,
    DaofaRebirth,
    ExclusiveUpgrade,
    RunesRebirth,
    OneKeyResolve = 100,  // A tip only.
};

enum class RecycleRequestType { recycle = 1, rebirth };

struct RecycleRequest {
    M_Recycle::Order order;
    RecycleRequestType requestType = RecycleRequestType::recycle;
    bool secondConfirm = false;
    std::optional<ChooseCellType> tipsType;
};

namespace RecycleConst {

// The `type` of an order.
enum ItemType : int { disciple = 1, equip, daofa, exclusive, rune };
// The `type` of a sale.
enum SaleType : int { chipsForStars = -1, souls = 6, equipChips = 7, exclusiveChips = 20 };

// Items of this quality or above ask for a second confirmation.
inline constexpr int kSecondConfirmQuality = 4;

constexpr std::string_view TipsContentType(ChooseCellType kind) {
    switch (kind) {
        case ChooseCellType::DiscipleResolve: return "分解返还大量神魂和全部养成资源";
        case ChooseCellType::DiscipleRebirth: return "重生返还初始道友和全部养成资源";
        case ChooseCellType::EquipResolve: return "分解返还大量精金和全部养成资源";
        case ChooseCellType::EquipRebirth: return "重生返还初始装备和全部养成资源";
        case ChooseCellType::DaofaResolve: return "分解返还悟道手札和全部养成资源";
        case ChooseCellType::DaofaRebirth: return "重生返还初始道法和全部养成资源";
        case ChooseCellType::ExclusiveUpgrade: return "炼化返还大量星河紫砂";
        case ChooseCellType::OneKeyResolve: return "一键回收只会分解紫色及紫色品质以下的道具";
        case ChooseCellType::RunesRebirth: break;
    }
    return {};
}

inline constexpr std::array<std::string_view, 2> BottomImgPath{"res/csbimages/common/wanhundian_0009.png",
                                                               "res/csbimages/bloody/shijuezhen_0013.png"};

}  // namespace RecycleConst

}  // namespace cloudstep
