// The trials hub: the side modes one row each by their systems' order, closed ones grey with the level that opens
// them, each with its badge, and the camp debate's row with both camps, their shares and the way to join one.
#include <map>

#include "engine/scene/action.h"
#include "engine/scene/clipping_node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/windows/dialog_windows.h"
#include "game/challenges/lilian/lilian_rows.h"
#include "game/challenges/lilian/lilian_rules.h"
#include "game/challenges/lilian/lilian_windows.h"
#include "game/challenges/lundao/lundao_ctrl.h"
#include "game/challenges/lundao/lundao_windows.h"
#include "game/common/item/item_cell.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_const.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/badges.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using namespace LilianConst;

constexpr int kRewardGlow = 5055;
constexpr int kDebateDot = 2206;
// DebateBalance gives iconX on a row this wide; fillDebate scales it from here to the row's real
// width.
constexpr float kRowWidth = 720;
// maskRightGround gives this name to the mask it creates and fillDebate finds the mask again by
// it, so both go through this constant.
constexpr std::string_view kRightGroundMask = "maskSide2";
// toRGB gives an optional that is dereferenced at once, so both literals must stay colours it can
// parse.
const Color kOpenDesc = *HTMLLabel::toRGB("#FFF177");
const Color kClosedDesc = *HTMLLabel::toRGB("#454545");

std::string hubImage(std::string_view name) {
    return fillText("res/csbimages/lilian/$1.png", name);
}

// A row's own redDot wins. Otherwise its number is a place counted from one in LilianRedDotCfg, so
// number 1 reads index 0; a number below 1 or past the table's end gives no badge.
std::optional<int> redDotOfLilian(const TrialsHubRow& row) {
    if (row.redDot) return row.redDot;
    if (row.number >= 1 && row.number <= std::ssize(LilianRedDotCfg)) return LilianRedDotCfg[row.number - 1];
    return std::nullopt;
}

// Work is split between binding and filling. build() clones the rows and attaches what must exist
// once per row: touch handlers, badges and the debate's mask. redraw() then only refills those
// rows from the models, so it can run any number of times. The list owns the rows; the maps here
// hold weak references by entry number.
class SysLiLian : public View<> {
    void initWidget() override {
        _list = child<ListView>("listView");
        _guided = guide().getIsInGuide();
    }

    void initEventFunc() override {
        refreshOn(model<OpenModel>().EVENT_SYSTEM_OPEN, model<LunDaoModel>().EVENT_LUNDAO_UPDATA);
    }

    void onEnter() override {
        // The rows are built from what the models hold now; the reply to this request fires
        // EVENT_LUNDAO_UPDATA, one of the two events this view refreshes on.
        ctrl<LunDaoCtrl>().getData();
        build();
    }

    // Works on the entries of the last build and neither adds nor removes rows. A row whose widget
    // is gone is skipped.
    void redraw() override {
        for (const HubEntry& entry : _entries) {
            Widget* item = _items[entry.number].get();
            if (!item) continue;
            if (entry.row) {
                fillRow(*item, entry);
            } else {
                fillDebate(*item);
            }
        }
    }

    void build() {
        _entries = buildHubEntries();
        _list->removeAllItems();
        _items.clear();
        for (const HubEntry& entry : _entries) {
            // An entry with a registered row uses the ordinary template, the debate its own. The
            // copy is made visible explicitly, whatever the template's state.
            std::unique_ptr<Widget> item = widget(entry.row ? "pnlItem" : "pnlLunDao").cloneWidget();
            item->setName(hubButtonName(entry.number));
            item->setVisible(true);
            // Taken while the widget is still held here, because ownership moves to the list at
            // the end of the loop.
            _items[entry.number] = *item;
            if (entry.row) {
                bindRow(*item, entry);
            } else {
                bindDebate(*item);
            }
            _list->pushBackCustomItem(std::move(item));
        }
        // Scrolling comes last, since a percentage of the list's height means nothing until all
        // the rows are in it.
        if (_guided) scrollForGuide();
    }

