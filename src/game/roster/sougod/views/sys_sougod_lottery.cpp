// The screens of the low and the high search. A draw opens a ritual of three picked hexagrams, which only
// decorates: the request leaves when the ritual's card flies, and the result opens when its effect has ended.
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/windows/sougod_windows.h"
#include "game/common/item/item_cell.h"
#include "game/roster/sougod/sougod_ctrl.h"
#include "game/roster/sougod/views/draw_parts.h"
#include "platform/random.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using namespace SougodConst;

constexpr int kFireEffect = 5902;
constexpr int kSougodLotteryResultEffect = 5904;
constexpr int kFlipEffect = 5915;
constexpr int kSougodLotteryFlipSound = 6034;
constexpr int kSougodLotteryResultSound = 6035;
// Seconds for each half of a tile's turn, so a whole turn takes 0.4 s.
constexpr double kSougodLotteryHalfFlip = 0.2;

// All that differs in content between the two screens. It holds references to the image tables,
// and DrawScreen holds a reference to it, so a look must outlive its screen, as the two constants
// below do.
struct SougodLotteryLook {
    SOUGODID kind;
    int ritualEffect;
    std::string_view tileBack;
    std::string_view tileFront;
    const HexagramImages& faces;
    const HexagramImages& closedMarks;
    const HexagramImages& openMarks;
    // Shown as the lucky hexagram while the player is guided, in place of the one from
    // getDivination.
    int guidedHexagram;
    std::string_view grades;
};

constexpr SougodLotteryLook kLow{
    .kind = SOUGODID::ONE,
    .ritualEffect = 5916,
    .tileBack = "nssgai_0062",
    .tileFront = "nssgai_0063",
    .faces = ImgGuaTextOne,
    .closedMarks = ImgGuaUnSelectOne,
    .openMarks = ImgGuaSelectOne,
    .guidedHexagram = 2,
    .grades = "<font color=#5fcd0e>N</font>、<font color=#03beed>R</font>、<font color=#fe3efc >SR</font>",
};
constexpr SougodLotteryLook kHigh{
    .kind = SOUGODID::TEN,
    .ritualEffect = 5901,
    .tileBack = "nssgai_0016",
    .tileFront = "nssgai_0017",
    .faces = ImgGuaText,
    .closedMarks = ImgGuaUnSelect,
    .openMarks = ImgGuaSelect,
    .guidedHexagram = 1,
    .grades = "<font color=#03beed>R</font>、<font color=#fe3efc >SR</font>、<font color=#FE863E >SSR</font>",
};

// The ritual effect plays one stage for each pick, and then loops until the next.
struct RitualStage {
    std::string_view animation;
    std::string_view thenLoops;
};
// Indexed by the pick's number minus one; "effect_1" loops before the first pick. The last
// thenLoops is not read, because endStage runs only while fewer than three stages have begun.
constexpr std::array<RitualStage, kPicks> kStages{
    {{"effect_2", "effect_3"}, {"effect_4", "effect_5"}, {"effect_6", ""}}};

// Runs a draw from the button to the result. startDraw checks the cost and stores the request,
// each pick turns a tile and then starts a ritual stage, and followRitual reacts to that stage's
// animation events until the last one calls sendDraw. Refresh brings the screen back to a known
// state at every start and after the model's events.
class DrawScreen : public View<> {
protected:
    explicit DrawScreen(const SougodLotteryLook& look) : _look(look) {}

private:
    // A draw goes from idle through picking to drawing, or straight from idle to drawing when the
    // effects are skipped.
    enum class Phase { idle, picking, drawing };

    bool isHigh() const { return _look.kind == SOUGODID::TEN; }
    Image& tile(int hexagram) { return image("imgDark" + std::to_string(hexagram)); }
    Widget& fireBox(int number) { return widget("imgEffBox" + std::to_string(number)); }

    void initWidget() override {
        preloadEffect(kFireEffect, {});
        preloadEffect(kSougodLotteryResultEffect, {});
        ItemCell& ticket = child<ItemCell>("cellTicket");
        ticket.showGoods(SougodModel::getTenSubscription(_look.kind).goodsId);
        ticket.isShowQualityBg(false);
    }

    void initEventFunc() override {
        for (int hexagram = 1; hexagram <= kHexagrams; ++hexagram) {
            onClick(tile(hexagram), [this, hexagram] { tapTile(hexagram); });
        }
        onClick("btnSouOne", [this] { startDraw(false); });
        onClick("btnSouTen", [this] { startDraw(true); });
        onClick("btnRadom", [this] { startRandomPicks(); });
        onClick("btnPreviewGift", [this] {
            if (!_guided) viewMgr().showUI(sys_sougod_bonus, {.typed = _look.kind});
        });
        onClick("btnQuestion", [this] {
            if (!_guided) showDrawHelp();
        });
        // Also once the guide that opened the screen has gone, since nothing need bring it back to lead the way out.
        onClick("btnClose", [this] { close(); });
        addModelEvent(model<SougodModel>().EVENT_COUNT_CHANGE, [this] { refresh(Phase::idle); });
        addModelEvent(model<SougodModel>().EVENT_DRAW_FAILED, [this] { refresh(Phase::idle); });
    }

