// The forge: pages through the lineup's exclusive equipment and hosts the page that works on the chosen piece.
#include <algorithm>

#include "engine/widgets/page_view.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/guide.h"
#include "game/common/bars/tab_bar.h"
#include "game/roster/exclusive/exclusive_widgets.h"
#include "game/roster/exclusive/exclusive_windows.h"
#include "game/roster/exclusive/qiling/qiling_model.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kExclusiveForgeGlowEffect = 5037;
constexpr int kQuenchEffect = 5038;
constexpr int kRecastEffect = 5040;
constexpr int kProficiencyDots = 12;
constexpr float kExclusiveForgeSwipeDistance = 25;
constexpr double kExclusiveForgeSwipeDelay = 0.02;
constexpr double kExclusiveForgeSwipeSeconds = 0.2;
constexpr double kArrowSeconds = 0.25;
constexpr double kArrowRest = 0.3;
constexpr double kGuideEndDelay = 0.3;

class SysExclusiveForge : public View<ExclusiveForgeArgs> {
    void initWidget() override {
        _txtEmpty = widget("txtEmpty");
        _pnlDown = widget("pnlDown");
        // Without a request from the opener, the forge starts on recasting while a guide is
        // running and on quenching otherwise.
        const int opIndex = args().opIndex.value_or(guide().isInGuideInterval() ? 2 : 1);
        _work = opIndex == 2 ? ForgeWork::recast : ForgeWork::quench;
        _chosen = args().itemId;
        _beaten = model<QilingModel>().getQilingData().discipleIds;
        _beaten.push_back(args().goodsId);

        auto& tabs = child<TabBar>("nodeTopBar");
        tabs.setBtnStr({"淬  炼", "重  铸"});
        // Called before the callback is set, so that it cannot trigger a redraw while the entries
        // have not been taken yet.
        tabs.exitPractice(static_cast<int>(_work));
        tabs.setBtnCB(guard([this](int tab) {
            _work = static_cast<ForgeWork>(tab);
            redraw();
        }));
    }

    void initEventFunc() override {
        onClick("btnLeft", [this] { turnBy(-1); });
        onClick("btnRight", [this] { turnBy(1); });
        onClick("pnlProfic", [this] { viewMgr().showUI(pop_hardening_tips, entry().data()); });
        pages().onTouch(guard([this](const TouchEvent& touch) { swipe(touch); }), false, false);
        pages().onPageTurned(guard([this](int page) {
            // turnBy() has already selected its page when the turn is reported, and a second
            // select() would only build the work page again. A swipe selects nothing itself and
            // depends on this event.
            if (page != _selected) select(page);
        }));

        onUpdate<PlayQuench>([this] { playLocked(kQuenchEffect, {}); });
        onUpdate<PlayRecast>([this](const PlayRecast& play) { playLocked(kRecastEffect, play.onEnd); });
        DiscipleModel& disciples = model<DiscipleModel>();
        addModelEvent(disciples.EVENT_QUENCHED, [this] { relay(ExclusiveQuenched{}); });
        addModelEvent(disciples.EVENT_RECAST, [this](ItemId itemId) { relay(ExclusiveRecast{itemId}); });
        onUpdate<ExclusiveQuenched>([this](const ExclusiveQuenched& update) { relay(update); });
        onUpdate<QilingAwakened>([this](const QilingAwakened& update) { relay(update); });
    }

    void active(bool show) override {
        View::active(show);
        if (!show) return;
        // The entries must be taken first, because redraw() reads the list and the selection.
        takeEntries();
        redraw();
    }

    // Takes the changed records, then hands the update to the page that is shown.
    template <class Update>
    void relay(const Update& update) {
        // Updates that arrive while the screen is hidden can be dropped: active() takes the
        // entries and builds a new work page on return.
        if (!isShown()) return;
        takeEntries();
        showProgress();
        if (_page) _page->updateData(update);
    }

    PageView& pages() { return child<PageView>("pageView"); }
    const ForgeEntry& entry() const { return _entries.at(_selected); }
    int lastIndex() const { return static_cast<int>(_entries.size()) - 1; }

    // A piece is locked if its record calls for qiling and its disciple is not among _beaten.
    // entry() throws on an empty list, so callers check for that first.
    bool isLocked() const {
        return needsQiling(entry().data()) && std::count(_beaten.begin(), _beaten.end(), entry().goodsId) == 0;
    }

    // The lineup may have changed while another screen covered this one.
    void takeEntries() {
        std::vector<ForgeEntry> entries = getForgeEntries();
        // An unchanged lineup keeps its pages and the current selection.
        if (entries == _entries) return;
        _entries = std::move(entries);
        // Falls back to the first page if the chosen item is no longer in the lineup.
        _selected = 0;
        pages().removeAllChildren();
        for (int index = 0; index <= lastIndex(); ++index) {
            addPage(_entries[index]);
            if (_entries[index].itemId == _chosen) _selected = index;
        }
        // _selected is already settled here, so a page turn reported for this call matches it and
        // is ignored.
        pages().setCurrentPageIndex(_selected);
    }

    void addPage(const ForgeEntry& shown) {
        const Widget& page = widget("pnlPage").cloneInto(pages());
        page.get<Image>("imgGoods").loadTexture(iconMgr::getGoodsIconPath(shown.equipId, true));
        page.get<Text>("txtOwner").setString(Text::addLineBreakChar(shown.ownerName()));
        showExclusiveTitle(page, shown.equipId);
        playEffect(kExclusiveForgeGlowEffect, {.parent = &page.get("nodeGlow"), .loop = true});
    }

