// The kinds of play counter.
#pragma once

namespace cloudstep {

// The counters that code names. The others are known by the numbers that feature tables give.
enum class NumberType {
    NUM_SOUGOD1 = 10,
    NUM_SOUGOD2 = 11,
    NUM_XJ_ZZ = 101,
    NUM_XJ_BF = 102,
    NUM_XJ_XY = 103,
    NUM_XJ_ZHQ = 105,
    NUM_XJ_TS = 106,
    NUM_XJ_JMPJ = 107,
    NUM_XJ_XY_FREE = 110,
    NUM_SHXQ = 301,
    XWMB = 302,
    NUM_QDLF = 303,
    NUM_XJ_ZXL = 306,
    NUM_SANZHENRONG = 309,
    NUM_TIC = 311,
};

}  // namespace cloudstep