    void onEnter() override { refresh(Phase::idle); }

    void destroy() override {
        // A request that has left still has a result to show, but the effect whose end would open
        // it is a child of this screen and goes with it. The controller is asked to show the
        // result instead.
        if (_phase == Phase::drawing) ctrl<SougodCtrl>().showResultSoon();
    }

    void refresh(Phase phase) {
        // Must come first, since showHexagrams below reads the phase to decide on marks and
        // touches.
        _phase = phase;
        _turned.clear();
        // Cleared before showTexts, which prints the count. At zero, followRitual also ignores
        // what the restarted effect reports.
        _picks = 0;
        _random = false;
        _stagePlaying = false;
        restartRitualEffect();
        widget("pnlEffect").setTouchEnabled(false);
        widget("pnlEffect").removeAllChildren();
        for (int box = 1; box <= kPicks; ++box) fireBox(box).removeAllChildren();
        allowSideTrips(true);
        showCosts();
        showTexts();
        showHexagrams();

        const bool idle = phase == Phase::idle;
        widget("pnlDesUp").setVisible(idle);
        widget("pnlDesDown").setVisible(idle && isHigh());
        widget("btnSouOne").setVisible(idle);
        // The low screen offers the ten draw only to a player who can pay for it; the high screen
        // always shows it when idle.
        widget("btnSouTen")
            .setVisible(idle && (isHigh() || SougodModel::canPay(SougodModel::getCost(_look.kind, true))));
        widget("pnlDesMid").setVisible(!idle);
        widget("btnRadom").setVisible(!idle);
    }

    void restartRitualEffect() {
        Widget& point = widget("imgEffPoint");
        point.removeAllChildren();
        _ritual = playEffect(_look.ritualEffect, {.parent = &point, .loop = true, .animation = "effect_1"});
        // Both kinds of event are needed: named events time the fires and the card inside a stage,
        // and Complete ends the stage.
        _ritual->registerCbk({AnimEventType::Event, AnimEventType::Complete},
                             guard([this](const AnimEvent& event) { followRitual(event); }));
    }

    void allowSideTrips(bool allowed) {
        widget("btnPreviewGift").setTouchEnabled(allowed);
        widget("btnQuestion").setTouchEnabled(allowed);
    }

    void showCosts() {
        text(widget("pnlConsume"), "txtPrice")
            .setString(SougodModel::getResNum(SougodModel::getTenSubscription(_look.kind).goodsId));
        Widget& single = widget("btnSouOne");
        showCost(single, SougodModel::getCost(_look.kind, false));
        showCost(widget("btnSouTen"), SougodModel::getCost(_look.kind, true));
        // Kept for startDraw, so that the cost check follows what the button showed.
        _free = SougodModel::isFree(_look.kind);
        single.get("txtFree").setVisible(_free);
        single.get("imgGold").setVisible(!_free);
        single.get("txtPrice").setVisible(!_free);
    }

    void showCost(Widget& drawButton, const GoodsAmount& cost) const {
        drawButton.get<Image>("imgGold").loadTexture(iconMgr::getGoodsIconPath(cost.goodsId));
        Text& price = drawButton.get<Text>("txtPrice");
        price.setString(cost.amount);
        // Only the low screen turns a price red when the player cannot pay; on the high screen it
        // stays white.
        price.setTextColor(isHigh() || SougodModel::canPay(cost) ? Color::white : Color{255, 0, 0});
    }

    void showTexts() {
        const GoodsAmount gift = SougodModel::getGetGoods(_look.kind);
        child<RichText>("pnlDesUp")
            .setString(fillText("购买<font color=#ffffff >$1</font><font color=#ffffff >$2</font>可赠送$3道友",
                                gift.amount, getGoodsName(gift.goodsId), _look.grades));
        child<RichText>("pnlDesDown")
            .setString(fillText(" 再购买<font color=#f90000 >$1</font>次,必送<font color=#FE863E >橙色</font>道友",
                                model<SougodModel>().getDrawsToPity()));
        // Counts stages begun and not tiles taken, so the number rises only after the tile has
        // turned over.
        text("txtCnt").setString(fillText("选择3卦进行搜神 ($1/3)", _picks));
    }

