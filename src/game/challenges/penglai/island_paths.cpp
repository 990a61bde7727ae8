/*
 * Works out which path lines of the island are lit. The link table gives each point's neighbours,
 * and Points answers from the server's list whether a point is defeated, reachable or open. From
 * these, staticLines collects the lines that already stand, and growingLines those to animate
 * after a fight. Lines to and from the boss need extra care, as 7 and 9 reach it by diagonal
 * widgets while 8 uses its own upward line.
 */
#include "game/challenges/penglai/island_paths.h"

#include <array>

#include "runtime/log.h"

namespace cloudstep::island {
namespace {

using enum PenglaixianyuConst::JinAoDao::Direction;

// The number in a widget's name is not the point's number: the diagonal from 9 to the boss is
// imgLine_8. The To names are the same diagonals drawn from the boss downwards.
constexpr std::string_view kFrom7 = "imgLine_7";
constexpr std::string_view kFrom9 = "imgLine_8";
constexpr std::string_view kTo7 = "imgLine_9";
constexpr std::string_view kTo9 = "imgLine_10";

// Indexed by point number. Entry 0 has no links and serves every number out of range. Points 1 to
// 9 form three rows of three, with the boss above 8; 7, 8 and 9 all link UP to it.
const std::array<std::vector<Link>, kPoints + 1> kLinks{{
    {},
    {{UP, 4}},
    {{UP, 5}},
    {{UP, 6}},
    {{UP, 7}, {DOWN, 1}, {RIGHT, 5}},
    {{UP, 8}, {DOWN, 2}, {LEFT, 4}, {RIGHT, 6}},
    {{UP, 9}, {DOWN, 3}, {LEFT, 5}},
    {{UP, 10}, {DOWN, 4}, {RIGHT, 8}},
    {{UP, 10}, {DOWN, 5}, {LEFT, 7}, {RIGHT, 9}},
    {{UP, 10}, {DOWN, 6}, {LEFT, 8}},
    {{DOWN, 8}, {LEFT, 7}, {RIGHT, 9}},
}};

LitLine own(int point, Direction direction) {
    return {.point = point, .direction = direction};
}

LitLine diagonal(std::string_view name) {
    return {.diagonal = name};
}

// The lines of a defeated point below the boss toward neighbours that the path has reached.
void linesOfDefeated(const Points& points, int p, std::vector<LitLine>& lines) {
    for (const Link& link : linksOf(p)) {
        if (link.to == kBoss) continue;
        // Keeps a link between two defeated points from being drawn from both ends. With 4 and 5
        // both defeated and still marked reachable, 4 gives its RIGHT line, but 5 gives no LEFT
        // line because 4 is no longer open.
        const bool forward = link.direction == UP || link.direction == RIGHT;
        if (forward ? points.reachable(link.to) : points.open(link.to)) lines.push_back(own(p, link.direction));
    }
}

}  // namespace

const std::vector<Link>& linksOf(int point) {
    return kLinks[point >= 1 && point <= kPoints ? point : 0];
}

Points::Points(const std::vector<M_Ebi::Point>& teamList) : _byNumber(kPoints + 1) {
    for (const M_Ebi::Point& point : teamList) {
        const std::int64_t number = point.pointId.orElse(0);
        if (number < 1 || number > kPoints) {
            logw("penglai: an island point numbered {} is left out", number);
            continue;
        }
        // When a number occurs twice, the later entry replaces the earlier one.
        _byNumber[static_cast<std::size_t>(number)] = point;
    }
}

// Null for a number out of range and for a point the server did not list; such a point then counts
// as neither defeated nor reachable.
const M_Ebi::Point* Points::at(int point) const {
    if (point < 1 || point > kPoints) return nullptr;
    const std::optional<M_Ebi::Point>& found = _byNumber[static_cast<std::size_t>(point)];
    return found ? &*found : nullptr;
}

bool Points::defeated(int point) const {
    const M_Ebi::Point* found = at(point);
    return found && found->isDefeat.orElse(false);
}

bool Points::reachable(int point) const {
    const M_Ebi::Point* found = at(point);
    return found && found->canChanenge.orElse(false);
}

std::vector<LitLine> staticLines(const Points& points) {
    std::vector<LitLine> lines;
    for (int p = 1; p <= kPoints; ++p) {
        if (!points.defeated(p)) continue;
        if (p <= 3) {
            // The first row has only upward links, each to the point three higher.
            if (points.reachable(p + 3)) lines.push_back(own(p, UP));
        } else if (p <= 6) {
            linesOfDefeated(points, p, lines);
        } else if (p <= 8) {
            linesOfDefeated(points, p, lines);
            if (points.reachable(kBoss)) lines.push_back(p == 8 ? own(8, UP) : diagonal(kFrom7));
        } else if (p == 9) {
            if (points.reachable(kBoss)) lines.push_back(diagonal(kFrom9));
            linesOfDefeated(points, p, lines);
        } else {
            // A defeated boss lights all three of its lines whatever 7, 8 and 9 report. Lines
            // those points already gave then appear twice in the list.
            for (const LitLine line : {own(8, UP), diagonal(kFrom7), diagonal(kFrom9)}) lines.push_back(line);
        }
    }
    return lines;
}

std::vector<LitLine> growingLines(const Points& points, std::optional<int> challenged) {
    std::vector<LitLine> lines;
    if (!challenged) return lines;
    const int p = *challenged;
    if (points.defeated(p) && p != kBoss) {
        for (const Link& link : linksOf(p)) {
            // The diagonals of 7 and 9 are lines of their own, below.
            const bool diagonalLink = link.to == kBoss && p != 8;
            // Grows toward each neighbour not yet defeated, reachable or not: after winning 4 with
            // 1 defeated and 5 and 7 not, the UP and RIGHT lines grow.
            if (!diagonalLink && !points.defeated(link.to)) lines.push_back(own(p, link.direction));
        }
    }
    if (p == kBoss) {
        // From the boss the path grows back down to 7 and 9 only where they are still open; a
        // defeated neighbour gets no line here.
        if (points.open(7)) lines.push_back(diagonal(kTo7));
        if (points.open(9)) lines.push_back(diagonal(kTo9));
    }
    if (p == 7 && points.open(kBoss)) lines.push_back(diagonal(kFrom7));
    if (p == 9 && points.open(kBoss)) lines.push_back(diagonal(kFrom9));
    return lines;
}

}  // namespace cloudstep::island
