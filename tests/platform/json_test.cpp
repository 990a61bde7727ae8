/*
 * Checks how JSON text becomes values, how values are written back, and how rows are decoded into
 * structures. A parsed value remembers its source, line and field, which later complaints about
 * type or absence name. Decoding builds on the parsed values and accepts several shapes for the
 * same data.
 */
#include "platform/json.h"

#include <gmock/gmock.h>

#include <limits>

#include "platform/fault.h"
#include "platform/row_reader.h"

namespace cloudstep {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Json, RoundTripsAndKeepsLargeAmountsExact) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so whole numbers must not pass
    // through one. The keys also keep their order, b before a.
    const std::string text = R"({"b":9007199254740993,"a":[1.5,true,null,"引\"号\n\u0001"],"c":{}})";
    EXPECT_EQ(Json::parse(text).dump(), text);
    EXPECT_EQ(Json::parse(text)["b"].asInt64(), 9007199254740993);
    EXPECT_EQ(Json(2.0).dump(), "2");
    EXPECT_EQ(Json("a\xff").dump(), "\"a\uFFFD\"");
}

TEST(Json, CopiesAreIndependent) {
    const Json first = Json::object({{"list", Json::array({1})}});
    Json second = first;
    // The list has grown by the time the second set runs, and self receives the value as it is
    // then. It holds a snapshot, not itself.
    second.set("list", second["list"].push(2)).set("self", second);
    EXPECT_EQ(first.dump(), R"({"list":[1]})");
    EXPECT_EQ(second.dump(), R"({"list":[1,2],"self":{"list":[1,2]}})");
}

TEST(Json, ComplaintsNameFileLineAndField) {
    const Json json = Json::parse("{\n\"size\": 1.5\n,\"row\": {\n}}", "a.json");
    EXPECT_THAT([&] { json["size"].asInt(); }, ThrowsMessage<Fault>(HasSubstr("a.json:2: \"size\"")));
    EXPECT_THAT([&] { json["row"]["id"].asInt(); }, ThrowsMessage<Fault>(HasSubstr("a.json:3: \"id\"")));
    EXPECT_THAT([] { Json::parse("[1,\n2,\n}", "b.json"); }, ThrowsMessage<Fault>(HasSubstr("b.json:3")));
    EXPECT_EQ(json["row"]["id"].asInt(7), 7);
}

TEST(Json, RefusesBrokenText) {
    // The 100000 brackets must be refused as nested too deeply, not exhaust the stack. The others
    // include an overflowing number, a lone surrogate, a raw control character and a byte that is
    // not UTF-8.
    for (const std::string& text :
         {std::string(), std::string("{} x"), std::string("1e999"), std::string(100000, '['), std::string("[01]"),
          std::string("[1.]"), std::string("[-]"), std::string("{\"a\" 1}"), std::string("{\"a\":1,}"),
          std::string("[1 2]"), std::string("[tru]"), std::string("\"a"), std::string("\"\\x\""),
          std::string("\"\\ud800\""), std::string("\"\\u12\""), std::string("\"\x01\""), std::string("\"\xff\"")}) {
        EXPECT_FALSE(Json::tryParse(text)) << text;
    }
}

TEST(Json, BrokenTextIsNamedByItsLineAndWhatWasFound) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"a\": [1,\n 2 3]}", "t.json:3: expected ',' or ']', found '3'"},
        {"{\"a\": 1\n\n", "t.json:1: expected ',' or '}', found the end"},
        {"[\"x\",\n\"\\q\"]", "t.json:2: a bad escape \\q"},
        {"\n\n [1e999]", "t.json:3: the number 1e999 is out of range"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([text] { Json::parse(text, "t.json"); }, ThrowsMessage<Fault>(HasSubstr(message))) << text;
    }
}

TEST(Json, ReadsEscapesNumbersAndAByteOrderMark) {
    const Json json = Json::parse(
        "\xEF\xBB\xBF {\"t\": \"\\u00e9\\ud83d\\ude00\\/\\t\", \"n\": [-0, 2.5e1, -1E-2, "
        "18446744073709551615, -9223372036854775808]}");
    EXPECT_EQ(json["t"].asString(), "\u00e9\U0001F600/\t");
    EXPECT_EQ(json["n"][0].asInt(), 0);
    EXPECT_EQ(json["n"][1].asInt(), 25);
    EXPECT_DOUBLE_EQ(json["n"][2].asDouble(), -0.01);
    // This is 2^64 - 1, beyond a signed 64-bit integer, so it is read as a double.
    EXPECT_DOUBLE_EQ(json["n"][3].asDouble(), 18446744073709551615.0);
    EXPECT_EQ(json["n"][4].asInt64(), std::numeric_limits<std::int64_t>::min());
    // An element of a list goes by the key of its list.
    EXPECT_EQ(json["n"][4].where(), "json:1: \"n\"");
}

using ThingId = StrongId<struct ThingTag>;

struct Cost {
    ThingId id;
    int count = 1;

    bool operator==(const Cost&) const = default;
    // The order of the calls matters: a row given as a list is read by position, so [7,2] sets id
    // to 7 and count to 2. With [7] the count keeps its default of 1.
    void read(RowReader& r) {
        r("id", id);
        r.optional("count", count);
    }
};

TEST(RowReader, NormalisesRaggedLists) {
    const std::vector<Cost> one{{ThingId(7), 2}};
    // A single row may stand without its outer list, and numbers may come as strings.
    for (const char* text : {"[[7,2]]", "[7,2]", R"({"id":7,"count":2})", R"([{"id":"7","count":"2"}])"}) {
        EXPECT_EQ(decode<std::vector<Cost>>(Json::parse(text)), one) << text;
    }
    for (const char* text : {"[]", "{}", "\"\"", "null"}) {
        EXPECT_TRUE(decode<std::vector<Cost>>(Json::parse(text)).empty()) << text;
    }
    EXPECT_EQ(decode<Cost>(Json::parse("[7]")).count, 1);
    EXPECT_EQ(decode<std::vector<int>>(5), std::vector{5});
    EXPECT_EQ((decode<std::map<int, std::string>>(Json::parse(R"({"2":30})")).at(2)), "30");
    EXPECT_THAT([] { decode<Cost>(Json::object()); }, ThrowsMessage<Fault>(HasSubstr("\"id\" is missing")));
}

}  // namespace
}  // namespace cloudstep
