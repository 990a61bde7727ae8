// Draws pictures made by mutating the seeds in tests/data/fuzz/svg/ and the skin's own drawings. Any outcome but a
// picture or a Fault fails, and so does one input that takes too long. It runs for FUZZ_SECONDS (3 by default);
// FUZZ_SEED picks the inputs, and the same seed with FUZZ_RUNS replays them in the same order.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <random>
#include <regex>

#include "engine/vector/outline.h"
#include "engine/vector/svg.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/services.h"
#include "svg_fuzz_input.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace cloudstep {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Applied after the mutations: duplicated spans and spliced tails let inputs grow from round to
// round, and next() cuts off what lies beyond 65536 bytes. The seeds themselves are run at their
// full length.
constexpr size_t kLongestInput = 64 << 10;
// The seeds count towards this too. Once it is reached keep() drops new inputs and the corpus
// stays as it is.
constexpr size_t kLargestCorpus = 2000;
constexpr auto kSlowestInput = std::chrono::seconds(3);

// Texts that readers of pictures trip over.
const std::vector<std::string> kTokens = {"1e9",
                                          "-1e9",
                                          "1e38",
                                          "1e-38",
                                          "-0",
                                          "0",
                                          "nan",
                                          "inf",
                                          "1e39",
                                          ".",
                                          "-",
                                          "e",
                                          "%",
                                          ",",
                                          " ",
                                          "1 1",
                                          "0 0",
                                          "<g>",
                                          "</g>",
                                          "<g transform='scale(1e30)'>",
                                          "<defs>",
                                          "</defs>",
                                          "/>",
                                          "<path d='",
                                          "<line x2='1e9' ",
                                          "<circle r='",
                                          "<rect width='",
                                          "<polygon points='",
                                          "stroke='#000' ",
                                          "stroke-dasharray='",
                                          "stroke-width='",
                                          "fill='url(#g)' ",
                                          "<linearGradient id='g'><stop offset='",
                                          "stroke-linejoin='round' ",
                                          "stroke-linecap='round' ",
                                          "transform='rotate(",
                                          "matrix(",
                                          "skewX(90)",
                                          "a",
                                          "A1e9 1e9 0 1 1 ",
                                          "Q",
                                          "C",
                                          "S",
                                          "T",
                                          "Z",
                                          "z",
                                          "M",
                                          "m",
                                          "H",
                                          "V",
                                          "L",
                                          "fill-rule='evenodd' ",
                                          "opacity='",
                                          "'",
                                          "\"",
                                          "<",
                                          ">"};

// Swaps a variable for a literal colour, so fill="var(--leaf)" becomes fill="#8a6". The pattern
// takes no parentheses within the variable: in var(--a, var(--b)) the inner one alone is replaced.
// The regex is static, so it is compiled once for all seeds.
std::string seedText(const std::string& text) {
    // The skin's variables are not for the plain reader: any colour serves.
    static const std::regex variable(R"(var\(--[^()]*\))");
    return std::regex_replace(text, variable, "#8a6");
}

// The folders are relative, so the test must run from the root of the repository; a missing folder
// throws from the iterator. What a FUZZ_SEED gives depends on these texts and their order as well,
// because the mutator picks by index: adding a seed file changes the replay.
std::vector<std::string> seeds() {
    std::vector<std::string> found;
    for (const char* folder : {"tests/data/fuzz/svg", "res/skin"}) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".svg") continue;
            // A file that cannot be read is left out; the test checks afterwards that enough seeds
            // were found.
            if (const auto text = files().read(entry.path().string())) found.push_back(seedText(*text));
        }
    }
    return found;
}

// Makes new inputs out of a corpus that grows with whatever drew. One generator serves the
// mutations, the pen in stroke() and the picture size, so an extra draw anywhere shifts every
// later input of the same seed.
class Mutator {
public:
    Mutator(std::uint32_t seed, std::vector<std::string> corpus) : _random(seed), _corpus(std::move(corpus)) {}

