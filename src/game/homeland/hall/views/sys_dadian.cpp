// The main hall of the homeland shown: its owner's lineup as seven figures that now and then show their moves, the
// friends who came to visit, and on a friend's visit the disciple who may be visited with a question.
#include "game/base/quality.h"
#include "game/base/relations.h"
#include "game/common/item/head_cell.h"
#include "game/homeland/hall/hall_windows.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "platform/random.h"
#include "runtime/text_format.h"
#include "ui/components/armature.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The figures come from one of two sources: the player's own lineup, filled at once, or a
// friend's, requested in initWidget and filled when its event arrives. Both paths end in fill,
// which builds a figure's model and settles its visit mark. _figures keeps the state that taps,
// the idle timer and the animation callback share, and _inUse bounds the idle choice. The nodes
// must be stored in _figures before any fill, which uses them unchecked. redraw handles the top
// bar and the visitors' heads and leaves the figures alone.
constexpr int kDadianFigures = 7;
constexpr int kHallEffect = 5288;
constexpr double kDadianIdleSeconds = 8;
constexpr size_t kDadianMostHeads = 5;
constexpr float kDadianHeadSize = 110;
constexpr float kDadianHeadGap = 30;

// Where each figure stands, the leader in front; those at the back stand clear of the friends' tab at the right edge.
constexpr std::array<Vec2, kDadianFigures> kStands{
    {{360, 300}, {200, 400}, {520, 400}, {140, 510}, {580, 510}, {260, 600}, {460, 600}}};

// State of one place in the hall. The widget tree owns node and model, so these are weak handles
// that can turn null. goodsId is set together with the model; acting is true while a single move
// plays; visitable makes a tap open the question.
struct DadianFigure {
    Weak<Widget> node;
    Weak<Armature> model;
    GoodsId goodsId;
    bool acting = false;
    bool visitable = false;
};

class SysDadian : public View<> {
    void initWidget() override {
        const bool away = model<XuanJingModel>().getXjFriendTag();
        // Asked for in the player's own hall alone, where redraw turns the visit records into
        // heads.
        if (!away) ctrl<XuanJingCtrl>().reqFriendEvents();
        createUnitView(unit_xuanjing_friend, widget("nodeFriend"));
        for (int place = 1; place <= kDadianFigures; ++place) {
            Widget& node = widget(fmt::format("roleNode_{}", place));
            node.setPosition(kStands[static_cast<size_t>(place - 1)]);
            // Figures lower on the screen are drawn over those behind them: y 400 gives order 600,
            // and y 600 gives 400. The leader's 1000 is above all the others.
            node.setLocalZOrder(place > 1 ? 1000 - static_cast<int>(node.getPositionY()) : 1000);
            _figures[static_cast<size_t>(place - 1)].node = node;
            onClick(node, "pnlTouch", [this, place] { tapFigure(place); });
        }
        playEffect(kHallEffect, {.parent = &widget("nodeEffect"), .loop = true, .autoRemove = false});
        // A friend's lineup has to be requested, and fillFriend runs when the event comes. The
        // player's own is already in the models and is filled directly.
        if (away) {
            if (const auto& shown = model<XuanJingModel>().getFriendData()) {
                ctrl<XuanJingCtrl>().reqFriendLineup(*shown->roleId);
            }
        } else {
            fillOwn();
        }
        ctrl<XuanJingCtrl>().reqFriendList();
        timerRepeats(kDadianIdleSeconds, "idle", [this] { idleAction(); });
    }

    void initEventFunc() override {
        XuanJingModel& homeland = model<XuanJingModel>();
        addModelEvent(homeland.EVENT_XAUN_FRIEND_DADIAN, [this](bool) { fillFriend(); });
        // These events lead to redraw, so they renew the bar and the heads but do not rebuild the
        // figures.
        refreshOn(homeland.EVENT_FRIEND_EVENT_UPDATA, model<OpenModel>().EVENT_SYSTEM_OPEN,
                  model<NumberModel>().EVENT_CHANGE_NUMBER);
        // Another visit is about to replace the homeland shown, so this hall closes.
        addModelEvent(homeland.EVENT_VISIT_COMING, [this] { close(); });
        onClick("btnEquipLine", [] {
            if (const auto& shown = model<XuanJingModel>().getFriendData())
                service<Relations>().showLineup(*shown->roleId);
        });
        onClick("btnJiuYan", [] { openBrewery("sys_niangjiu_banquet"); });
        onClick("btnHeJiu", [] { openBrewery("sys_niangjiu_drink"); });
    }

    // The brewery's banquet and drinking, once both its systems are open.
    static void openBrewery(std::string_view window) {
        OpenCtrl& openings = ctrl<OpenCtrl>();
        if (!openings.isFuncOpen(systemOf("btnNiangJiu", "sys_makebrew"))) return;
        if (!openings.isFuncOpen(systemOf("btnBanquet", "sys_niangjiu_banquet"))) return;
        viewMgr().showUI(window);
    }

