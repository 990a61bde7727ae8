// The xinfa that the role has learned, and what it can do with them next. Which run where is in the lineup.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/xinfa_config.h"
#include "game/stores/lineup/lineup_model.h"
#include "pb/xinfa.h"
#include "runtime/model_base.h"

namespace cloudstep {

namespace XinFaConst {
// By level, from 1.
inline constexpr std::array<std::string_view, 3> IMGLV{
    "res/csbimages/xinfa/xinfa_0002.png", "res/csbimages/xinfa/xinfa_0003.png", "res/csbimages/xinfa/xinfa_0004.png"};
}  // namespace XinFaConst

// Also the display order, the highest first.
enum class XinFaState { locked = 1, learned = 3, mastered = 4, canAdvance = 5 };

struct ListedXinFa {
    int typeId = 0;
    int xinfaId = 0;  // 0 until it is learned.
    XinFaState sort = XinFaState::locked;
};

class XinFaModel : public ModelBase {
public:
    Event<M_XinFa::XinFa> EVENT_XINFA_UPDAT;

    void setXinFaList(const M_XinFa::XinFaList& reply) { _list = reply.list; }
    void setReqActiveXinFa(const M_XinFa::XinFa& reply);
    const std::vector<M_XinFa::XinFa>& getXinData() const { return _list; }
    std::vector<ListedXinFa> getXinfaList() const;

    // By type: the learned level, 0 if none; that or else the first level; its row, null for an unknown type.
    int getHaveXinFaId(int typeId) const;
    int getXinFaId(int typeId) const;
    const XinFaRow* getXinFaConfInfo(int typeId) const;
    static int getFirstXinFaId(int typeId);
    static const std::string& getXinfaTypeDes(int typeId) { return getXinFaTypeConf().at(typeId).desc; }
    static const Table<XinFaTypeRow>& getXinFaTypeConf() { return config<XinFaTypeRow>(); }
    // Every level of the type, the lowest first.
    static std::vector<const XinFaRow*> getXinFaTipConf(int typeId);

    // By level.
    static const XinFaRow* getXinfaCfg(int xinfaId) { return config<XinFaRow>().find(xinfaId); }
    static const std::string& getXinfaName(int xinfaId) { return config<XinFaRow>().at(xinfaId).name; }
    static int getXinFaIcon(int xinfaId) { return config<XinFaRow>().at(xinfaId).icon; }
    static int getXinfaEffectId(int xinfaId) { return config<XinFaRow>().at(xinfaId).iconEffect; }
    static int getXInfaTypeId(int xinfaId) { return config<XinFaRow>().at(xinfaId).typeId; }

    static std::string getTaskDes(int taskId);
    // One complete task is enough.
    static bool isCompeleTaskS(const std::vector<int>& taskIds);

    bool isRunXinfa(int typeId) const;
    // Learned, and running nowhere.
    std::vector<ListedXinFa> getNoRunXinFa() const;
    // Those that run, in battle order, then the idle ones, which have no grid.
    std::vector<RunningXinFa> getLearnedXinfa() const;
    // Who runs it; empty when nobody does.
    std::string getXinFaGoodName(int typeId) const;

private:
    XinFaState stateOf(int typeId) const;

    std::vector<M_XinFa::XinFa> _list;
};

}  // namespace cloudstep
