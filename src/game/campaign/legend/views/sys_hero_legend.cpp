// The disciples' legends: the chapters along the top, a page of level cards or a boss for each, and below the
// chapter's box, the way on and the tries left today.
#include <map>
#include <optional>

#include "engine/widgets/page_view.h"
#include "engine/widgets/scroll_view.h"
#include "game/base/goods/goods_info.h"
#include "game/campaign/legend/legend_ctrl.h"
#include "game/campaign/legend/legend_windows.h"
#include "game/campaign/legend/views/legend_painting.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/number/number_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/effect.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using LegendConst::BoxState;

constexpr int kLegendBackground = 6022;
constexpr int kScreenEffect = 5213;
constexpr int kBoxLight = 5023;
constexpr int kHeroLegendBossEffect = 5016;
constexpr int kHeroLegendCurrentEffect = 5022;
constexpr int kMostLevels = 5;
// Chapter ids start at this number and rise by it: 1000, 2000, 3000.
constexpr int kChapterStep = 1000;
constexpr double kDropDelay = 0.25;
constexpr double kDropTime = 0.4;
constexpr float kBobHeight = 30;
constexpr double kBobTime = 2;
constexpr float kHeroLegendPressedScale = 1.03F;
constexpr double kPressTime = 0.7;

const GodBiographyRow& rowOfHeroLegend(const LegendChapter& chapter) {
    return config<GodBiographyRow>().at(chapter.chapterId);
}

// The pass is looked at first, so an unpassed chapter has a closed box whatever its reward flag
// says. Passed and unclaimed is ready.
BoxState boxOf(const LegendChapter& chapter) {
    if (!chapter.isPass) return BoxState::closed;
    return chapter.rewardFlag ? BoxState::claimed : BoxState::ready;
}

// Positions count from 1 in the order of `chapters()`, and name the strip cells and pages. A page
// starts empty: `requestLevels` asks for its levels, the reply comes back as an event with the
// same position, and `fillPage` draws it. Pushes go through `onLegend` instead.
class SysHeroLegend : public View<> {
    void initWidget() override {
        image("imgBg").loadTexture(iconMgr::getBGImage(kLegendBackground));
        // Comes first, since it may extend the list that the strip and pages are built from, and
        // it sets `_selected` and `_beginning`.
        complete(true);
        buildStrip();
        // On a first opening the pages wait for `afterIntro`.
        if (!_beginning) buildPages();
        fillBottom();
    }

    void initEventFunc() override {
        LegendModel& legends = model<LegendModel>();
        addModelEvent(legends.EVENT_GET_LEVELLIST, [this](int position) { fillPage(position); });
        addModelEvent(legends.EVENT_UPDATE_LEGEND, [this](const LegendUpdate& update) { onLegend(update); });
        addModelEvent(legends.EVENT_UPDATE_SHOWNEWLEVEL, [this] {
            // The exchange empties `_held`, so a held update is shown once.
            if (const std::optional<LegendUpdate> held = std::exchange(_held, std::nullopt)) {
                LegendUpdate shown = *held;
                // Without this `onLegend` would put the update on hold again.
                shown.isNewLevel = false;
                onLegend(shown);
            } else {
                fillBottom();
            }
        });
        // The page view counts from 0, positions from 1.
        _vwPages->onPageTurned(guard([this](int page) { pageShown(page + 1); }));
        // Goes to the last chapter. The button shows on the last but one, so that is a single
        // step.
        onClick("btnNext", [this] { select(static_cast<int>(chapters().size())); });
        onClick("btnBox", [this] { openBox(); });
    }

    void onEnter() override {
        playEffect(kScreenEffect, {.parent = &*_pnlEffect, .loop = true});
        // On a first opening there are no pages to turn to yet; `afterIntro` does this later.
        if (!_beginning) _vwPages->setCurrentPageIndex(_selected - 1);
        followStrip(0.2);
    }

    // Past the fourth chapter the strip keeps the chosen one in sight.
    void followStrip(double seconds) {
        auto& strip = *_vwChapters;
        const int count = static_cast<int>(chapters().size());
        if (_selected > 4 && count > 0) {
            // The sixth of eight chapters scrolls the strip to 75 percent.
            strip.scrollToPercentHorizontal(100.0F * static_cast<float>(_selected) / static_cast<float>(count),
                                            seconds);
        } else {
            strip.scrollToLeft(seconds);
        }
    }

