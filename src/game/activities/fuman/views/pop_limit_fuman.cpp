// What the fuman celebration is: its help text, a figure and the end of the participation phase.
#include "game/activities/activity/activity_model.h"
#include "game/activities/fuman/fuman_rules.h"
#include "game/activities/fuman/fuman_windows.h"
#include "game/common/widgets/disciple_figure.h"
#include "runtime/server_time.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kLimitFumanFigure = 202601;
constexpr int kBackdrop = 5251;
constexpr std::string_view kEndedTip = "活动已结束";
constexpr std::string_view kCaption = "活动截止时间:";

// The help text is laid out once in initWidget; redraw handles the end line alone, each time the
// fuman activity changes. It writes the date first, and a timer then replaces it with a running
// countdown.
class PopLimitFuMan : public View<> {
    void initWidget() override {
        child<DiscipleFigure>("imgPerson").showModel(kLimitFumanFigure);
        playEffect(kBackdrop, {.parent = &widget("pnlEffect"), .loop = true});
        HTMLLabel& desc = child<HTMLLabel>("txtDesc");
        desc.setFontSize(24);
        desc.setTextColor(HTMLLabel::toRGB("#454545").value_or(Color::black));
        desc.setString(ActivityModel::getFuManDes());
        // Centred in its panel, however many lines the text takes.
        Widget& panel = widget("pnlDesc");
        desc.setPosition({panel.getContentSize().width / 2, panel.getContentSize().height / 2});
        desc.setAnchorPoint({0.5F, 0.5F});
    }

    void initEventFunc() override { refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Limit, kFuman})); }

    void redraw() override {
        const ActConfView conf = model<ActivityModel>().getActConfigById(kFuman);
        // The old countdown stops first, since the next line may return without starting a new
        // one.
        cancelTimer("countdown");
        if (!conf.eTime) return text("txtTime").setString(std::string(kEndedTip));
        text("txtTime").setString(fumanEndDate(kCaption, *conf.eTime - kFumanClaimDay));
        timerAfter(0, "start", [this] {
            timerRepeats(
                1, "countdown", [this] { tick(); }, 0, true);
        });
    }

    // Reads the configuration anew on each run, so a moved end time shows without a redraw. With
    // eTime 90000 seconds ahead, 3600 remain, because the last day of 86400 is left out. A missing
    // eTime gives 0, which shows the ended text and stops the timer.
    void tick() {
        const ActConfView conf = model<ActivityModel>().getActConfigById(kFuman);
        const std::int64_t left = conf.eTime ? *conf.eTime - kFumanClaimDay - serverTime().getTime() : 0;
        text("txtTime").setString(fumanCountdown(kCaption, left, kEndedTip));
        if (left <= 0) cancelTimer("countdown");
    }
};

}  // namespace

VIEW_CLASS(pop_limit_fuman, PopLimitFuMan, {.desc = "福满天下说明", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
