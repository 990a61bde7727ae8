// The island's map: how its ten points are linked, and which of the lit path lines a chapter shows or grows.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/challenges/penglai/penglaixianyu_const.h"
#include "pb/ebi.h"

namespace cloudstep::island {

using PenglaixianyuConst::JinAoDao::Direction;

inline constexpr int kPoints = 10;
inline constexpr int kBoss = 10;

struct Link {
    Direction direction;
    int to;
};
// The links of a point, 1 to 10, in the order up, down, left, right; none for another number.
const std::vector<Link>& linksOf(int point);

// A lit line: a point's own line in a direction, or one of the four diagonals of the boss, by widget name.
struct LitLine {
    int point = 0;
    Direction direction = Direction::BORDER;
    std::string_view diagonal = {};

    bool operator==(const LitLine&) const = default;
};

// A copy of the ten points by number; an entry whose number is not 1 to 10 is logged and left out.
class Points {
public:
    explicit Points(const std::vector<M_Ebi::Point>& teamList);

    const M_Ebi::Point* at(int point) const;
    bool defeated(int point) const;
    bool reachable(int point) const;
    // Reachable and not yet defeated.
    bool open(int point) const { return reachable(point) && !defeated(point); }

private:
    std::vector<std::optional<M_Ebi::Point>> _byNumber;
};

// The lines drawn at full length from the chapter as it stands.
std::vector<LitLine> staticLines(const Points& points);
// The lines that grow after the fight for the point `challenged`.
std::vector<LitLine> growingLines(const Points& points, std::optional<int> challenged);

}  // namespace cloudstep::island