    std::vector<LegendChapter>& chapters() { return model<LegendModel>().getChaptersInfo(); }
    // `at` throws for a position outside the list. The reference holds until a chapter is appended
    // or the list is fetched anew.
    LegendChapter& chapterAt(int position) { return chapters().at(static_cast<size_t>(position - 1)); }

    // Appends the chapter after the last passed one, or the first of all, and chooses where the screen opens.
    void complete(bool firstOpening) {
        // This is the model's own list, so an appended chapter stays there after the screen
        // closes, and a later opening finds it as the unpassed last one.
        std::vector<LegendChapter>& list = chapters();
        const size_t total = LegendModel::getAllGodBiographyConf();
        if (list.empty()) {
            // Not marked `isNewChapter`, because its introduction is opened right here; the mark
            // would make `fillPage` show it a second time.
            list.push_back({.chapterId = kChapterStep, .isNew = true});
            _selected = 1;
            _beginning = true;
            viewMgr().showUI(pop_hero_introduce, {.chapterId = kChapterStep, .cbk = guard([this] { afterIntro(); })});
        } else if (list.back().isPass && list.size() < total) {
            const int lastPassed = list.back().chapterId;
            // With 1000 and 2000 passed, 3000 is appended. Its introduction waits until `fillPage`
            // gets its levels.
            list.push_back({.chapterId = lastPassed + kChapterStep, .isNew = true, .isNewChapter = true});
            // With the list grown to three, an opening goes to the new chapter 3, while an update
            // during play stays on chapter 2, where the box can be claimed and the next button
            // leads on.
            _selected = firstOpening ? static_cast<int>(list.size()) : static_cast<int>(list.size()) - 1;
        } else {
            // Nothing to append: the last chapter is still being played, or the config has no
            // more.
            _selected = static_cast<int>(list.size());
        }
    }

    void afterIntro() {
        // Cleared before the pages are built, since `drawPage` and the paging in `select` are held
        // back while it is set.
        _beginning = false;
        buildPages();
        _vwPages->setCurrentPageIndex(_selected - 1);
    }

    // Builds the strip anew from the hidden template cell, so it can be called again whenever the
    // list grows.
    void buildStrip() {
        Widget& strip = *_pnlStripRow;
        strip.removeAllChildren();
        for (int position = 1; position <= std::ssize(chapters()); ++position) {
            Widget& cell = _btnTopitem->cloneInto(strip);
            cell.setVisible(true);
            cell.setTag(position);
            // `drawCell` finds the cell by this name, so it is set before the cell is drawn.
            cell.setName(fillText("btnTopitem$1", position));
            onClick(cell, [this, position] { select(position); });
            // The key is made from the position, as `legendRd` makes it, so the dots follow as
            // long as both count from 1 in the same order.
            addRedDot(cell, subDotId(RedDotIdCfg::TALE, position));
            drawCell(position);
        }
    }

    // Redraws one cell in place. A cell not yet built, or a position past the list, is passed
    // over.
    void drawCell(int position) {
        Widget* cell = dynamic_cast<Widget*>(_pnlStripRow->getChildByName(fillText("btnTopitem$1", position)));
        if (!cell || position > std::ssize(chapters())) return;
        const LegendChapter& chapter = chapterAt(position);
        const GodBiographyRow& row = rowOfHeroLegend(chapter);
        text(*cell, "txtName").setString(row.chapterName);
        text(*cell, "txtIdx").setVisible(!row.isBoss());
        text(*cell, "txtIdx").setString(fillText("第$1章", row.idx));
        widget(*cell, "imgSelect").setVisible(position == _selected);
        widget(*cell, "imgNew").setVisible(chapter.isNew);
        widget(*cell, "imgPass").setVisible(chapter.isPass);
        // The same condition as a ready box, with bosses left out because they have none.
        widget(*cell, "imgBoxMark").setVisible(chapter.isPass && !chapter.rewardFlag && !row.isBoss());
    }