    std::string next() {
        // A copy, so the corpus entry stays as it was while one to four mutations are applied to
        // it.
        std::string input = pick();
        for (int count = 1 + below(4); count > 0; --count) mutate(input);
        if (input.size() > kLongestInput) input.resize(kLongestInput);
        return input;
    }

    void keep(std::string input) {
        if (_corpus.size() < kLargestCorpus) _corpus.push_back(std::move(input));
    }

    // Gives 0 to bound - 1, as the distribution includes both its ends. The bound must be at least
    // 1: with 0 the subtraction would wrap to the largest size_t. Hence the checks for empty
    // strings in mutate().
    int below(size_t bound) { return static_cast<int>(std::uniform_int_distribution<size_t>(0, bound - 1)(_random)); }

private:
    const std::string& pick() { return _corpus[below(_corpus.size())]; }

    void mutate(std::string& input) {
        // The position may equal the size, so that a token can also be inserted at the very end.
        const size_t at = input.empty() ? 0 : below(input.size() + 1);
        // Cut to what is left: in an input of 10 bytes, at 8, it is at most 2. At the end it is 0,
        // and erasing or doubling then changes nothing.
        const size_t span = std::min<size_t>(input.size() - at, 1 + below(32));
        switch (below(6)) {
            case 0:
                if (at < input.size()) input[at] = static_cast<char>(below(256));
                break;
            case 1: input.insert(at, kTokens[below(kTokens.size())]); break;
            case 2: input.erase(at, span); break;
            case 3: input.insert(at, input.substr(at, span)); break;
            case 4: {
                const std::string& other = pick();
                // The head of this input joined to a tail of another: "abcdef" cut at 2 with
                // "uvwxyz" from 4 gives "abyz". The other is a reference into the corpus, while
                // input is a separate copy, so the assignment cannot disturb it.
                input = input.substr(0, at) + other.substr(other.empty() ? 0 : below(other.size()));
                break;
            }
            default: {
                // A number grows, shrinks or turns strange.
                const size_t digit = input.find_first_of("0123456789", at);
                if (digit == std::string::npos) break;
                // The set holds the point, the exponent and the minus, so "12.5e-3" is replaced as
                // a whole. A minus before the first digit stays: "-5" can become "--1e9".
                const size_t end = input.find_first_not_of("0123456789.e-", digit);
                // Draws from the first six entries of kTokens, which are the plain numbers "1e9"
                // to "0". Anything put before them there changes what stands in for a number here.
                input.replace(digit, end == std::string::npos ? std::string::npos : end - digit, kTokens[below(6)]);
            }
        }
    }

    std::mt19937 _random;
    std::vector<std::string> _corpus;
};

// What a crash leaves for the next run to start from.
std::string current;

// Takes no arguments, as the sanitizer's death callback has none to give; that is why the input is
// held in a variable outside the test. There is one file name, so a later save replaces an earlier
// one.
void saveCurrent() {
    files().write(fs::absolute("build/fuzz/crash.svg").string(), current);
}

