// The codes of the skill-show table and of damage segments.
#pragma once

#include <array>
#include <string_view>

namespace cloudstep {

enum class SKILL_SHOW_TYPE {
    NORMAL = 1,   // No pre-show.
    SKILL,        // A zhenqi skill.
    HETI,         // Combined with the first assistant.
    ZHANGMEN,     // The leader gathers the assistants.
    FAKE_ACTION,  // The whole camp moves.
};

enum class SKILL_TRAGET_TYPE { SINGLE = 1, MULTI_ONCE, MULTI_SEQUENCE };

// Where a unit runs to.
enum class TARGET_TYPE { NEAR_TARGET = 1, MIDDLE_TARGET, FAR_TARGET, TARGET_BACK, TARGET, CENTER_FIELD, ROLE_SELF };

enum class EFF_POS_TYPE {
    ATTACK_ALL = 1,  // The forward point of the left camp, whoever uses the skill.
    DEFENDER_ALL,    // That of the right camp.
    ATTACK,          // The user.
    DEFENDER,        // The targets.
    FULL_SCREEN,
    ATTACK_AND_ASSIST,
};

enum class EFF_LAYER_TYPE { UP_MODEL = 1, DOWN_MODEL };
enum class EFF_FOLLOW_TYPE { NOT_FOLLOW_MODEL = 1, FOLLOW_MODEL };
enum class STAGE_END_TYPE { TIME_DELAY = 1, KEY_EVENT, MOVE_END, HETI_END };

// Plain, critical, dodged, parried, invincible.
enum class HURT_TYPE { NORMAL = 1, BAO_JI, SAN_BI, ZHAO_JIA, WU_DI };

// The `combineType` of a combined skill.
enum class HEBI_TYPE { SHE_SHEN = 1, JUE_JI, PU_TONG };
enum class SKILL_TYPE { ATTACK = 1, CHI, HE_BI, ULTIMATE };

// The bones of a combined skill's animation that carry units.
struct HetiBones {
    std::array<std::string_view, 2> attackers;
    std::array<std::string_view, 6> targets;
};
inline constexpr HetiBones HETI_BONES{{"bone_a_1", "bone_a_2"},
                                      {"bone_d_1", "bone_d_2", "bone_d_3", "bone_d_4", "bone_d_5", "bone_d_6"}};

}  // namespace cloudstep
