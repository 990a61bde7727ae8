// The portrait of one or two companions who have just joined the player.
#include <functional>

#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/common/painting/painting_config.h"
#include "game/common/painting/painting_windows.h"
#include "game/common/widgets/disciple_figure.h"
#include "platform/fault.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Without a second id the comparison is with the row's own goodsId2 and so holds for each row: the
// first row with this goodsId1 wins. With one, both ids must match in the row's order, so a
// swapped pair is not the same.
const JoinPaintingRow& paintingOf(GoodsId first, std::optional<GoodsId> second = {}) {
    for (const JoinPaintingRow& row : config<JoinPaintingRow>()) {
        if (row.goodsId1 == first && row.goodsId2 == second.value_or(row.goodsId2)) return row;
    }
    fail("no join painting of {}", first.value());
}

// Plays its steps one after another. A tap hurries every step that has not begun; a tap after the last one closes.
template <class Args>
class Painting : public View<Args> {
protected:
    // Starts its actions at the given speed and answers how long they last.
    using Step = std::function<double(double speed)>;
    using Names = std::initializer_list<std::string_view>;

    // Registers the closing callback and the tap, then starts the chain. The added last step
    // starts no action and only puts 0.1 seconds before the closing hint. Without a tap the single
    // painting takes 5 * 0.5 + 0.1 = 2.6 seconds.
    void play(std::vector<Step> steps) {
        this->addCloseHook(this->args().cb);
        // _speed multiplies durations, so less is faster: one tap turns 0.5 seconds into 0.00005.
        // The step under way keeps the length it started with.
        this->onClick("pnlHurry", [this] { _speed /= 10000; });
        _steps = std::move(steps);
        _steps.push_back([](double) { return 0.1; });
        playFrom(0);
    }

    void load(std::string_view name, const std::string& imageName) {
        this->image(name).loadTexture(fillText("res/csbimages/join_painting/$1.png", imageName));
    }

    void writeUpright(std::string_view name, const std::string& words) {
        std::string column = Text::addLineBreakChar(words);
        // Drops the last character of the broken text. pop_back on an empty string is undefined,
        // and des2 may be empty.
        if (!column.empty()) column.pop_back();
        this->text(name).setString(column);
    }

    // For widgets that a later fadeIn step brings up; one left out here would be seen before its
    // step.
    void makeClear(Names names) {
        for (const std::string_view name : names) this->widget(name).setOpacity(0);
    }

    // The fades run side by side, so the step lasts as long as one of them.
    double fadeIn(Names names, double seconds) {
        for (const std::string_view name : names) this->widget(name).runAction(act::fadeIn(seconds));
        return seconds;
    }

    // Shows it enlarged and runs the action.
    double stamp(std::string_view name, const act::Action& settle) {
        Widget& seal = this->widget(name);
        seal.setVisible(true);
        // The enlarged scale is only the start: the action passed in has to bring it back to 1.
        seal.setScale(1.5F);
        seal.runAction(settle);
        return settle.duration();
    }

private:
    // Runs the step first and waits as long as it says before the next, so a step that returns too
    // little is overlapped by its follower. Past the end pnlHurry goes, and taps no longer reach
    // it.
    void playFrom(size_t index) {
        if (index < _steps.size())
            return this->callAfter(_steps[index](_speed), [this, index] { playFrom(index + 1); });
        this->widget("pnlHurry").setVisible(false);
        this->widget("txtHint").setVisible(true);
    }

    std::vector<Step> _steps;
    // Factor on durations, read as each step begins.
    double _speed = 1;
};

