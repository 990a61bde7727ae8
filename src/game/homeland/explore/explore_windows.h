// The windows of the exploration, and the updates its event pages hand their panels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/homeland/explore/explore_model.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_tansuo{"sys_tansuo"};

struct TanSuoIncidentArgs {
    // The event whose page opens; the first page without one.
    std::optional<std::int64_t> chooseIndex;
};
inline constexpr Window<TanSuoIncidentArgs> sys_tansuo_incident{"sys_tansuo_incident"};

struct TanSuoAwardArgs {
    M_Explore::Explored data;
};
inline constexpr Window<TanSuoAwardArgs> pop_tansuo_award{"pop_tansuo_award"};
inline constexpr Window<> pop_tansuo_award_day{"pop_tansuo_award_day"};
inline constexpr Window<> pop_tansuo_buy{"pop_tansuo_buy"};

// Every event panel is opened with its event.
struct TanSuoPanelArgs {
    std::int64_t eventId = 0;
};
inline constexpr Window<TanSuoPanelArgs> unit_tansuo_robbers{"unit_tansuo_robbers"};
inline constexpr Window<TanSuoPanelArgs> unit_tansuo_pedlar{"unit_tansuo_pedlar"};
inline constexpr Window<TanSuoPanelArgs> unit_mumingerlai{"unit_mumingerlai"};
inline constexpr Window<TanSuoPanelArgs> unit_tongxiaosanjie{"unit_tongxiaosanjie"};
inline constexpr Window<TanSuoPanelArgs> unit_jichangbugua{"unit_jichangbugua"};
inline constexpr Window<TanSuoPanelArgs> unit_tansuo_harvest{"unit_tansuo_harvest"};
inline constexpr Window<TanSuoPanelArgs> unit_tansuo_water{"unit_tansuo_water"};
inline constexpr Window<TanSuoPanelArgs> unit_jiufengzhiji{"unit_jiufengzhiji"};
inline constexpr Window<TanSuoPanelArgs> unit_fenghuozhujian{"unit_fenghuozhujian"};
inline constexpr Window<> unit_tansuo_robbers_result{"unit_tansuo_robbers_result"};

// What the event pages tell a panel: the countdown's text, to show again, and that its event has ended.
struct PanelTime {
    std::string text;
};
struct PanelInit {};
struct PanelConclude {
    std::int64_t eventId = 0;
};
// What panels and their popups tell the event pages: stop taking touches while an action plays, or take them again.
struct PagesTouch {
    bool touch = true;
};
// Reread a panel: sent by a popup of its own with its event.
struct PagesInit {
    std::int64_t eventId = 0;
};

struct QuanShuiConsumeArgs {
    std::int64_t eventId = 0;
    Amount price = 0;
    std::int64_t waterCnt = 0;
    Callback<> func;
};
inline constexpr Window<QuanShuiConsumeArgs> pop_quanshui_consume_tips{"pop_quanshui_consume_tips"};

struct BuGuaRewardArgs {
    int btnType = 1;  // 1 yin, 2 yang, 3 stop and take the stake.
    std::int64_t count = 0;
    std::int64_t id = 0;
    Callback<> func;
};
inline constexpr Window<BuGuaRewardArgs> pop_bugua_reward{"pop_bugua_reward"};
struct BuGuaResultArgs {
    std::int64_t id = 0;
    ExploreResult data;
    int choose = 1;
};
inline constexpr Window<BuGuaResultArgs> pop_bugua_result{"pop_bugua_result"};

struct JiuCaiQuanArgs {
    std::int64_t id = 0;
};
inline constexpr Window<JiuCaiQuanArgs> pop_jiu_caiquan{"pop_jiu_caiquan"};

struct CaiRenSureArgs {
    std::int64_t id = 0;
    GoodsId roleId;
    std::string name;
};
inline constexpr Window<CaiRenSureArgs> pop_cairen_sure{"pop_cairen_sure"};

struct ZhuZaoNeedArgs {
    std::int64_t id = 0;
};
inline constexpr Window<ZhuZaoNeedArgs> pop_zhuzao_need{"pop_zhuzao_need"};

}  // namespace cloudstep
