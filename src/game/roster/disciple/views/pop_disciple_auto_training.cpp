// The progress of a companion's repeated marrow washing, with the way to stop it.
#include "game/roster/disciple/views/growth_page.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

// The numbers of the pictures that say "attack rose" and "attack fell"; defence and HP follow.
constexpr int kFirstRisePicture = 8;
// Attack is row 0, so a fall in row 2 uses picture 13.
constexpr int kFirstFallPicture = 11;

Color verdictColor(bool good) {
    return Color::hex(good ? 0x20A539 : 0xF90000);
}

// Runs the washing as a loop: takeRound shows the round in args, waits on a timer, requests the
// next one, and the reply replaces args and calls takeRound again. The loop leaves through end(),
// on the stop button, on a stop reason in the reply, or when no requests remain.
class PopDiscipleAutoTraining : public View<AutoTrainingRound> {
    void initEventFunc() override {
        onClick("btnStop", [this] { end(); });
    }

    void onEnter() override { takeRound(); }

    void takeRound() {
        // A round that stopped for lack of potential or pills is not drawn; the player gets a tip
        // and goes on to the result.
        if (args().extraData == TrainingStop::noPotential || args().extraData == TrainingStop::noPills) {
            viewMgr().showTip(args().extraData == TrainingStop::noPotential ? "潜力不足" : "洗髓丹不足");
            return end();
        }
        showRound();
        timerAfter(1, "round", [this] {
            // Checked after the delay rather than before it, so the last round stays in view for
            // as long as the others.
            if (args().requestData.requestCount <= 0) return end();
            ctrl<DiscipleCtrl>().fastTrainning(args().requestData, guard([this](const AutoTrainingRound& round) {
                                                   // A reply can still arrive after the player has
                                                   // stopped or the popup was hidden; going on would
                                                   // restart the loop behind the result.
                                                   if (_ended || !isShown()) return;
                                                   // Replaced before takeRound, which reads both the
                                                   // result to draw and the next request from args.
                                                   args() = round;
                                                   takeRound();
                                               }));
        });
    }

    void showRound() {
        const AutoTraining& run = args().requestData;
        const DiscipleData& data = model<BagModel>().item(run.request.itemId).discipleData;
        text("lblInput1").setString(data.potenPoint);
        showValues(*this, "lblDes", potentialValues(data.baseAttrList));
        // Cleared first, because the loop below writes only the potentials that this round
        // reports, and the others would keep the last round's figures.
        for (size_t row = 0; row < 3; ++row) {
            text(numbered("txtAddNum", row)).setString("");
            widget(numbered("imgAdd", row)).setVisible(false);
        }
        for (const Attr& change : args().lastTrainRet) {
            // Types 1 to 3 map to rows 0 to 2. Other types have no row and are skipped.
            if (change.attrType >= 1 && change.attrType <= 3) showChange(change.attrType - 1, change.attrValue);
        }
        text("lblResult").setString(args().flag ? "接受" : "取消");
        text("lblResult").setTextColor(verdictColor(args().flag));
        const Amount times = run.request.times;
        // With 2 of 5 rounds done at 10 trainings each, this reads "20/50".
        text("lblRequestCount").setString(fillText("$1/$2", run.roundsDone() * times, run.totalRequestCount * times));
    }

    void showChange(size_t row, std::int64_t change) {
        const bool rose = change > 0;
        showTrainingChange(text(numbered("txtAddNum", row)), image(numbered("imgAdd", row)), change, verdictColor(true),
                           verdictColor(false));
        // No change has no picture of its own, so the previous one stays.
        if (change == 0) return;
        const size_t picture = (rose ? kFirstRisePicture : kFirstFallPicture) + row;
        image(rose ? "image2" : "image4")
            .loadTexture(fmt::format("res/csbimages/disciple/juesepeiyang_{:04}.png", picture));
    }

    void end() {
        // The first call wins, so the result popup opens only once. Cancelling the timer keeps a
        // waiting round from being requested.
        if (std::exchange(_ended, true)) return;
        cancelTimer("round");
        viewMgr().showUI(pop_disciple_auto_train_result, args().requestData);
    }

    bool _ended = false;
};

}  // namespace

VIEW_CLASS(pop_disciple_auto_training, PopDiscipleAutoTraining,
           {.desc = "洗髓中", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
