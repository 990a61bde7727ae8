// Lotuses were eaten: the disciple's level bar counts up from where it stood, with the experience they gave.
#include "engine/widgets/loading_bar.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/fairy/fairy_rules.h"
#include "game/homeland/xuanjing/fairy_windows.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows what a disciple gained by eating lotuses. The experience comes with the arguments, the
// present level from the bag, and the state before eating from the copy saved in XuanJingModel;
// between the last two the level bar is counted up by a timer. The copy must therefore have been
// saved before the disciple changed, as SysFairyChoose does ahead of its request.
constexpr double kYunyuRewardStepSeconds = 0.004;
constexpr int kYunyuRewardPortrait = 200507;

class PopYunYuReward : public View<YunyuRewardArgs> {
    void initWidget() override {
        image("imgHalfPhoto").loadTexture(iconMgr::getPortraitIconPath(kYunyuRewardPortrait));
        text("txtExp").setString(numberText(args().addExp));
        const Item* item = model<BagModel>().getGoodsInfoByItemId(args().discItemId);
        if (item) {
            Widget& holder = widget("pnlIcon");
            auto& cell = holder.add<ItemCell>();
            cell.updateData({.goodsId = *item->goodsId, .amount = 1});
            cell.setPosition(holder.getContentSize().at({0.5F, 0.5F}));
        }
        const DiscipleData* now = item && item->discipleData.has() ? &*item->discipleData : nullptr;
        const auto& saved = model<XuanJingModel>().getSaveOldYunYuInfo();
        // Without the disciple's data there is no end point for the bar, so the portrait, the
        // experience and possibly the icon are all that is drawn.
        if (!now) return;
        const std::int64_t level = now->level.orElse(1);
        const int quality = static_cast<int>(now->quality.orElse(1));
        _to = levelBar(level, now->exp.orElse(0), DiscipleModel::getDisCipleNeedExp(level, quality));
        // Written once with the final figures; while the count runs, show changes just the level
        // and the bar.
        text("txtRate").setString(fillText("$1/$2", _to.exp, _to.need));
        // Must be set before _from, whose need is looked up with it. Without a saved copy _from
        // equals _to, so the window opens on the final state.
        _quality = saved ? saved->quality : quality;
        _from = saved ? levelBar(saved->oldLv, saved->oldExp, DiscipleModel::getDisCipleNeedExp(saved->oldLv, _quality))
                      : _to;
        _steps = countUpSteps(_from, _to);
        // A level that needs nothing has its bar full at once.
        show(_steps > 0 || (_from.need > 0 && _to.need > 0) ? _from : _to);
        // No timer without steps, so step can rely on a positive _steps and on _startMs being set.
        if (_steps <= 0) return;
        _startMs = serverTime().getMilliTime();
        timerRepeats(kYunyuRewardStepSeconds, "countUp", [this] { step(); });
    }

    void step() {
        const double elapsed = static_cast<double>(serverTime().getMilliTime() - _startMs) / 1000;
        // Whole steps by the time passed, held at the last one. With 10 steps in all, 18 ms gives
        // 4.5, cut to 4, and 50 ms gives 12, held to 10.
        const auto done = std::min<std::int64_t>(_steps, static_cast<std::int64_t>(elapsed / kYunyuRewardStepSeconds));
        show(countUpAt(_from, _to, done,
                       [this](std::int64_t level) { return DiscipleModel::getDisCipleNeedExp(level, _quality); }));
        // The final state has been drawn by the call above when the timer ends.
        if (done >= _steps) cancelTimer("countUp");
    }

    void show(const LevelBar& bar) {
        text("txtLv").setString(fillText("$1级", bar.level));
        child<LoadingBar>("loadBar").setPercent(static_cast<float>(bar.percent));
    }

    LevelBar _from;
    LevelBar _to;
    std::int64_t _steps = 0;
    std::int64_t _startMs = 0;
    // The quality before eating where a copy was saved, used for the needs of the levels passed
    // through.
    int _quality = 1;
};

}  // namespace

VIEW_CLASS(pop_yunyu_reward, PopYunYuReward, {.desc = "服用神莲", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
