// The sword forging's page: four levels of a sword, raised by forging tries the server judges, with tries bought for
// yuanbao once none are left.
#include <fmt/format.h>

#include "game/homeland/explore/explore_const.h"
#include "game/homeland/explore/explore_ctrl.h"
#include "game/homeland/explore/explore_windows.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows a sword at one of five stages, 0 to 4, and lets the player try to raise it. A press of the
// button runs forge, which plays the hammer and sends the request when that ends; the outcome
// comes back as model events. On a result the page asks for the explore info again and drawStage
// plays the transition from the stage last read, so _stage must still hold the level from before
// the try. The later number event makes readRecord take the new stage and tries, and describe the
// fitting words.
constexpr int kSparkEffect = 5112;
constexpr int kHammerEffect = 5113;
constexpr int kBeaconGlowEffect = 5114;
constexpr int kFenghuozhujianLevels = 4;

class UnitFengHuoZhuJian : public View<TanSuoPanelArgs> {
    void initWidget() override {
        // The record is read first, because both calls after it work from _stage.
        readRecord();
        drawStage();
        describe();
    }

    void initEventFunc() override {
        onClick("btnZhuZao", [this] { forge(); });
        onUpdate<PanelInit>([this] { widget("btnZhuZao").setVisible(true); });
        TanSuoModel& tansuo = model<TanSuoModel>();
        addModelEvent(tansuo.EVENT_CAIQUAN_INFO_CHANGED, [this](const ExploreResult& result) {
            if (*result.eventId != args().eventId) return;
            // The page does not work out the new stage from the result; it asks for the info
            // again, and the drawing below starts from the old _stage.
            ctrl<TanSuoCtrl>().reqExploreInfo();
            drawStage();
        });
        addModelEvent(tansuo.EVENT_NUM_INFO_CHANGED, [this](std::int64_t chosen) {
            // Once the event is gone from the model, the tries, stage and words last shown are
            // kept.
            if (chosen != args().eventId || !model<TanSuoModel>().getEventFromId(args().eventId)) return;
            readRecord();
            describe();
        });
        addModelEvent(tansuo.EVENT_ZHUJIAN_CHANGED, [this](const ExploreResult& result) {
            if (*result.eventId != args().eventId) return;
            // Empty params bring the button back and a first value of 1 hides it; with another
            // first value the button stays as it is.
            if (result.params->empty()) {
                widget("btnZhuZao").setVisible(true);
            } else if (result.params->front() == 1) {
                widget("btnZhuZao").setVisible(false);
            }
        });
        addModelEvent(tansuo.EVENT_DEL_ID, [this](std::int64_t eventId) {
            if (eventId != args().eventId) return;
            widget("txtNum").setVisible(false);
            widget("btnZhuZao").setVisible(false);
        });
    }

    void readRecord() {
        // Without a record the fields keep their last values. The clamp holds the stage between 0
        // and 4, which drawStage needs, since it turns the stage into an array index. A record
        // without a count means no tries, and the label keeps its text.
        const ExploreEvent* record = model<TanSuoModel>().getEventFromId(args().eventId);
        if (!record) return;
        _tries = record->count.orElse(0);
        _stage = static_cast<int>(std::clamp<std::int64_t>(record->confId.orElse(0), 0, kFenghuozhujianLevels));
        if (record->count.has()) text("txtNum").setString(fmt::format("({}/4)", _tries));
    }

    void describe() {
        // _complete is set and not cleared again, so the words of thanks stay once the sword is
        // done, even when the record read last still holds a lower stage.
        if (_stage >= kFenghuozhujianLevels) _complete = true;
        child<HTMLLabel>("pnlDesc/txtDesc")
            .setString(_complete ? "神器已成，多谢上仙相助!" : "铸造神兵多数艰难，能否成功，全仰仗上仙了");
    }

