// Throws mangled streams at framing, unpacking and decoding. The sanitizers are the judge; FUZZ_ROUNDS and FUZZ_SEED
// make a longer or another run.
#include <gtest/gtest.h>

#include <cstdlib>

#include "net/net_proto.h"
#include "net/sproto.h"
#include "pb/auth.h"
#include "pb/features.h"
#include "pb/game.h"
#include "platform/random.h"

namespace cloudstep {
namespace {

// An unset variable gives the usual value. Text that is no number reads as 0 through atol, and
// zero rounds fail the expectation that closes the long test, since 0 > 0 is false.
long fromEnvironment(const char* name, long usual) {
    const char* value = std::getenv(name);
    return value ? std::atol(value) : usual;
}

// Whatever decodes must encode to bytes that decode to the same again.
template <class Body>
void decodeAs(std::string_view bytes) {
    Body body{};
    // Refusing mangled bytes is a fine outcome, so only bodies that the decoder accepts are
    // checked further.
    if (!decodeBody(bytes, body)) return;
    const std::string encoded = encodeBody(body);
    ASSERT_TRUE(decodeBody(encoded, body));
    // The two encodings are compared, not the input, because mangled bytes may decode and still
    // differ from what the encoder writes.
    ASSERT_EQ(encodeBody(body), encoded);
}

// Gives the number of bodies that reached the decoder.
int receive(std::string_view bytes, Random& random) {
    int bodies = 0;
    PacketStream stream;
    while (!bytes.empty()) {
        // Small random pieces make packets arrive split over several appends; the inner loop then
        // drains each packet that has become whole before more bytes come.
        const std::string_view piece = bytes.substr(0, random.between(1, 400));
        bytes.remove_prefix(piece.size());
        stream.append(piece);
        while (const std::optional<Packet> packet = stream.nextFromServer()) {
            const std::optional<std::string> body = packet->unpackBody();
            if (!body) continue;
            // An exact copy, so that reading one byte too many is caught.
            const std::vector<char> exact(body->begin(), body->end());
            const std::string_view view(exact.data(), exact.size());
            Sample sample;
            // The result is ignored: this read runs for the sanitizers alone. The same bytes are
            // then read as other types, so fields also meet data of a shape they do not expect.
            decodeBody(view, sample);
            decodeAs<OldSample>(view);
            decodeAs<Holding>(view);
            decodeAs<std::string>(view);
            ++bodies;
        }
    }
    return bodies;
}

// Works on its own copy, so the sound bodies stay whole for later rounds. Zero changes are
// possible, which lets some bodies through untouched.
std::string mangle(std::string bytes, Random& random) {
    constexpr char telling[] = {0, 1, 4, 8, 0x7f, '\x80', '\xfe', '\xff'};
    for (int changes = random.between(0, 3); changes > 0 && !bytes.empty(); --changes) {
        const size_t at = random.next() % bytes.size();
        switch (random.between(0, 4)) {
            case 0: bytes[at] = static_cast<char>(random.next()); break;
            case 1: bytes[at] = telling[random.next() % sizeof telling]; break;
            case 2: bytes.erase(at, random.between(1, 8)); break;
            // substr gives a separate string, so inserting it into its own source is well defined.
            case 3: bytes.insert(at, bytes.substr(random.next() % bytes.size(), random.between(1, 40))); break;
            // A cut at 0 empties the string; the loop then ends, as the modulo above needs a size
            // other than zero.
            default: bytes.resize(at);
        }
    }
    return bytes;
}

std::vector<std::string> soundBodies() {
    Sample sample{.id = -5, .name = "灵田", .open = true, .rate = 1.5, .weight = 2.5, .numbers = {1, 1LL << 40}};
    sample.flags = {true, false};
    sample.names = {"a", ""};
    sample.weights = {0.5};
    sample.rewards = {{1, 2}, {}};
    sample.byGoods[9].count = 4;
    sample.scores["k"] = 5;
    sample.tree.children = {{.label = "b", .children = {{.label = "c"}}}};
    Sample large = sample;
    large.blob = std::string(600, 'x');
    Holding chain{.itemId = ItemId(7), .worn = {ItemId(1)}};
    // Wraps the chain 63 times around the first holding, 64 levels in all, to exercise deep
    // nesting.
    for (int level = 1; level < 64; ++level) chain = Holding{.next = chain};
    return {encodeBody(sample), encodeBody(large), encodeBody(chain), encodeBody(std::string("text"))};
}

TEST(Fuzz, NoBytesFromTheServerCrashOrHangTheClient) {
    Random random(fromEnvironment("FUZZ_SEED", 1));
    const std::vector<std::string> bodies = soundBodies();
    const long rounds = fromEnvironment("FUZZ_ROUNDS", 10000);
    long decoded = 0;
    // An ASSERT in a helper leaves only that helper, so HasFailure is what stops the run at the
    // first bad round.
    for (long round = 0; round < rounds && !HasFailure(); ++round) {
        // Bodies are mangled before framing, so that damage can reach the decoder inside a correct
        // frame; the finished stream is mangled once more to strike the framing itself.
        const std::string stream = frameReply(M_Game::test.id, 1, 0, mangle(random.pick(bodies), random)) +
                                   framePush(M_Auth::onWaitting.id, 1, mangle(random.pick(bodies), random));
        decoded += receive(mangle(stream, random), random);
    }
    EXPECT_GT(decoded, rounds / 2) << "most rounds should get past the framing";
}

TEST(Fuzz, AClaimedLengthIsNotAllocated) {
    // Seven bits a byte, lowest first: 8 << 28 is 2147483648, claimed ahead of just three bytes of
    // data.
    const std::string twoGigabytes = "\x80\x80\x80\x80\x08";
    EXPECT_FALSE((Packet{.compressed = true, .body = twoGigabytes + "abc"}.unpackBody()));

    Sample crowd;
    crowd.rewards.resize(300000);
    EXPECT_FALSE(decodeBody(encodeBody(crowd), crowd));
}

// Zeros pack eight to a byte and a blank record is six bytes, so small packets could take far more memory.
TEST(Fuzz, NoBodyUnpacksOrDecodesFarBeyondTheBounds) {
    const std::string packedZeros(kLongestBody / 8, '\0');
    // A refused body would count as size 0 here and fail the comparison.
    EXPECT_EQ(Packet{.body = packedZeros}.unpackBody().value_or("").size(), kLongestBody);
    EXPECT_FALSE(Packet{.body = packedZeros + '\0'}.unpackBody());
    EXPECT_FALSE(Packet{.body = std::string(16 << 20, '\0')}.unpackBody());

    Sample crowd;
    crowd.rewards.resize(kMostRecords - 1);  // The sample itself is the last record allowed.
    const std::string blankRecords = encodeBody(crowd);
    EXPECT_TRUE(decodeBody(blankRecords, crowd));
    crowd.rewards.resize(kMostRecords);
    EXPECT_FALSE(decodeBody(encodeBody(crowd), crowd));

    Sample texts;
    // Each empty text is reckoned at sizeof(std::string) in memory; the added one carries the
    // total past the bound after the division rounds down.
    texts.names.resize(kMostDecodedBytes / sizeof(std::string) + 1);
    EXPECT_FALSE(decodeBody(encodeBody(texts), texts)) << "empty texts are four bytes on the wire";
    texts.names.resize(texts.names.size() / 2);
    EXPECT_TRUE(decodeBody(encodeBody(texts), texts));
}

}  // namespace
}  // namespace cloudstep
