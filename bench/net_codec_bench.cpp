/*
 * Times how long a nested record takes to be encoded, zero-packed, unpacked and decoded again, and
 * reports the median in microseconds for one trip. Each benchmark iteration gives one sample, the
 * mean of a thousand trips.
 */
#include "budget.h"
#include "net/sproto.h"
#include "pb/sample.h"
#include "platform/fault.h"

namespace cloudstep {
namespace {

Sample nestedRecord() {
    return {.id = 234,
            .name = "Cloud",
            .open = true,
            .cost = Stack{.goodsId = 100002, .count = 50},
            .numbers = {1, 20, 300},
            .rewards = {{.goodsId = 1001, .count = 2}, {.goodsId = 100001, .count = 5000}},
            .tree = Sample::Node{.label = "a", .children = {{.label = "b"}}}};
}

void codecRoundTrip(benchmark::State& state) {
    constexpr int roundsPerSample = 1000;
    const Sample record = nestedRecord();
    std::string encoded, packed, unpacked;
    const auto roundTrips = [&] {
        for (int round = 0; round < roundsPerSample; ++round) {
            RecordWriter::encode(record, encoded);
            zeroPack(encoded, packed);
            Sample decoded;
            if (!zeroUnpack(packed, unpacked) || !RecordReader::decode(unpacked, decoded)) fail("no round trip");
            benchmark::DoNotOptimize(decoded);
        }
    };
    std::vector<double> microseconds;
    // A batch that takes 5 ms comes to 5 * 1000 / 1000 = 5 us for each trip.
    for (auto _ : state) microseconds.push_back(cpuMilliseconds(roundTrips) * 1000 / roundsPerSample);
    // Pins the workload: a change to the record or its encoding that alters the size fails here
    // instead of quietly moving the figure.
    if (encoded.size() != 130) fail("the record has {} bytes, not 130", encoded.size());
    reportFigure(state, "codec_round_trip", percentile(microseconds, 50), "us", 1);
}
BENCHMARK(codecRoundTrip);

}  // namespace
}  // namespace cloudstep