    // The marks of the stage last read, then the transition of a result of this event, if one is kept.
    void drawStage() {
        for (int level = 1; level <= kFenghuozhujianLevels; ++level)
            widget(fmt::format("imageLv{}", level)).setVisible(level <= _stage);
        // Three bars join the four marks, and a bar is full only when the mark after it is
        // reached. At stage 3 bars 1 and 2 are full and bar 3 has no width; at stage 1 all three
        // are empty.
        for (int bar = 1; bar < kFenghuozhujianLevels; ++bar) {
            widget(fmt::format("imageTiao{}", bar)).setScale(bar < _stage ? 1.0F : 0.0F, 1.0F);
        }
        // A finished sword has no next bar to fill, and stage 4 would index past the three
        // animations below.
        if (_stage >= kFenghuozhujianLevels) return glow();
        const std::optional<ExploreResult> result = model<TanSuoModel>().getCaiQuanData();
        if (!result || *result->eventId != args().eventId) return;
        const bool won = result->ret.orElse(0) == TanSuoConst::kWinRet;
        // No bar leads to the first mark, so a win at stage 0 shows it at once and any other
        // result changes nothing.
        if (_stage == 0) {
            if (won) widget("imageLv1").setVisible(true);
            return;
        }
        // Both tables are indexed by stage - 1, which is 0 to 2 here, as stages 0 and 4 have
        // already returned. The bar ahead fills whatever the result, and the outcome shows half a
        // second later.
        static constexpr std::array<std::string_view, 3> fill{"animationFirst", "animationTwo", "animationThree"};
        static constexpr std::array<std::string_view, 3> empty{"animationFive", "animationFour", "animationSix"};
        // The timers work with this copy, since the number event can make readRecord change _stage
        // while they wait.
        const int stage = _stage;
        playAnimation(fill[static_cast<std::size_t>(stage - 1)]);
        timerAfter(0.5, [this, stage, won] {
            if (won) {
                // From stage 3 the spark plays at imageSpot4, and its end starts the glow, as 3 +
                // 1 is the last level. From stage 1 or 2 only the next mark appears.
                playEffect(kSparkEffect, {.parent = &widget(fmt::format("imageSpot{}", stage + 1)),
                                          .onEnd = guard([this, stage] {
                                              if (stage + 1 == kFenghuozhujianLevels) glow();
                                          })});
                widget(fmt::format("imageLv{}", stage + 1)).setVisible(true);
                // Set at once and not left to glow, so that a describe called while the spark
                // still plays already finds the sword complete.
                if (stage + 1 == kFenghuozhujianLevels) _complete = true;
                return;
            }
            // A failed try costs a level. At stage 2 the bar ahead empties with animationFour,
            // then half a second later imageLv2 goes and animationFive empties the bar before it.
            // At stage 1 only imageLv1 goes, as no bar lies before it.
            playAnimation(empty[static_cast<std::size_t>(stage - 1)]);
            timerAfter(0.5, [this, stage] {
                widget(fmt::format("imageLv{}", stage)).setVisible(false);
                if (stage >= 2) playAnimation(empty[static_cast<std::size_t>(stage - 2)]);
            });
        });
    }

    // Reached from a record at stage 4 or from the end of the winning spark. The effect loops over
    // the sword, centred across and 1.65 heights up: a sword of 200 by 100 has it at (100, 165).
    void glow() {
        _complete = true;
        Widget& sword = widget("imageSword");
        const Size size = sword.getContentSize();
        playEffect(kBeaconGlowEffect,
                   {.parent = &sword, .loop = true, .position = Vec2{size.width / 2, size.height * 1.65F}});
    }

    void forge() {
        // Hidden before anything else, so that the hammer cannot be started twice by a second
        // press. A PanelInit update or a forging event with empty params shows the button again.
        widget("btnZhuZao").setVisible(false);
        viewMgr().updateData(sys_tansuo_incident.name, PagesTouch{false});
        // With no tries left the popup opens and no request goes out. _tries is not lowered here
        // after a try; it changes when the record is read again.
        if (_tries <= 0) {
            viewMgr().showUI(pop_zhuzao_need, {.id = args().eventId});
            return;
        }
        // The request waits for the end of the hammer, so the result cannot be drawn before the
        // blow is seen.
        playEffect(kHammerEffect, {.parent = getUIChild("nodeChui"), .onEnd = guard([this] {
                                                                         ctrl<TanSuoCtrl>().reqOperatePri(
                                                                             {.eventId = args().eventId},
                                                                             TanSuoConst::swordForging);
                                                                     })});
    }

    std::int64_t _tries = 0;
    int _stage = 0;
    bool _complete = false;
};

}  // namespace

VIEW_CLASS(unit_fenghuozhujian, UnitFengHuoZhuJian, {.desc = "焚火铸剑"})

}  // namespace cloudstep