    // Makes empty pages for the whole list but asks for the chosen one's levels alone; the others
    // ask when they are first shown.
    void buildPages() {
        auto& pages = *_vwPages;
        pages.removeAllChildren();
        for (int position = 1; position <= std::ssize(chapters()); ++position) addPage(position);
        requestLevels(_selected);
    }

    Widget& addPage(int position) {
        Widget& page = _pnlPage->cloneInto(*_vwPages);
        page.setVisible(true);
        page.setTag(position);
        page.setName(fillText("pnlPage$1", position));
        return page;
    }

    Widget* pageAt(int position) {
        return dynamic_cast<Widget*>(_vwPages->getChildByName(fillText("pnlPage$1", position)));
    }

    // The position travels with the request and returns in EVENT_GET_LEVELLIST, which tells
    // `fillPage` where the reply belongs.
    void requestLevels(int position) {
        if (position >= 1 && position <= std::ssize(chapters()))
            ctrl<LegendCtrl>().getLevelByChapter(chapterAt(position).chapterId, position);
    }

    // Follows a turn the page view has made, so unlike `select` it does not scroll the pages.
    void pageShown(int position) {
        if (position < 1 || position > std::ssize(chapters())) return;
        // A page without an "item" child has not been drawn yet; a drawn one is not fetched again.
        if (Widget* page = pageAt(position); page && !page->getChildByName("item")) requestLevels(position);
        // The old position is kept so that its cell can be redrawn without the highlight.
        const int before = std::exchange(_selected, position);
        drawCell(before);
        drawCell(position);
        followStrip(0.3);
        fillBottom();
    }

    void select(int position) {
        if (position < 1 || position > std::ssize(chapters())) return;
        const int before = std::exchange(_selected, position);
        drawCell(before);
        drawCell(position);
        // During the first introduction there are no pages, so just the strip and the bottom
        // follow the choice.
        if (!_beginning) {
            _vwPages->scrollToPage(position - 1);
            if (Widget* page = pageAt(position); page && !page->getChildByName("item")) requestLevels(position);
        }
        fillBottom();
    }

    void fillPage(int position) {
        if (position < 1 || position > std::ssize(chapters())) return;
        LegendChapter& chapter = chapterAt(position);
        if (chapter.isNewChapter) {
            // Cleared before the window opens, so another reply for this chapter does not open the
            // introduction again.
            chapter.isNewChapter = false;
            viewMgr().showUI(pop_hero_introduce,
                             {.chapterId = chapter.chapterId, .cbk = guard([this, position] { drawPage(position); })});
            // The page is drawn by the callback once the introduction has closed, so its cards
            // drop in where they can be seen.
            return;
        }
        drawPage(position);
    }

