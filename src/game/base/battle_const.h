// The codes that battle playback shares with the battle report and with every feature that starts a battle.
#pragma once

#include <string_view>

#include "platform/strong_id.h"

namespace cloudstep {

// Names one fighter throughout one report.
using UnitId = StrongId<struct UnitIdTag>;

// The attacker stands on the left.
enum class Side { Attacker = 1, Defender = 2 };

constexpr Side opposite(Side side) {
    return side == Side::Attacker ? Side::Defender : Side::Attacker;
}

// In EDIT, every battle start reloads the skill shows and the audio timings.
enum class MODE_TYPE { EDIT = 1, PVP, PVE };

// The bonuses announced at the start of a team round.
enum class BATTLE_PRESHOW_ATTR_ADD_TYPE { QUAN_LI_YI_JI = 1, XIU_LIAN_JIA_CHENG, TU_PO_JIA_CHENG };

// Log a skill show that is played by another model than it was made for.
inline constexpr bool CHECK_MODEL_SKILL = true;
inline constexpr std::string_view DEFAULT_BG = "res/images/battle/bg/3018.png";

// The server's kind of battle.
enum class BATTLE_TYPE {
    LEVEL_GAME = 1,
    SFXG,
    UPRIGHT_GOD,
    LACK_CHAPTER,
    RANKED_GAME,
    RELATION,
    KILL_THIEF,
    PUPPET,
    PUPPETGAMER,
};

// Also the `ret` of the fight replies.
enum class BATTLE_RESULT { DRAW = 1, WIN, LOSE };

enum class CONDUCT_ACTION_TYPE {
    USE_SKILL = 1,
    ZHENQI_CHG,
    QISHI_CHG,
    TIBU_UP,
    ROLE_DEAD,
    FANTAN_HURT,
    ADD_BUFF,
    EXEC_BUFF,
    DEL_BUFF,
    MOVE_POS,
    ROLE_REBORN,
    ROLE_CHANGE,
    HP_UPDATE,
    SCRIPT_CODE,
    ROLE_HUASHEN,
};

// Which feature a battle belongs to.
enum class GAME_TYPED {
    NONE,           // A replay from the mail, for instance.
    FUBEN,          // A campaign stage.
    DUOCANZHANG,    // Robbing a daofa fragment.
    QIECUO,         // A spar.
    LEGEND,         // A hero legend.
    WXSL,           // An element trial.
    ARGUE,          // The arena.
    TANSU_ROBBERS,  // Robbers met while exploring.
    THIEF,          // A wanted thief of the homeland.
    BLOODY,         // The ten-formations tower.
    PUPPET,         // The boss of the evil invasion.
    ZIWEI,          // The Ziwei palace.
    LINGFU,         // Looting an alliance token.
    DONGZHENG,      // The alliance boss campaign.
    EBI,            // Penglai island.
    XIUXING,        // Travel cultivation.
    PLXY_BGJGD,     // The Penglai grid.
    PLXY_YCBYG,     // The Penglai palace.
    NO_SETTLEMENT,  // Inside a little stage of the campaign.
    CHENGXIAN,      // The demonstration of the leader's unique skill.
    PUPPET_GAME,    // The evil invasion, against another player.
    XIQI,           // City defence.
    EVIL,           // An evil spirit on a campaign level.
    TIC,            // A cell of the board duel.
    SANZHENRONG,    // One of the three fights of the top battle.
    GHOST,          // Ghost catching.
    KILLSTAR,       // The kill-star boss.
    QILING,         // A qiling challenge.
    FIRST_FLUSH,    // The first-recharge preview.
};

// The table that a battle member's `confId` points into.
enum class UNIT_CONF_TYPE { DISCIPLE = 1, MONSTER, ROBOT };

}  // namespace cloudstep
