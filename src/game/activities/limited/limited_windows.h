// The limited hub's pages of limited events.
#pragma once

#include "game/activities/activity/activity_config.h"
#include "ui/window.h"

namespace cloudstep {

// The login-day pages. Each is told its activity, as every limited page is, and keeps to its own.
inline constexpr Window<int> unit_limit_login{"unit_limit_login"};
inline constexpr Window<int> unit_limit_loginTwo{"unit_limit_loginTwo"};
inline constexpr Window<int> unit_limit_loginThree{"unit_limit_loginThree"};

// The cumulative-recharge pages: rows of rewards for recharge totals.
inline constexpr Window<int> unit_limit_lcfl{"unit_limit_lcfl"};
inline constexpr Window<int> unit_limit_lcfl24{"unit_limit_lcfl24"};
inline constexpr Window<int> unit_limit_lcfl25{"unit_limit_lcfl25"};
inline constexpr Window<int> unit_limit_lcfl_daofa{"unit_limit_lcfl_daofa"};
inline constexpr Window<int> unit_limit_lcfl_zhuanshu{"unit_limit_lcfl_zhuanshu"};
// Daily recharge over seven days, and the rewards for the number of days whose amount was paid.
inline constexpr Window<int> unit_limit_cac{"unit_limit_cac"};
inline constexpr Window<int> unit_limit_cactwo{"unit_limit_cactwo"};

// Single recharges, each reaching a row's amount.
inline constexpr Window<int> unit_limit_first_kejin{"unit_limit_first_kejin"};

// The rebates in yuanbao of recharge totals: one page for each event the hub opens it for.
inline constexpr Window<int> unit_limit_rebate{"unit_limit_rebate"};

// The counts of one action while the event runs: campaign battles, soul-hall refreshes, divinations.
inline constexpr Window<int> unit_limit_journey{"unit_limit_journey"};
inline constexpr Window<int> unit_limit_wanhun{"unit_limit_wanhun"};
inline constexpr Window<int> unit_limit_xunzong{"unit_limit_xunzong"};

// The seven-day event and the half-month celebration, opened from the main screen.
inline constexpr Window<> sys_sevenday{"sys_sevenday"};
inline constexpr Window<> sys_month_celebration{"sys_month_celebration"};

// The four big packs, each opened from its own main-screen button.
inline constexpr Window<> sys_daofa_bigpacks{"sys_daofa_bigpacks"};
inline constexpr Window<> sys_runes_bigpacks{"sys_runes_bigpacks"};
inline constexpr Window<> sys_disciple_bigpacks{"sys_disciple_bigpacks"};
inline constexpr Window<> sys_equip_bigpacks{"sys_equip_bigpacks"};

// The limited discount, opened from the main screen, and its rules.
inline constexpr Window<> sys_limit_discount{"sys_limit_discount"};
inline constexpr Window<> pop_limit_discount_introduce{"pop_limit_discount_introduce"};

// The races: the open-server power race and the ten-formations star race, with their rankings.
inline constexpr Window<int> unit_limit_openserver{"unit_limit_openserver"};
inline constexpr Window<int> unit_limit_ten{"unit_limit_ten"};
inline constexpr Window<> pop_openserver_rank{"pop_openserver_rank"};
inline constexpr Window<> pop_ten_rank{"pop_ten_rank"};

// The choice of one reward of a login day, claimed under the activity of the page that asks.
// The new-server celebration: the seven-day page and the new god road page behind two tabs; it opens on the page
// asked for, 1 by default.
inline constexpr Window<int> sys_new_sever_celebration{"sys_new_sever_celebration"};
// The celebration's rows that a page shows, by sub-id, ascending: its titles or days, and its boxes or chests.
struct CelebrationPageArgs {
    std::vector<int> title;
    std::vector<int> treasure;
    bool withSevenDay = false;  // The celebration holds the seven-day page, which a tab brings forward.
};
inline constexpr Window<CelebrationPageArgs> unit_god_road_new{"unit_god_road_new"};
inline constexpr Window<CelebrationPageArgs> unit_sevenday_new{"unit_sevenday_new"};
// What a page asks of the celebration: to bring a page forward.
struct CelebrationSelectPage {
    int page = 1;
};
// What the celebration tells the page it brings forward: to light its tabs' badges again.
struct CelebrationRedDot {};

// The daily hub's god road: a card for each page that the role's level opens, with its tasks and discounted goods.
inline constexpr Window<> unit_daily_god_road{"unit_daily_god_road"};
// The purchase of a god road page's goods: its act_shop_conf row and the page's row that sells it.
struct GodRoadConfirmArgs {
    int shopId = 0;
    int subId = 0;
};
inline constexpr Window<GodRoadConfirmArgs> pop_godroad_confirm{"pop_godroad_confirm"};

struct LoginChoiceArgs {
    ActivityConfRow data;
    int actId = 20021;
};
inline constexpr Window<LoginChoiceArgs> pop_login_choice{"pop_login_choice"};

}  // namespace cloudstep
