// The draw screens whose ritual is a wheel: each picked hexagram bursts, shows large and flies to one of three slots.
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/windows/sougod_windows.h"
#include "game/common/item/item_cell.h"
#include "game/roster/sougod/sougod_ctrl.h"
#include "game/roster/sougod/views/draw_parts.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/role/role_model.h"
#include "platform/random.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using namespace SougodConst;

constexpr int kSougodWheelBurstEffect = 5901;
constexpr int kSougodWheelCentreEffect = 5902;
constexpr int kLandingEffect = 5903;
constexpr int kClosingEffect = 5904;
constexpr int kWheelEffect = 5912;
constexpr int kSougodWheelPickSound = 6034;
constexpr int kClosingSound = 6035;
constexpr int kFlySound = 6037;
constexpr int kShowSound = 6051;
// Seconds between the starts of random picks. Each pick runs its own chain of effects, so picks
// follow a clock and do not wait for each other.
constexpr double kRandomPickInterval = 2.5;

// The numbers of the burst's animations by hexagram, and of the centre's; the landing takes the latter by slot.
constexpr std::array<int, kHexagrams> EINDEX1{8, 6, 5, 4, 7, 1, 2, 3};
constexpr std::array<int, kHexagrams> EINDEX2{1, 4, 3, 5, 2, 8, 7, 6};

std::string animationOf(const std::array<int, kHexagrams>& numbers, int index) {
    // Hexagrams and slots count from 1. For hexagram 3, EINDEX1 gives entry 2, which is 5, and so
    // "effect_5".
    return "effect_" + std::to_string(numbers.at(index - 1));
}

Color costColor(const GoodsAmount& cost) {
    return SougodModel::canPay(cost) ? Color::white : Color::hex(0xE40000);
}

// Runs a draw on the wheel. startDraw checks the cost and opens the picking, and each pick then
// passes through a chain of callbacks: burst, flight to the slot, landing. The third landing
// starts the closing effect, and only its end sends the request. Subclasses supply the names that
// differ and the offer texts.
class WheelScreen : public View<> {
protected:
    // The names are views, so they must come from strings that outlive the screen; both subclasses
    // pass literals.
    struct Variant {
        SOUGODID kind;
        std::string_view singleButton;
        std::string_view freeMark;
        int tenDrawTimes;
    };

    explicit WheelScreen(const Variant& variant) : _variant(variant) {}

    // The tickets held, the single draw's cost and the offer.
    virtual void showOffer() = 0;
    bool isHigh() const { return _variant.kind == SOUGODID::TEN; }
    // Only the high screen changes its behaviour for the guide.
    bool isGuided() const { return isHigh() && _builtInGuide; }

private:
    template <class T = Widget>
    T& numbered(std::string_view name, int number) {
        return child<T>(std::string(name) + std::to_string(number));
    }

    void initEventFunc() override {
        for (int hexagram = 1; hexagram <= kHexagrams; ++hexagram) {
            onClick(numbered("pnlSelect", hexagram), [this, hexagram] { tapHexagram(hexagram); });
            // The panel around the button takes the tap, so the button itself must not catch it.
            numbered("btnSelect", hexagram).setTouchEnabled(false);
        }
        onClick(_variant.singleButton, [this] { startDraw(false); });
        onClick("btnGoTen", [this] { startDraw(true); });
        onClick("btnRandom", [this] { startRandomPicks(); });
        onClick("btnGive", [this] {
            if (!_inRitual && !isGuided()) viewMgr().showUI(sys_sougod_bonus, {.typed = _variant.kind});
        });
        onClick("btnTip", [this] {
            if (!_inRitual && !isGuided()) showDrawHelp();
        });
        refreshOn(model<NumberModel>().EVENT_CHANGE_NUMBER, model<BagModel>().EVENT_BAG_INFO_CHANGED,
                  model<RoleModel>().EVENT_RES_INFO_CHANGED);
        // These two events end any picking and return to the idle screen, whereas redraw renews
        // only the costs and leaves the picks alone.
        addModelEvent(model<SougodModel>().EVENT_COUNT_CHANGE, [this] { reset(false); });
        addModelEvent(model<SougodModel>().EVENT_DRAW_FAILED, [this] { reset(false); });
    }

    void onEnter() override {
        playAnimation("animation0");
        reset(false);
    }

    void redraw() override { showCosts(); }

