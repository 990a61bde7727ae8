// The constants of the road from the login screen into the game.
#pragma once

#include <string_view>

namespace cloudstep {

namespace LoginConst {
enum Gender { MALE = 1, FMALE = 2 };
}

inline constexpr int kOpeningMusic = 8888;

// The steps of a start that the log service counts.
enum class StepFlag {
    OPEN_CLIENT = 1,
    SDK_VERIFY,
    SDK_LOGIN_VERIFY,
    UPDATE_START,
    UPDATE_END,
    CONNECT_SERVER,
    LOADING_START,
    LOADING_END,
    ENTER_GAME_SCENE,
};

enum class SERVER_STATS_TYPE { NORMAL = 1, HOT, STOP };

constexpr std::string_view RES_PATH_STATUS(SERVER_STATS_TYPE status) {
    switch (status) {
        case SERVER_STATS_TYPE::HOT: return "res/csbimages/login/denglu_0004.png";
        case SERVER_STATS_TYPE::STOP: return "res/csbimages/login/denglu_0024.png";
        default: return "res/csbimages/login/denglu_0003.png";
    }
}

}  // namespace cloudstep
