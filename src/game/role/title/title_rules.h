// What the role's titles add up to, the order in which they are listed, and the texts of their details.
#pragma once

#include <string>
#include <vector>

#include "game/stores/role/role_config.h"
#include "pb/title.h"

namespace cloudstep {

using Titles = std::vector<M_Title::Title>;

struct TitleTotals {
    std::int64_t priority = 0;
    std::int64_t attack = 0;
    std::int64_t hp = 0;
};

// Null when the title has no such level.
const TitleAttrRow* titleLevelRow(std::int64_t titleId, std::int64_t level);
const M_Title::Title* findTitle(const Titles& titles, std::int64_t titleId);
// Whether the first attribute of the row has that name, such as "QT_attack".
bool titleAdds(const TitleAttrRow& row, std::string_view enumName);

TitleTotals titleTotals(const Titles& titles);
std::vector<int> wearableTitles(const Titles& titles);
// The grid's title ids: the server's titles, the owned and unexpired first, then the table's others.
std::vector<int> titleGrid(Titles titles);

// Qualities 2 to 6.
std::string titleFrame(int quality);
// The condition of `worded` with the progress towards the target of `aimed`.
std::string titleConditionText(const TitleAttrRow& worded, const TitleAttrRow* aimed, std::int64_t current);
// Empty for a level that raises no other title.
std::string titleBonusText(const TitleAttrRow& row);
// "1天2时3分4秒".
std::string titlePeriodText(std::int64_t seconds);

}  // namespace cloudstep
