// The six columns of a table that hold one value for each quality: "exp_1" to "exp_6".
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "runtime/config.h"

namespace cloudstep {

template <class T>
class ByQuality {
public:
    // A quality outside 1 to 6 reads the last column.
    const T& operator[](std::int64_t quality) const { return _values[quality >= 1 && quality <= 6 ? quality - 1 : 5]; }

    void read(RowReader& r, const std::string& prefix) {
        for (size_t index = 0; index < _values.size(); ++index) r(prefix + std::to_string(index + 1), _values[index]);
    }

private:
    std::array<T, 6> _values{};
};

}  // namespace cloudstep
