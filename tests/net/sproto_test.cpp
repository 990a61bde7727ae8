/*
 * Tests the record encoding and the zero packing of message bodies. Samples built from JSON
 * vectors must encode to the listed bytes and decode back to the same fields; random bodies, whole
 * or damaged, must pack and unpack just as a plain byte-at-a-time model here does. The remaining
 * tests cover malformed records, the nesting limit, typed ids and merging. Whether a field is
 * present matters throughout, since a present zero and an absent field compare equal but encode
 * differently.
 */
#include "net/sproto.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "pb/features.h"
#include "pb/sample.h"
#include "platform/random.h"
#include "support/unit/faults.h"

namespace cloudstep {
namespace {

using nlohmann::json;

// Takes two digits for each byte, so the text must have an even number of them; "0c00" gives the
// bytes 12 and 0.
std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (size_t at = 0; at < hex.size(); at += 2) bytes += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
    return bytes;
}

// A key that is missing leaves the field absent, while a key with a zero or empty value still
// makes it present, and so part of the encoding.
template <class T>
void take(const json& value, const char* name, Field<T>& field) {
    if (value.contains(name)) field = value[name].get<T>();
}

// A list is present whenever its key is there, even with no items.
template <class T>
const json& itemsOf(const json& value, const char* name, Field<T>& field) {
    // Static, so that the reference returned for a missing key stays valid after the call.
    static const json none = json::array();
    if (!value.contains(name)) return none;
    field.edit();
    return value[name];
}

Stack stackOf(const json& value) {
    Stack stack;
    take(value, "goodsId", stack.goodsId);
    take(value, "count", stack.count);
    return stack;
}

// Goes down through the children in their listed order, to any depth the JSON has.
Sample::Node nodeOf(const json& value) {
    Sample::Node node;
    take(value, "label", node.label);
    for (const json& child : itemsOf(value, "children", node.children)) node.children.push_back(nodeOf(child));
    return node;
}

Sample sampleOf(const json& value) {
    Sample sample;
    take(value, "id", sample.id);
    take(value, "name", sample.name);
    take(value, "open", sample.open);
    take(value, "rate", sample.rate);
    take(value, "weight", sample.weight);
    take(value, "numbers", sample.numbers);
    take(value, "flags", sample.flags);
    take(value, "names", sample.names);
    take(value, "weights", sample.weights);
    take(value, "far", sample.far);
    // The vectors give a blob as hex, since JSON text can't hold arbitrary bytes.
    if (value.contains("blob")) sample.blob = fromHex(value["blob"]);
    if (value.contains("cost")) sample.cost = stackOf(value["cost"]);
    if (value.contains("tree")) sample.tree = nodeOf(value["tree"]);
    for (const json& stack : itemsOf(value, "rewards", sample.rewards)) sample.rewards.push_back(stackOf(stack));
    // The map's key is taken from inside the item, so each item must have a goodsId; of two with
    // the same one, the later stays.
    for (const json& stack : itemsOf(value, "byGoods", sample.byGoods))
        sample.byGoods[stack["goodsId"]] = stackOf(stack);
    for (const json& score : itemsOf(value, "scores", sample.scores)) sample.scores[score["name"]] = score["points"];
    return sample;
}

// The output starts with old text to show that packing replaces it and doesn't append. Unpacking
// gives whole groups of eight, so the plain bytes come back with zeros behind them: 13 bytes get
// 3, and 16 get none, as the negated size wraps around and its remainder by 8 is what is lacking.
void expectPacking(const std::string& plain, const std::string& packed) {
    std::string out = "left over";
    zeroPack(plain, out);
    EXPECT_EQ(out, packed);
    ASSERT_TRUE(zeroUnpack(packed, out));
    EXPECT_EQ(out, plain + std::string(-plain.size() % 8, '\0'));
}

TEST(WireVectors, AgreeByteForByteBothWays) {
    // The path is relative, so the tests have to run from the directory that holds tests.
    const json vectors = json::parse(std::ifstream("tests/data/wire/vectors.json"));
    // With an empty list the loop would pass without checking anything.
    ASSERT_FALSE(vectors["messages"].empty());
    for (const json& vector : vectors["messages"]) {
        SCOPED_TRACE(vector["case"].get<std::string>());
        const Sample sample = sampleOf(vector["value"]);
        const std::string encoded = fromHex(vector["encoded"]);
        EXPECT_EQ(encodeBody(sample), encoded);
        expectPacking(encoded, fromHex(vector["packed"]));

        Sample decoded;
        // Unpacking can leave up to seven zeros behind a body, and decoding has to accept them.
        ASSERT_TRUE(decodeBody(encoded + std::string(7, '\0'), decoded));
        EXPECT_EQ(decoded, sample);
        // Comparing samples doesn't tell an absent field from one with its default value; encoding
        // again does.
        EXPECT_EQ(encodeBody(decoded), encoded) << "the same fields must be present";

        // OldSample knows just two of the fields, so decoding into it has to step over the others.
        OldSample old;
        ASSERT_TRUE(decodeBody(encoded, old));
        EXPECT_EQ(old, (OldSample{sample.id, sample.rewards}));
    }
    ASSERT_FALSE(vectors["packing"].empty());
    for (const json& vector : vectors["packing"]) {
        SCOPED_TRACE(vector["case"].get<std::string>());
        expectPacking(fromHex(vector["plain"]), fromHex(vector["packed"]));
    }
}

// Packing as the format tells it, one byte at a time: each group of eight, the last padded with zeros, is a mask of
// its bytes that are not zero and those bytes; a group with no zero starts a literal run of up to 256 groups, which
// goes on while a group has six bytes that are not zero.
std::string packByteByByte(const std::string& plain) {
    std::string padded = plain + std::string(-plain.size() % 8, '\0'), packed;
    // How many of the group's eight bytes are not zero: 8 starts a run, and 6 or more keeps one
    // going.
    const auto kept = [&](size_t group) {
        int count = 0;
        for (size_t at = group * 8; at < group * 8 + 8; ++at) count += padded[at] != 0;
        return count;
    };
    for (size_t group = 0; group < padded.size() / 8;) {
        if (kept(group) == 8) {
            size_t run = 1;
            while (run < 256 && group + run < padded.size() / 8 && kept(group + run) >= 6) ++run;
            packed += '\xff';
            // The count is stored less one, so that 256 groups fit in a byte: one group gives 00,
            // 256 give ff.
            packed += static_cast<char>(run - 1);
            packed += padded.substr(group * 8, run * 8);
            group += run;
            continue;
        }
        // The first byte has the lowest bit: "ab", two zeros and "cdef" give f3, followed by the
        // six letters. A group of zeros gives the single byte 00. The mask can't be ff here, as
        // full groups went the other way, so ff is free to mark a run.
        unsigned mask = 0;
        for (size_t at = 0; at < 8; ++at) mask |= (padded[group * 8 + at] != 0) << at;
        packed += static_cast<char>(mask);
        for (size_t at = 0; at < 8; ++at) {
            if (padded[group * 8 + at] != 0) packed += padded[group * 8 + at];
        }
        ++group;
    }
    return packed;
}

// The model for damaged input as well: it gives nothing if the bytes end inside a run or before a
// byte that the mask promises. Empty input is valid and gives empty output.
std::optional<std::string> unpackByteByByte(const std::string& packed) {
    std::string plain;
    for (size_t at = 0; at < packed.size();) {
        const auto mask = static_cast<unsigned char>(packed[at++]);
        if (mask == 0xff) {
            if (at == packed.size()) return std::nullopt;
            // A count byte of 0 stands for 8 literal bytes and 255 for 2048.
            const size_t size = (static_cast<unsigned char>(packed[at++]) + 1) * 8;
            // Subtracting can't go below zero, as the position is at most the size here.
            if (packed.size() - at < size) return std::nullopt;
            plain += packed.substr(at, size);
            at += size;
            continue;
        }
        for (int place = 0; place < 8; ++place) {
            if ((mask >> place & 1) == 0) {
                plain += '\0';
            } else if (at == packed.size()) {
                return std::nullopt;
            } else {
                plain += packed[at++];
            }
        }
    }
    return plain;
}

// Bodies of every length up to a few groups past a full run, as sparse or dense as bodies come, and the packed
// bytes cut or changed anywhere.
TEST(Sproto, PackingAgreesWithPackingAByteAtATime) {
    Random random(7);
    std::vector<std::string> bodies;
    for (const double zeros : {0.0, 0.05, 0.25, 0.5, 0.9, 1.0}) {
        for (size_t size = 0; size < 90; ++size) {
            std::string body(size, '\0');
            // Bytes that are not meant to be zero are drawn from 1 up, so the share of zeros is
            // the one asked for.
            for (char& byte : body) byte = random.chance(zeros) ? 0 : static_cast<char>(random.between(1, 255));
            bodies.push_back(body);
        }
    }
    // Runs that end at 256 groups, one past them, and in the padding; six and five kept bytes after a run.
    for (const size_t groups : {255, 256, 257, 300, 513}) {
        // With 256 groups, a tail of 8 makes a 257th full group, which needs a second run; a tail
        // of 3 makes a group with five zeros of padding, which goes out under a mask.
        for (const size_t tail : {0, 3, 8}) bodies.push_back(std::string(groups * 8 + tail, 'x'));
    }
    // 2050 groups make eight full runs of 256 and a last one of 2. The group with six kept bytes
    // joins that run, so its count byte is 2; the one with five ends it. The lengths are given
    // because the texts contain zero bytes.
    bodies.push_back(std::string(2050 * 8, 'x') + std::string("ab\0\0cdef", 8) + std::string("ab\0\0\0def", 8) + "xyz");
    for (const std::string& body : bodies) {
        const std::string packed = packByteByByte(body);
        std::string out = "left over";
        zeroPack(body, out);
        ASSERT_EQ(out, packed) << body.size() << " bytes";
        ASSERT_TRUE(zeroUnpack(packed, out));
        ASSERT_EQ(out, *unpackByteByByte(packed));
    }
    for (int round = 0; round < 20000; ++round) {
        std::string packed = packByteByByte(random.pick(bodies));
        // Cuts half of the bodies to a shorter length, which may be 0.
        if (!packed.empty() && random.chance(0.5)) packed.resize(random.next() % packed.size());
        for (int changes = random.between(0, 2); changes > 0 && !packed.empty(); --changes) {
            // ff is favoured because it starts a run, whose count then reaches far past what is
            // there.
            packed[random.next() % packed.size()] = random.chance(0.3) ? '\xff' : static_cast<char>(random.next());
        }
        // An exact copy, so that reading a byte past the end is caught.
        const std::vector<char> exact(packed.begin(), packed.end());
        std::string out;
        const std::optional<std::string> expected = unpackByteByByte(packed);
        ASSERT_EQ(zeroUnpack({exact.data(), exact.size()}, out), expected.has_value()) << packed.size() << " bytes";
        if (expected) {
            ASSERT_EQ(out, *expected);
        }
    }
}

TEST(Sproto, RefusesMalformedRecords) {
    // A record starts with its count of slots, two bytes each, low byte first. A slot of 0 means
    // that the value is in a block behind the slots, after a four-byte length; an even slot holds
    // a small number, and an odd one skips tags. So 0f00 skips eight tags, and the block after it,
    // 6 bytes long, names a width of 5.
    const std::pair<const char*, const char*> cases[] = {
        {"half a count", "01"},
        {"fewer slots than counted", "02000200"},
        {"a slot without its block", "01000000"},
        {"a block longer than the record", "01000000ffffffff01"},
        {"an integer of three bytes", "0100000003000000010203"},
        {"a number where a text belongs", "020001000400"},
        {"a list of width 5", "02000f00000006000000050102030405"},
        {"an element longer than its list", "020013000000050000000900000061"},
    };
    for (const auto& [name, hex] : cases) {
        Sample sample;
        EXPECT_FALSE(decodeBody(fromHex(hex), sample)) << name;
    }
    std::string out;
    // In turn: a run without its count, a run of two groups with 7 of its 16 bytes, and a mask
    // asking for two bytes with one there.
    for (const char* hex : {"ff", "ff0101020304050607", "0301"}) EXPECT_FALSE(zeroUnpack(fromHex(hex), out)) << hex;
}

TEST(Sproto, NestingStopsAtSixtyFourLevels) {
    Holding chain{.default_ = true};
    // The chain starts with one level and the loop adds 63, which reaches the limit exactly.
    for (int level = 1; level < kMaxRecordDepth; ++level) chain = Holding{.next = chain};
    const std::string deepest = encodeBody(chain);
    Holding decoded;
    EXPECT_TRUE(decodeBody(deepest, decoded));

    const auto size = static_cast<std::uint32_t>(deepest.size());
    const std::string length(reinterpret_cast<const char*>(&size), sizeof size);
    // Encoding refuses a 65th level, so its bytes are put together by hand: two slots, the first
    // skipping six tags and the second pointing to a block, then the length and the 64 levels.
    EXPECT_FALSE(decodeBody(fromHex("02000b000000") + length + deepest, decoded));

    ExpectedFaults faults;
    EXPECT_EQ(encodeBody(Holding{.next = chain}), "");
    EXPECT_TRUE(faults.mention("encode proto error:"));
}

TEST(Sproto, IdsTravelAsTheirPlainTypes) {
    // 2^53 + 1, the first whole number that a double can't hold. It has to survive exactly, and it
    // travels as decimal text.
    const Holding holding{.itemId = ItemId(9007199254740993),
                          .goodsIds = {GoodsId(1), GoodsId(100002)},
                          .worn = {ItemId(0), ItemId(7)},
                          .grid = GridId(3)};
    const std::string bytes = encodeBody(holding);
    EXPECT_NE(bytes.find("9007199254740993"), std::string::npos);
    Holding decoded;
    ASSERT_TRUE(decodeBody(bytes, decoded));
    EXPECT_EQ(decoded, holding);
    EXPECT_EQ(fmt::format("{} {}", decoded.grid, decoded.cost.count), "3 0");

    EXPECT_EQ(encodeBody(ItemId(12)), encodeBody(std::string("12")));
    // One slot holding (5 + 1) * 2 = 12, so that 0 stays free to mean a block.
    EXPECT_EQ(encodeBody(std::int64_t{5}), fromHex("01000c00"));
}

TEST(Sproto, MergeTakesPresentFieldsOnly) {
    Sample sample{.id = 1, .name = "old", .open = true, .cost = Stack{.goodsId = 2, .count = 3}, .numbers = {1, 2}};
    Sample patch{.name = "", .open = false};
    // Setting the count makes it present in the patch but leaves goodsId absent, so the merge goes
    // into the nested record and keeps goodsId 2.
    patch.cost.count = 0;
    // Makes the list present with no items, so the merge empties the old one.
    patch.numbers.edit();
    sample.merge(patch);
    EXPECT_EQ(sample, (Sample{.id = 1, .cost = Stack{.goodsId = 2}}));
    // The comparison above would also hold if the name had been dropped, so its presence is
    // checked apart. The tree, absent on both sides, must stay so.
    EXPECT_TRUE(sample.name.has());
    EXPECT_FALSE(sample.tree.has());
}

}  // namespace
}  // namespace cloudstep
