// The windows that show an announcement during play.
#pragma once

#include <optional>
#include <string>

#include "game/account/login/auth_info.h"
#include "ui/window.h"

namespace cloudstep {

namespace NoticeType {
enum : int { GAME = 1, SERVER, SERVER_2, MAINTAIN, SYSTEM, KEFU, SYSTEMUPDADE };
}

// Empty for a type without a title image.
constexpr std::string_view NoticeTitleImgPath(int type) {
    switch (type) {
        case NoticeType::SERVER: return "res/csbimages/login/youxigonggao_0009.png";
        case NoticeType::SERVER_2: return "res/csbimages/login/youxigonggao_0014.png";
        case NoticeType::MAINTAIN: return "res/csbimages/login/youxigonggao_0011.png";
        case NoticeType::SYSTEM: return "res/csbimages/login/youxigonggao_0012.png";
        case NoticeType::KEFU: return "res/csbimages/login/youxigonggao_0010.png";
        default: return {};
    }
}

// The announcement board.
inline constexpr Window<> sys_notice{"sys_notice"};

struct NoticeArgs {
    NoticeRecord data;
    std::optional<NoticeRecord> serviceData = {};  // What the contact button shows.
};
inline constexpr Window<NoticeArgs> pop_notice_main{"pop_notice_main"};
inline constexpr Window<NoticeArgs> pop_notice_main_system{"pop_notice_main_system"};
inline constexpr Window<NoticeArgs> pop_notice_main_maintain{"pop_notice_main_maintain"};
inline constexpr Window<NoticeArgs> pop_connect_service{"pop_connect_service"};
inline constexpr Window<NoticeArgs> pop_notice_update{"pop_notice_update"};
// The badge that counts a maintenance down; a permanent view.
inline constexpr Window<NoticeArgs> pop_system_maintain{"pop_system_maintain"};

}  // namespace cloudstep
