/*
 * Holds the fixed texts of the assistant's plays and decides which log rows carry events. Settings
 * and confirmation texts are found by play id alone, while log captions and the event test use a
 * text key made of play and sub-kind. The tables are built on first use and never change
 * afterwards, so the pointers and views handed out stay valid.
 */
#include "game/aide/assistant/aide_const.h"

#include <fmt/format.h>

#include <map>
#include <string>

namespace cloudstep::AideConst {
namespace {

constexpr Consume kStamina{"醉仙鸡", "体力"};
constexpr Consume kSpirit{"回灵丹", "灵力"};

const std::map<int, PlayTexts>& plays() {
    // Braces in the third place leave consume empty. Several plays can name the same refill, as
    // the two constants above do.
    static const std::map<int, PlayTexts> texts{
        {aideId(AideType::Zhengtu), {"征途关卡扫荡", "从最高通关章节向前扫荡终篇敌人", kStamina, false}},
        {aideId(AideType::Doufa), {"斗法扫荡", "挑战排名和战力低于自己的玩家", kSpirit, false}},
        {aideId(AideType::RSShezhi), {"入世修行", "地图空闲才能进行一键游历", kSpirit, false}},
        {aideId(AideType::Xinggong), {"四方星官", "从最高通关章节向前扫荡终篇敌人", {}, false}},
        {aideId(AideType::Liezhuan), {"道友列传", "道友列传宝箱无法通过一键助手领取", kStamina, false}},
        {aideId(AideType::DMRenwu), {"道盟任务奖励", "", {}, true}},
        {aideId(AideType::Shouhu), {"守卫西岐道义奖励", "", {}, true}},
        {aideId(AideType::Tanbao), {"龙脉探宝", "", {}, true}},
        {aideId(AideType::Zengsong), {"赠送灵气领取", "", {}, true}},
        {aideId(AideType::RSJiangli), {"入世修行奖励", "", {}, true}},
        {aideId(AideType::XJFudai), {"玄境请愿福袋", "", {}, true}},
        {aideId(AideType::DMJuanxian), {"道盟捐献", "", {}, false}},
        {aideId(AideType::XJQingyuan), {"玄境请愿", "", {}, false}},
        {aideId(AideType::XJTansuo), {"玄境探索", "", {}, false}},
        {aideId(AideType::DMHuiwen), {"道盟绘纹", "", {}, true}},
        {aideId(AideType::LQzengsong), {"灵气赠送", "", {}, true}},
        {aideId(AideType::XGShengji), {"星格升级", "", {}, true}},
        {aideId(AideType::ZBJinglian), {"装备精炼1次（日常）", "", {}, true}},
        {aideId(AideType::ZBCuilian), {"专属装备淬炼1次（日常）", "", {}, true}},
        {aideId(AideType::ZBQianghua), {"装备强化1次（日常）", "", {}, true}},
        {aideId(AideType::Dunwu), {"道法顿悟1次（日常）", "", {}, true}},
        {aideId(AideType::Peiyang), {"道友培养2次（日常）", "", {}, true}},
    };
    return texts;
}

// A row's key: its play, the digit 0 and its sub-kind, written one after the other.
std::string rowKey(int playId, int sudId) {
    // Play 1 with sub-kind 2 gives "102", and play 23 with sub-kind 3 gives "2303". The literal
    // keys below depend on this exact form.
    return fmt::format("{}0{}", playId, sudId);
}

}  // namespace

// The result is null for a play without an entry, so callers test it first.
const PlayTexts* textsOf(int playId) {
    const auto found = plays().find(playId);
    return found == plays().end() ? nullptr : &found->second;
}

std::optional<std::string_view> logDesc(int playId, int sudId) {
    static const std::map<std::string, std::string_view> captions{
        {"102", "征途扫荡触发事件"}, {"2301", "一键探索"},     {"2302", "探索偶遇奖励"},
        {"2303", "探索触发事件"},    {"2304", "完成事件奖励"},
    };
    // Without a match the log popup composes its caption from the play's own description and
    // count.
    const auto found = captions.find(rowKey(playId, sudId));
    if (found == captions.end()) return std::nullopt;
    return found->second;
}

bool isEventRow(int playId, int sudId) {
    const std::string key = rowKey(playId, sudId);
    // addLog leaves the goods of these rows unmerged and the log popup draws them as event cells,
    // so both must ask this one test.
    return key == "102" || key == "2303";
}

}  // namespace cloudstep::AideConst
