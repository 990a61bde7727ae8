/*
 * Tests the schema compiler of protogen by feeding it small texts in memory, and then the message
 * and error lookups built into the program. Schema texts go through one helper that runs the
 * compile stages in order; error tables are gathered into one list of groups, so that clashes
 * between tables show. A mistake has to surface as a std::runtime_error whose text names the place
 * or the cause.
 */
#include <gmock/gmock.h>

#include "net/message_map.h"
#include "pb/auth.h"
#include "pb/errors/homeland.h"
#include "protogen/schema.h"

namespace cloudstep {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Each stage needs the one before it: the namespace list is completed from the parsed schemas
// before resolve runs against it. M_Auth is the one namespace listed beforehand, with block 1, so
// a text using another must give its own block.
protogen::Schemas compile(const std::string& text) {
    protogen::Schemas schemas;
    protogen::parseSchema("a.sproto", text, schemas["a"]);
    protogen::Namespaces namespaces = protogen::parseNamespaces("namespaces.txt", "M_Auth 1 auth AUTH");
    protogen::gatherNamespaces(schemas, namespaces);
    protogen::resolve(schemas, namespaces);
    return schemas;
}

TEST(Protogen, NamesEachMistakeWithItsLine) {
    // Ids are block * 256 + number and the messages print them in hex: request 1 of block 1 is
    // 257, shown as 101. Pushes start 160 higher, so 95 is the last that fits: 160 + 95 = 255.
    const std::pair<const char*, const char*> cases[] = {
        {"namespace M_Auth\nrequest a 1\nrequest b 1", "a.sproto:3: error: had the same proto id[101]"},
        {"namespace M_Auth\npush a 96", "must be 1 to 95"},
        {"namespace M_Other", "M_Other is not in namespaces.txt"},
        {"namespace M_Other 1 other", "a.sproto:1: error: M_Auth and M_Other have the same block 1"},
        {"namespace M_Auth 2 auth", "M_Auth has the block 1 elsewhere"},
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
        // The groups outlive each table, so a later table is checked against earlier ones, while
        // its line numbers start again at 1.
        std::vector<protogen::ErrorGroup> groups;
        for (const char* table : tables) protogen::parseErrors("b.txt", table, groups);
        return groups;
    };
    // The name and the text may repeat, as the codes 257 and 513 differ.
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
    // A table can't carry on the group that the table before it left open.
    EXPECT_THAT(
        [&] {
            parse({"group A 257 a \"x\"", "258 b \"y\""});
        },
        ThrowsMessage<std::runtime_error>(HasSubstr("expected a group")));
}

// A new feature's schema gives its block on its namespace line.
TEST(Protogen, ASchemaMayGiveItsNamespacesBlock) {
    const protogen::Schemas schemas = compile("namespace M_Potion 78 potion POTION\nrequest drink 2\npush onDrunk 1");
    const std::vector<protogen::MessageDef>& messages = schemas.at("a").messages;
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].id, 78 * 256 + 2);
    EXPECT_EQ(messages[1].id, 78 * 256 + 160 + 1);
    EXPECT_EQ(schemas.at("a").ownNamespace->service, "POTION");
}

TEST(MessageMap, KnowsMessagesAndErrorsByNumber) {
    EXPECT_EQ(M_Auth::heartbeat.id, 259);
    // 417 is 1 * 256 + 160 + 1, the first push of block 1.
    const MessageRecord* waiting = getProtoById(417);
    ASSERT_TRUE(waiting);
    EXPECT_STREQ(waiting->fullname, "auth.onWaitting");
    EXPECT_EQ(waiting->type, PROTO_TYPE::S2C);
    EXPECT_FALSE(getProtoById(256));

    EXPECT_EQ(errmsg(257), "秘钥不合法");
    // An unknown code comes back as its own digits.
    EXPECT_EQ(errmsg(99999), "99999");
    EXPECT_EQ(HomelandError::friendKilledThief, 5397);
    EXPECT_EQ(errmsg(5395), errmsg(5397));
}

}  // namespace
}  // namespace cloudstep