class PopJoinSinglePainting : public Painting<SinglePaintingArgs> {
    void initWidget() override {
        const JoinPaintingRow& row = paintingOf(args().goodsId);
        load("imgZhaoshi1", row.zhaoshi1);
        load("imgZhaoshi2", row.zhaoshi2);
        load("imgName", row.mingzi1);
        writeUpright("txtType", row.des1);
        text("txtDiscipleDes").setString(getGoodsDescription(args().goodsId));
        child<DiscipleFigure>("pnlPainting").showGoods(args().goodsId);

        // Scale 0 keeps the portrait out of sight until the first step grows it to 1.
        widget("pnlPainting").setScale(0);
        makeClear({"imgTypeBg", "pnlDes", "imgZhaoshi1", "imgZhaoshi2", "txtFrom"});
        play({
            [this](double speed) {
                widget("pnlPainting").runAction(act::easeExpoOut(act::scaleTo(0.5 * speed, 1)));
                return 0.5 * speed;
            },
            [this](double speed) {
                // Shifted by 20 and moved back by 20 in the same time as it shrinks, so the name
                // ends at its own place.
                widget("imgName").shiftFromPlace({0, 20});
                return stamp("imgName", act::spawn(act::moveBy(0.5 * speed, {0, -20}), act::scaleTo(0.5 * speed, 1)));
            },
            [this](double speed) { return fadeIn({"imgTypeBg"}, 0.5 * speed); },
            [this](double speed) { return fadeIn({"pnlDes"}, 0.5 * speed); },
            [this](double) {
                // Takes no account of the speed: this fade lasts half a second even after a tap.
                return fadeIn({"imgZhaoshi1", "imgZhaoshi2", "txtFrom"}, 0.5);
            },
        });
        addCloseHook([] { guide().checkHasGuide(); });
    }
};

class PopJoinDoublePainting : public Painting<DoublePaintingArgs> {
    void initWidget() override {
        const JoinPaintingRow& row = paintingOf(args().goodsId1, args().goodsId2);
        load("imgZhaoshi1", row.zhaoshi1);
        load("imgZhaoshi2", row.zhaoshi2);
        load("imgName1", row.mingzi1);
        load("imgName2", row.mingzi2);
        writeUpright("txtNameDes1", row.des1);
        writeUpright("txtNameDes2", row.des2);
        child<DiscipleFigure>("pnlPainting1").showGoods(args().goodsId1);
        child<DiscipleFigure>("pnlPainting2").showGoods(args().goodsId2);

        makeClear({"imgZhaoshi1", "imgZhaoshi2", "Text1", "Text2", "Text3", "imgDesBg1", "imgDesBg2"});
        play({
            [this](double speed) {
                slideIn(widget("pnlPainting1"), 250, 0.3 * speed);
                slideIn(widget("pnlPainting2"), -250, 0.3 * speed);
                return 0.3 * speed;
            },
            [this](double speed) {
                return fadeIn({"imgZhaoshi1", "imgZhaoshi2", "Text1", "Text2", "Text3"}, 0.5 * speed);
            },
            [this](double speed) { return stamp("imgName1", act::easeExpoOut(act::scaleTo(0.8 * speed, 1))); },
            [this](double speed) { return stamp("imgName2", act::easeExpoOut(act::scaleTo(0.4 * speed, 1))); },
            [this](double speed) {
                return fadeIn({"imgDesBg1", "imgDesBg2"}, 0.5 * speed);
            },
        });
    }

    // Ends at the figure's own place: shifted by `from`, then moved by its negative. The two
    // figures pass 250 and -250, so they come in from opposite sides.
    static void slideIn(Widget& figure, float from, double seconds) {
        figure.shiftFromPlace({from, 0});
        figure.runAction(act::moveBy(seconds, {-from, 0}));
    }
};

}  // namespace

VIEW_CLASS(pop_join_single_painting, PopJoinSinglePainting,
           {.desc = "道友加入", .file = "join_painting/pop_join_single_painting", .wtype = VC::POPUP, .close = true})
VIEW_CLASS(
    pop_join_double_painting, PopJoinDoublePainting,
    {.desc = "两位道友加入", .file = "join_painting/pop_join_double_painting", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