    // An ordinary row: its pictures, its badge, and grey with its opening level while the mode is closed.
    void fillRow(Widget& item, const HubEntry& entry) {
        const TrialsHubRow& row = *entry.row;
        Image& bg = image(item, "imgBg");
        Image& title = image(item, "imgTitle");
        Image& label = image(item, "imgLabel");
        bg.loadTexture(hubImage(row.background));
        title.loadTexture(hubImage(row.title));
        label.loadTexture(hubImage(row.label));
        Text& desc = text(item, "txtDes");
        desc.setString(row.desc);
        const std::optional<int> level = OpenModel::getSystemOpenLv(entry.system);
        Text& opens = text(item, "txtLevel");
        // A level below 100 is shown as a number, so 45 reads "45级开启". A level of 100 or more, or
        // none, only announces that the mode is coming.
        opens.setString(level && *level < 100 ? fillText("$1级开启", *level) : std::string("即将开启"));
        // The previous loop is stopped before another may start, otherwise each redraw would stack
        // one more effect on the background. It also leaves a closed mode without one.
        if (Effect* looping = _effects[entry.number].get()) looping->stop(true);
        const bool open = model<OpenModel>().systemIsOpen(entry.system);
        for (Widget* picture :
             {static_cast<Widget*>(&bg), static_cast<Widget*>(&title), static_cast<Widget*>(&label)}) {
            picture->setGray(!open);
        }
        desc.setTextColor(open ? kOpenDesc : kClosedDesc);
        opens.setVisible(!open);
        if (open && row.effect != 0) {
            Effect& looping = playEffect(row.effect, {.parent = &bg, .loop = true});
            looping.setLocalZOrder(100);
            _effects[entry.number] = looping;
        }
    }

    void bindRow(Widget& item, const HubEntry& entry) {
        // Added when the row is bound and not when it is filled, so redraws do not add a second
        // badge.
        if (const std::optional<int> dot = redDotOfLilian(*entry.row)) addRedDot(image(item, "imgTitle"), *dot);
        // The handler outlives this call, so it keeps a weak reference and the number instead of
        // the entry, whose vector is replaced by the next build.
        Weak<Widget> held = item;
        const int number = entry.number;
        item.onTouch(guard([this, held, number](const TouchEvent& touch) {
                         Widget* row = held.get();
                         if (!row) return;
                         if (touch.began()) {
                             row->setScale(0.98F);
                             // During a guide the mode opens on the press itself, and the guide is
                             // told only if it really opened. Outside a guide this stays false and
                             // the opening waits for the end of the touch.
                             _openedOnDown = guide().getIsInGuide() && openMode(number, true);
                             if (_openedOnDown) row->doGuideCB();
                             return;
                         }
                         if (!touch.released()) return;
                         row->setScale(1);
                         // Reads and clears the flag in one step: a press that already opened the
                         // mode must not open it again on release, and the next touch must start
                         // from false.
                         const bool opened = std::exchange(_openedOnDown, false);
                         // A touch that is released without having ended only gets its scale back
                         // and opens nothing.
                         if (touch.ended() && !opened) openMode(number, false);
                     }),
                     true);
    }

    // Returns true only when the window was shown. An unlisted number, a closed system or a
    // refused window gives false before any of the row's hooks run. The hooks are optional, and
    // doGuide runs only for a guided opening.
    bool openMode(int number, bool guided) {
        const auto entry = std::ranges::find(_entries, number, &HubEntry::number);
        if (entry == _entries.end() || !ctrl<OpenCtrl>().isFuncOpen(entry->system)) return false;
        if (!viewMgr().showUI(entry->window)) return false;
        if (entry->row && entry->row->playConfigEffect) entry->row->playConfigEffect();
        if (guided && entry->row && entry->row->doGuide) entry->row->doGuide();
        return true;
    }

