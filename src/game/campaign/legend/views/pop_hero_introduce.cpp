// The opening of a legend's chapter: its title, the disciple it tells of and that disciple's story. A tap goes on.
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/campaign/legend/legend_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "runtime/text_format.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kIntroEffect = 5020;
constexpr int kHeroIntroduceBackground = 6022;

class PopHeroIntroduce : public View<HeroIntroduceArgs> {
    void initWidget() override {
        const GodBiographyRow& chapter = config<GodBiographyRow>().at(args().chapterId);
        // The painting and the story both come from the disciple of the chapter's last level.
        const GodLevelRow& last = config<GodLevelRow>().at(chapter.endLevel);
        image("imgBg").loadTexture(iconMgr::getBGImage(kHeroIntroduceBackground));
        image("imgScenario").loadTexture(iconMgr::getLegendIconPath(chapter.scenarioId));
        image("imgCard").loadTexture(iconMgr::getLegendIconPath(chapter.chapterIcon));
        const std::string painting = getDisciplePainting(last.disciple);
        // A disciple without a painting gets this stock picture.
        image("imgPainting").loadTexture(painting.empty() ? "res/images/lineup/110105.png" : painting);
        text("txtTitle").setString(fillText("第$1章：$2", chapter.idx, chapter.chapterName));
        // Without a goods row the story stays empty.
        const GoodsRow* disciple = getGoodsCfgById(last.disciple);
        text("txtStory").setString(disciple ? disciple->desc : std::string());
        playEffect(kIntroEffect, {.parent = &widget("pnlEffect"), .loop = true});
        // One round takes three seconds: one fading in, one waiting, one fading out.
        widget("txtContinue")
            .runAction(act::repeatForever(act::sequence(act::fadeIn(1), act::delay(1), act::fadeOut(1))));
    }

    void initEventFunc() override {
        // The tap just closes the window; what follows is started from `destroy`.
        onClick("pnlTouch", [this] { close(); });
    }

    // Running the callback here covers any way the window goes. The guide is asked after it, when
    // the legend screen has already built the pages that the callback of a first opening makes.
    void destroy() override {
        args().cbk();
        guide().checkHasGuide();
    }
};

}  // namespace

VIEW_CLASS(pop_hero_introduce, PopHeroIntroduce, {.desc = "列传章节", .wtype = VC::POPUP})

}  // namespace cloudstep
