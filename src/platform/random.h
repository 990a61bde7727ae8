// Random: the one source of chance. Its sequence depends only on the seed, on every machine.
#pragma once

#include <cstdint>
#include <utility>

namespace cloudstep {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : _state(seed) {}

    void seed(std::uint64_t seed) { _state = seed; }
    std::uint64_t next();
    // From `low` to `high`, both included; `low` when the range is empty.
    int between(int low, int high);
    // From `low` up to, but not including, `high`.
    double real(double low = 0, double high = 1);
    bool chance(double probability) { return real() < probability; }

    // One item of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return list[next() % list.size()];
    }

    template <class List>
    void shuffle(List& list) {
        for (auto left = list.size(); left > 1; --left) {
            std::swap(list[left - 1], list[next() % left]);
        }
    }

private:
    std::uint64_t _state;
};

Random& rng();

}  // namespace cloudstep
