// The lines of the floaters.
#pragma once

#include <string>

namespace cloudstep {

namespace TipLine {
// The values are plain ints, so they pass directly as a textId. Each one needs a case in
// ChangeStr, and a new one also needs a place in pointOfTipsModel if its line is to fly to a spot
// instead of just rising.
enum : int {
    placed = 101,
    replaced = 102,
    takenOut = 103,
    worn = 104,
    swapped = 105,
    takenOff = 106,
    discipleUp = 107,
    discipleLevel = 108,
    xinfaRunning = 109,
    xinfaTakenOff = 110,
    // pointOfTipsModel tests the four master ids as a range, from this one to masterJingyan, so
    // they must stay consecutive with no other id among them.
    masterStrengthen = 111,
    masterRefine = 112,
    masterDunwu = 113,
    masterJingyan = 114,
    talent = 115,
    breakLevel = 116,
    suit = 201,
    fate = 202,
    power = 301,
    attrUp = 303,
    attrDown = 304,
    strengthenHead = 401,
    strengthenDoubled = 402,
    strengthenPlain = 403,
    critBanner = 404,
    refineHead = 405,
    refineLevel = 406,
    strengthenBoth = 407,
    quench = 408,
    strengthenTripled = 409,
    daofaUp = 501,
    daofaLevel = 502,
    daofaExp = 503,
    daofaRefined = 504,
    capacity = 601,
    affinity = 602,
    drink = 603,
    capacityDoubled = 604,
    affinityDoubled = 605,
    affinityUp = 607,
    affinityLevel = 608,
    practice = 701,
    runeFed = 801,
    runeExp = 802,
    runeUp = 901,
    runeLevel = 902,
    runeAttr = 903,
    starUp = 904,
    meridian = 1001,
    gridFirstAttr = 1101,  // and the next two
    gridLevelAttr = 1104,
    explored = 1201,
    gridFed = 1301,
    gridExp = 1302,
    gridUp = 1401,
    gridLevel = 1402,
    gridAttr = 1403,
};
}

// Rich text with the markers $1 to $4.
std::string ChangeStr(int textId);

}  // namespace cloudstep
