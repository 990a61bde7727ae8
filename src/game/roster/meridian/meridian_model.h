// The meridians of every disciple: the record of each, the node chain that they climb, and every question about
// costs, attributes and the five meridian skills.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/attr/attr.h"
#include "game/base/res_type.h"
#include "game/roster/meridian/meridian_config.h"
#include "pb/bag.h"
#include "pb/meridian.h"
#include "runtime/model_base.h"

namespace cloudstep {

using MeridianRecord = M_Meridian::Meridian;

namespace MeridianConst {
inline constexpr int BaseNode = 10101;
inline constexpr int MaxNode = 50830;
inline constexpr int BaseMeridian = 101;
inline constexpr int kNodes = 30;  // Of one meridian.
inline constexpr int kLevels = 5;
inline constexpr int kSkills = 5;  // One a level.
inline constexpr GoodsId XIU_WEI = ResType::XIUWEI;
inline constexpr std::array<std::string_view, kLevels> LevelName{"一重", "二重", "三重", "四重", "五重"};
// The first layer of each skill, by position from 1.
inline constexpr std::array<int, kSkills> SkillList{1001, 2001, 3001, 4001, 5001};

// The meridian ids in chain order, and the position from 1 of one of them; 0 for another id.
const std::vector<int>& MeridianIdIndex();
int MeridianIdIndexById(int meridianId);
// Its place within its meridian, 1 to 30; 0 for no node.
constexpr int nodeIndex(int node) {
    return node % 100;
}
// "" outside 1 to 5.
std::string_view levelName(int level);
// The picture of a level's number and of a skill, by position.
std::string LevelNum(int level);
std::string SkillIcon(int position);
}  // namespace MeridianConst

// How a node is shown: a record on the last node of a meridian that goes on stands at 0 of the next one.
struct MeridianPlace {
    int level = 0;
    std::string levelName;
    int meridian = 0;
    std::string meridianName;
    std::string acupoint;  // Of the node asked about.
    int index = 0;
};

struct MeridianCost {
    Amount xiuwei = 0;
    Amount soul = 0;
};

struct MeridianCheck {
    bool able = false;
    GoodsId lacking;  // EXP for the role's level, XIU_WEI, or the soul goods.
};

class MeridianModel : public ModelBase {
public:
    Event<> EVENT_GET_DATA_SUC;
    Event<> EVENT_UPDATE_MERIDIAN;
    Event<> EVENT_UPDATE_SKILL;
    Event<> EVENT_CHONGXUE_SUC;

    // Written by the controller only.
    void setMeridianInfo(const M_Meridian::MeridianList& data);
    void addMeridianInfo(const MeridianRecord& record);
    // A one-key step reached this node.
    void upMeridian(ItemId disciple, const M_Meridian::Reached& reached);
    // One node further, from the tables; the floater shows what it gave.
    void chongMaiSuc(ItemId disciple);
    void activateSkill(const M_Meridian::SkillRequest& skill);
    void upgradeSkill(const M_Meridian::SkillRequest& skill);

    const std::vector<MeridianRecord>& getMeridianInfo() const { return _records; }
    // The zero record for a disciple whose record is not held.
    MeridianRecord getMeridianInfoByDiscId(ItemId disciple) const;
    int getMeridianLevelByDiscId(ItemId disciple) const;
    // The first node's row before any is open; its `nextNode` says whether there is more to open.
    const MeridianNodeRow& getCurNode(ItemId disciple) const;
    AttrSums getAttributes(ItemId disciple) const;
    // What the nodes opened and the meridians completed of a record give.
    static AttrSums attributesOf(const MeridianRecord& record);
    MeridianCheck checkUpgrade(int targetNode, ItemId disciple) const;
    bool activationSkill(ItemId disciple, int skillId) const;
    bool checkRedPoint(ItemId disciple) const;
    // The skill that the meridian just completed unlocks, if it does.
    std::optional<int> openedSkill(ItemId disciple) const;
    // What opening the disciple's nodes and learning its skills has cost, for its rebirth: every meridian of the
    // levels below its own, and of its own level those up to its current node.
    GoodsAmounts spentOn(const Item& disciple) const;
    // The soul goods that the disciple's nodes cost; none for the leader.
    static GoodsId soulOf(ItemId disciple);

    static const MeridianSkillRow* getSKillConf(int skillId) { return config<MeridianSkillRow>().find(skillId); }
    static std::string getSkillName(int skillId);
    static const MeridianNodeRow* getNodeById(int node) { return config<MeridianNodeRow>().find(node); }
    // The first node's row after 0 or an unknown id; none after the last node.
    static const MeridianNodeRow* getNextNode(int node);
    // Of every node after `from` (0 for none), through `to`.
    static MeridianCost countAllConsume(int from, int to);
    static MeridianPlace getMeridianStr(int node);
    static bool isSkillUpgrade(int skillId);

private:
    MeridianRecord* find(ItemId disciple);

    std::vector<MeridianRecord> _records;
    std::map<ItemId, std::size_t> _index;
};

}  // namespace cloudstep
