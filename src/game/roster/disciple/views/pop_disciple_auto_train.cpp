// The settings of a companion's repeated marrow washing: what to keep and when to stop.
#include "engine/widgets/check_box.h"
#include "game/common/bars/title_bar.h"
#include "game/common/widgets/hold_to_repeat.h"
#include "game/common/widgets/stepper.h"
#include "game/roster/disciple/views/growth_page.h"
#include "ui/components/chk_group.h"

namespace cloudstep {
namespace {

// The potential that may rise, and the one that may fall for it.
constexpr std::array<std::pair<int, int>, 6> kConditions{{{1, 2}, {2, 1}, {3, 1}, {1, 3}, {2, 3}, {3, 2}}};
// Trainings in one round, in the order of the three size boxes.
constexpr std::array kPerRound{1, 10, 50};
constexpr SystemId kDiscipleAutoTrainRules{1067};
constexpr auto kLackTip = "需要的道具不足";

// Collects the settings and turns them into an AutoTraining run for DiscipleCtrl. The training
// type, the round size and the number of rounds live in fields, while the option and condition
// boxes are read when needed. Each price is worked out against _held, so the methods that change
// the choice refresh that first.
class PopDiscipleAutoTrain : public View<DiscipleArgs> {
    void initWidget() override {
        _types.emplace(std::vector{&box(1, 1), &box(1, 2)}, guard([this](int type) { chooseType(type); }));
        _sizes.emplace(std::vector{&box(3, 1), &box(3, 2), &box(3, 3)}, guard([this](int position) {
                           _perRound = kPerRound[position - 1];
                           // A new size starts again at one round, because the old number of
                           // rounds may cost too much at the new size.
                           _rounds = 1;
                           stepper().setCount(_perRound);
                       }));
        itemOnly().onEvent(guard([this](bool ticked) {
            // Training type 1 can't use this option, so the tick is taken back with a tip.
            // Unticking needs no check.
            if (!ticked || _type != DiscipleConst::TrainTyped1) return;
            itemOnly().setSelected(false);
            viewMgr().showTip("普通洗髓不需要接续丹");
        }));
        // The counter shows trainings, but steps by rounds.
        stepper().setRule([this](Amount, int step) { return stepRounds(step) * _perRound; });
        stepper().start(1, std::numeric_limits<int>::max(), guard([this] { preview(); }));
        bindHelp(widget("btnHelp"), kDiscipleAutoTrainRules);
    }

    void initEventFunc() override {
        onClick("btnStart", [this] { start(); });
    }

    CheckBox& box(int row, int number) { return child<CheckBox>(fmt::format("checkBox{}_{}", row, number)); }
    CheckBox& itemOnly() { return box(2, 2); }
    Stepper& stepper() { return child<Stepper>("stepper"); }

    // Judges by the goods last read into _held, not by the bag itself, and counts the item-only
    // box as it is ticked now.
    bool affordable(Amount rounds) {
        return priceTraining(_type, _perRound, rounds, _held).affordable(itemOnly().isSelected());
    }

    void chooseType(int type) {
        _type = type;
        // The tick may date from the other type, so switching to type 1 has to clear it as well.
        if (type == DiscipleConst::TrainTyped1) itemOnly().setSelected(false);
        preview();
    }

    void preview() {
        _held = heldForTraining(_type);
        showBill(*this, priceTraining(_type, _perRound, _rounds, _held));
    }

    // Returns rounds, which the stepper's rule multiplies by the round size: 3 rounds of 10 show
    // as 30. If steppedRounds finds no possible step, the number stays as it was.
    Amount stepRounds(int step) {
        _held = heldForTraining(_type);
        if (const auto rounds = steppedRounds(_rounds, step, [this](Amount count) { return affordable(count); })) {
            _rounds = *rounds;
        } else {
            viewMgr().showTip(kLackTip);
            // Stops all four buttons, since a held one would go on repeating the step and its tip.
            for (size_t index = 0; index < 4; ++index) stopRepeating(stepper().get(numbered("btn", index)));
        }
        return _rounds;
    }

    void start() {
        // Only the number of ticked boxes is sent: 1 for either one, 2 for both, and -1 for none.
        const int options = int{box(2, 1).isSelected()} + int{itemOnly().isSelected()};
        // The held goods and the base attributes are copied before the first round, so that the
        // result popup can compare against the start of the run. Both round counters begin equal.
        AutoTraining run{.request = {.itemId = args().itemId,
                                     .trainType = _type,
                                     .times = _perRound,
                                     .flag = options ? options : -1},
                         .requestCount = static_cast<int>(_rounds),
                         .totalRequestCount = static_cast<int>(_rounds),
                         .myOwnGoodsNumber = _held,
                         .oldBaseAttrList = model<BagModel>().item(args().itemId).discipleData.baseAttrList};
        for (size_t index = 0; index < kConditions.size(); ++index) {
            if (!widget(numbered("pnlAddition", index)).get<CheckBox>("checkBox").isSelected()) continue;
            // The two lists run in parallel. Ticking the third condition adds 3 to one and 1 to
            // the other at the same index.
            run.request.addAttr.push_back(kConditions[index].first);
            run.request.decAttr.push_back(kConditions[index].second);
        }
        if (run.request.addAttr.empty()) return viewMgr().showTip("请勾选洗髓条件");
        // Checked again here because ticking the item-only box changes what is affordable without
        // passing through stepRounds.
        if (!affordable(_rounds)) return viewMgr().showTip(kLackTip);
        ctrl<DiscipleCtrl>().fastTrainning(run);
    }

    std::optional<ChkGroup> _types;
    std::optional<ChkGroup> _sizes;
    int _type = DiscipleConst::TrainTyped1;
    Amount _perRound = 1;
    // Counts rounds, not trainings; the trainings are this times _perRound.
    Amount _rounds = 1;
    HeldGoods _held;
};

}  // namespace

VIEW_CLASS(pop_disciple_auto_train, PopDiscipleAutoTrain, {.desc = "一键洗髓", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