    // A place stays hidden when the lineup has no grid for it, the grid has no disciple, or the
    // bag does not know the item. No visitable disciple is passed, so the player's own figures get
    // no visit mark.
    void fillOwn() {
        const std::vector<LineupGrid>& grids = model<LineupModel>().grids();
        _inUse = 0;
        for (int place = 1; place <= kDadianFigures; ++place) {
            const LineupGrid* grid = place <= std::ssize(grids) ? &grids[static_cast<size_t>(place - 1)] : nullptr;
            const Item* item =
                grid && grid->discItemId.has() ? model<BagModel>().getGoodsInfoByItemId(*grid->discItemId) : nullptr;
            if (!item) {
                show(place, false);
                continue;
            }
            ++_inUse;
            fill(place, *item->goodsId, std::nullopt);
        }
    }

    void fillFriend() {
        // The event does nothing in the player's own hall, or while the hall's data is absent.
        if (!model<XuanJingModel>().getXjFriendTag()) return;
        const auto& hall = model<XuanJingModel>().getDadianInfo();
        if (!hall) return;
        _inUse = 0;
        const std::optional<GoodsId> visitable =
            hall->canVisitDisc.has() ? std::optional(*hall->canVisitDisc) : std::nullopt;
        for (int place = 1; place <= kDadianFigures; ++place) {
            // Entries are matched by their own idx and not by their position, so the list may come
            // in another order or with gaps; a place without an entry is hidden.
            const auto entry = std::ranges::find_if(
                *hall->list, [place](const M_Homeland::HallGrid& grid) { return grid.idx == place; });
            if (entry == hall->list->end()) {
                show(place, false);
                continue;
            }
            ++_inUse;
            // The friend's leader wears the look of the friend's unique skill.
            const int wgid = place == 1 ? static_cast<int>(hall->xianFaId.orElse(0)) : 0;
            fill(place, *entry->confId, visitable, wgid);
        }
        setTop();
    }

    void show(int place, bool shown) {
        if (Widget* node = _figures[static_cast<size_t>(place - 1)].node.get()) node->setVisible(shown);
    }

    // Shows the place and, on the first call, builds its model. Later calls keep that model and
    // its goodsId and settle just the visit mark. The place's node must already be set.
    void fill(int place, GoodsId goodsId, std::optional<GoodsId> visitable, int friendWgid = 0) {
        DadianFigure& figure = _figures[static_cast<size_t>(place - 1)];
        Widget& node = *figure.node;
        node.setVisible(true);
        if (!figure.model) {
            figure.goodsId = goodsId;
            // A nonzero friendWgid is passed for a friend's leader alone; every other figure takes
            // the plain lookup by goods id.
            const int look = friendWgid ? getModelIdByGoodsId(goodsId, true, friendWgid) : getModelIdByGoodsId(goodsId);
            auto& shown = node.get("nodeModel").add<Armature>(SpineId(look));
            shown.setPositionY(10);
            shown.setScale(1.3F);
            // Odd places are the leader and the figures right of the centre, so the two sides are
            // mirrored.
            shown.setFlip(place % 2 == 1);
            shown.play("stand", true);
            // A move, played once, gives way to standing again.
            shown.registerCbk({AnimEventType::End}, guard([this, place](const AnimEvent& event) {
                                  DadianFigure& moved = _figures[static_cast<size_t>(place - 1)];
                                  // Only the end of one of the two moves, while the figure is
                                  // marked as acting, returns it to standing. The end of a stand
                                  // animation is passed over, which keeps it from restarting
                                  // itself.
                                  if (moved.acting && (event.animation == "attack_1" || event.animation == "skill"))
                                      stand(moved);
                              }));
            figure.model = shown;
        }
        // The mark needs the disciple named by the hall and at least one try left in the counter.
        const bool canVisit = visitable && *visitable == figure.goodsId &&
                              model<NumberModel>().getCurCountByType(NumberType::NUM_XJ_BF) > 0;
        Node* icon = node.getChildByName("imgVisit");
        if (canVisit) {
            figure.visitable = true;
            // Made once and found again by name later, so repeated fills do not stack marks.
            if (!icon) {
                Widget& made = widget("imgVisit").cloneInto(node);
                made.setName("imgVisit");
                made.setPosition(node.get("pnlTouch").getPosition() + Vec2{0, 230});
                // The mark rises by 12 and sinks by 12, which brings it back to its start every
                // 1.2 seconds, so it does not drift.
                made.runAction(
                    act::repeatForever(act::sequence(act::moveBy(0.6, {0, 12}), act::moveBy(0.6, {0, -12}))));
                onClick(made,
                        [goodsId = figure.goodsId] { viewMgr().showUI(pop_dadian_question, {.discipleId = goodsId}); });
                icon = &made;
            }
            icon->setVisible(true);
        } else if (icon) {
            // Both are turned off together; otherwise a tap on the figure would still open the
            // question after the mark has gone. Without an icon there is nothing to undo, because
            // visitable is set just where the icon is shown.
            icon->setVisible(false);
            figure.visitable = false;
        }
    }