    void showHexagrams() {
        const bool picking = _phase == Phase::picking;
        for (int hexagram = 1; hexagram <= kHexagrams; ++hexagram) {
            Image& back = tile(hexagram);
            // A tile may be caught in the middle of its turn. Its remaining steps would show a
            // face and start a stage after the reset, so they are stopped before the rotation is
            // set back.
            back.stopAllActions();
            back.setRotationY(0);
            back.loadTexture(imagePath(_look.tileBack));
            back.setGray(false, true);
            back.setTouchEnabled(picking);
            showMark(back.get<Image>("imgGua"), picking ? _look.openMarks : _look.closedMarks, hexagram);
        }
        const int lucky = _guided ? _look.guidedHexagram : SougodModel::getDivination();
        showMark(image("imgFitGua"), _look.openMarks, lucky);
        // Hexagrams are numbered from 1 and the tables from 0, here and in showMark.
        text("txtFitDir").setString(std::string(DIVINADES.at(lucky - 1)));
    }

    static void showMark(Image& mark, const HexagramImages& images, int hexagram) {
        mark.loadTexture(images(hexagram));
        mark.setRotation(ROTATATION.at(hexagram - 1));
    }

    void startDraw(bool tenDraw) {
        // A second tap during a draw is ignored, and the guide allows only the single draw on the
        // high screen.
        if (_phase != Phase::idle || (tenDraw && isHigh() && _guided)) return;
        const char* fromUI = tenDraw ? "sys_sougod_lottery_ten10" : "sys_sougod_lottery_ten1";
        // Only a single draw can be free, so a ten draw is checked for its cost even while _free
        // is set.
        if ((tenDraw || !_free) && !SougodCtrl::checkCost(SougodModel::getCost(_look.kind, tenDraw), fromUI)) return;
        _request = {.searchTimes = tenDraw ? kTenDraw : kSingleDraw, .searchType = _look.kind};
        // Worked out now because skipsEffects needs the total that this draw will reach: 45
        // becomes 55 with ten draws and 46 with one. It is stored only in sendDraw, so a ritual
        // that is left unfinished does not count.
        _newTotal = SougodModel::getDrawTotal() + (tenDraw ? 10 : 1);
        if (!SougodModel::skipsEffects(_newTotal)) return refresh(Phase::picking);
        // With effects skipped there is no last stage to play this sound. The high screen goes on
        // without it.
        if (!isHigh()) audio().playSound(kSougodLotteryResultSound);
        sendDraw();
    }

    // The guide moves on at each tap, so its taps must count even in the middle of a stage.
    bool takesPicksInStages() const { return isHigh() && guide().getIsInGuide(); }

    void tapTile(int hexagram) {
        const bool mustWait = _stagePlaying && !takesPicksInStages();
        // The limit counts tiles that are still turning, so quick guided taps cannot take a
        // fourth. A tile already taken has its touch switched off in pick.
        if (!mustWait && _turned.size() < kPicks) pick(hexagram);
    }

    // The tiles still to pick grey while a stage plays, so that a tap that they refuse meanwhile is seen to wait.
    void showPickWaiting(bool waiting) {
        for (int hexagram = 1; hexagram <= kHexagrams; ++hexagram) {
            if (std::ranges::count(_turned, hexagram) == 0) tile(hexagram).setGray(waiting, true);
        }
    }

    void startRandomPicks() {
        // Once started, the random run carries itself on from endStage; a second start would pick
        // twice for one stage.
        if (_random || _stagePlaying) return;
        if (_turned.size() == kPicks) return viewMgr().showTip("卜卦已选满快去搜神吧");
        _random = true;
        pickAtRandom();
    }

    void pickAtRandom() {
        int hexagram = 0;
        // Draws again until it hits a hexagram not yet taken. This ends because at most two are
        // taken when it is called.
        do {
            hexagram = rng().between(1, kHexagrams);
        } while (std::count(_turned.begin(), _turned.end(), hexagram) > 0);
        pick(hexagram);
    }

    // Shared by taps and random picks. The tile counts as taken at once through _turned, while
    // _picks follows only when its stage begins; between the two the tile is turning.
    void pick(int hexagram) {
        // Set before the turn begins, so that the 0.4 s of turning already hold back further
        // picks.
        _stagePlaying = true;
        _turned.push_back(hexagram);
        // Comes after the push, so that the tile just taken keeps its colour.
        showPickWaiting(!takesPicksInStages());
        allowSideTrips(false);
        Image& picked = tile(hexagram);
        picked.setTouchEnabled(false);
        // The picture changes between the halves, when the tile stands edge-on and the swap cannot
        // be seen.
        picked.runAction(act::sequence(
            act::flip(kSougodLotteryHalfFlip, 0, 90), act::call(guard([this, hexagram] { showFace(hexagram); })),
            act::flip(kSougodLotteryHalfFlip, 270, 90), act::call(guard([this] { playNextStage(); }))));
    }

