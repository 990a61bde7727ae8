/*
 * Checks the two texts made from a visitor's record: how long ago it happened and what the visitor
 * did. A record is built by one helper, then given the time, goods or seed that a case needs, and
 * the text is searched for the parts that matter instead of being compared whole.
 */
#include <gtest/gtest.h>

#include "game/homeland/xuanjing/visitor_text.h"
#include "game/homeland/xuanjing/xuanjing_const.h"
#include "platform/services.h"

namespace cloudstep {
void installWish();
namespace {

using XuanJingConst::RecordType;

M_Homeland::Visitor visitor(RecordType type, std::string nickname = "太虚子") {
    return {.roleInfo = M_Homeland::RoleInfo{.nickname = std::move(nickname), .quality = 5},
            .recordType = static_cast<int>(type)};
}

TEST(VisitorRecord, TimesCountWholeHoursThenWholeDays) {
    M_Homeland::Visitor record = visitor(RecordType::VISIT);
    EXPECT_EQ(visitorTime(record, 1000), "") << "a record without its time";
    struct Case {
        std::int64_t ago;
        const char* text;
    };
    // Both units round down: 3599 seconds are short of one hour and read 0, 86399 are 23 whole
    // hours, and 86400 switch to days. A time 50 seconds in the future counts as 0 hours.
    for (const Case c : {Case{3599, "0小时前"}, Case{86399, "23小时前"}, Case{86400, "1天前"}, Case{-50, "0小时前"}}) {
        record.time = 1'000'000 - c.ago;
        EXPECT_EQ(visitorTime(record, 1'000'000), c.text) << c.ago;
    }
}

TEST(VisitorRecord, DeedsListWhatWasGainedAndNamesAreNotMarkup) {
    Services services;
    // The words of a blessing are the wishing pool's.
    installWish();
    M_Homeland::Visitor bless = visitor(RecordType::BLESS, "<font color=#ff0000>坏</font>");
    bless.blessId = 5;
    bless.goodsList =
        std::vector<Goods>{{.goodsId = GoodsId(132001), .count = 2}, {.goodsId = GoodsId(132002), .count = 1}};
    const std::string text = visitorText(bless);
    EXPECT_NE(text.find("内祝上仙走火入魔,获得了"), std::string::npos) << text;
    EXPECT_NE(text.find("灵谷x2</font>、<font"), std::string::npos) << text;
    EXPECT_NE(text.find("朱果x1"), std::string::npos) << text;
    EXPECT_EQ(text.find("<font color=#ff0000>坏"), std::string::npos) << "the name is text, not a font run: " << text;

    // The same goods as above are set on purpose: a planting names its seed and must leave the
    // goods out.
    M_Homeland::Visitor planted = visitor(RecordType::GOD_FARM);
    planted.seedId = GoodsId(131002);
    planted.goodsList = std::vector<Goods>{{.goodsId = GoodsId(132001), .count = 2}};
    EXPECT_NE(visitorText(planted).find("朱果种子"), std::string::npos);
    EXPECT_EQ(visitorText(planted).find("灵谷x2"), std::string::npos) << "a planting lists no goods";
    EXPECT_NE(visitorText(visitor(RecordType::PICK_RELIC)).find("四处探寻"), std::string::npos);
    // The helper takes a valid type, so the unknown 99 is written over it; it yields an empty
    // text.
    M_Homeland::Visitor unknown = visitor(RecordType::BLESS);
    unknown.recordType = 99;
    EXPECT_EQ(visitorText(unknown), "");
}

}  // namespace
}  // namespace cloudstep
