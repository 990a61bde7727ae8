#include <gmock/gmock.h>

#include "net/message_map.h"
#include "pb/auth.h"
#include "pb/errors/homeland.h"
#include "protogen/schema.h"

namespace cloudstep {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

void compile(const std::string& text) {
    protogen::Schemas schemas;
    protogen::parseSchema("a.sproto", text, schemas["a"]);
    protogen::resolve(schemas, protogen::parseNamespaces("namespaces.txt", "M_Auth 1 auth AUTH"));
}

TEST(Protogen, NamesEachMistakeWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"namespace M_Auth\nrequest a 1\nrequest b 1", "a.sproto:3: error: had the same proto id[101]"},
        {"namespace M_Auth\npush a 96", "must be 1 to 95"},
        {"namespace M_Other", "M_Other is not in namespaces.txt"},
        {".A {\n x 0 : B }", "a.sproto:2: error: no type B"},
        {".A { x 0 : string y 0 : string }", "the tag 0 is used twice"},
        {".A { x 0 : *A(y) }", "A has no field y"},
        {".A { x 0 : string", "before the end of the file"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { compile(mistake.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
    }
    // The tables of two areas are one table.
    const auto parse = [](std::initializer_list<const char*> tables) {
        std::vector<protogen::ErrorGroup> groups;
        for (const char* table : tables) protogen::parseErrors("b.txt", table, groups);
        return groups;
    };
    EXPECT_EQ(parse({"group A 257 a \"x\"", "group B 513 a \"x\""}).size(), 2u);
    EXPECT_THAT([&] { parse({"group A 257 a \"x\" 257 b \"y\""}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("had the same error code[101], msg[y]")));
    EXPECT_THAT(
        [&] {
            parse({"group A 257 a \"x\"", "group B 257 b \"y\""});
        },
        ThrowsMessage<std::runtime_error>(HasSubstr("b.txt:1: error: had the same error code[101]")));
    EXPECT_THAT(
        [&] {
            parse({"group A 257 a \"x\"", "group A 258 b \"y\""});
        },
        ThrowsMessage<std::runtime_error>(HasSubstr("the group A is listed twice")));
    EXPECT_THAT(
        [&] {
            parse({"group A 257 a \"x\"", "258 b \"y\""});
        },
        ThrowsMessage<std::runtime_error>(HasSubstr("expected a group")));
}

TEST(MessageMap, KnowsMessagesAndErrorsByNumber) {
    EXPECT_EQ(M_Auth::heartbeat.id, 259);
    const MessageRecord* waiting = getProtoById(417);
    ASSERT_TRUE(waiting);
    EXPECT_STREQ(waiting->fullname, "auth.onWaitting");
    EXPECT_EQ(waiting->type, PROTO_TYPE::S2C);
    EXPECT_FALSE(getProtoById(256));

    EXPECT_EQ(errmsg(257), "秘钥不合法");
    EXPECT_EQ(errmsg(99999), "99999");
    EXPECT_EQ(HomelandError::friendKilledThief, 5397);
    EXPECT_EQ(errmsg(5395), errmsg(5397));
}

}  // namespace
}  // namespace cloudstep