// The stroker alone, with a pen from the input's bytes and its path data as the line.
bool stroke(const std::string& input, Mutator& mutator) {
    // Widths run by powers of two from 2^-20 to 2^19, taken from the mutator's generator. The
    // casts rely on cap and join each having values 0 to 2.
    Pen pen{.width = std::ldexp(1.F, mutator.below(40) - 20),
            .cap = static_cast<Pen::Cap>(mutator.below(3)),
            .join = static_cast<Pen::Join>(mutator.below(3))};
    // Up to three dashes of 2^-30 to 2^29. They are finite and positive by construction, so tiny
    // and huge lengths are tried here rather than malformed ones.
    for (int count = mutator.below(4); count > 0; --count)
        pen.dashes.push_back(std::ldexp(1.F, mutator.below(60) - 30));
    try {
        Outline line(std::ldexp(1.F, -mutator.below(12)));
        // The space before the d keeps "id=" from matching.
        const size_t data = input.find(" d=");
        const std::string_view text(input);
        // Without the attribute, or when the text ends right after "d=", the whole input serves as
        // path data, markup and all.
        if (data == std::string::npos || data + 4 > text.size()) {
            line.addPathData(text);
        } else {
            // Four characters are skipped: the space, the d, the equals sign and the quote. In
            // "<path d='M0 0'" data is 5, the text starts at 9, the closing quote is at 13 and the
            // length is 4. With no closing quote the length comes out huge and substr cuts it at
            // the end of the text.
            line.addPathData(text.substr(data + 4, text.find_first_of("'\"", data + 4) - data - 4));
        }
        // The result is dropped: what counts is that the call ends, and ends without anything but
        // a Fault.
        line.stroked(pen);
        return true;
    } catch (const Fault&) {
        return false;
    }
}

std::uint32_t setting(const char* name, std::uint32_t fallback) {
    const char* value = std::getenv(name);
    // An unset or empty variable gives the fallback. Text that does not start with a number makes
    // stoul throw, which fails the test rather than running with a setting nobody asked for.
    return value && *value ? static_cast<std::uint32_t>(std::stoul(value)) : fallback;
}

TEST(SvgFuzz, EveryInputDrawsOrFaultsInShortTime) {
    // Must come before seeds() and saveCurrent(), which reach the files through it.
    Services services;
    const std::uint32_t seed = setting("FUZZ_SEED", static_cast<std::uint32_t>(std::random_device()()));
    const auto seconds = std::chrono::seconds(setting("FUZZ_SECONDS", 3));
    const std::uint32_t runs = setting("FUZZ_RUNS", 0);
    std::vector<std::string> corpus = seeds();
    ASSERT_GT(corpus.size(), 6U);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(saveCurrent);
#endif

    // The seeds themselves first: the endless dashes among them must end at once.
    Mutator mutator(seed, corpus);
    size_t count = 0;
    size_t faults = 0;
    Clock::duration slowest{};
    const Clock::time_point start = Clock::now();
    // With FUZZ_RUNS set the count alone ends the loop and the clock is ignored, as a replay must
    // not depend on the speed of the machine. Otherwise the time is looked at between inputs.
    for (; runs > 0 ? count < runs : Clock::now() - start < seconds; ++count) {
        // Stored before it is drawn, so that a death in the middle finds the guilty input here.
        current = count < corpus.size() ? corpus[count] : mutator.next();
        const Clock::time_point began = Clock::now();
        // Compares with the test's own corpus, which does not grow, so all seeds are drawn first.
        // After them one input in four goes to the stroker.
        const bool drawn =
            count >= corpus.size() && count % 4 == 3 ? stroke(current, mutator) : drawFuzzed(current, mutator.below(4));
        const Clock::duration took = Clock::now() - began;
        slowest = std::max(slowest, took);
        // The failure is recorded and the run goes on, so one run can report several slow inputs;
        // the file then holds the last of them.
        if (took > kSlowestInput) {
            saveCurrent();
            ADD_FAILURE() << "input " << count << " of FUZZ_SEED=" << seed << " took "
                          << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                          << " ms; it is in build/fuzz/crash.svg";
        }
        // What drew goes back into the corpus, so mutations pile up on inputs that the reader
        // accepts. A seed that draws is then there twice and is picked more often. The cast gives
        // both branches the type void.
        drawn ? mutator.keep(current) : void(++faults);
    }
    fmt::print("{} inputs from FUZZ_SEED={} in {:.1f} s: {} faults, the slowest {} ms\n", count, seed,
               std::chrono::duration<double>(Clock::now() - start).count(), faults,
               std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count());
}

}  // namespace
}  // namespace cloudstep
