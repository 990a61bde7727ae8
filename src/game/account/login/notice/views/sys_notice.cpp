// The list of the game's notices.
#include "engine/widgets/list_view.h"
#include "game/account/login/login_ctrl.h"
#include "game/account/login/notice/notice_windows.h"
#include "game/base/windows/dialog_windows.h"
#include "runtime/device.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Caps an open row: content 180 high opens to 180, content 500 high to 300.
constexpr float kTallestContent = 300;
constexpr double kRollSeconds = 0.07;
constexpr int kCorners = 4;

// Entering asks for the notices, and the rows are built whenever the model's event hands over a
// list. At most one row is open: _open holds its index in _entries, which is in the order of the
// rows.
class SysNotice : public View<> {
    struct Entry {
        Weak<Widget> row;
        float openHeight;
    };

    void initWidget() override {
        for (int corner = 1; corner <= kCorners; ++corner) {
            onClick(fmt::format("pnlCorner{}", corner), [this, corner] { countCorner(corner); });
        }
        addModelEvent(model<LoginModel>().EVENT_UPDATE_NOTICE,
                      [this](const std::vector<NoticeRecord>& notices) { rebuild(notices); });
    }

    void initEventFunc() override {
        onClick("btnKnow", [this] { close(); });
    }

    void onEnter() override { ctrl<LoginCtrl>().httpRequestNotice(); }

    // Takes a list of its own, because it filters and reorders what the event hands to its
    // listeners.
    void rebuild(std::vector<NoticeRecord> notices) {
        std::erase_if(notices, [](const NoticeRecord& notice) { return notice.type != NoticeType::GAME; });
        // Stable, so both groups keep their order: A, B (top), C, D (top) becomes B, D, A, C.
        std::stable_partition(notices.begin(), notices.end(), [](const NoticeRecord& notice) { return notice.top; });
        child<ListView>("listView").removeAllItems();
        _entries.clear();
        // An index from the old list could point to another notice or past the end of the new one.
        _open.reset();
        for (const NoticeRecord& notice : notices) addRow(notice);
        text("txtEmpty").setVisible(notices.empty());
        // The first row is open as the board shows, with nothing rolling: a roll answers a tap.
        if (notices.empty()) return;
        _open = 0;
        roll(_entries[0], true, true);
    }

    void addRow(const NoticeRecord& notice) {
        Widget& row = child<ListView>("listView").pushBackClone(widget("pnlModel"));
        text(row, "Title").setString(notice.title);
        auto& content = child<RichText>(row, "txtContent");
        content.setWebImages(true);
        content.setString(notice.content);
        // The size is read before the entry is pushed below, so it equals the index that this
        // row's entry will have.
        onClick(row, "btn", [this, index = _entries.size()] { toggle(index); });
        // The height is measured after the text is set, and before that there would be nothing to
        // measure. It is not read again later.
        _entries.push_back({row, std::min(content.getContentSize().height, kTallestContent)});
        // Rows start closed, at height 0 and hidden, which is the state that roll opens them from.
        widget(row, "listDesc").setHeight(0);
        widget(row, "pnlContent").setVisible(false);
    }

    // With row 2 open, a tap on row 5 closes 2 and opens 5, while a tap on row 2 closes it and
    // leaves none open.
    void toggle(size_t index) {
        const std::optional<size_t> wasOpen = std::exchange(_open, std::nullopt);
        if (wasOpen) roll(_entries[*wasOpen], false);
        if (wasOpen == index) return;
        _open = index;
        roll(_entries[index], true);
    }

    void roll(const Entry& entry, bool open, bool atOnce = false) {
        image(*entry.row, "img")
            .loadTexture(open ? "res/csbimages/common/tongyong_0046.png" : "res/csbimages/common/tongyong_0046_1.png");
        Widget& frame = widget(*entry.row, "pnlContent");
        Widget& list = widget(frame, "listDesc");
        // Starts from the present height, not from 0 or the full one, so a row tapped in mid-roll
        // turns back from where it is.
        const float from = list.getContentSize().height;
        const float to = open ? entry.openHeight : 0;
        const auto rollTo = [&frame, &list, from, to](float share) {
            list.setHeight(mix(from, to, share));
            frame.setVisible(list.getContentSize().height > 0);
        };
        // Ends a roll that is still running; otherwise two tweens would set the same height
        // against each other.
        entry.row->stopAllActions();
        if (atOnce) return rollTo(1);
        entry.row->runAction(act::tween(kRollSeconds, list.guard(rollTo)));
    }

    // Corners 1, 2 and 3 in turn and then any corner show the device's id, for customer service.
    void countCorner(int corner) {
        // Taps on 1, 2, 3 bring the count to 3, and the fourth tap passes this check whatever its
        // corner. A corner out of turn sets the count to 0, even corner 1: after 1, 2, 1 the next
        // tap that counts is 1 again.
        if (_cornersTapped < kCorners - 1) {
            _cornersTapped = corner == _cornersTapped + 1 ? corner : 0;
            return;
        }
        _cornersTapped = 0;
        viewMgr().showUI(pop_one_btn,
                         {.desc = HTMLLabel::encode(device().getImeiOrIdfa()), .title = "imei", .btnStr = {"确 定"}});
    }

    std::vector<Entry> _entries;
    std::optional<size_t> _open;
    int _cornersTapped = 0;
};

}  // namespace

VIEW_CLASS(sys_notice, SysNotice, {.desc = "游戏公告", .file = "login/sys_notice", .wtype = VC::POPUP})

}  // namespace cloudstep
