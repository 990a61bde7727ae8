// A slot's training ended with experience: the disciple, how long it trained, what it earned, and its level bar
// counting up from where it stood.
#include "engine/widgets/loading_bar.h"
#include "game/base/disciple/disciple_const.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/homeland/fairy/fairy_rules.h"
#include "game/homeland/xuanjing/fairy_windows.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows the result of a finished training and animates the disciple's level bar from its old state
// to its present one. The old level, experience and quality come from the copy saved in
// XuanJingModel, the present ones from the bag, so the copy has to be taken before the bag is
// updated. Both ends become LevelBar values; a timer then works out from the time passed how far
// between them the bar should stand, and show draws it.
constexpr int kFairySuccessSuccessEffect = 5323;
// The unit in which step turns time into progress: a second is worth 250 steps, so a count of 500
// takes two seconds.
constexpr double kFairySuccessStepSeconds = 0.004;

class PopFairySuccess : public View<FairySuccessArgs> {
    void initWidget() override {
        playEffect(kFairySuccessSuccessEffect, {.parent = &widget("nodeEffect"), .loop = true, .autoRemove = false});
        const M_Homeland::TrainSlot& slot = args().idxData;
        const GoodsId goodsId = *slot.goodsId;
        const int quality = config<GoodsRow>().find(goodsId) ? config<GoodsRow>().at(goodsId).quality : 1;
        Text& name = text("txtName");
        name.setString(getGoodsName(goodsId));
        name.setTextColor(getColorByQuality(quality));
        image("imgIconBottom").loadTexture(getHeadBgQuality(quality));
        image("imageIcon").loadTexture(getIconById(goodsId, MODEL_ICON_TYPE::ICON));
        const Item* item = model<BagModel>().getGoodsInfoByItemId(*slot.discItemId);
        // Null when the disciple is no longer in the bag or carries no disciple data; the level
        // then comes from the slot, and the bar is not drawn further down.
        const DiscipleData* now = item && item->discipleData.has() ? &*item->discipleData : nullptr;
        text("txtLevel").setString(fillText("Lv.$1", now ? now->level.orElse(1) : slot.level.orElse(1)));
        // Taken once at opening, as the server's time less the moment training began; it does not
        // run on while the window is open.
        text("txtDJNum").setString(trainedText(serverTime().getTime() - slot.trainTime.orElse(0)));
        // Without a ratio in the slot an empty optional is passed. The extra line is shown just
        // when the split yields an extra part.
        const ExpSplit split = splitExp(args().exp, slot.ratio.has() ? std::optional(*slot.ratio) : std::nullopt);
        text("txtJMNum").setString(numberText(split.base));
        widget("txtExtra").setVisible(split.extra.has_value());
        if (split.extra) text("txtExtra").setString("+" + numberText(*split.extra));

        const std::optional<XuanJingModel::SavedDisciple>& saved = model<XuanJingModel>().getSaveOldYunYuInfo();
        // Both ends of the count are needed. The texts above are already set by now, so leaving
        // here costs the bar alone.
        if (!saved || !now) return;
        // Set before _from is built, and kept because step asks for the needs of the levels in
        // between with this same quality.
        _quality = saved->quality;
        _from = levelBar(saved->oldLv, saved->oldExp, DiscipleModel::getDisCipleNeedExp(saved->oldLv, _quality));
        const std::int64_t level = now->level.orElse(1);
        _to = levelBar(level, now->exp.orElse(0),
                       DiscipleModel::getDisCipleNeedExp(level, now->quality.orElse(_quality)));
        _steps = countUpSteps(_from, _to);
        // A level that needs nothing has its bar full at once.
        show(_steps > 0 || (_from.need > 0 && _to.need > 0) ? _from : _to);
        // Nothing to count: the bar drawn above stays, and no timer is started.
        if (_steps <= 0) return;
        // By the time passed, whatever the frame rate.
        _startMs = serverTime().getMilliTime();
        timerRepeats(kFairySuccessStepSeconds, "countUp", [this] { step(); });
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
    }

    void step() {
        const double elapsed = static_cast<double>(serverTime().getMilliTime() - _startMs) / 1000;
        // Progress follows from the clock, not from the number of calls: 50 ms after the start is
        // 12.5 steps, cut to 12. The upper limit keeps a late call from running past the end.
        const auto done = std::min<std::int64_t>(_steps, static_cast<std::int64_t>(elapsed / kFairySuccessStepSeconds));
        show(countUpAt(_from, _to, done,
                       [this](std::int64_t level) { return DiscipleModel::getDisCipleNeedExp(level, _quality); }));
        // Tested after drawing, so that the last picture is the one at _steps itself.
        if (done >= _steps) cancelTimer("countUp");
    }

    void show(const LevelBar& bar) {
        text("txtLvDown").setString(fillText("$1级", bar.level));
        child<LoadingBar>("LoadingBar_2").setPercent(static_cast<float>(bar.percent));
        text("txtExpRate").setString(numberText(bar.exp));
        text("txtExpRateMax").setString("/" + numberText(bar.need));
    }

    LevelBar _from;
    LevelBar _to;
    std::int64_t _steps = 0;
    // Server time in milliseconds at which the count began; step divides by 1000 to get seconds.
    std::int64_t _startMs = 0;
    int _quality = 1;
};

}  // namespace

VIEW_CLASS(pop_fairy_success, PopFairySuccess, {.desc = "修炼成功", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
