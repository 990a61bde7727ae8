// The mercenary hall's buildings by speciality (1 farmland, 2 brewery, 3 pill pavilion, 4 Guanyin hall, 5 fairy
// lotus, 6 trade run) with their names and images, the hall's order of them, and the states of a hall task.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace cloudstep::JuXianConst {

inline constexpr int kSpecialities = 6;

// Indexed by speciality from 1; the entry 0 is unused.
inline constexpr std::array<std::string_view, kSpecialities + 1> SPECIALITYNAME{"",       "灵田",   "酒仙坊", "灵丹阁",
                                                                                "观音殿", "化仙莲", "跑商"};
inline constexpr std::array<std::string_view, kSpecialities + 1> ImageBg{"",
                                                                         "res/csbimages/main_icon/6767_name.png",
                                                                         "res/csbimages/main_icon/6768_name.png",
                                                                         "res/csbimages/main_icon/6766_name.png",
                                                                         "res/csbimages/juxian/jxg_0010.png",
                                                                         "res/csbimages/juxian/jxg_0011.png",
                                                                         "res/csbimages/juxian/jxg_0012.png"};
inline constexpr std::array<std::string_view, kSpecialities + 1> SPECIALITYIMG{"",
                                                                               "res/csbimages/juxian/jxg_0015.png",
                                                                               "res/csbimages/juxian/jxg_0018.png",
                                                                               "res/csbimages/juxian/jxg_0017.png",
                                                                               "res/csbimages/juxian/jxg_0016.png",
                                                                               "res/csbimages/juxian/jxg_0019.png",
                                                                               "res/csbimages/juxian/jxg_0020.png"};
inline constexpr std::array<std::string_view, kSpecialities + 1> BTNNORMAL{"",
                                                                           "res/csbimages/juxian/jxg_0006.png",
                                                                           "res/csbimages/juxian/jxg_0007.png",
                                                                           "res/csbimages/juxian/jxg_0005.png",
                                                                           "res/csbimages/juxian/jxg_0002.png",
                                                                           "res/csbimages/juxian/jxg_0004.png",
                                                                           "res/csbimages/juxian/jxg_0003.png"};

// The hall's order: its position i (button "btnJuXian" and i, from 1) shows the speciality SPECIALITY[i - 1].
inline constexpr std::array<int, kSpecialities> SPECIALITY{1, 3, 4, 6, 2, 5};

inline constexpr bool isSpeciality(int speciality) {
    return speciality >= 1 && speciality <= kSpecialities;
}

// The hall button that gates dispatching to the building, with the window "sys_juxian_main".
std::string hallButton(int speciality);
inline constexpr std::string_view kHallWindow = "sys_juxian_main";

// A task's status, and the state of its reward while it is accepted.
enum STATED { STATED1 = 1, STATED2 = 2, STATED3 = 3 };
enum REWARDSTATE { REWARDSTATE1 = 1, REWARDSTATE2 = 2, REWARDSTATE3 = 3 };

}  // namespace cloudstep::JuXianConst
