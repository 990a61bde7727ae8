// One invading monster before a fight: its name, level and HP shared by the alliance, its time left, the tries, and
// the normal and full challenges. It finds its monster by id at every redraw, since each list reply replaces the list.
#include "engine/widgets/image.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/number_const.h"
#include "game/base/quality.h"
#include "game/base/windows/lineup_windows.h"
#include "game/social/guild_xiqi/guild_xiqi_ctrl.h"
#include "game/social/guild_xiqi/guild_xiqi_windows.h"
#include "game/stores/number/number_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Draws the monster the model holds under the id in the arguments and starts a fight against it.
// Building the popup sends a request for the monster's info; the reply, like a change in the
// tries, reaches the screen through redraw(). monster() is the one place the list is read, and
// both redraw() and the one-second countdown go through it and share its _shown copy. redraw()
// also leaves the quality in _quality, which challenge() hands to the model just before the
// request for the fight goes out.
class PopXiQiChallenge : public View<XiqiChallengeArgs> {
    void initWidget() override {
        const std::string icon = iconMgr::getGoodsIconPath(XiQiModel::getGuardGoodId());
        // The three cost pictures show the same goods, the one that stands for a try.
        for (const char* cost : {"imgConsum1", "imgConsum2", "imgConsum3"}) image(cost).loadTexture(icon);
        child<RichText>("pnlDes").setString("道友突破等级越高伤害越厉害");
        ctrl<XiQiCtrl>().reqMonsterInfo(args().id);
    }

    void initEventFunc() override {
        onClick("btnAdd", [] { viewMgr().showUI(pop_xiqi_good_buy); });
        onClick("btnEmbattle", [] { viewMgr().showUI(pop_lineup_embattle); });
        onClick("btnCommon", [this] { challenge(1); });
        onClick("btnGo", [this] { challenge(2); });
        refreshOn(model<NumberModel>().EVENT_CHANGE_NUMBER, model<XiQiModel>().EVENT_UPDATA_MONSTER);
    }

    void onEnter() override {
        // Written once here so that the label does not wait for the timer.
        countDown();
        timerRepeats(1, "countdown", [this] { countDown(); });
    }

    // The monster as the list holds it now; it keeps the look it had once it has left the list.
    const GuardMonster& monster() {
        // The element is copied, not pointed to, because the next reply may replace the list that
        // owns it. Until the id is first found, _shown is a default GuardMonster and the fallbacks
        // below apply, such as level 0.
        if (const GuardMonster* now = model<XiQiModel>().findMonster(args().id)) _shown = *now;
        return _shown;
    }

    void redraw() override {
        const GuardMonster& shown = monster();
        const std::optional<MonsterLook> look = monsterLookOf(shown.mgId.orElse(0));
        // A group without a look counts as quality 1, and that is also the value challenge() would
        // save.
        _quality = look ? look->quality : 1;
        Text& name = text("txtLevelName");
        name.setString(fillText("$1   $2级", look ? look->name : std::string(), shown.level.orElse(0)));
        name.setTextColor(getColorByQuality(_quality));
        text("txtLoad").setString(
            fillText("生命值：$1/$2", hpOf(shown.curHp).value_or(0), hpOf(shown.totalHp).value_or(0)));
        child<LoadingBar>("loadBar").setPercent(static_cast<float>(hpPercent(shown.curHp, shown.totalHp)));
        Widget& person = widget("pnlPerson");
        // Each redraw adds a new portrait, so the last one has to go first or they would pile up.
        person.removeAllChildren();
        if (look && look->model) {
            auto& body =
                person.addChild(std::make_unique<Image>(getIconByModelId(look->model, MODEL_ICON_TYPE::HALFBODY)));
            body.setPosition(person.getContentSize().width / 2, person.getContentSize().height / 2);
            body.setScale(0.8F);
            body.setFlippedX(true);
        }
        const NumberModel& numbers = model<NumberModel>();
        text("txtNumber")
            .setString(fillText("$1/$2", numbers.getCurCountByType(NumberType::NUM_SHXQ),
                                numbers.getMaxCountByType(NumberType::NUM_SHXQ)));
    }

    // Goes through monster() on each tick, so a changed end time shows within a second, and a
    // monster gone from the list keeps counting from the copy.
    void countDown() { text("txtNum").setString(timeLeftText(secondsLeft(monster(), serverTime().getTime()))); }

    // The lock is taken first, so a tap while it is held sends nothing. The quality and kind are
    // saved before the request, so the model already has them when the answer comes. Kind 1 is the
    // normal button and 2 the full one; the popup closes only from the request's callback.
    void challenge(int kind) {
        if (!_lock.take()) return;
        model<XiQiModel>().setSaveQuality(_quality, kind);
        ctrl<XiQiCtrl>().chalGuardMonster({.chalType = kind, .mId = args().id}, guard([this] { close(); }));
    }

    GuardMonster _shown;
    int _quality = 1;
    PressLock _lock{*this, "challenge", 1};
};

}  // namespace

VIEW_CLASS(pop_xiqi_challenge, PopXiQiChallenge, {.desc = "挑战精怪", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
