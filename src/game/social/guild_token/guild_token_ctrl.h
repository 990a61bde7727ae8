// The alliance tokens' traffic with the server: the alliance's halls and tokens, every token in play, the loot
// records, placing a token and naming a defender, the guards of a token and the loot itself, and the push that tells
// the alliance it gained a token.
#pragma once

#include <string>
#include <vector>

#include "game/base/ctrl_base.h"
#include "game/base/reading_again.h"
#include "game/base/windows/lineup_windows.h"
#include "game/social/guild_token/guild_token_model.h"
#include "pb/lingfu.h"

namespace cloudstep {

class TokenCtrl : public Ctrl<TokenModel> {
public:
    void init();

    void reqGuildLingfuInfo();
    void setLingfuDefender(const M_Lingfu::Defender& defender);
    void reqAllLingfu();
    // The records are not kept: they go to `onRecords`.
    void reqLingfuRecords(Callback<std::vector<LingfuRecord>> onRecords);
    void setLingfu(const M_Lingfu::Placing& placing);
    // Opens the embattle editor against the token's guards, led by `guardName`; its fight button calls `callBack`.
    void reqLootEmBattle(std::int64_t lingfuId, std::string guardName, Callback<> callBack);
    // Ignored while a battle runs.
    void lootLingFu(std::int64_t lingfuId, const LingfuToken& record);

    // Both the halls and every token, while the role is in an alliance.
    void refreshAll();
    // Reads the halls again, without the spinner, once pushes were missed: the push of a token gained is lossy on
    // the way, and each one missed raises the bubble that its push would have.
    void readTokensAgain();

private:
    ReadingAgain _tokensAgain{M_Lingfu::reqGuildLingfuInfo};
    std::optional<std::int64_t> guildId() const;
    void _synLingFuBubble(std::int64_t lingfuId);
};

// The guards as the embattle editor shows them; a monster guard takes its row's model and name, and a monster that no
// row has is logged and left out.
std::vector<EnemyPreview> lootEnemies(const M_Lingfu::Guards& guards);

}  // namespace cloudstep
