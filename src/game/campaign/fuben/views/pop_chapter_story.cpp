// The stories that open and close a chapter, typed out one character at a time.
#include "game/base/goods/bag_config.h"
#include "game/base/guide.h"
#include "game/campaign/campaign_widgets.h"
#include "game/campaign/fuben/fuben_model.h"
#include "game/common/widgets/reward_row.h"
#include "platform/utf8.h"
#include "ui/audio.h"
#include "ui/components/html_label.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Types a chapter's opening or closing story and lets taps hurry it. The base class owns the text,
// the count of characters shown and the phase, which runs from opening through slow and perhaps
// fast to told. Each subclass starts the telling from onEnter() through tellAfter(), after which
// the type timer and onTap() both lead to finish(). At the end of a chapter, onTold() adds the
// rewards, and closing tells the caller and the chapter map.
constexpr int kFinishEffect = 5132;
constexpr int kFinishSound = 6031;

class ChapterStory : public View<ChapterStoryArgs> {
protected:
    void initWidget() override {
        image("imgScene").loadTexture(iconMgr::getFubenScenePath(chapter().sceneId));
        text("txtTitle").setString(getChapterTitle(chapter().id));
        text("txtName").setString(chapter().chapterName);
    }

    void initEventFunc() override {
        onClick("pnlTouch", [this] { onTap(); });
    }

    const ChapterRow& chapter() const { return chapterConf(args().chapterId); }

    // The name is kept as a view until the timer fires, so it must outlive the delay; the callers
    // pass string literals.
    void showAfter(double seconds, std::string_view name) {
        timerAfter(seconds, [this, name] { widget(name).setVisible(true); });
    }

    void tellAfter(double seconds, int storyId) {
        if (const ChapterStoryRow* story = config<ChapterStoryRow>().find(storyId)) _story = story->des;
        timerAfter(seconds, [this] {
            widget("pnlDes").setVisible(true);
            type(Phase::slow, 0.1);
        });
    }

    virtual void onTold() {}

private:
    enum class Phase { opening, slow, fast, told };

    // The phase is set even for an empty text, so taps can still carry the window to its end. A
    // second call does not reset _shown: tapped at character 12, the fast pace goes on with 13.
    void type(Phase phase, double secondsEach) {
        _phase = phase;
        if (_story.empty()) return;
        timerRepeats(secondsEach, "type", [this] {
            // Counts characters, not bytes, so no Chinese character is cut. A story of 5 shows 1
            // to 4 and ends on the fifth tick, where finish() shows it whole.
            if (++_shown >= utf8::length(_story)) return finish();
            show(utf8::substr(_story, 0, _shown));
        });
    }

    void show(std::string_view words) {
        child<RichText>("txtStory")
            .setString("<font color=#c9b99b outline=#211d29,2>" + std::string(words) + "</font>");
    }

    void finish() {
        cancelTimer("type");
        _phase = Phase::told;
        show(_story);
        widget("txtContinue").setVisible(true);
        onTold();
    }

    void onTap() {
        if (_phase == Phase::opening) return;
        if (_phase == Phase::told) return close();
        _phase == Phase::slow ? type(Phase::fast, 0.05) : finish();
        // The touch panel goes away for 0.3 seconds, so a double tap cannot skip two phases or
        // close a story that has just been completed.
        widget("pnlTouch").setVisible(false);
        showAfter(0.3, "pnlTouch");
    }

    std::string _story;
    size_t _shown = 0;
    Phase _phase = Phase::opening;
};

class PopChapterPreface : public ChapterStory {
    void onEnter() override {
        showAfter(0.3, "imgTitleBg3");
        tellAfter(0.5, chapter().openStoryId);
    }

    void destroy() override { guide().checkHasGuide(); }
};

class PopChapterOver : public ChapterStory {
    void initWidget() override {
        ChapterStory::initWidget();
        _nodeEffect = widget("nodeEffect");
    }

    void onEnter() override {
        audio().playSound(kFinishSound);
        playThenLoop(*_nodeEffect, kFinishEffect);
        showAfter(0.1, "txtTitle");
        showAfter(0.2, "imgTitleBg1");
        tellAfter(0.3, chapter().endStoryId);
    }

    void onTold() override {
        widget("txtReward").setVisible(true);
        auto& goods = child<RewardRow>("pnlDropGood");
        goods.setGoods(getDropGoods(chapter().finishRewards));
        for (ItemCell* cell : goods.cells()) {
            // The layout's scale is read before shrinking: a cell at 0.8 starts at 0.08 and grows
            // back to 0.8.
            const float scale = cell->getScale();
            cell->setScale(scale / 10);
            cell->runAction(act::scaleTo(0.3, scale));
        }
    }

    void destroy() override {
        args().cbk();
        viewMgr().closeUI(sys_fuben_info);
        guide().checkHasGuide();
        model<FubenModel>().setChangeLevel();
        // The map answers NewChapter by scrolling into place and then forgetting its saved
        // position.
        viewMgr().updateData(sys_fuben, NewChapter{});
    }

    Weak<Widget> _nodeEffect;
};

}  // namespace

VIEW_CLASS(pop_chapter_preface, PopChapterPreface, {.desc = "章节序言", .wtype = VC::POPUP})
VIEW_CLASS(pop_chapter_over, PopChapterOver, {.desc = "章节终章", .wtype = VC::POPUP})

}  // namespace cloudstep