    // Draws a page from the model, making its content the first time and reusing it afterwards, so
    // it serves both replies and updates.
    void drawPage(int position) {
        if (_beginning || position > std::ssize(chapters())) return;
        Widget* page = pageAt(position);
        if (!page) page = &addPage(position);
        const LegendChapter& chapter = chapterAt(position);
        const GodBiographyRow& row = rowOfHeroLegend(chapter);
        Widget* content = dynamic_cast<Widget*>(page->getChildByName("item"));
        // Tag 1 marks the beaten boss's layout. A boss beaten since the last draw still has the
        // fighting layout with tag 0, which is thrown away so that the other template is cloned
        // below.
        if (content && row.isBoss() && chapter.isPass && content->getTag() != 1) {
            content->removeFromParent();
            content = nullptr;
        }
        // Tells `animateCard` whether the cards drop in or just settle.
        const bool fresh = !content;
        if (!content) {
            Widget& kind = row.isBoss() ? (chapter.isPass ? *_pnlBossPassed : *_pnlBoss) : *_pnlCards;
            content = &kind.cloneInto(*page);
            content->setVisible(true);
            content->setName("item");
            content->setTag(row.isBoss() && chapter.isPass ? 1 : 0);
        }
        // Ends as the id after the highest won level of the chapter. With 1001 and 1002 won it is
        // what the row of 1002 gives as next; with none won it stays at the first level.
        int current = row.firstLevel;
        const LegendLevels* won = model<LegendModel>().getLevelByChapter(chapter.chapterId);
        for (int number = 1; number <= row.levelCount(); ++number) {
            const int levelId = row.firstLevel + number - 1;
            const GodLevelRow* level = LegendModel::getLevelConfById(levelId);
            if (won && won->contains(levelId - chapter.chapterId) && level) current = level->next();
        }
        if (row.isBoss()) return drawBoss(*content, row, chapter, current);
        // Runs over the layout's five cards and not the chapter's levels, so that cards beyond a
        // shorter chapter are hidden.
        for (int number = 1; number <= kMostLevels; ++number) {
            Widget& card = widget(*content, fillText("guideBtn$1", number));
            const int levelId = row.firstLevel + number - 1;
            const GodLevelRow* level = number <= row.levelCount() ? LegendModel::getLevelConfById(levelId) : nullptr;
            card.setVisible(level);
            if (!level) continue;
            // The order of ids decides a card's state. With 1003 current, 1002 shows as won, 1003
            // as new, and 1004 is gray and takes no touch.
            const bool locked = current < levelId;
            const bool isCurrent = current == levelId;
            image(card, "imgPainting").loadTexture(getDisciplePainting(level->disciple));
            image(card, "imgTitle").loadTexture(iconMgr::getLegendIconPath(level->icon));
            text(card, "txtLevelName").setString(level->levelName);
            widget(card, "imgNew").setVisible(isCurrent);
            widget(card, "imgWon").setVisible(current > levelId);
            card.setGray(locked, true);
            card.setTouchEnabled(!locked);
            animateCard(card, {position, number}, fresh, isCurrent);
            const bool isPass = won && won->contains(levelId - chapter.chapterId);
            // Set again on each redraw, so the popup gets the pass state of now and not that of
            // the first drawing.
            pressCard(card, {.levelId = levelId, .index = level->index, .isPass = isPass});
        }
    }

    // New cards drop in one after another and the current one then bobs; on a redraw the others settle and the
    // current one bobs afresh.
    void animateCard(Widget& card, std::pair<int, int> place, bool fresh, bool isCurrent) {
        // Noted before the card is lifted for its drop, since later draws may find it in the
        // middle of a move.
        if (fresh) _rest[place] = card.getPosition();
        const Vec2 rest = _rest.contains(place) ? _rest[place] : card.getPosition();
        // Moves are relative, so a running one is stopped before the card is put back; otherwise
        // it would carry on from there and leave the card off its place.
        card.stopAllActions();
        card.setPosition(rest);
        if (!fresh) {
            // The fade-in may have been stopped halfway.
            card.setOpacity(255);
            if (isCurrent) startBobbing(card);
            return;
        }
        const float drop = card.getContentSize().height / 2;
        // Lifted by half its height, which the relative move below takes back exactly.
        card.setPosition(rest + Vec2{0, drop});
        card.setOpacity(0);
        // Card 3 waits 2 × 0.25 = 0.5 seconds, drops for 0.4 and lands at 0.9.
        std::vector<act::Action> steps{
            act::delay(kDropDelay * (place.second - 1)),
            act::spawn(act::easeQuadIn(act::moveBy(kDropTime, {0, -drop})), act::fadeIn(kDropTime))};
        // Bobbing starts after the landing, as two moves at once would add up.
        if (isCurrent) {
            steps.push_back(act::call(card.guard([this, &card] { startBobbing(card); })));
        }
        card.runAction(act::sequence(std::move(steps)));
    }

    void startBobbing(Widget& card) {
        // Up 30 and down 30 in four seconds, so each round ends where it began and the card does
        // not drift.
        card.runAction(act::repeatForever(act::sequence(act::easeBackIn(act::moveBy(kBobTime, {0, kBobHeight})),
                                                        act::easeBackIn(act::moveBy(kBobTime, {0, -kBobHeight})))));
        playEffect(kHeroLegendCurrentEffect, {.parent = &card});
    }