    // The debate's row: both camps, the shares once the player has joined one, and the rewards of the main tasks.
    void fillDebate(Widget& item) {
        const LunDaoModel& debate = model<LunDaoModel>();
        // No value means the player has not joined, 1 is the left camp and 2 the right. The
        // comparisons below rely on an empty optional being unequal to both numbers.
        const std::optional<int> camp = debate.getRoleCamps();
        const int left = debate.getLeftRatio();
        showPortrait(image(item, "imgPerson1"), debate.getLDisciple());
        showPortrait(image(item, "imgPerson2"), debate.getRDisciple());
        RichText& desc1 = child<RichText>(item, "txtDes1");
        RichText& desc2 = child<RichText>(item, "txtDes2");
        desc1.setString(debate.getLdesc());
        desc2.setString(debate.getRdesc());

        Widget& load = widget(item, "pnlLoad");
        load.setVisible(camp.has_value());
        text(load, "txtLoad1").setString(fillText("$1%", left));
        // The right share is derived from the left, so the two always add up to 100: a left share
        // of 51 shows 49 here.
        text(load, "txtLoad2").setString(fillText("$1%", 100 - left));
        child<LoadingBar>(load, "loadingBar").setPercent(static_cast<float>(left));
        widget(load, "imgNew1").setVisible(camp == 1);
        widget(load, "imgNew2").setVisible(camp == 2);

        const DebateBalance balance = debateBalance(camp, left);
        // Only the mask's texture changes; the ground under it stays the child that
        // maskRightGround put there.
        child<MaskNode>(item, kRightGroundMask).getMask().setTexture(debateBalanceImage(balance.right));
        // The own side lights up: the left one is the left picture turned end over end.
        Image& mask = image(item, "imgMask");
        mask.setVisible(camp.has_value());
        if (camp) {
            // Both flips are written on every redraw, false included, because the same image
            // serves either camp. Flipping on both axes equals half a turn.
            mask.loadTexture(debateBalanceImage(camp == 1 ? balance.left : balance.right));
            mask.setFlippedX(camp == 1);
            mask.setFlippedY(camp == 1);
        }
        Widget& icon = widget(item, "imgIcon");
        // Scales the position to the actual row: an iconX of 360 on a row 1080 wide becomes 540.
        icon.setPositionX(balance.iconX * item.getContentSize().width / kRowWidth);

        // Before joining both camps' words and rewards are shown; afterwards only those of the
        // player's own camp. Passing no task id makes showReward hide its holder.
        desc1.setVisible(camp != 2);
        desc2.setVisible(camp != 1);
        widget(item, "btnTask1").setVisible(camp == 1);
        widget(item, "btnTask2").setVisible(camp == 2);
        showReward(widget(item, "pnlReward1"), camp != 2 ? debate.getLeftTaskId() : std::nullopt);
        showReward(widget(item, "pnlReward2"), camp != 1 ? debate.getRightTaskId() : std::nullopt);

        for (const int side : {1, 2}) {
            Widget& join = widget(item, fillText("btnAdd$1", side));
            join.setVisible(camp != side);
            // With camp 1 joined, button 1 is hidden while button 2 stays visible but grey and
            // untouchable. With no camp both can be pressed and both carry the red mark.
            const bool other = camp.has_value() && camp != side;
            join.setGray(other);
            join.setTouchEnabled(!other);
            widget(join, "imgRed").setVisible(!camp);
        }
        if (guide().isInGuideInterval() && guide().currentStepTag() == "lundao") {
            // The row swells to 1.2 and settles back at 1, so that it ends at its normal size.
            item.runAction(act::sequence(act::scaleTo(0.3, 1.2F), act::scaleTo(0.2, 1)));
        }
    }

    static void showPortrait(Image& portrait, std::optional<GoodsId> disciple) {
        portrait.setVisible(disciple.has_value());
        if (disciple) portrait.loadTexture(getIconById(*disciple, MODEL_ICON_TYPE::HALFBODY));
    }