    // The visit comes before the leader check, so a leader who may be visited still answers a tap.
    // Otherwise the leader ignores taps, and any other figure plays a move.
    void tapFigure(int place) {
        DadianFigure& figure = _figures[static_cast<size_t>(place - 1)];
        if (figure.visitable) {
            viewMgr().showUI(pop_dadian_question, {.discipleId = figure.goodsId});
            return;
        }
        if (place == 1) return;
        // Sends everyone back to standing first, so one figure moves at a time. In the reverse
        // order the new move would be cancelled at once.
        for (DadianFigure& each : _figures) stand(each);
        act(figure);
    }

    static void stand(DadianFigure& figure) {
        // Cleared before the animation changes: should the interrupted move report its end, the
        // callback finds acting false and does not call stand again.
        figure.acting = false;
        if (figure.model) figure.model->play("stand", true);
    }

    void act(DadianFigure& figure) {
        // Leaves before acting is set, so a hidden or missing figure cannot hold up later idle
        // moves.
        if (!figure.model || !figure.node || !figure.node->isVisible()) return;
        // A draw of 1 or 2 gives attack_1, and any higher one gives skill.
        const std::string_view move = rng().between(1, 10) < 3 ? "attack_1" : "skill";
        figure.acting = true;
        figure.model->play(move, false);
    }

    // Skips its turn while a figure is still moving, and does nothing with fewer than two figures,
    // as the leader takes no part.
    void idleAction() {
        if (_inUse < 2) return;
        for (int place = 2; place <= _inUse; ++place) {
            if (_figures[static_cast<size_t>(place - 1)].acting) return;
        }
        // With three in use the choice is between places 2 and 3. If the chosen place is hidden,
        // act returns and this round passes without a move.
        act(_figures[static_cast<size_t>(rng().between(2, _inUse) - 1)]);
    }

    void setTop() {
        const XuanJingModel& homeland = model<XuanJingModel>();
        const bool away = homeland.getXjFriendTag();
        widget("pnlOwnTop").setVisible(!away);
        widget("pnlFriendTop").setVisible(away);
        widget("pnlTries").setVisible(away);
        text("txtTries").setString(numberText(model<NumberModel>().getCurCountByType(NumberType::NUM_XJ_BF)));
        widget("btnJiuYan").setVisible(!away);
        widget("btnHeJiu").setVisible(!away);
        const auto& shown = homeland.getFriendData();
        // The name and the head belong to the friend, so the player's own hall stops here.
        if (!away || !shown) return;
        const M_Homeland::RoleInfo& info = *shown->roleInfo;
        Text& name = text("txtName");
        name.setString(*info.nickname + "的");
        name.setTextColor(getColorByQuality(info.quality.orElse(1)));
        // setTop runs on each refresh, so the head is made once and afterwards just given new
        // data.
        if (!_head) {
            Widget& holder = widget("pnlHead");
            _head = holder.add<HeadCell>();
            _head->setScale(0.7F);
            _head->setPosition(holder.getContentSize().at({0.5F, 0.5F}));
        }
        _head->updateData({.iconId = *info.icon, .quality = info.quality.orElse(1)});
    }

    // The top bar, and the heads of the friends who visited.
    void redraw() override {
        setTop();
        Widget& row = widget("pnlVisitorHeads");
        row.removeAllChildren();
        // The row has been emptied by now, so on a visit it shows no heads.
        if (model<XuanJingModel>().getXjFriendTag()) return;
        std::vector<FriendEvent> shown = model<XuanJingModel>()
                                             .getFriendEventList(XuanJingConst::RecordType::VISIT)
                                             .value_or(std::vector<FriendEvent>{});
        // Done only for a longer list, since resize would fill a shorter one up with blank events.
        if (shown.size() > kDadianMostHeads) shown.resize(kDadianMostHeads);
        // Centre of the first head; each next one is 140 further, so five heads stand at 55, 195,
        // 335, 475 and 615.
        float x = kDadianHeadSize / 2;
        for (const FriendEvent& event : shown) {
            auto& head = row.add<Widget>();
            head.setName(fmt::format("friendEventHead{}", *event.eventId));
            head.setContentSize({kDadianHeadSize, kDadianHeadSize});
            head.setPosition({x, row.getContentSize().height / 2});
            x += kDadianHeadSize + kDadianHeadGap;
            auto& face = head.add<HeadCell>();
            face.setPosition(head.getContentSize().at({0.5F, 0.5F}));
            face.updateData({.iconId = event.roleInfo->icon.orElse(0), .quality = event.roleInfo->quality.orElse(1)});
            // The event is copied into the handler, because the local list is gone by the time a
            // head is tapped.
            head.onTouch(guard([event](const TouchEvent& touch) {
                if (touch.ended()) viewMgr().showUI(pop_friend_event, event);
            }));
        }
    }

    // Indexed by place - 1, with the leader at index 0.
    std::array<DadianFigure, kDadianFigures> _figures;
    Weak<HeadCell> _head;
    // How many places the last fill occupied, the leader included; both fills count it afresh from
    // 0.
    int _inUse = 0;
};

}  // namespace

VIEW_CLASS(sys_dadian, SysDadian, {.desc = "玄境大殿", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
