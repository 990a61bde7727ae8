// The chapter map of the boss campaign: each stage where its row places it, with its figure, its HP and its first
// buff; a beaten stage greyed and stamped. A stage opens its preparation.
#include "engine/widgets/image.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "game/social/guild_dongzheng/guild_dongzheng_windows.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The map's stage places are given on a 720 × 1280 ground.
constexpr float kGroundWidth = 720;
constexpr float kGroundHeight = 1280;

// Quality 1 to 6 selects pictures 34 to 39: quality 3 gives zhangjie_0036.png. Values outside the
// range are clamped, so 0 uses 34 and 9 uses 39.
std::string qualityGround(int quality) {
    return fillText("res/images/fuben/zhangjie_00$1.png", 33 + std::clamp(quality, 1, 6));
}

// The stage's strongest monster decides its ground.
int stageQuality(std::int64_t levelId) {
    // Starts at the lowest quality, which is also the answer for a stage without monster rows.
    int quality = 1;
    for (const DzzgMonsterRow* row : stageMonsterRows(levelId)) quality = std::max(quality, row->quality);
    return quality;
}

class UnitDongzhengMap : public View<DzzgMapArgs> {
    void initWidget() override {
        _pnlStageTemplate = widget("pnlStage");
        Widget& ground = widget("pnlStages");
        const Size size = ground.getContentSize();
        for (const DzzgStage& stage : args().list) {
            const DzzgLevelRow* level = config<DzzgLevelRow>().find(static_cast<int>(stage.levelId));
            // A stage the config does not know is logged and left out; the others are still drawn.
            if (!level) {
                log4misc.warn("stage {} is not in dzzg_level_conf", *stage.levelId);
                continue;
            }
            Widget& node = _pnlStageTemplate->cloneInto(ground);
            node.setVisible(true);
            // A missing coordinate falls back to the middle of its axis, each on its own: a row
            // with only an x is still centred in height.
            const float x = level->levelPos.empty() ? kGroundWidth / 2 : level->levelPos[0];
            const float y = level->levelPos.size() < 2 ? kGroundHeight / 2 : level->levelPos[1];
            // Scales the place to the real size of the ground. On a ground of 1080 × 1920, the
            // place (180, 640) lands at 1080 * 180 / 720 = 270 and 1920 * 640 / 1280 = 960.
            node.setPosition(size.width * x / kGroundWidth, size.height * y / kGroundHeight);
            fillStage(node, stage, *level);
        }
    }

    void fillStage(Widget& node, const DzzgStage& stage, const DzzgLevelRow& level) {
        const int percent = stagePercent(stage);
        // The bar, the grey figure, the stamp and the effects all follow from this one percentage,
        // so they cannot disagree.
        const bool standing = percent > 0;
        Image& mark = image(node, "imgMark");
        // Null when the stage has no buff group, when its first group is empty or when the id has
        // no row; the mark is then hidden.
        const DzzgBuffRow* first = stage.buffs.empty() || stage.buffs.front().buffIds.empty()
                                       ? nullptr
                                       : buffRow(stage.buffs.front().buffIds.front());
        mark.setVisible(first != nullptr);
        if (first) mark.loadTexture(buffPicture(first->icon));
        text(node, "txtName").setString(level.levelName);
        child<LoadingBar>(node, "barHp").setPercent(static_cast<float>(percent));
        Image& figure = image(node, "imgFigure");
        figure.loadTexture(iconMgr::getSearchGodBodyPath(level.icon));
        Image& ground = image(node, "imgQuality");
        ground.loadTexture(qualityGround(stageQuality(stage.levelId)));
        figure.setGray(!standing);
        ground.setGray(!standing);
        widget(node, "imgDefeated").setVisible(!standing);
        if (standing) {
            // Both effects loop on the same node, and only for a stage that still stands.
            playEffect(5142, {.parent = &widget(node, "pnlEffect"), .loop = true});
            playEffect(5138, {.parent = &widget(node, "pnlEffect"), .loop = true, .animation = "effect_2"});
        }
        // The stage is captured by value, so the click hands over the state this map was drawn
        // with. A beaten stage can be opened too.
        onClick(node, "pnlGood", [stage] { viewMgr().showUI(pop_dongzheng_prepare, {.stage = stage}); });
    }
    // Found before any copy is made: the copies bear its name.
    Weak<Widget> _pnlStageTemplate;
};

}  // namespace

VIEW_CLASS(unit_dongzheng_map, UnitDongzhengMap, {.desc = "东征地图"})

}  // namespace cloudstep