    void showCosts() {
        showOffer();
        const GoodsAmount tenCost = SougodModel::getCost(_variant.kind, true);
        image("imgConsum2").loadTexture(iconMgr::getGoodsIconPath(tenCost.goodsId));
        text("txtGoodNum3").setString(tenCost.amount);
        text("txtGoodNum3").setTextColor(costColor(tenCost));
        // The low screen hides the ten draw when it cannot be paid; the high one keeps it and
        // colours the price instead.
        widget("btnGoTen").setVisible(isHigh() || SougodModel::canPay(tenCost));
        const bool free = SougodModel::isFreeDue(_variant.kind);
        widget(_variant.freeMark).setVisible(free);
        widget("pnlGood2").setVisible(!free);
    }

    // Sets the whole screen up, either idle or ready for picking. The picks are cleared first,
    // since the slots and hexagrams below are drawn as empty.
    void reset(bool picking) {
        _chosen.clear();
        _random = false;
        showCosts();
        showTopSlots(0);
        for (int hexagram = 1; hexagram <= kHexagrams; ++hexagram) {
            numbered("pnlSelect", hexagram).setTouchEnabled(picking);
            numbered("btnSelect", hexagram).setBright(!picking);
            showChosen(hexagram, false);
        }
        widget("pnlDown1").setVisible(!picking);
        widget("pnlDown2").setVisible(picking);
        Widget& wheel = widget("imgBg2");
        // Removes the wheel's looping effect of an earlier round, so that a new one does not run
        // on top of it.
        wheel.removeAllChildren();
        wheel.setGray(!picking);
        if (picking) playEffect(kWheelEffect, {.parent = &wheel, .loop = true});

        // A guided player sees a fixed hexagram here. The number counts from 1, so both tables are
        // read at lucky - 1.
        const int lucky = isGuided() ? 2 : SougodModel::getDivination();
        image("imgDivinaIcon").loadTexture(DIVINAIcon(lucky));
        image("imgDivinaIcon").setRotation(ROTATATION.at(lucky - 1));
        text("txtDivination2").setString(std::string(DIVINADES.at(lucky - 1)));
    }

    // The glow is out either way; it comes on when the pick's burst has ended.
    void showChosen(int hexagram, bool chosen) {
        numbered("btnSelect", hexagram).setScale(chosen ? 1.2F : 1.F);
        numbered<Image>("imgSelect", hexagram).loadTexture(imagePath(chosen ? "newsoushen_0010" : "newsoushen_0009"));
        numbered("imgBright", hexagram).setVisible(false);
    }

    void showTopSlots(int filledCount) {
        for (int number = 1; number <= kPicks; ++number) {
            Image& slot = numbered<Image>("imgTopSelect", number);
            const bool filled = number <= filledCount;
            slot.loadTexture(imagePath(filled ? "newsoushen_0002" : "newsoushen_0003"));
            slot.get("imgIcon1").setVisible(filled);
            slot.get("imgIcon2").setVisible(filled);
            // Reads _chosen by slot, so filledCount must not exceed the number of picks. With 2,
            // slots 1 and 2 show the first two picks and slot 3 stays empty.
            if (filled) slot.get<Image>("imgIcon1").loadTexture(IMGBG1(_chosen.at(number - 1)));
        }
        text("txtChoose").setString(fillText("选择3卦进行搜神($1/3)", filledCount));
    }

    // Only stores the request and opens the picking. Nothing is sent until sendDraw, so a player
    // who leaves before then has drawn nothing.
    void startDraw(bool tenDraw) {
        const bool free = !tenDraw && SougodModel::isFreeDue(_variant.kind);
        const char* fromUI = tenDraw ? "sys_sougod_one10" : "sys_sougod_one1";
        // A ten draw is never free, so its cost is checked even when a free single draw is due.
        if (!free && !SougodCtrl::checkCost(SougodModel::getCost(_variant.kind, tenDraw), fromUI)) return;
        _request = {.searchTimes = tenDraw ? _variant.tenDrawTimes : kSingleDraw, .searchType = _variant.kind};
        reset(true);
    }

    // False when no more may be picked.
    bool beginPicking() {
        // A random run has already planned all the missing picks, so a tap in between would make
        // more than three.
        if (_random) return false;
        if (_chosen.size() >= kPicks) {
            viewMgr().showTip("卜卦已选满快去搜神吧");
            return false;
        }
        // Blocks the preview and the help until the draw is sent, and the panel takes touches
        // while the pick's effects play.
        _inRitual = true;
        widget("pnlEffect").setTouchEnabled(true);
        return true;
    }