    void showFace(int hexagram) {
        Image& picked = tile(hexagram);
        picked.loadTexture(imagePath(_look.tileFront));
        Image& mark = picked.get<Image>("imgGua");
        mark.loadTexture(_look.faces(hexagram));
        mark.setRotation(0);
        audio().playSound(kSougodLotteryFlipSound);
        playEffect(kFlipEffect, {.parent = picked.getParent(), .position = picked.getPosition()});
    }

    void playNextStage() {
        // The first pick plays entry 0 and leaves _picks at 1, so afterwards the running stage is
        // always entry _picks - 1. The callers allow three picks at most, which keeps at() in
        // range.
        _ritual->play(kStages.at(_picks++).animation);
        showTexts();
    }

    void followRitual(const AnimEvent& event) {
        // Drops the events of the loops between stages, and late ones of a stage that a guided
        // pick has already replaced.
        if (_picks == 0 || event.animation != kStages.at(_picks - 1).animation) return;
        const bool complete = event.type == AnimEventType::Complete;
        // In the first two stages any named event lights the fires; in the last one only "fire3"
        // does.
        if (_picks < kPicks) return complete ? endStage() : lightFires();
        if (event.name == "fire3") lightFires();
        if (complete) {
            _stagePlaying = false;
            showPickWaiting(false);
        }
        // A skeleton that lacks the event must not keep the player from the draw.
        if ((event.name == "flyCard" || complete) && _phase == Phase::picking) {
            audio().playSound(kSougodLotteryResultSound);
            sendDraw();
        }
    }

    void endStage() {
        _ritual->play(kStages.at(_picks - 1).thenLoops, true);
        // Another tile is already turning, which happens with guided taps, so the wait stays on
        // for the stage that it will start.
        if (std::cmp_greater(_turned.size(), _picks)) return;
        _stagePlaying = false;
        showPickWaiting(false);
        // Carries a random run on. After stage 1 it takes the second tile and after stage 2 the
        // third; the last stage ends in followRitual and not here, which ends the run.
        if (_random) pickAtRandom();
    }

    // One for each pick so far, since a guided pick may have cut the stage before it short.
    void lightFires() {
        for (int number = 1; number <= _picks; ++number) {
            Widget& box = fireBox(number);
            // A box that already burns is left alone, so repeated events do not stack fires.
            if (box.getChildrenCount() > 0) continue;
            playEffect(kFireEffect,
                       {.parent = &box, .loop = true, .position = box.getContentSize().center() - Vec2{0, 10}});
        }
    }

    // Reached from the last stage or directly from startDraw. The phase changes first, so that
    // destroy and followRitual already see a draw on its way.
    void sendDraw() {
        _phase = Phase::drawing;
        allowSideTrips(true);
        Widget& shield = widget("pnlEffect");
        // The panel takes touches while the result effect plays; refresh lets them through again.
        shield.setTouchEnabled(true);
        playEffect(kSougodLotteryResultEffect,
                   {.parent = &shield,
                    .onEnd = guard([] { ctrl<SougodCtrl>().showSouResultView(); }),
                    .position = shield.convertToNodeSpace(widget("imgEffPoint").getWorldPosition())});
        ctrl<SougodCtrl>().searchGod(_request);
        SougodModel::setDrawTotal(_newTotal);
        guide().checkHasGuide();
    }

    const SougodLotteryLook& _look;
    // Read once when the screen is built, so it stays set even if the guide ends meanwhile.
    // takesPicksInStages asks the guide anew each time instead.
    const bool _guided = guide().getIsInGuide();
    Phase _phase = Phase::idle;
    DrawRequest _request;
    std::int64_t _newTotal = 0;
    Weak<Effect> _ritual;
    std::vector<int> _turned;  // The hexagrams taken, also one that is still turning over.
    int _picks = 0;            // Those whose stage has begun.
    bool _free = false;
    // Stays set until the next refresh, also after the run has taken its last tile.
    bool _random = false;
    bool _stagePlaying = false;
};

struct SysSougodLotteryOne : DrawScreen {
    SysSougodLotteryOne() : DrawScreen(kLow) {}
};

struct SysSougodLotteryTen : DrawScreen {
    SysSougodLotteryTen() : DrawScreen(kHigh) {}
};

}  // namespace

VIEW_CLASS(sys_sougod_lottery_one, SysSougodLotteryOne, {.desc = "低级搜神界面", .wtype = VC::SYSTEM, .wneed = VC::TOP})
VIEW_CLASS(sys_sougod_lottery_ten, SysSougodLotteryTen, {.desc = "高级搜神界面", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