    // getShowReward gives one reward or none, so front() is all there is to show; with none the
    // whole holder is hidden.
    void showReward(Widget& holder, std::optional<std::int64_t> taskId) {
        const GoodsAmounts reward = LunDaoModel::getShowReward(taskId);
        holder.setVisible(!reward.empty());
        if (reward.empty()) return;
        Widget& glow = widget(holder, "pnlGlow");
        // The glow loops on its own, so it is created only when the panel is still empty and later
        // redraws leave it running.
        if (glow.getChildren().empty()) {
            Effect& looping = playEffect(kRewardGlow, {.parent = &glow, .loop = true});
            looping.setScale(0.75F);
        }
        ItemCell& cell = child<ItemCell>(holder, "cell");
        // The cell gets amount 0 because the count is written separately into txtNum.
        cell.updateData({.goodsId = reward.front().goodsId, .amount = 0});
        cell.isShowQualityBg(false);
        text(holder, "txtNum").setString(fillText("x$1", reward.front().amount));
    }

    // The right camp's ground shows only where the right-side picture is opaque.
    void maskRightGround(Widget& item) {
        // Runs once per built row, before fillDebate looks the mask up by name. It starts with the
        // picture for no camp, and fillDebate swaps the texture once the camp and share are known.
        Widget& holder = widget(item, "pnlSide2");
        Image& ground = image(holder, "imgSide2");
        auto& mask = holder.add<MaskNode>(debateBalanceImage(debateBalance(std::nullopt, 0).right));
        mask.setName(std::string(kRightGroundMask));
        mask.setAnchorPoint({0, 0});
        ground.reparent(mask);
        // The ground has a new parent now, so its position is worked out again from the mask's
        // size and its own anchor.
        ground.setPosition(mask.getContentSize().at(ground.getAnchorPoint()));
    }

    void bindDebate(Widget& item) {
        maskRightGround(item);
        for (const int side : {1, 2}) {
            onClick(item, fillText("btnAdd$1", side), [this, side] { askToJoin(side); });
            Widget& task = widget(item, fillText("btnTask$1", side));
            onClick(task, [] { viewMgr().showUI(sys_lundao_main); });
            addRedDot(task, kDebateDot);
        }
    }

    void askToJoin(int camp) {
        const LunDaoModel& debate = model<LunDaoModel>();
        // Checked again at the press, because the camp may have been set since the buttons were
        // last drawn. Without picture data there is no disciple to name, and nothing is asked.
        if (debate.getRoleCamps()) return;
        const std::optional<GoodsId> disciple = camp == 1 ? debate.getLDisciple() : debate.getRDisciple();
        if (!disciple) return;
        const GoodsRow* goods = getGoodsCfgById(*disciple);
        // A disciple without a goods row falls back to quality 1 for the colour.
        const std::string colour(getQuality16Color(goods ? goods->quality : 1));
        // The name is encoded before it enters the markup, so its characters cannot be read as
        // tags. Joining is sent only from cb2, and the row changes when the model takes the reply.
        viewMgr().showUI(pop_two_btn, {.desc = fillTemplate("上仙是否确定支持<font color=%s>%s</font>共图大业？",
                                                            colour, HTMLLabel::encode(getGoodsName(*disciple))),
                                       .title = "天下论道",
                                       .btnStr = {"再想想", "支持Ta"},
                                       .cb2 = guard([camp] { ctrl<LunDaoCtrl>().joinCamps(camp); }),
                                       .textWidth = 400});
    }

    void scrollForGuide() {
        // Uses the same entries the list was built from, so the percentage matches the rows on
        // screen. No value leaves the list where it is.
        const std::optional<float> percent = guideScrollPercent(guide().currentClickWidget(), _entries);
        if (percent) _list->jumpToPercentVertical(*percent);
    }

    Weak<ListView> _list;
    std::vector<HubEntry> _entries;
    std::map<int, Weak<Widget>> _items;
    // Each loop hangs under its row's background; the weak reference lets fillRow tell whether one
    // is still there to stop.
    std::map<int, Weak<Effect>> _effects;
    bool _guided = false;
    // One flag serves all rows; it carries the result of a guided press over to the release of
    // that touch.
    bool _openedOnDown = false;
};

}  // namespace

VIEW_CLASS(sys_lilian, SysLiLian, {.desc = "历练", .wtype = VC::SYSTEM})

}  // namespace cloudstep
