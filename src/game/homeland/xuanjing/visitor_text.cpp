/*
 * Turns a homeland visitor record into what a row shows: how long ago it happened, and a rich-text
 * sentence for the deed. The sentence is built in two parts: the list of goods gained is coloured
 * and joined first, then the record type picks a template, and most templates end with that list.
 * Names from the record or the goods table are escaped before they go between the font tags.
 */
#include "game/homeland/xuanjing/visitor_text.h"

#include "game/base/goods/bag_config.h"
#include "game/base/quality.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "game/homeland/xuanjing/xuanjing_const.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/peer_text.h"

namespace cloudstep {
namespace {

using XuanJingConst::RecordType;

// Name and quality of a goods id; an id without a row gives an empty name and quality 1, so
// callers need no check of their own.
std::pair<std::string, std::int64_t> goodsOfVisitorText(GoodsId goodsId) {
    const GoodsRow* row = config<GoodsRow>().find(goodsId);
    return row ? std::pair{row->name, std::int64_t{row->quality}} : std::pair{std::string(), std::int64_t{1}};
}

}  // namespace

// Empty when the record has no time. A time later than `now` counts as zero elapsed, never
// negative. Division drops the remainder: 47 hours reads as 1 day.
std::string visitorTime(const M_Homeland::Visitor& record, std::int64_t now) {
    if (!record.time.has()) return {};
    const std::int64_t ago = std::max<std::int64_t>(now - *record.time, 0);
    if (ago < kSecondsPerDay) return fillText("$1小时前", ago / kSecondsPerHour);
    return fillText("$1天前", ago / kSecondsPerDay);
}

std::string visitorText(const M_Homeland::Visitor& record) {
    const M_Homeland::RoleInfo& info = *record.roleInfo;
    const std::string_view tint = getQuality16Color(info.quality.orElse(1));
    // The visitor chose the name: it is never markup.
    const std::string name = escapeText(*info.nickname);
    std::string gained;
    for (const Goods& goods : *record.goodsList) {
        const auto [goodsName, quality] = goodsOfVisitorText(*goods.goodsId);
        // The separator goes before every goods but the first, so an empty list leaves `gained`
        // empty.
        if (!gained.empty()) gained += "、";
        gained += fillText("<font color=$1>$2</font>", getQuality16Color(quality),
                           escapeText(goodsName + "x" + numberText(*goods.count)));
    }
    // The type is a plain number in the record; one that no case names falls to the default and
    // gives an empty string.
    switch (static_cast<RecordType>(*record.recordType)) {
        case RecordType::BLESS:
            // `gained` is appended after the template is filled, so a `$` in a goods name is not
            // taken for a placeholder of this sentence. The same holds for the other deeds that
            // end with it.
            return fillText(
                       "<font color=$1>$2</font><font color=#4f616c>在</font><font color=#c76027>观音殿</font><font "
                       "color=#4f616c>内祝上仙$3,获得了</font>",
                       tint, name, homelandPeers().wish.getBlessDes(static_cast<int>(record.blessId.orElse(0)))) +
                   gained;
        case RecordType::HELP_FARM:
            return fillText(
                       "<font color=$1>$2</font><font color=#4f616c>在</font><font color=#c76027>灵田</font><font "
                       "color=#4f616c>中帮助了上仙种植的作物,获得了</font>",
                       tint, name) +
                   gained;
        case RecordType::VISIT: {
            // Disciples are looked up in the goods table too; a record without one leaves the name
            // blank in the sentence.
            const std::string disciple = record.discipleId.has() ? goodsOfVisitorText(*record.discipleId).first : "";
            return fillText(
                       "<font color=$1>$2</font><font color=#c76027>在玄境大殿</font><font "
                       "color=#4f616c>中拜访了上仙,与道友$3,相谈甚欢,获得了</font>",
                       tint, name, escapeText(disciple)) +
                   gained;
        }
        case RecordType::KILL_THIEF:
            // Here `$3` is a colour, not text: the word for the thief is tinted by the record's
            // own quality, 1 when it has none.
            return fillText(
                       "<font color=$1>$2</font><font color=#4f616c>截获消息,于本玄境内攻打悬赏</font><font "
                       "color=$3>盗贼</font><font color=#4f616c>,获得了</font>",
                       tint, name, getQuality16Color(record.quality.orElse(1))) +
                   gained;
        case RecordType::GOD_FARM: {
            // The seed takes the place of a gains list: its name is tinted by its own quality, and
            // `gained` is left out.
            const auto [seed, quality] = goodsOfVisitorText(*record.seedId);
            return fillText(
                "<font color=$1>$2</font><font color=#4f616c>在上仙的</font><font color=#c76027>神农田</font><font "
                "color=#4f616c>中种植了</font><font color=$3>$4</font>",
                tint, name, getQuality16Color(quality), escapeText(seed));
        }
        // Not to leave a visitor's row blank, the deeds without a line of their own read as their friend event does.
        case RecordType::PICK_RELIC:
            return fillText("<font color=$1>$2</font><font color=#4f616c>在上仙的玄境中四处探寻,获得了</font>", tint,
                            name) +
                   gained;
        case RecordType::DIRECT:
            return fillText(
                "<font color=$1>$2</font><font color=#4f616c>在</font><font color=#c76027>化仙莲</font><font "
                "color=#4f616c>中点拨了上仙的道友</font>",
                tint, name);
        default: return {};
    }
}

}  // namespace cloudstep