    // A pressed card swells a little, all but its painting's frame, and opens its level when let go.
    void pressCard(Widget& card, const HeroStageArgs& stage) {
        // The stage is copied into the handler, as the caller's is a temporary.
        card.onTouch(guard([stage](const TouchEvent& touch) {
                         Widget& pressed = *touch.target;
                         if (touch.began()) swell(pressed, kHeroLegendPressedScale);
                         if (touch.released()) swell(pressed, 1);
                         if (touch.ended()) viewMgr().showUI(pop_hero_stage, stage);
                     }),
                     true);
        // Lets a drag that begins on a card reach the page view as well.
        card.setSwallowTouches(false);
    }

    // Scales the card's children one by one, which is what lets the painting keep its size. The
    // tag stops an earlier swell without touching other actions of the part.
    static void swell(Widget& card, float scale) {
        for (Node* part : card.getChildren()) {
            if (part->getName() == "imgPainting") continue;
            part->stopActionByTag(kSwellTag);
            part->runAction(act::easeElasticOut(act::scaleTo(kPressTime, scale)), kSwellTag);
        }
    }

    void drawBoss(Widget& content, const GodBiographyRow& row, const LegendChapter& chapter, int current) {
        const GodLevelRow& level = config<GodLevelRow>().at(row.firstLevel);
        Image& painting = image(content, "imgPainting");
        painting.loadTexture(getDisciplePainting(level.disciple));
        // The layout of a beaten boss needs just the painting in its own colours; the dark figure,
        // the title and the fight button belong to the unbeaten one.
        if (chapter.isPass) return;
        legend::silhouette(painting);
        image(content, "imgTitle").loadTexture(iconMgr::getLegendIconPath(level.icon));
        widget(content, "imgNew").setVisible(current == row.firstLevel);
        Widget& fight = widget(content, "btnDown");
        playEffect(kHeroLegendBossEffect, {.parent = &fight, .loop = true});
        const LegendLevels* won = model<LegendModel>().getLevelByChapter(chapter.chapterId);
        const bool isPass = won && won->contains(row.firstLevel - chapter.chapterId);
        onClick(fight, [levelId = level.id, index = level.index, isPass] {
            viewMgr().showUI(pop_hero_stage, {.levelId = levelId, .index = index, .isPass = isPass});
        });
    }

    // Shows one of two panels for the chosen chapter: the record of a beaten boss, or the
    // chapter's title, box and tries.
    void fillBottom() {
        if (_selected < 1 || _selected > std::ssize(chapters())) return;
        const LegendChapter& chapter = chapterAt(_selected);
        const GodBiographyRow& row = rowOfHeroLegend(chapter);
        const bool bossDone = row.isBoss() && chapter.isPass;
        _pnlBottom1->setVisible(!bossDone);
        _pnlBottom2->setVisible(bossDone);
        _imgScenario->loadTexture(iconMgr::getLegendIconPath(row.scenarioId));
        if (bossDone) {
            const GoodsRow* disciple = getGoodsCfgById(config<GodLevelRow>().at(row.firstLevel).disciple);
            _txtBossName->setString(disciple ? disciple->name : std::string());
            _txtBossBio->setString(disciple ? disciple->desc : std::string());
            (*_txtPassDate)
                .setString("上仙于" + serverTime().getTimeStr("%Y年%m月%d日", chapter.passTime) + "将其击退");
            return;
        }
        // Hidden first, so a boss chapter, which skips the block below, does not keep the button
        // of the chapter shown before.
        _btnNext->setVisible(false);
        _btnBox->setVisible(!row.isBoss());
        if (!row.isBoss()) {
            const BoxState box = boxOf(chapter);
            _imgBox->loadTexture(std::string(LegendConst::ImgTreasureBox(box)));
            // Made once while it lives and then just shown or hidden, so that redraws do not pile
            // up lights.
            if (!_boxLight) _boxLight = playEffect(kBoxLight, {.parent = &*_btnBox, .loop = true});
            if (Effect* light = _boxLight.get()) light->setVisible(box == BoxState::ready);
            // The next button leads to the end of the list, so it belongs to the chapter before
            // the last: with four chapters, the third.
            const bool secondToLast = _selected == std::ssize(chapters()) - 1;
            _btnNext->setVisible(chapter.isPass && secondToLast);
        }
        _txtChapter->setString(fillText("第$1章:$2", row.idx, row.chapterName));
        _imgPassed->setVisible(chapter.isPass);
        // The VIP level changes the total shown after the slash; the tries left come from the
        // counter.
        const int total = model<RoleModel>().getVipLv() >= LegendConst::kMoreTriesVip ? LegendConst::kVipDailyTries
                                                                                      : LegendConst::kDailyTries;
        const Amount tries = model<NumberModel>().getCurCountByType(NumberType(LegendConst::kTriesCounter));
        _txtTries->setString(fillText("今天剩余次数：$1/$2", tries, total));
    }

