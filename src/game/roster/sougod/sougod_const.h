// The hexagrams of the draw ritual, and the images of a disciple's card by its quality.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "game/base/sougod_cards.h"
#include "game/base/sougod_kind.h"

namespace cloudstep::SougodConst {

inline constexpr int kSingleDraw = 1;  // As `searchTimes`.
inline constexpr int kTenDraw = 2;
inline constexpr int kPityDraws = 10;  // Every so many high draws, one is sure to be orange.
inline constexpr int kRareQuality = 4;
inline constexpr int kHexagrams = 8;
inline constexpr int kPicks = 3;

inline constexpr ImageList<6> ImgQualityTag = ITEMBG3;

inline constexpr std::array<std::string_view, kHexagrams> DIVINADES{"坤卦 东北", "震卦 东北", "离卦 东南", "兑卦 东南",
                                                                    "乾卦 西南", "巽卦 西南", "坎卦 西北", "艮卦 西北"};
// In degrees: how far each hexagram's mark is turned.
inline constexpr std::array<float, kHexagrams> ROTATATION{29, 75, 118, 165, 207.5F, 238, 299.5F, 332};

using HexagramImages = ImageList<kHexagrams>;

// The wheel screens' small and large pictures, and their lucky icon.
inline constexpr HexagramImages IMGBG1{{"newsoushen_0011", "newsoushen_0020", "newsoushen_0017", "newsoushen_0023",
                                        "newsoushen_0014", "newsoushen_0032", "newsoushen_0029", "newsoushen_0026"}};
inline constexpr HexagramImages IMGBG2{{"newsoushen_0035", "newsoushen_0038", "newsoushen_0037", "newsoushen_0039",
                                        "newsoushen_0036", "newsoushen_0042", "newsoushen_0041", "newsoushen_0040"}};
inline constexpr HexagramImages DIVINAIcon{{"newsoushen_0013", "newsoushen_0016", "newsoushen_0019", "newsoushen_0022",
                                            "newsoushen_0025", "newsoushen_0028", "newsoushen_0031",
                                            "newsoushen_0034"}};

// A tile of the high search: its face, and its mark while picking is closed and open.
inline constexpr HexagramImages ImgGuaText{{"nssgai_0021", "nssgai_0024", "nssgai_0033", "nssgai_0039", "nssgai_0018",
                                            "nssgai_0027", "nssgai_0030", "nssgai_0036"}};
inline constexpr HexagramImages ImgGuaUnSelect{{"nssgai_0022", "nssgai_0025", "nssgai_0034", "nssgai_0040",
                                                "nssgai_0019", "nssgai_0028", "nssgai_0031", "nssgai_0037"}};
inline constexpr HexagramImages ImgGuaSelect{{"nssgai_0023", "nssgai_0026", "nssgai_0035", "nssgai_0041", "nssgai_0020",
                                              "nssgai_0029", "nssgai_0032", "nssgai_0038"}};

// The same for the low search.
inline constexpr HexagramImages ImgGuaTextOne{{"nssgai_0067", "nssgai_0070", "nssgai_0079", "nssgai_0085",
                                               "nssgai_0064", "nssgai_0073", "nssgai_0076", "nssgai_0082"}};
inline constexpr HexagramImages ImgGuaUnSelectOne{{"nssgai_0068", "nssgai_0071", "nssgai_0080", "nssgai_0086",
                                                   "nssgai_0065", "nssgai_0074", "nssgai_0077", "nssgai_0083"}};
inline constexpr HexagramImages ImgGuaSelectOne{{"nssgai_0069", "nssgai_0072", "nssgai_0081", "nssgai_0087",
                                                 "nssgai_0066", "nssgai_0075", "nssgai_0078", "nssgai_0084"}};

}  // namespace cloudstep::SougodConst
