// The dots that the server decides (track points), and the running of the rules as windows open and the bag changes.
#pragma once

#include <optional>

#include "game/base/ctrl_base.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "ui/window.h"

namespace cloudstep {

// The invisible permanent window that starts the watching.
inline constexpr Window<> pop_reddot{"pop_reddot"};

class RedDotCtrl : public Ctrl<RedDotModel> {
public:
    void init();

    void reqRedDotData();
    void addEventListeners();
    bool isInIt() const { return _listening; }
    void startWatching();

    void switchView(std::string_view confName);
    void updateView(std::string_view confName) { switchView(confName); }

    // Runs the reset rules once for a burst of such calls, half a second after the first: only the lineup's when
    // every call asked for no more, else all, followed by those of the goods that the calls named.
    void requestReset(std::optional<RedDotRules::GoodsIds> changedGoods = {}, bool lineupOnly = false);

private:
    struct Burst {
        bool lineupOnly = true;
        // Absent when no call named any goods.
        std::optional<RedDotRules::GoodsIds> changedGoods;
    };

    void updateRedDotInfo(const std::vector<std::int64_t>& pointList);
    void releseRedDotInfo(const std::vector<std::int64_t>& pointList);
    void resetRedDot(const Burst& burst);
    void runGoodsRules(const RedDotRules::GoodsIds& changedGoods);
    void cleanSysTitle();

    std::optional<Burst> _burst;
    bool _listening = false;
};

}  // namespace cloudstep