    void tapHexagram(int hexagram) {
        if (!beginPicking()) return;
        pick(hexagram);
        // The guide on the high screen advances by the player's own taps; random picks do not move
        // it.
        if (isHigh()) guide().doGuideCB();
    }

    void startRandomPicks() {
        if (!beginPicking()) return;
        // Set after beginPicking, which would refuse if it were set already.
        _random = true;
        const int missing = kPicks - static_cast<int>(_chosen.size());
        // Only the slots still empty are filled. With one hexagram chosen, two picks follow at 0 s
        // and 2.5 s; with none, three at 0, 2.5 and 5 s.
        for (int turn = 0; turn < missing; ++turn) callAfter(turn * kRandomPickInterval, [this] { pickAtRandom(); });
    }

    void pickAtRandom() {
        // Gathers the hexagrams not chosen yet and picks among them, so a random pick does not
        // repeat an earlier one, though taps may.
        std::vector<int> open;
        for (int hexagram = 1; hexagram <= kHexagrams; ++hexagram) {
            if (std::count(_chosen.begin(), _chosen.end(), hexagram) == 0) open.push_back(hexagram);
        }
        pick(rng().pick(open));
    }

    // Effects and flying images are children of pnlEffect, so positions of widgets elsewhere must
    // be converted to its coordinates.
    Vec2 onEffectLayer(const Node& node) { return widget("pnlEffect").convertToNodeSpace(node.getWorldPosition()); }

    void pick(int hexagram) {
        _chosen.push_back(hexagram);
        // The size after the push is the slot's number, from 1 to 3. It travels through the
        // callbacks by value, because later picks may enlarge _chosen before this one lands.
        const int slot = static_cast<int>(_chosen.size());
        showChosen(hexagram, true);
        audio().playSound(kSougodWheelPickSound);
        playEffect(kSougodWheelBurstEffect, {.parent = &widget("pnlEffect"),
                                             .onEnd = guard([this, hexagram, slot] { flyToSlot(hexagram, slot); }),
                                             .animation = animationOf(EINDEX1, hexagram),
                                             .position = onEffectLayer(numbered("pnlSelect", hexagram))})
            .setScale(0.45F);
    }

    void flyToSlot(int hexagram, int slot) {
        // showChosen left the glow off; the burst has now ended, so it may come on.
        numbered("imgBright", hexagram).setVisible(true);
        Widget& layer = widget("pnlEffect");
        const Vec2 centre = onEffectLayer(widget("imgBg2"));
        playEffect(kSougodWheelCentreEffect,
                   {.parent = &layer, .animation = animationOf(EINDEX2, hexagram), .position = centre});
        audio().playSound(kShowSound);

        Image& large = layer.add<Image>(IMGBG2(hexagram));
        large.setPosition(centre);
        large.setScale(0.5F);
        // The image starts invisible and at half size, and the sequence below fades it in and lets
        // it grow.
        large.setOpacity(0);
        const Vec2 target = onEffectLayer(numbered("imgTopSelect", slot));
        // Appearing takes 0.15 s, the pause 0.3 s and the flight 0.2 s, so the pick lands 0.65 s
        // after its burst. The image fades out during the flight, since the slot's own icon takes
        // over, and it removes itself last.
        large.runAction(act::sequence(
            act::spawn(act::fadeIn(0.15), act::scaleTo(0.15, 1)), act::delay(0.3),
            act::call([] { audio().playSound(kFlySound); }), act::spawn(act::moveTo(0.2, target), act::fadeOut(0.2)),
            act::call(guard([this, slot, target] { land(slot, target); })), act::removeSelf()));
    }

    void land(int slot, Vec2 position) {
        // The slot fills as the image arrives and not when the hexagram is picked, so the count in
        // the text follows the landings.
        showTopSlots(slot);
        const auto landed = [this, slot] {
            // Lets the player tap the next hexagram. In a random run on the low screen the panel
            // keeps the touches until sendDraw; on the high screen it lets go, and beginPicking
            // alone turns further taps away.
            if (isHigh() || !_random) widget("pnlEffect").setTouchEnabled(false);
            if (slot == kPicks) playClosing();
        };
        playEffect(kLandingEffect, {.parent = &widget("pnlEffect"),
                                    .onEnd = guard(landed),
                                    .animation = animationOf(EINDEX2, slot),
                                    .position = position});
    }

    void playClosing() {
        audio().playSound(kClosingSound);
        playEffect(kClosingEffect, {.parent = &widget("pnlEffect"),
                                    .onEnd = guard([this] { sendDraw(); }),
                                    .position = onEffectLayer(widget("imgBg2"))});
    }

