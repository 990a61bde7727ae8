// The ids and names that the guide's rules single out.
#pragma once

#include <string_view>
#include <utility>

namespace cloudstep::GuideConst {

// Stands for having no current step. checkHasGuide, skipGuideSteps and passGuideStep compare with
// it and return before they go on, because following steps are often reached by adding to the
// current id: -1 + 1 would give 0, and -1 + 2 would give 1, the step at which getGuide starts a
// player who has nothing stored. It is not the same as a nextId of 0, which belongs to a real step
// and ends its chain.
inline constexpr int kNoGuide = -1;
inline constexpr int BloodyGuideId = 1037;
// Within these levels a rise over several is checked level by level, and guides may be put off.
inline constexpr std::pair LvScate{6, 19};
// Its closing starts a guide that was put off.
inline constexpr std::string_view CoverView = "sys_canzhang_result";

// The funnel records that go by a name.
inline constexpr std::pair<std::string_view, int> dataRecord[] = {{"boxReward3000_3003", 111},
                                                                  {"chapter3000", 118},
                                                                  {"chapter3000_3004", 119},
                                                                  {"chapter3000_3005", 123},
                                                                  {"chapter4000", 132},
                                                                  {"chapter4000_4001", 133},
                                                                  {"chapter4000_4002", 143},
                                                                  {"dialogue1", 4},
                                                                  {"dialogue2", 5},
                                                                  {"dialogue3", 6},
                                                                  {"dialogue4", 9},
                                                                  {"dialogue5", 10},
                                                                  {"guide3", 11},
                                                                  {"guide4", 12},
                                                                  {"guide5", 13},
                                                                  {"guide7", 18},
                                                                  {"guide8", 19},
                                                                  {"guide9", 22},
                                                                  {"guide11", 23},
                                                                  {"guide12", 24},
                                                                  {"guide13", 25},
                                                                  {"guide14", 26},
                                                                  {"guide17", 27},
                                                                  {"guide18", 28},
                                                                  {"guide19", 29},
                                                                  {"guide23", 35},
                                                                  {"guide24", 36},
                                                                  {"guide25", 37},
                                                                  {"guide26", 38},
                                                                  {"guide27", 40},
                                                                  {"guide28", 41},
                                                                  {"guide29", 42},
                                                                  {"guide30", 43},
                                                                  {"guide31", 44}};

// The windows that may have a guide for their first entry.
inline constexpr std::string_view kAppointedWindows[] = {"sys_yongchuangbiyougong1",
                                                         "sys_yongchuangbiyougong2",
                                                         "sys_yongchuangbiyougong3",
                                                         "sys_xianming",
                                                         "sys_makebrew",
                                                         "unit_wish_well",
                                                         "sys_baigujiguandong",
                                                         "pop_hero_stage",
                                                         "sys_canzhang",
                                                         "unit_god_change",
                                                         "sys_evil_invasion",
                                                         "pop_killstar_countdown",
                                                         "pop_ghost_countdown",
                                                         "sys_card_melting",
                                                         "sys_card_composite",
                                                         "pop_fairy_into",
                                                         "pop_juxian_illustarted",
                                                         "sys_permeating_elite",
                                                         "sys_search_xianyuan",
                                                         "sys_runes_learn",
                                                         "unit_exchange",
                                                         "sys_chengxian_road"};

// While one of these instances is shown, no step begins.
inline constexpr std::string_view kResultPopups[] = {
    "pop_system_open1",      "pop_chapter_preface1", "pop_fuben_win1",       "pop_chapter_over1",
    "pop_xinfa_get1",        "pop_story_view",       "pop_fuben_quick1",     "pop_argue_award1",
    "pop_fuben_checkpoint1", "pop_argue_up1",        "pop_tips_goods_list1", "pop_tips_goods1"};

}  // namespace cloudstep::GuideConst
