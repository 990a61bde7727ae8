#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/clock.h"
#include "platform/services.h"
#include "platform/utf8.h"
#include "standin/features/role.h"
#include "standin/server.h"

namespace cloudstep {
namespace {

std::map<std::string, std::string> namesOn(standin::Server& server, const std::vector<std::string>& accounts) {
    std::map<std::string, std::string> names;
    for (const std::string& account : accounts) {
        standin::Player& role = server.player(account);
        names[account] = server.run([&] { return *standin::roleOf(role).nickname; });
    }
    return names;
}

// Two long-time players' rows in an alliance, a team or chat are told apart by their names, each a name that a player
// could choose, and an account keeps its name from one run of the stand-in to the next.
TEST(VeteranNames, EachLongTimeAccountPlaysARoleOfItsOwnName) {
    Services services;
    services.provide<Clock, ManualClock>();
    const std::vector<std::string> accounts{"veteran",   "veteran2", "veteran6",  "veteran7",     "veteran1",
                                            "veteran01", "veteranA", "veteran_b", "veteranChief", "veteran_chief"};
    standin::Server server;
    const std::map<std::string, std::string> names = namesOn(server, accounts);
    EXPECT_EQ(names.at("veteran"), "云中客");
    EXPECT_EQ(names.at("veteran2"), "风吟子");
    std::set<std::string> distinct;
    for (const auto& [account, name] : names) {
        distinct.insert(name);
        const size_t letters = utf8::decode(name).size();
        EXPECT_TRUE(letters >= 2 && letters <= 5) << account << " is " << name;
    }
    EXPECT_EQ(distinct.size(), accounts.size()) << testing::PrintToString(names);

    standin::Server again;
    EXPECT_EQ(namesOn(again, {accounts.rbegin(), accounts.rend()}), names);
}

}  // namespace
}  // namespace cloudstep