    // The panel and the flag are released before the request leaves, so the screen can be used
    // again whatever the answer is. The result view is opened right after the request, as the
    // ritual is already over.
    void sendDraw() {
        widget("pnlEffect").setTouchEnabled(false);
        _inRitual = false;
        ctrl<SougodCtrl>().searchGod(_request);
        ctrl<SougodCtrl>().showSouResultView();
        if (isHigh()) guide().checkHasGuide();
    }

    const Variant _variant;
    // Read once when the screen is built, so the guide's end does not change a screen that is
    // already open.
    const bool _builtInGuide = guide().getIsInGuide();
    DrawRequest _request;
    std::vector<int> _chosen;  // A hexagram may be chosen more than once.
    bool _random = false;
    // True from the first pick until sendDraw, also between landings, when pnlEffect lets touches
    // through. That is why the preview and the help test it themselves.
    bool _inRitual = false;
};

// The low search. Its ticket count and price are rich texts with the goods icon inside the line,
// so showOffer builds markup and not separate images.
class SysSougodOne : public WheelScreen {
public:
    SysSougodOne() : WheelScreen({SOUGODID::ONE, "btnGo", "txtFree", 10}) {}

private:
    void showOffer() override {
        const GoodsId ticket = SougodModel::getTenSubscription(SOUGODID::ONE).goodsId;
        child<RichText>("txtHeld").setString(fillText("<img scale=0.4 path='$1'/>$2", iconMgr::getGoodsIconPath(ticket),
                                                      SougodModel::getResNum(ticket)));
        const GoodsAmount cost = SougodModel::getCost(SOUGODID::ONE, false);
        // The colour goes into the markup as text, so an unaffordable price turns red within the
        // same line as its icon.
        child<RichText>("txtCost").setString(fillText("<img scale=0.4 path='$1'/> <font color=$2>$3</font>",
                                                      iconMgr::getGoodsIconPath(cost.goodsId),
                                                      colorText(costColor(cost)), cost.amount));
        const GoodsAmount gift = SougodModel::getGetGoods(SOUGODID::ONE);
        child<RichText>("pnlDes").setString(
            fillText("购买$1$2可赠送 <font color=#1270c0>蓝色</font>,<font color=#9b30c8>紫色</font>神仙", gift.amount,
                     getGoodsName(gift.goodsId)));
    }
};

// The high search. It has separate widgets for icons and amounts, and its offer also tells how
// many draws remain until the certain orange disciple.
class SysSougodTen : public WheelScreen {
public:
    SysSougodTen() : WheelScreen({SOUGODID::TEN, "btnGoOne", "txtOneDes", kTenDraw}) {}

private:
    // The ticket cell is set once, since the kind of ticket stays the same; the number held is
    // renewed in showOffer.
    void initWidget() override {
        ItemCell& ticket = child<ItemCell>("cellTicket");
        ticket.showGoods(SougodModel::getTenSubscription().goodsId);
        ticket.isShowQualityBg(false);
    }

    void showOffer() override {
        text("txtGoodNum").setString(SougodModel::getResNum(SougodModel::getTenSubscription().goodsId));
        const GoodsAmount cost = SougodModel::getCost(SOUGODID::TEN, false);
        image("imgConsum1").loadTexture(iconMgr::getGoodsIconPath(cost.goodsId));
        text("txtGoodNum2").setString(cost.amount);
        text("txtGoodNum2").setTextColor(costColor(cost));
        const GoodsAmount gift = SougodModel::getGetGoods(SOUGODID::TEN);
        // The arguments fill $1 to $3 in order: the gift's amount, its name and the draws left.
        // The last one comes from the model at each refresh.
        child<RichText>("pnlDes").setString(
            fillText("$1$2可赠送 <font color=#1270c0>蓝色</font>,<font color=#9b30c8>紫色</font>,"
                     "<font color=#FE863E>橙色</font>道友再购买<font color=#e40000>$3</font>次必送"
                     "<font color=#FE863E>橙色</font>道友",
                     gift.amount, getGoodsName(gift.goodsId), model<SougodModel>().getDrawsToPity()));
    }
};

}  // namespace

VIEW_CLASS(sys_sougod_one, SysSougodOne, {.desc = "低级搜神界面一次", .wtype = VC::SYSTEM, .wneed = VC::TOP})
VIEW_CLASS(sys_sougod_ten, SysSougodTen, {.desc = "高级搜神界面一次", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
