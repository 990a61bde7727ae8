// Every token in play across the server, nine a page: who holds it and in which hall, its protection and expiry
// countdowns, and the player's loots left; a token opens its details, from which it is looted.
#include "engine/widgets/button.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/image.h"
#include "engine/widgets/page_view.h"
#include "game/base/quality.h"
#include "game/common/help/help_windows.h"
#include "game/social/guild_token/guild_token_ctrl.h"
#include "game/social/guild_token/guild_token_windows.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Lays out the server's tokens as cloned panels on the sheets of a page view. Showing the screen
// clears the filter and asks for all tokens; the answer reaches onTokens(), which keeps the full
// list in _entries, and draw() builds the sheets from a filtered copy. While drawing, drawToken()
// collects the labels that tick() then updates once a second. An expired token leads to a new
// request, and so to a full redraw. Guild events refresh just the number of loots left.
constexpr SystemId kRobHelp{1020};
// Tokens in one row. draw() puts three rows on a sheet, so the product, 9, has to agree with what
// pageCount() divides by.
constexpr int kPerGroup = 3;

class SysGuildTokenRob : public View<> {
    void initWidget() override {
        _filter = child<CheckBox>("btnAll");
        _pages = child<PageView>("pageView");
        _times = text("txtTimes");
    }

    void initEventFunc() override {
        onClick("btnHelp", [] { viewMgr().showUI(pop_game_tips, {.systemId = kRobHelp}); });
        // Switching the filter works on _entries and sends no request.
        _filter->onEvent(guard([this](bool) { draw(); }));
        _pages->onPageTurned(guard([this](int page) { lightDot(page); }));
        TokenModel& tokens = model<TokenModel>();
        addModelEvent(tokens.EVENT_ALL_LINGFU, [this] { onTokens(); });
        addModelEvent(tokens.EVENT_LOOT_STARTED, [] { ctrl<TokenCtrl>().reqAllLingfu(); });
        refreshOn(model<GuildModel>().EVENT_UPDATE_GUILD, model<GuildModel>().EVENT_UPDATE_GMEMBERS);
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    void onEnter() override {
        View::onEnter();
        // No first tick is needed here: the countdown lists are empty until draw() fills them, and
        // draw() ticks by itself.
        timerRepeats(1, "tick", [this] { tick(); });
    }

    void active(bool show) override {
        View::active(show);
        if (!show) return;
        _filter->setSelected(false);
        ctrl<TokenCtrl>().reqAllLingfu();
    }

    void onTokens() {
        _entries = robEntries(model<TokenModel>().getAllLingfu());
        draw();
    }

    void redraw() override { showTimes(); }

    // A count below zero is shown as 0.
    void showTimes() { _times->setString(numberText(std::max<std::int64_t>(0, TokenModel::getTokenLastTimes()))); }

    void draw() {
        // Filtering a copy keeps _entries whole, so that clearing the check box brings the
        // player's own alliance's tokens back.
        std::vector<RobEntry> shown = _entries;
        const std::optional<std::string> mine = model<GuildModel>().getGuildName();
        if (_filter->isSelected()) std::erase_if(shown, [&](const RobEntry& entry) { return entry.heldBy(mine); });
        const int pages = pageCount(shown.size());
        Widget& dots = widget("pnlDots");
        // The dots are clones added on each draw; without removing the old ones they would pile up
        // and no longer match the pages.
        dots.removeAllChildren();
        for (int page = 0; page < pages; ++page) widget("imgDot").cloneInto(dots).setVisible(true);
        _pages->removeAllItems();
        // The collected labels belong to the sheets just removed, so both lists start over with
        // the new ones.
        _labels.clear();
        _expiries.clear();
        for (int page = 0; page < pages; ++page) {
            Widget& sheet = _pages->pushBackClone(widget("pnlPage"));
            sheet.setVisible(true);
            for (int group = 0; group < 3; ++group) {
                Widget& line = sheet.get(fillText("rowGroup$1", group + 1));
                for (int at = 0; at < kPerGroup; ++at) {
                    // Page, group and place all count from 0: page 1, group 2, place 1 gives (1 *
                    // 3 + 2) * 3 + 1 = 16, the seventeenth token.
                    const size_t index = static_cast<size_t>((page * 3 + group) * kPerGroup + at);
                    // Leaves the row only, but the groups after it start at higher indexes and
                    // stop at once too, so a last sheet may be partly filled.
                    if (index >= shown.size()) break;
                    Widget& panel = widget("pnlToken").cloneInto(line);
                    panel.setVisible(true);
                    drawToken(panel, shown[index], mine);
                }
            }
        }
        // A redraw returns to the first page, and the dot is set to match here without relying on
        // a page-turn event.
        _pages->setCurrentPageIndex(0);
        lightDot(0);
        showTimes();
        tick();
    }

    // Page counts from 0. Only children that are images advance the counter, so another kind of
    // node among the dots would not shift the lit one.
    void lightDot(int page) {
        int at = 0;
        for (Node* dot : widget("pnlDots").getChildren()) {
            if (auto* image = dynamic_cast<Image*>(dot)) {
                image->loadTexture(at++ == page ? "res/csbimages/guild/dmlingfu_dot_on.png"
                                                : "res/csbimages/guild/dmlingfu_dot.png");
            }
        }
    }

    // entry.row is used unchecked, so entries must come with their config row. The guild fields
    // then give three cases: held before but not now, never held, and held, of which the last
    // alone gets a protection countdown.
    void drawToken(Widget& panel, const RobEntry& entry, const std::optional<std::string>& mine) {
        const LingfuRow& row = *entry.row;
        Text& name = panel.get<Text>("txtName");
        name.setString(row.name);
        name.setTextColor(QualityNoOutlineColor(row.quality));
        auto& icon = panel.get<Button>("btnToken");
        icon.loadTextureNormal(getLingfuIconPath(row.icon));
        panel.get<Image>("imgBase").loadTexture(
            fillText("res/csbimages/guild/$1.png", entry.heldBy(mine) ? "dmlingfu_0007" : "dmlingfu_0027"));
        // The entry is captured by value, since the shown list it comes from is gone once draw()
        // returns.
        onClick(icon, [entry] { viewMgr().showUI(pop_token_details, {.entry = entry}); });
        const LingfuToken& token = entry.token;
        Text& guild = panel.get<Text>("txtGuild");
        Text& hall = panel.get<Text>("txtHall");
        Widget& unguarded = panel.get("imgNoGuard");
        Text& left = panel.get<Text>("txtLeft");
        // Hidden first, so that placeholders and tokens without an expiry time show no countdown.
        left.setVisible(false);
        if (!entry.placeholder && token.expireTime.has()) {
            left.setVisible(true);
            left.setTextColor(QualityNoOutlineColor(row.quality));
            _expiries.push_back({.label = left, .expireTime = *token.expireTime});
        }
        // A first holder without a present one means the token has been held and is now free,
        // which is shown by the unguarded picture instead of a guild name.
        if (token.firstGuildName.has() && !token.guildName.has()) {
            unguarded.setVisible(true);
            guild.setVisible(false);
            hall.setVisible(false);
            return;
        }
        if (!token.guildName.has()) {
            guild.setVisible(true);
            guild.setString("暂无道盟获得");
            unguarded.setVisible(false);
            hall.setVisible(false);
            return;
        }
        guild.setVisible(true);
        guild.setString("道盟:" + *token.guildName);
        const std::string hallText =
            token.branch > 0 ? fillText("[$1]", GuildConst::branchName(token.branch)) : std::string();
        // A token may be held yet lie in no hall: the hall text is then empty and the unguarded
        // picture shows, but the label is still collected so that a protection time can be counted
        // down on it.
        unguarded.setVisible(token.branch <= 0);
        hall.setVisible(true);
        hall.setString(hallText);
        // A missing protection time becomes 0, which has passed at the first tick: the hall text
        // is written once and the entry dropped.
        _labels.push_back({.label = hall, .hallText = hallText, .protectTime = token.protectTime.orElse(0)});
    }

    // The holder's hall, or while the token is protected how long until it may be looted.
    struct Protection {
        Weak<Text> label;
        std::string hallText;
        std::int64_t protectTime = 0;
    };

    struct Expiry {
        Weak<Text> label;
        std::int64_t expireTime = 0;
    };

    void tick() {
        const std::int64_t now = model<RoleModel>().getServerTime();
        std::erase_if(_labels, [now](const Protection& protection) {
            if (!protection.label) return true;
            // The hall text is written before the time is tested, so a label whose protection has
            // just ended falls back to it. With protectTime 600, now at 595 shows
            // countdownText(5); at 600 the hall stays and the entry goes.
            protection.label->setString(protection.hallText);
            if (now >= protection.protectTime) return true;
            protection.label->setString(countdownText(protection.protectTime - now) + " 可抢夺");
            return false;
        });
        bool expired = false;
        std::erase_if(_expiries, [&](const Expiry& expiry) {
            if (!expiry.label) return true;
            const std::int64_t left = expiry.expireTime - now;
            // Equality still counts as running, unlike the protection above: the label shows 0 at
            // the expiry second and is hidden one second later.
            if (left >= 0) {
                expiry.label->setString("剩余 " + countdownText(left));
                return false;
            }
            expiry.label->setVisible(false);
            expired = true;
            return true;
        });
        // Asked once after the pass, however many tokens ran out in it; the answer redraws the
        // screen through onTokens().
        if (expired) ctrl<TokenCtrl>().reqAllLingfu();
    }

    Weak<CheckBox> _filter;
    Weak<PageView> _pages;
    Weak<Text> _times;
    // The last answer unfiltered; draw() may be run on it again at will.
    std::vector<RobEntry> _entries;
    std::vector<Protection> _labels;
    std::vector<Expiry> _expiries;
};

}  // namespace

VIEW_CLASS(sys_guild_token_rob, SysGuildTokenRob, {.desc = "抢夺令符", .wtype = VC::SYSTEM})

}  // namespace cloudstep
