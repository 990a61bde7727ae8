// The theurgy: the ultimate skill of the unique skill in use, its first qishi, and its demonstration battle.
#include <algorithm>

#include "engine/widgets/loading_bar.h"
#include "game/base/guide.h"
#include "game/base/windows/story_windows.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/roster/chengxian/chengxian_model.h"
#include "game/roster/chengxian/chengxian_windows.h"
#include "game/roster/chengxian/theurgy_show.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kGuideStory = 30063;

// `initWidget` fills the screen once from the skill in use and keeps the battle report in
// `_report`. It is played either by the button or by the guide: a TheurgyGuide update leads to
// `doGuide`, which shows a story and plays the battle when that closes.
class SysChengXianTheurgy : public View<> {
    void initWidget() override {
        const ChengXianModel& road = model<ChengXianModel>();
        const std::optional<int> used = road.getUseGondId();
        const UniqueSkillRow* skill = used ? ChengXianModel::getDwmcfg(*used) : nullptr;
        // With no skill in use, or no config row for it, the texts and the figure stay as laid out
        // and `_report` stays empty.
        if (!skill) return;
        const SkillRow* ultimate = ChengXianModel::skillRow(skill->superSkillId);
        const TheurgyRow* theurgy = ChengXianModel::theurgyRow(skill->superSkillId);
        if (ultimate) {
            text("txtName").setString(ultimate->name);
            child<RichText>("pnlDes/pnlDesText").setString(ultimate->des);
            text("txtDes4").setString(ultimate->rangeDesc);
            text("txtDes6").setString(std::to_string(ultimate->power));
        }
        child<DiscipleFigure>("pnlPerson").showModel(skill->model);
        const std::int64_t most = theurgy ? theurgy->maxQS : 0;
        text("txtLoad").setString(fmt::format("{}/{}", road.getUltimateNum(), most));
        // 30 of 120 gives 0.25 and a bar at 25. A missing theurgy row or a maximum of 0 gives an
        // empty bar, and a number above the maximum a full one, though the label still shows it
        // uncapped.
        const float ratio =
            most > 0 ? std::clamp(static_cast<float>(road.getUltimateNum()) / static_cast<float>(most), 0.0F, 1.0F) : 0;
        child<LoadingBar>("loadBar").setPercent(100 * ratio);
        _report = theurgy ? theurgy->fake_report : std::string();
        playAnimation("animation0");
    }

    void initEventFunc() override {
        // `_report` is read at the click, so after `doGuide` has replaced it the button plays the
        // guide's report.
        onClick("btnPlay", [this] { playTheurgyShow(_report, false); });
        onUpdate<TheurgyGuide>([this] { doGuide(); });
    }

    // The novice guide's demonstration, told around by two stories.
    void doGuide() {
        // Only the story opens here. The report is swapped, the guide checked and the battle
        // started when the story closes, in that order.
        viewMgr().showUI(pop_story_view, {.storyId = kGuideStory, .onClosed = guard([this] {
                                                                      _report =
                                                                          model<ChengXianModel>().getGuildReport();
                                                                      guide().checkHasGuide();
                                                                      playTheurgyShow(_report, true);
                                                                  })});
    }

    std::string _report;
};

}  // namespace

VIEW_CLASS(sys_chengxian_theurgy, SysChengXianTheurgy, {.desc = "上仙仙术", .wtype = VC::SYSTEM})

}  // namespace cloudstep