    void select(int index) {
        _selected = index;
        // Remembers the item as well as the index, so that takeEntries() can find the same piece
        // again after the order has changed.
        _chosen = entry().itemId;
        redraw();
    }

    void redraw() override {
        showArrows();
        showProgress();
        // Removed before the check for an empty list, so that no page for a former piece stays
        // behind when there is none to show.
        if (_page) removeUnitView(_page.get());
        _txtEmpty->setVisible(_entries.empty());
        if (_entries.empty()) return;
        const auto& workPage = _work == ForgeWork::quench ? unit_exclusive_cl : unit_exclusive_cz;
        // The lock page replaces both work pages; the tab chosen only matters for an open piece.
        _page = createUnitView(isLocked() ? unit_exclusive_lock : workPage, (*_pnlDown), entry());
        // The guide teaches recasting on the leader's piece, and has nothing to show on a locked one.
        if (isLocked() && entry().data().isLeading && guide().isInGuideInterval()) {
            timerAfter(kGuideEndDelay, [] { guide().endGuide(); });
        }
    }

    // With 3 pieces, the first shows only the right arrow and the last only the left. An empty
    // list gives a last index of -1, which hides both. While an effect plays, arrows and swiping
    // are off, so the piece cannot change under it.
    void showArrows() {
        widget("btnLeft").setVisible(_effectsPlaying == 0 && _selected > 0);
        widget("btnRight").setVisible(_effectsPlaying == 0 && _selected < lastIndex());
        pages().setTouchEnabled(_effectsPlaying == 0);
    }

    void showProgress() {
        // The order matters: isLocked() may only be asked once the list is known to hold
        // something.
        const bool isOpen = !_entries.empty() && !isLocked();
        widget("pnlProfic").setVisible(isOpen && _work == ForgeWork::quench);
        widget("pnlStars").setVisible(isOpen && _work == ForgeWork::recast);
        if (!isOpen) return;
        const DiscipleData& data = entry().data();
        text("txtProfic").setString(fillText("淬炼精通$1级", *data.proficLv));
        for (int dot = 1; dot <= kProficiencyDots; ++dot) {
            widget(fillText("imgDot$1", dot)).setVisible(dot <= data.proficLv);
            // A link joins a dot to the next one, so there is one fewer. At proficiency 4, dots 1
            // to 4 and links 1 to 3 are lit.
            if (dot < kProficiencyDots) widget(fillText("imgLink$1", dot)).setVisible(dot < data.proficLv);
        }
        showRecastStars(getUiNode(), entry().equipId, data.recastLv);
    }

    void swipe(const TouchEvent& touch) {
        // Acts on release, and only if the finger moved more than 25 sideways. A drag to the left
        // goes on to the next page, one to the right goes back.
        if (!touch.released() || std::abs(touch.travel().x) <= kExclusiveForgeSwipeDistance) return;
        const int target = pages().getCurrentPageIndex() + (touch.travel().x < 0 ? 1 : -1);
        timerAfter(kExclusiveForgeSwipeDelay,
                   [this, target] { pages().scrollToPage(target, kExclusiveForgeSwipeSeconds); });
    }

    void turnBy(int step) {
        const int target = pages().getCurrentPageIndex() + step;
        // Also true when the turn lands on an end page. With 4 pages, going from 2 to 3 blocks the
        // arrows for 0.3 seconds, a little longer than the scroll of 0.25, and still turns the
        // page.
        if (target <= 0 || target >= lastIndex()) {
            blockArrows(true);
            timerAfter(kArrowRest, [this] { blockArrows(false); });
        }
        if (target < 0 || target > lastIndex()) return;
        pages().scrollToPage(target, kArrowSeconds);
        // Selects at once instead of waiting for the scroll, so the arrows and the work page
        // change as the movement starts.
        select(target);
    }

    void blockArrows(bool blocked) {
        for (const char* name : {"pnlBlockLeft", "pnlBlockRight"}) widget(name).setVisible(blocked);
    }

    void playLocked(int effectId, const Callback<>& then) {
        // A counter and not a flag, because effects can overlap. With two running, the end of the
        // first leaves 1 and the arrows stay hidden until the second is over.
        ++_effectsPlaying;
        showArrows();
        const Callback<> unlock = guard([this, then] {
            --_effectsPlaying;
            showArrows();
            // Runs after the count has gone down, so the follow-up finds this effect's lock
            // already released.
            then();
        });
        playEffect(effectId, {.parent = &widget("nodeEffect"), .onEnd = unlock});
    }

    std::vector<ForgeEntry> _entries;
    // As of when the screen was made, and the one that its opener vouches for.
    std::vector<GoodsId> _beaten;
    // The item to return to, where _selected is just its place in the present _entries.
    ItemId _chosen;
    int _selected = 0;
    int _effectsPlaying = 0;
    ForgeWork _work = ForgeWork::quench;
    Weak<ViewBase> _page;
    Weak<Widget> _txtEmpty;
    Weak<Widget> _pnlDown;
};

}  // namespace

VIEW_CLASS(sys_exclusive_forge, SysExclusiveForge,
           {.desc = "专属装备淬炼与重铸", .file = "equip/sys_exclusive_forge", .wtype = VC::SYSTEM})

}  // namespace cloudstep
