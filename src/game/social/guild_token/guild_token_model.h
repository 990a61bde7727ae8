// The alliance tokens as the server last told them: the alliance's halls and the tokens it holds, every token in play
// on the server, the marks of the slots that want a defender or a token, and the two change cooldowns. The rules of
// the looting screen and of the labels are free functions beside it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild_token/guild_token_config.h"
#include "pb/lingfu.h"
#include "runtime/model_base.h"

namespace cloudstep {

using LingfuInfo = M_Lingfu::Info;
using LingfuSlot = M_Lingfu::Slot;
using LingfuToken = M_Lingfu::Token;
using LingfuRecord = M_Lingfu::Record;

// What a token change was.
enum class LingfuChange { data, setLingfuDefender, setLingfu };

// The result slot's record of a loot: the reply without its rewards, which stay aside so that the shared victory
// window has no drops to show, and the token the loot was started from.
struct LingfuLoot {
    M_Lingfu::Loot reply;
    LingfuToken lingfuInfo;
    std::optional<GoodsAmounts> rewardTemp;
};

// The row, or none, logged, for a token that no row has.
const LingfuRow* lingfuRow(std::int64_t lingfuId);
std::string getLingfuIconPath(int icon);
// "+2.5%" for a value in hundredths of a per cent, else "+1200".
std::string lingfuAttrValue(const LingfuRow& row);

// The row of guild_auth_conf that gives a member its loots: leader 1, chief 2, vice chief 3, captain 4, else 5.
int lootRowOf(const std::optional<GuildMember>& self);
// The loots left: the position's allowance less those spent, never below 0; 0 while the spent ones are not known.
std::int64_t tokenLootsLeft(const std::optional<GuildMember>& self, std::optional<std::int64_t> lootTimes);
// A chief, a vice chief, or the captain of that hall may arrange its slots; a leader alone may not.
bool mayArrangeHall(const std::optional<GuildMember>& self, std::int64_t branch);

// A cooldown's label: "00:" and the seconds left in two digits.
std::string cooldownLabel(std::int64_t seconds);
// How long ago a loot was: minutes, hours or days, and at most "7天前".
std::string lootAgo(std::int64_t elapsed);

// An entry of the looting screen: a token in play, or a configured token that is not, which stands as a placeholder.
struct RobEntry {
    LingfuToken token;  // a placeholder has only its id
    const LingfuRow* row = nullptr;
    bool placeholder = false;

    std::int64_t id() const { return row ? row->id : 0; }
    bool heldBy(const std::optional<std::string>& guildName) const {
        return guildName && token.guildName.has() && *token.guildName == *guildName;
    }
};
// The records in their order, then a placeholder for each configured token they lack, walking the table from id 1
// while the records are fewer than its rows. A record of a token that no row has is left out.
std::vector<RobEntry> robEntries(const std::vector<LingfuToken>& records);
// Nine a page, in rows of three.
inline constexpr int kTokensPerPage = 9;
int pageCount(size_t entries);

// The slots of a hall, in list order, for halls 1 to 4.
std::map<int, std::vector<LingfuSlot>> slotsByHall(const std::vector<LingfuSlot>& slots);
// The halls drawn: from hall 1 up to the first hall without a slot.
std::vector<int> drawnHalls(const std::map<int, std::vector<LingfuSlot>>& byHall);

// The two cooldowns of token and defender changes, as server times kept in a user variable; 0 is none.
struct TokenCooldowns {
    std::int64_t token = 0;
    std::int64_t defender = 0;

    static TokenCooldowns load();
    void save() const;
};
inline constexpr std::int64_t kChangeCooldown = 60;

class TokenModel : public ModelBase {
public:
    Event<LingfuChange> EVENT_UPDATE_LINGFU;
    // Every token in play came.
    Event<> EVENT_ALL_LINGFU;
    // The slot marks were worked out again.
    Event<> EVENT_LINGFU_REDDOT;
    // A loot's battle has started: a details popup still open leaves.
    Event<> EVENT_LOOT_STARTED;

    void setLingfuInfo(const LingfuInfo& info);
    // The halls read again once pushes were missed: they are stored as any reply, and the tokens that the alliance
    // holds that the player had not heard of, by a reply or a push, since one was first read, are given back in the
    // reply's order, to come in as pushed ones do. Before a first reply nothing tells what is new.
    std::vector<std::int64_t> readLingfuInfoAgain(const LingfuInfo& info);
    // A token that the alliance gained, as its push told it.
    void hearOfToken(std::int64_t lingfuId) { _heard.insert(lingfuId); }
    bool hasLingfuInfo() const { return _info.has_value(); }
    std::vector<std::int64_t> getLingfuList() const;
    std::vector<LingfuSlot> getLingfuLoadList() const;
    std::map<std::int64_t, M_Lingfu::Card> getLingfuRoleList() const;
    std::optional<LingfuSlot> slotAt(std::int64_t branch, std::int64_t idx) const;

    void setAllLingfu(const M_Lingfu::TokenList& reply);
    const std::vector<LingfuToken>& getAllLingfu() const { return _all; }
    bool hasAllLingfu() const { return _allKnown; }
    // The tokens the alliance holds, by id; none while no token is known.
    std::optional<std::map<std::int64_t, LingfuToken>> getLingfuOfMyGuild() const;
    // The records that the alliance of that name holds, in their order.
    std::vector<LingfuToken> tokensOf(const std::optional<std::string>& guildName) const;

    // The player's loots left, from the alliance's details and the player's own member entry.
    static std::int64_t getTokenLastTimes();

    // Per hall, the slots that the red dots mark: wanting a defender, and guarded but wanting a token.
    struct SlotMarks {
        std::map<int, std::set<int>> defender;
        std::map<int, std::set<int>> token;
    };
    void setSlotMarks(SlotMarks marks);
    const SlotMarks& getSlotMarks() const { return _marks; }

private:
    std::optional<LingfuInfo> _info;
    std::set<std::int64_t> _held;
    std::set<std::int64_t> _heard;
    std::vector<LingfuToken> _all;
    bool _allKnown = false;
    SlotMarks _marks;
};

}  // namespace cloudstep
