// A very full bag: how long it takes to load, and that counting a goods does not slow down as it fills.
#include <algorithm>

#include "budget.h"
#include "game/stores/bag/bag_model.h"

namespace cloudstep {
namespace {

constexpr GoodsId kSword{212001};

// Every other piece is the sword that gets counted.
M_Bag::BagInfo equipmentBag(int pieces) {
    // Rows are picked by their store place, so the pieces between the swords are equipment too.
    const auto kinds = config<GoodsRow>().where([](const GoodsRow& row) { return row.storePlace == BagType::EQUIP; });
    M_Bag::BagInfo bag{.bagType = BagType::EQUIP};
    for (int piece = 0; piece < pieces; ++piece) {
        // Ids run from 1000 up, so no two pieces share one: 5000 pieces take 1000 to 5999.
        Item item{.itemId = ItemId(1000 + piece), .count = 1, .equipData = EquipData{.quality = 3, .level = 20}};
        // Odd pieces take turns through the equipment rows: with 8 rows, piece 11 takes kinds[3].
        // The remainder needs at least one such row.
        item.goodsId = piece % 2 == 0 ? kSword : kinds[static_cast<size_t>(piece) % kinds.size()]->id;
        item.equipData.streAttrs[201] = {.attrType = 201, .attrValue = 120};
        bag.itemList.push_back(item);
    }
    return bag;
}

void loading(benchmark::State& state) {
    Services services;
    const std::string bytes = encodeBody(equipmentBag(5000));
    std::vector<double> samples;
    for (auto _ : state) {
        // A new model for each sample, made outside the timed part, so that every load fills an
        // empty bag.
        BagModel bag;
        samples.push_back(cpuMilliseconds([&] {
            M_Bag::BagInfo reply;
            decodeBody(bytes, reply);
            bag.setBagInfo(reply);
        }));
    }
    reportFigure(state, "bag_load_5000", percentile(samples, 50), "ms", 10);
}
BENCHMARK(loading)->Iterations(30);

double countingTime(const BagModel& bag) {
    return cpuMilliseconds([&bag] {
        // DoNotOptimize keeps the compiler from dropping calls whose result is not used.
        for (int count = 0; count < 100'000; ++count) benchmark::DoNotOptimize(bag.getGoodsCountById(kSword));
    });
}

void counting(benchmark::State& state) {
    Services services;
    BagModel small;
    BagModel large;
    small.setBagInfo(equipmentBag(50));
    large.setBagInfo(equipmentBag(5000));
    std::vector<double> ratios;
    // Both bags are timed in the same iteration, so the machine's speed largely cancels out. A
    // count that walked the whole list would give a ratio near 5000 / 50 = 100.
    for (auto _ : state) ratios.push_back(countingTime(large) / countingTime(small));
    reportFigure(state, "bag_count_5000_against_50", percentile(ratios, 50), "x", 1.2);
}
BENCHMARK(counting)->Iterations(15);

}  // namespace
}  // namespace cloudstep
