// The spirits of the present wave, each with the way to its level.
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/quality.h"
#include "game/base/unit_config.h"
#include "game/base/windows/evil_windows.h"
#include "game/campaign/evil/evil_ctrl.h"
#include "game/campaign/evil/views/evil_tries.h"
#include "game/campaign/fuben/fuben_ctrl.h"
#include "game/common/widgets/reward_row.h"
#include "game/stores/open/open_model.h"
#include "runtime/server_time.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

std::string timeLeft(std::int64_t end) {
    return countdownText(serverTime().diffTime(end));
}

void goTo(LevelId levelId) {
    // The level is tested when the button is tapped, not when the row was filled, so a row drawn
    // before the level was cleared still leads there afterwards.
    if (!model<FubenModel>().isLevelCustom2(levelId)) return viewMgr().showTip("通过该关卡后可挑战该邪灵");
    ctrl<FubenCtrl>().onJumpLevel(levelId);
}

void fillRowEvilInvasion(TableViewCell& row, const Devil& devil) {
    // A spirit has no portrait of its own: its monster group names one monster in showId, and that
    // monster's quality and model give the head's frame and icon.
    const MonsterRow& face = config<MonsterRow>().at(config<MonsterGroupRow>().at(*devil.monsterGroup).showId);
    row.text("txtChapterDes").setString(EvilModel::placeText(devil));
    row.image("imgModel1").loadTexture(EvilModel::getModelConf(devil).badge());
    row.image("imgModel2").loadTexture(EvilConst::ImgTyped(devil.type));
    row.image("imgItemBg2").loadTexture(getHeadBgQuality(face.quality));
    row.image("imgHead").loadTexture(getIconByModelId(face.model, MODEL_ICON_TYPE::ICON));
    child<RewardRow>(row, "pnlGood2").setGoods(toAmounts(devil.rewards));
    row.text("txtTime").setString(timeLeft(devil.endTime));
    row.button("btnGo").setGray(!model<FubenModel>().isLevelCustom2(devil.levelId), true);
    // The id is captured by value, because the handler outlives this call while the reference to
    // the spirit need not.
    row.onClick("btnGo", [levelId = *devil.levelId] { goTo(levelId); });
}

class SysEvilInvasion : public View<> {
    void initWidget() override {
        _pnlTries = widget("pnlTries");
        _pnlDown = widget("pnlDown");
        _pnlItem = widget("pnlItem");
    }

    void onEnter() override {
        ctrl<EvilCtrl>().getDevilData();
        _tries.bind(*_pnlTries);
        _devils.create(*this, {.parent = &*_pnlDown, .cell = &*_pnlItem, .interval = 16},
                       [this](TableViewCell& row, const Devil& devil, int) { fillRowEvilInvasion(row, devil); });
        addModelEvent(_evil.EVENT_UPDATA_EVIL, [this] { rebuild(); });
        addModelEvent(model<OpenModel>().EVENT_SYSTEM_OPEN, [this] { rebuild(); });
        // The list is drawn at once from what the model holds. Later changes come through the two
        // events, which rebuild it in the same way.
        rebuild();
    }

    // The list is replaced before the countdown runs, since countDown() pairs each spirit with the
    // cell of the same index. The direct call fills the texts now, not a second later.
    void rebuild() {
        _devils.set(_evil.getFilter(), true);
        timerRepeats(1, "countdown", [this] { countDown(); });
        countDown();
    }

    void countDown() {
        const std::int64_t now = serverTime().getTime();
        // The panel for an empty list needs both conditions: no spirit is listed, and the time of
        // the next wave still lies ahead.
        widget("pnlNo").setVisible(_devils.empty() && _evil.getFreshTime() > now);
        text("txtNoTime").setString(timeLeft(_evil.getFreshTime()));
        for (size_t index = 0; index < _devils.size(); ++index) {
            // The first spirit whose time is up ends this tick and hands over to the model. With
            // now at 100 and ends at 160, 100 and 200, the first row gets its new time, the second
            // stops the loop, and the third keeps its old text.
            if (_devils[index].endTime <= now) return _evil.setRefreData();
            TableViewCell* row = _devils->getCell(static_cast<int>(index));
            // A spirit may have no cell at the moment. It is skipped here, and its time is written
            // by fillRowEvilInvasion() when its row is filled.
            if (row) row->text("txtTime").setString(timeLeft(_devils[index].endTime));
        }
    }

    EvilModel& _evil = model<EvilModel>();
    EvilTries _tries;
    ListOf<Devil> _devils;

    Weak<Widget> _pnlTries;
    Weak<Widget> _pnlDown;
    Weak<Widget> _pnlItem;
};

}  // namespace

VIEW_CLASS(sys_evil_invasion, SysEvilInvasion, {.desc = "邪灵入侵", .wtype = VC::SYSTEM})

}  // namespace cloudstep
