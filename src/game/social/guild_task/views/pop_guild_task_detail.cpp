// How many times each member of a hall has done the hall's task, the most first.
#include "engine/widgets/image.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild_task/guild_task_model.h"
#include "game/social/guild_task/guild_task_windows.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Looked up by the row's index, so rank 1 takes the first path; the array's length also sets how
// many ranks get a medal.
constexpr std::array<const char*, 3> kGuildTaskDetailMedals{"res/csbimages/common/lunjian-0026.png",
                                                            "res/csbimages/common/lunjian-0027.png",
                                                            "res/csbimages/common/lunjian-0028.png"};

class PopGuildTaskDetail : public View<GuildTaskDetailArgs> {
    void initWidget() override {
        text("txtTitle").setString(fillText("$1任务完成详情", hallName(args().index)));
        _txtEmpty = text("txtEmpty");
        _rows.create(
            *this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 6},
            [this](TableViewCell& row, const MemberTaskProg& member, int index) { fillRow(row, member, index); });
    }

    void initEventFunc() override {
        onClick("btnClose", [this] { close(); });
        refreshOn(model<GuildTaskModel>().EVENT_TASK_DETAIL);
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    // Takes the model's list in the order the model keeps it, highest `taskNum` first: fillRow
    // derives the rank from a row's place alone, so a reordered list would show wrong ranks.
    void redraw() override {
        const std::vector<MemberTaskProg>& members = model<GuildTaskModel>().getTaskDetailList();
        _rows.set(members);
        _txtEmpty->setVisible(members.empty());
    }

    // The hall's condition with the member's count in its slot.
    std::string taskOf(std::int64_t count) const {
        // The condition is the hall's, the count the member's. With no task known for the hall the
        // text stays empty.
        const HallTask* task = model<GuildTaskModel>().getGuildTask(args().index);
        return task ? taskDes(task->condId, fillText("$1", count)) : std::string();
    }

    void fillRow(TableViewCell& row, const MemberTaskProg& member, int index) {
        // The index starts at 0, the rank at 1: index 2 is rank 3, the last with a medal; index 3
        // is rank 4, shown as a number and, being even, on the alternate background.
        const int rank = index + 1;
        const bool medal = rank <= std::ssize(kGuildTaskDetailMedals);
        row.widget("imgAltBg").setVisible(rank % 2 == 0);
        Image& badge = row.image("imgRank");
        // Set both ways on each fill, so a cell filled before for another rank does not keep its
        // old badge or number.
        badge.setVisible(medal);
        if (medal) badge.loadTexture(kGuildTaskDetailMedals[static_cast<size_t>(index)]);
        row.text("txtRank").setVisible(!medal);
        row.text("txtRank").setString(rank);
        // A member sent without player data is drawn from a default PlayerData, so the lines below
        // have an object to read.
        const PlayerData player = member.playerData.has() ? *member.playerData : PlayerData{};
        row.text("txtName").setString(*player.nickname);
        row.text("txtLevel").setString(fillText("$1级", *player.level));
        row.text("txtTask").setString(taskOf(member.taskNum));
    }

    ListOf<MemberTaskProg> _rows;
    Weak<Text> _txtEmpty;
};

}  // namespace

VIEW_CLASS(pop_guild_task_detail, PopGuildTaskDetail,
           {.desc = "任务完成详情", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