    // Opens in any state of the box; the popup itself offers the claim when it is ready.
    void openBox() {
        const LegendChapter& chapter = chapterAt(_selected);
        const GodBiographyRow& row = rowOfHeroLegend(chapter);
        viewMgr().showUI(pop_hero_box_award,
                         {.finishRewardsId = row.finishRewards, .uiType = boxOf(chapter), .endLevel = row.endLevel});
    }

    // A level won in a battle waits until the battle's results have been seen.
    void onLegend(const LegendUpdate& update) {
        // The model already holds the win, and only the drawing waits. The reward window's closing
        // fires EVENT_UPDATE_SHOWNEWLEVEL, which sends the update through here again.
        if (update.isNewLevel) {
            _held = update;
            return;
        }
        // Drawn before `complete`, which may change `_selected`, so the page redrawn is the one
        // chosen until now.
        if (_selected <= std::ssize(chapters())) drawPage(_selected);
        fillBottom();
        // A claimed box opens no new chapter, so its strip cell is all that is left to redraw.
        if (update.onlyTreasure) return drawCell(_selected);
        const size_t before = chapters().size();
        complete(false);
        buildStrip();
        // `complete` appends at most one chapter. Its page is added at the end, and the reply to
        // this request brings up its introduction.
        if (chapters().size() > before) {
            addPage(static_cast<int>(chapters().size()));
            requestLevels(static_cast<int>(chapters().size()));
        }
        // Filled again because the choice may have moved and the next button depends on the list's
        // length.
        fillBottom();
    }

    static constexpr int kSwellTag = 0x1E6;

    std::optional<LegendUpdate> _held;
    std::map<std::pair<int, int>, Vec2> _rest;  // Where each card of a page stands, by page and level number.
    Weak<Effect> _boxLight;
    int _selected = 1;
    // True from opening with an empty list until the first introduction has closed; no pages exist
    // in that time.
    bool _beginning = false;
    Found<Widget> _pnlEffect{this, "pnlEffect"};
    Found<PageView> _vwPages{this, "vwPages"};
    Found<ScrollView> _vwChapters{this, "vwChapters"};
    Found<Widget> _pnlStripRow{this, "pnlStripRow"};
    // A template: `buildStrip` clones it and shows the clones.
    Found<Widget> _btnTopitem{this, "btnTopitem"};
    Found<Widget> _pnlPage{this, "pnlPage"};
    Found<Widget> _pnlBottom1{this, "pnlBottom1"};
    Found<Widget> _pnlBottom2{this, "pnlBottom2"};
    Found<Image> _imgScenario{this, "imgScenario"};
    Found<Text> _txtBossName{this, "txtBossName"};
    Found<Text> _txtBossBio{this, "txtBossBio"};
    Found<Text> _txtPassDate{this, "txtPassDate"};
    Found<Widget> _btnNext{this, "btnNext"};
    Found<Widget> _btnBox{this, "btnBox"};
    Found<Image> _imgBox{this, "imgBox"};
    Found<Text> _txtChapter{this, "txtChapter"};
    Found<Widget> _imgPassed{this, "imgPassed"};
    Found<Text> _txtTries{this, "txtTries"};
    // This and the next two are the templates of a page's content, from which `drawPage` picks by
    // boss and pass.
    Found<Widget> _pnlBossPassed{this, "pnlBossPassed"};
    Found<Widget> _pnlBoss{this, "pnlBoss"};
    Found<Widget> _pnlCards{this, "pnlCards"};
};

}  // namespace

VIEW_CLASS(sys_hero_legend, SysHeroLegend, {.desc = "道友列传", .wtype = VC::SYSTEM})

}  // namespace cloudstep
