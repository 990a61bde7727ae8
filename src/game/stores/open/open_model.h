// Which systems are open to the role, and so which buttons may be shown and pressed. A window gates a button so:
//
//     const SystemId system = systemOf("btnOneKey", "sys_task_main");
//     button.setVisible(model<OpenModel>().isVisibleBtn(system));   // again on EVENT_SYSTEM_OPEN
//     if (ctrl<OpenCtrl>().isFuncOpen(system)) ...                   // on a press; a refusal has been toasted
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_const.h"
#include "pb/systemopen.h"
#include "runtime/model_base.h"

namespace cloudstep {

struct MainButton;

// What gating asks of other features: `service<OpenFacts>()`, which the model holds as `facts`. Each sets its own
// from install(); until then it is 0.
struct OpenFacts {
    std::function<int()> getGuildLevel = [] { return 0; };
    std::function<int()> getHomeLv = [] { return 0; };
};

// A line of the level-up popup or of the preview.
struct ListedSystem {
    const SystemOpenRow* row = nullptr;
    bool open = false;
};

struct SystemPreview {
    std::vector<ListedSystem> data;
    int splitIdx = 0;  // Counted from 1: the first system still closed, or 1 when all are open.
};

class OpenModel : public ModelBase {
public:
    // Out of line, as each source that reaches the model would otherwise compile the making and unmaking of all its
    // members again.
    OpenModel();
    ~OpenModel();

    using SystemList = std::vector<M_SystemOpen::System>;

    // Buttons should be gated again. The list is that of a push, and empty when only a condition changed.
    Event<SystemList> EVENT_SYSTEM_OPEN;
    // Follows EVENT_SYSTEM_OPEN after a push.
    Event<> EVENT_OPEN_PUSHED;
    // For each system whose opening level the role has just reached.
    Event<SystemId> EVENT_OPEN_LEVEL_REACHED;

    OpenFacts& facts = service<OpenFacts>();

    void init();

    void setOpenSysList(const M_SystemOpen::SystemInfo& info);
    void onSysOpen(const M_SystemOpen::SystemInfo& info);
    void onSystemChange(const SystemList& list = {}) { EVENT_SYSTEM_OPEN.fire(list); }
    void reGameData();

    bool systemIsOpen(SystemId system) const;
    bool functionIsOpen(FunctionId function) const { return systemIsOpen(getFucSystemId(function)); }
    bool isVisibleBtn(SystemId system) const;
    // The question of the press test: it also lets through a system whose level is reached. A press asks
    // OpenCtrl::isFuncOpen(), which toasts a refusal.
    bool mayPress(SystemId system) const;
    // Why a press is refused: the not-open text, or that of a system that does not exist.
    std::string refusalOf(SystemId system) const;
    std::string getNoOpenTip(SystemId system) const;
    // Whether a push's list opened one of these systems.
    static bool isRreshSystemOpenLevel(const SystemList& list, const std::vector<SystemId>& systems);

    static SystemId getFucSystemId(FunctionId function);
    static const SystemOpenRow* getFucConfigBySystemId(FunctionId function);
    static const SystemOpenRow* getFucConfigByVIPOenPrivil(int privilege);
    static std::optional<int> getSystemOpenLv(SystemId system);
    static std::optional<int> getBtnVisibleLv(SystemId system);
    static std::vector<const GameTipsRow*> getGamesTipDes(SystemId system);

    std::vector<ListedSystem> getShowList() const;
    const SystemPreview& getProview();
    std::optional<std::string> getProViewDes();
    // Stamina and energy as they were before the rise between these levels.
    static Amount getOldPhysic(int oldLevel, int newLevel);
    static Amount getOldJingli(int oldLevel, int newLevel);

    // The main screen's buttons close up: the n-th shown key of a row takes its n-th slot. Both count from 0.
    void setMainBtnPos(std::array<std::vector<Vec2>, OpenConst::kMainRows> slots) { _slots = std::move(slots); }
    Vec2 getMainBtnPosByIdx(size_t row, size_t slot) const { return _slots.at(row).at(slot); }
    SystemId getMainBtnSystemId(std::string_view key) const;
    std::vector<std::string_view> getShownMainBtns(size_t row) const;
    std::optional<Vec2> getMainBtnPos(std::string_view key) const;

private:
    using Rules = std::map<SystemId, std::function<bool()>>;

    void addButtonConditions(const MainButton& button);
    void addBattleConditions();
    // Shown until that system opens.
    std::function<bool()> until(SystemId successor) const;
    void findMainButtons();
    void addOpened(const SystemList& list);
    bool hasReached(const SystemOpenRow& row) const;

    std::set<SystemId> _open;
    Rules _openConditions;
    Rules _showConditions;
    Rules _closedShowConditions;
    std::map<std::string_view, SystemId> _mainSystems;
    std::array<std::vector<Vec2>, OpenConst::kMainRows> _slots;
    SystemPreview _preview;
    int _previewLevel = 0;
};

}  // namespace cloudstep
