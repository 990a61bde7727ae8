// The goods ids of the currencies and points that features name.
#pragma once

#include "game/base/ids.h"

namespace cloudstep::ResType {

inline constexpr GoodsId SILBER{100001};         // silver
inline constexpr GoodsId YUANBAO{100002};        // the paid currency
inline constexpr GoodsId EXP{100003};            // role experience
inline constexpr GoodsId PHYSIC{100004};         // stamina
inline constexpr GoodsId DIZIEXP{100005};        // disciple experience
inline constexpr GoodsId VIP_EXP{100006};        // recharge progress
inline constexpr GoodsId XIAHUN{100007};         // soul currency, from recycled disciples
inline constexpr GoodsId JINGLI{100008};         // energy
inline constexpr GoodsId XIUWEI{100010};         // cultivation points
inline constexpr GoodsId GONGXUN{100011};        // merit
inline constexpr GoodsId JINGJIN{100012};        // from recycled equipment
inline constexpr GoodsId WEIWANG{100013};        // prestige
inline constexpr GoodsId YUELI{100014};          // Penglai shop currency
inline constexpr GoodsId GUYU{100015};           // ancient jade
inline constexpr GoodsId TIEJUAN{100018};        // iron writs
inline constexpr GoodsId GONGXIAN{100020};       // alliance contribution
inline constexpr GoodsId XINGHE_ZISHA{100021};   // from recycled exclusive equipment
inline constexpr GoodsId JYVALUE{100022};        // homeland shop currency
inline constexpr GoodsId LJSW{100027};           // arena currency
inline constexpr GoodsId HMZHIQI{100028};        // god-grid shop currency
inline constexpr GoodsId RUNE_EXP{100041};       // rune experience
inline constexpr GoodsId XUANJING{100045};       // homeland token
inline constexpr GoodsId YUANHUO{100046};        // source fire
inline constexpr GoodsId XILIAN{100047};         // polishing stones
inline constexpr GoodsId XINWU_XIAMING{101014};  // god-name token, kept in the bag
inline constexpr GoodsId HUI_LING_DAN{113002};   // energy pill, kept in the bag
inline constexpr GoodsId XIANNIANG{124001};      // immortal brew, kept in the bag

}  // namespace cloudstep::ResType
