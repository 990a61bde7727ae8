/*
 * Turns config rows and the role's figures into values and texts that are ready to show: the VIP
 * bar, a product's bonus, the privilege lines and the page limits. The functions keep no state, so
 * callers pass in the level, experience or purchase count and call again when one changes.
 */
#include "game/activities/recharge/recharge_rules.h"

#include <algorithm>

#include "game/base/goods/goods_icons.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

constexpr int kLastPrivilegeColumn = 120;
constexpr Amount kUnlimited = 99999;

std::string privilegeValue(const VipDescribeRow& describe, Amount value) {
    // Tested before the percent case, so an unlimited privilege does not show as 999.99%.
    if (value == kUnlimited) return "无限";
    if (describe.typed == 2) return numberText(static_cast<double>(value) / 100) + "%";
    return numberText(value);
}

// The privilege texts hold one "%s" for the value.
std::string fillValue(const std::string& content, const std::string& value) {
    const size_t marker = content.find("%s");
    if (marker == std::string::npos) return fillText(content, value);
    return content.substr(0, marker) + value + content.substr(marker + 2);
}

}  // namespace

VipProgress vipProgress(int level, Amount exp) {
    VipProgress progress{.level = level, .exp = exp};
    const VipRow* row = config<VipRow>().find(level);
    // The top level is the one with no row after it; it shows a full bar and leaves need and
    // missing at 0.
    progress.top = !config<VipRow>().has(level + 1);
    if (progress.top) {
        progress.percent = 100;
        return progress;
    }
    progress.need = row ? row->needExp : 0;
    progress.missing = std::max<Amount>(0, progress.need - exp);
    // Guards the division when the row is missing or needs nothing. With needExp 500 and exp 200,
    // 300 is missing and the bar stands at 40.
    if (progress.need > 0) {
        progress.percent = static_cast<float>(std::clamp(static_cast<double>(exp) * 100 / progress.need, 0.0, 100.0));
    }
    return progress;
}

ProductBonus productBonus(const ChargeProduct& product, Amount bought) {
    ProductBonus bonus;
    bonus.repeat = bought > 0 && !product.getfree.empty();
    const GoodsAmounts& source = bonus.repeat ? product.getfree : product.addition;
    // Takes at most two pairs of a repeat bonus but one of a first purchase, and fewer when the
    // list is shorter.
    bonus.goods.assign(source.begin(),
                       source.begin() + std::min<std::ptrdiff_t>(bonus.repeat ? 2 : 1, std::ssize(source)));
    return bonus;
}

std::string bonusMarkup(const GoodsAmount& goods) {
    return fillText("<img scale=0.6 path='$1'/><font color=#fff177 outline=#7e3d0a,2 >$2</font>   ",
                    iconMgr::getGoodsSmallIconPath(goods.goodsId), numberText(goods.amount));
}

std::string defaultChargeDesc(const ChargeProduct& product) {
    return fillText("充值商店-购买$1元宝", numberText(product.diamon));
}

std::vector<PrivilegeLine> privilegeLines(int level) {
    std::vector<PrivilegeLine> lines;
    const VipRow* row = config<VipRow>().find(level);
    if (!row) return lines;
    // Level 0 is compared with itself, so none of its lines count as new.
    const VipRow* below = config<VipRow>().find(level > 0 ? level - 1 : level);
    for (int column = 1; column <= kLastPrivilegeColumn; ++column) {
        const auto held = row->privileges.find(column);
        const VipDescribeRow* describe = config<VipDescribeRow>().find(column);
        if (held == row->privileges.end() || !describe) continue;
        std::string text = describe->typed == 1 ? describe->content
                                                : fillValue(describe->content, privilegeValue(*describe, held->second));
        // The number counts the lines kept so far, so skipped columns leave no gap in it.
        lines.push_back({.text = fmt::format("{}.{}", lines.size() + 1, text),
                         .isNew = !below || !below->privileges.contains(column)});
    }
    return lines;
}

int topVipLevel() {
    // Counts up from level 1 and stops at the first missing row, so rows beyond a gap are not
    // reached.
    int top = 0;
    while (config<VipRow>().has(top + 1)) ++top;
    return top;
}

int lastVipPage(int level) {
    // With a top level of 6, level 2 gives page 5 and level 5 gives page 6.
    return std::min(level + 3, topVipLevel());
}

}  // namespace cloudstep
