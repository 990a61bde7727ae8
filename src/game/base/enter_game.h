// What a feature's install() registers so that it takes part in entering the game:
//
//     registerCtrl<BagCtrl>("bag");
//     addLoad(LoadStep::bag, [] { ctrl<BagCtrl>().getAllBagInfo(); });
//     addEnterHook(EnterStep::guide, [] { ctrl<GuideCtrl>().getGuide(); });
#pragma once

#include <string_view>

#include "platform/lifetime.h"
#include "platform/services.h"

namespace cloudstep {

// The loads go out in this order; those of one step in the order they were added.
enum class LoadStep {
    bag,
    chapters,
    numbers,
    chargeInfo,
    vipData,
    lineup,
    chat,
    sougod,
    martial,
    mail,
    systemOpen,
    xinfa,
    tasks,
    friends,
    legend,
    levelList,
    homeland,
    explore,
    wish,
    alchemy,
    activity,
    shop,
    bloody,
    elites,
    brewliquor,
    canzhang,
    xiuxing,
    gameSetup,
    puppet,
    titles,
    auction,
    stars,
    meridian,
    evil,
    resourceRecover,
    homelandChange,
    juxian,
    card,
    killstar,
    ghost,
    redDots,
    lundao,
    chengxian,
    mobileShop,
    qiling,
    trade,
    sanjiepu,
};

// What happens once everything is loaded, in this order.
enum class EnterStep {
    music,
    userVariables,
    battle,
    guide,
    closeLogin,
    firstScreen,
    guild,
    sdkStatistics,
    notices,
    redDots,
    sdkRoleData,
    farmland,
    releasePrologue,
    keepImages,
};

void registerCtrl(std::string_view key, Callback<> create);

// The controller, and with it its push listeners, will exist before the first load request goes out.
template <class T>
void registerCtrl(std::string_view key) {
    registerCtrl(key, [] { service<T>(); });
}

// Every request that `send` makes through a controller is counted by the loading popup, once, whatever its reply.
// The controller's method needs nothing special for that and may be called again later.
void addLoad(LoadStep step, Callback<> send);

void addEnterHook(EnterStep step, Callback<> hook);

}  // namespace cloudstep
