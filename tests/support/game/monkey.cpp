#include "support/game/monkey.h"

#include <algorithm>
#include <set>
#include <type_traits>

#include "app/client.h"
#include "engine/scene/stage.h"
#include "game/account/login/login_ctrl.h"
#include "game/account/login/update/pack_manager.h"
#include "game/account/login/update/update_const.h"
#include "game/homeland/juxian/juxian_const.h"
#include "game/homeland/juxian/juxian_model.h"
#include "game/roster/god_grid/god_grid_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/role/role_model.h"
#include "net/message_map.h"
#include "net/net_msg.h"
#include "net/session.h"
#include "patchmaker/patch_maker.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/md5.h"
#include "runtime/device.h"
#include "runtime/server_time.h"
#include "standin/features/bag.h"
#include "standin/features/content.h"
#include "standin/features/number.h"
#include "standin/features/role.h"
#include "standin/game_server.h"
#include "ui/display.h"

namespace cloudstep {
namespace {

constexpr size_t kTrailLength = 16;
// Counted in looks at an unchanged screen, not in frames or seconds: seemsStuck() turns true at
// the 71st.
constexpr int kLongestStay = 70;
// In frames: more than the moment after a close in which the game takes no touch.
constexpr int kLongestQuiet = 30;
// The longest way home is the whole prologue and tutorial.
constexpr int kTriesToGoHome = 2000;

// Besides a plain name and small numbers, there is a number beyond the range of 64 bits, markup
// mixed with format placeholders, and two bytes that are not valid UTF-8.
constexpr std::array kTypings = {"云步真人", "7", "0", "-99999999999999999999", "<font size=999>$1%s{}", "\xff\xfe"};
// The order is a priority: tapWayBack() taps the first entry that can be tapped, so the buttons of
// the named popups come before the general skip, close and back ones.
constexpr std::array kWaysBack = {"pop_reconnect/btnRight",
                                  "pop_update_notice/btnRight",
                                  "sys_notice/btnKnow",
                                  "sys_login/btnAccessServe",
                                  "*/btnSkip",
                                  "*/txtSkip",
                                  "*/btnClose",
                                  "win_botton/btnShouYe",
                                  "*/btnBack",
                                  "*/btnReturn"};

// The main screen being the top system is not enough: a button of each bar must be tappable too,
// so a bar that is still covered does not count as home.
bool isAtHome(const Game& game) {
    return viewMgr().topSystemName() == "sys_main" && game.canTap("win_botton/btnJiangHu") &&
           game.canTap("win_top/imgRoleIcon");
}

// On any other server the account has no role, and the veteran's run would be one more newcomer's.
void chooseHomeServer() {
    LoginModel& login = model<LoginModel>();
    // The loop runs over a copy of the list, so it stays valid whatever updateLastServer() does to
    // the original.
    for (const ServerEntry& server : std::vector(login.getAuthInfo()->serverList)) {
        if (server.sid == standin::kHomeServerId) login.updateLastServer(server);
    }
}

}  // namespace

// What the package releases at its first start, and what the versions to come change, lies where nothing reads it.
Monkey::Monkey(Game& game, std::string account, std::uint64_t seed)
    : _game(game),
      _account(std::move(account)),
      _random(seed),
      _package(files().packageRoot()),
      _channel(files().dataDir() + "channel/") {
    _game.playAtRandom();
    PatchContent packed;
    for (int number = 1; number <= 40; ++number) packed[fmt::format("res/monkey/packed/{}.txt", number)] = "packed";
    writeFirstRunPack(_package, packed);
    _game.server().run([this] { service<standin::Content>().channelFolder = _channel; });
}

// The login is taken up in only three of ten turns, so the login screen gets random touches as
// well. Typing comes on top of the turn's touch or back press, not instead of it.
void Monkey::act() {
    comeBack(0.3);
    if (_random.chance(0.04)) upsetServer();
    if (stage().getFocus() && _random.chance(0.8)) type();
    if (_random.chance(0.005)) {
        note("back");
        _game.pressBack();
    } else {
        touch();
    }
    pause();
    look();
}

// The monkey may well leave the game or switch the account, and could never guess its way through the login form.
void Monkey::comeBack(double eagerness) {
    if (!_game.client().isRunning()) {
        note("start again");
        _game.restart(true);
    }
    if (_game.canTap("sys_login/btnAccessServe") && _random.chance(0.9)) chooseHomeServer();
    // The eagerness is the chance to log in at this call: act() passes 0.3, goHome() passes 1 to
    // lose no time.
    if (!_game.canTap("sys_login/btnAccessGame") || !_random.chance(eagerness)) return;
    note("log in");
    ctrl<LoginCtrl>().authLogin(_account, "secret");
}

// Of the 200 kinds, 1 to 18 are single events, 19 to 140 deal mishaps to the messages, and the
// remaining 60 do nothing further, so that three in ten calls only mend the line.
void Monkey::upsetServer() {
    // Mending first keeps troubles from piling up. A server that is away or silent stays so until
    // the next call or until goHome(), which at a chance of 0.04 a turn is about 25 turns on
    // average.
    mendLine();
    const int kind = _random.between(1, 200);
    if (kind <= 8) {
        note("cut the link");
        _game.server().cutLink();
    } else if (kind <= 10) {
        note("the server goes away");
        _game.server().setAway(true);
    } else if (kind <= 12) {
        note("the server falls silent");
        _game.server().setSilent(true);
    } else if (kind <= 14) {
        // The game left alone that long, or the machine asleep, whose steady clock stands meanwhile.
        const double seconds = _random.real(0, kSecondsPerDay);
        if (_random.chance(0.5)) {
            note("wait");
            _game.clock().advance(seconds);
        } else {
            note("sleep");
            _game.clock().sleep(seconds);
        }
    } else if (kind == 15) {
        note("kill the client");
        _game.restart(true);
    } else if (kind == 16) {
        // As a new install of the package: its first start releases the resources that it carries again.
        note("install again");
        files().remove(PackManager::releaseFolder());
        _game.restart(true);
    } else if (kind == 17) {
        note("a new version comes out");
        // The number rises with each version, and each one rewrites the same file with its own
        // number.
        addPatch(_channel, ++_version, {{"res/monkey/version.txt", std::to_string(_version)}}, _random.chance(0.3));
    } else if (kind == 18) {
        note("the next version check fails");
        // The game asks the test host of its platform for its version.
        const std::string check = UpdateConst::testServerUrl(platformName(device().platform), "version.json");
        // The answer is registered by path, so the scheme and host are cut off at "/update/". A
        // URL without that part would make substr() throw.
        _game.server().answerHttp(check.substr(check.find("/update/")),
                                  {.status = 503, .body = "<h1>Service Unavailable</h1>", .contentType = "text/html"});
    } else if (kind <= 140) {
        dealMishaps();
    }
}

// They are dealt to many messages at once, since each waits for the next request or push of its own message.
void Monkey::dealMishaps() {
    standin::Server& server = _game.server();
    for (const MessageRecord& record : messageRecords()) {
        const Message message{record.id, record.fullname};
        const bool isRequest = record.type == PROTO_TYPE::C2S;
        // One roll decides for each message, and the kinds do not overlap, so a message gets at
        // most one mishap. A request gets one for 9 of the 30 kinds, any other message for the 5
        // kinds from 5 to 9, since only requests can be refused or cut.
        const int kind = _random.between(1, 30);
        if (kind <= 3 && isRequest) server.refuse(message, _random.pick(errorRecords().subspan(1)).code);
        if (kind == 4 && isRequest) server.cutDuring(message);
        if (kind == 5 || kind == 6) server.delay(message, _random.real(0.1, 2));
        if (kind == 7) server.drop(message);
        if (kind == 8) server.split(message);
        if (kind == 9) server.sendTwice(message);
    }
}

void Monkey::mendLine() {
    _game.server().forgetMishaps();
    _game.server().setAway(false);
    _game.server().setSilent(false);
}

void Monkey::type() {
    const std::string_view text = _random.pick(kTypings);
    note(fmt::format("type {}", text));
    // The cursor goes to the end first, so the backspaces take away up to twelve of the last
    // characters. The new text is thus appended to the old, or to what is left of it, or replaces
    // it.
    stage().sendKey({.key = Key::End});
    for (int left = _random.between(0, 12); left > 0; --left) stage().sendKey({.key = Key::Backspace});
    stage().sendText(text);
}

void Monkey::touch() {
    // Most players pause a moment after a window closes, while the game takes no touch; the others' touches are lost.
    if (stage().isQuiet() && _random.chance(0.7)) {
        // The wait ends as soon as touches are taken again, and after 30 frames in any case.
        for (int frames = 0; frames < kLongestQuiet && stage().isQuiet(); ++frames) _game.step();
    }
    const TouchTarget target = chooseTarget();
    // The shares are 82% taps, 4% double taps, 7% drags by up to 500 in each direction, 3% drags
    // from one target to another, and 4% holds.
    const double kind = _random.real();
    if (kind < 0.82) {
        tap(target);
    } else if (kind < 0.86) {
        tap(target);
        tap(target);
    } else if (kind < 0.93) {
        note("drag " + target.name);
        stroke(target.point, {_random.between(-500, 500), _random.between(-500, 500)}, _random.between(2, 12));
    } else if (kind < 0.96) {
        const TouchTarget destination = chooseTarget();
        note(fmt::format("drag {} to {}", target.name, destination.name));
        // The movement is the difference of the two points, so the touch ends on the second
        // target.
        stroke(target.point, destination.point - target.point, 20);
    } else {
        note("hold " + target.name);
        // An empty movement keeps the finger where it is for 15 to 45 frames.
        stroke(target.point, {}, _random.between(15, 45));
    }
}

// A guide's finger, where there is one, is followed in six of ten choices. Otherwise the explorer
// picks a widget, and a point anywhere on the display is used in 7% of those cases or when the
// explorer finds nothing.
TouchTarget Monkey::chooseTarget() {
    const Node* finger = _game.find("pop_guide_layer/pnl_round");
    if (finger && _random.chance(0.6)) return {"where the guide points", finger->convertToWorldSpace({})};
    if (!_random.chance(0.07)) {
        if (std::optional<TouchTarget> target = _explorer.choose(!stage().isQuiet())) return *target;
    }
    return {"anywhere", {_random.real(0, display().width), _random.real(0, display().height)}};
}

void Monkey::tap(const TouchTarget& target) {
    note("tap " + target.name);
    stroke(target.point, {}, 1);
}

// The movement is spread evenly over the frames, with a step of the game before each part: by
// (100, 0) in 4 frames, the finger is at 25, 50, 75 and 100. A stroke without movement sends no
// moves at all, so it remains a plain press.
void Monkey::stroke(Vec2 from, Vec2 by, int frames) {
    stage().beginTouch(from);
    for (int frame = 1; frame <= frames; ++frame) {
        _game.step();
        if (by != Vec2()) stage().moveTouch(from + by * frame / frames);
    }
    stage().endTouch(from + by);
}

// Often too short for what the touch began to be over.
void Monkey::pause() {
    // One pause in ten lasts 30 frames, the others 1 to 8. Then, in seven of ten, up to one more
    // second is given for the request indicator to go; in the rest the next action may come while
    // a request is still shown.
    for (int frames = _random.chance(0.1) ? 30 : _random.between(1, 8); frames > 0; --frames) _game.step();
    if (_random.chance(0.7)) _game.waitUntil([] { return !viewMgr().isRequestShown(); }, 1);
}

// Drawing is slow, so only a new window and a frame now and then are drawn.
void Monkey::look() {
    // Taken before the loop, so that growth of the map afterwards tells that a window was seen for
    // the first time.
    const size_t known = _windowsSeen.size();
    std::string screen = "sees";
    int* topmost = nullptr;
    for (const ViewBase* view : viewMgr().shownWindows()) {
        // The lookup adds an entry for each shown window, even one that the next check skips, so
        // those count as new windows too. The pointer kept below must survive later insertions,
        // which requires a map that leaves references valid when it grows, as std::map does.
        int& count = _windowsSeen[std::string(view->getConfName())];
        if (view->row()->wtype == VC::NEED || !viewMgr().findShowUI(view->getUiName())) continue;
        topmost = &count;
        screen += " " + view->getUiName();
    }
    ++_looksAtScreen;
    // The exchange stores the new description and hands back the old one in the same step. Only a
    // change is noted, and it starts the count of looks again.
    if (screen != std::exchange(_screen, screen)) {
        note(screen);
        _looksAtScreen = 0;
    }
    // Only the last window that was not skipped is credited with this look.
    if (topmost) ++*topmost;
    if (_random.chance(0.01) || _windowsSeen.size() > known) _game.picture(0.125);
}

namespace {

// What each side holds: resources and tries by their ids, items by their records, each sorted by its key. Vectors,
// since the check runs after nearly every action and a veteran holds thousands of items.
template <class Key, class Value>
using Tally = std::vector<std::pair<Key, Value>>;

// Resources and tries have the same keys on both sides, because the server is asked for just the
// ids that the client listed. Items are gathered by each side on its own, so there a key may be
// missing on either.
struct Counts {
    Tally<GoodsId, Amount> resources;
    Tally<ItemId, std::pair<GoodsId, Amount>> items;
    Tally<NumberType, Amount> tries;
};

// Both ends are included, and the loop counts through the values between them, so a bag type
// outside this range is not compared.
constexpr BagType kFirstBag = BagType::BAG;
constexpr BagType kLastBag = BagType::GHOST;

// compare() first tests the two vectors for equality, which holds for equal contents only if both
// are in the same order.
template <class Key, class Value>
void sortByKey(Tally<Key, Value>& tally) {
    std::sort(tally.begin(), tally.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

// The resources are not sorted here: they keep the order of the given ids, which the caller has
// sorted.
Counts clientCounts(const std::vector<GoodsId>& resources) {
    Counts counts;
    counts.resources.reserve(resources.size());
    for (const GoodsId id : resources) counts.resources.emplace_back(id, model<RoleModel>().getResNum(id));
    for (int bag = static_cast<int>(kFirstBag); bag <= static_cast<int>(kLastBag); ++bag) {
        for (const Item* item : model<BagModel>().getBagDataByBagType(static_cast<BagType>(bag))) {
            counts.items.emplace_back(item->itemId, std::pair(item->goodsId, item->count));
        }
    }
    sortByKey(counts.items);
    // A refused load leaves the counters without counts until the next login.
    for (const NumberRow& row : config<NumberRow>()) {
        const NumberInfo* info = model<NumberModel>().getNumberInfoByType(row.id);
        if (info && info->freeNumber.has())
            counts.tries.emplace_back(row.id, model<NumberModel>().getCurCountByType(row.id));
    }
    sortByKey(counts.tries);
    return counts;
}

// Resources and tries follow the order of the client's tallies, so only the items need sorting.
Counts serverCounts(standin::Player& role, const Counts& client) {
    Counts counts;
    counts.resources.reserve(client.resources.size());
    for (const auto& [id, amount] : client.resources) counts.resources.emplace_back(id, standin::resourceOf(role, id));
    for (const Item* item : standin::allItems(role)) {
        counts.items.emplace_back(item->itemId, std::pair(item->goodsId, item->count));
    }
    sortByKey(counts.items);
    for (const auto& [type, tries] : client.tries) counts.tries.emplace_back(type, standin::triesLeft(role, type));
    return counts;
}

std::string goodsName(GoodsId goodsId) {
    const GoodsRow* row = config<GoodsRow>().find(goodsId);
    return fmt::format("{} {}", goodsId, row ? row->name : "?");
}

template <class Key, class Value, class Name>
void compare(const Tally<Key, Value>& mine, const Tally<Key, Value>& theirs, const Name& name,
             std::vector<std::string>& differences) {
    // Equal sides end here after one pass; the maps and the set are built only when there is
    // something to report.
    if (mine == theirs) return;
    const std::map<Key, Value> client(mine.begin(), mine.end());
    const std::map<Key, Value> server(theirs.begin(), theirs.end());
    const auto show = [](const std::map<Key, Value>& side, const Key& key) -> std::string {
        const auto found = side.find(key);
        if (found == side.end()) return "none";
        // Resources and tries are bare amounts, while an item is a pair of its goods and its
        // count, shown count first.
        if constexpr (std::is_same_v<Value, Amount>) {
            return fmt::format("{}", found->second);
        } else {
            return fmt::format("{} of goods {}", found->second.second, goodsName(found->second.first));
        }
    };
    std::set<Key> keys;
    for (const auto& [key, value] : client) keys.insert(key);
    for (const auto& [key, value] : server) keys.insert(key);
    // The keys of both sides are walked, so a thing held by one side alone is reported with "none"
    // for the other. With 3 of resource 7 on the client and 5 on the server, the line reads
    // "resource 7", its name, then "the client has 3, the server 5".
    for (const Key& key : keys) {
        const auto found = client.find(key);
        const auto held = server.find(key);
        if (found != client.end() && held != server.end() && found->second == held->second) continue;
        differences.push_back(
            fmt::format("{}: the client has {}, the server {}", name(key), show(client, key), show(server, key)));
    }
}

// What the lineup, the mercenary hall and the god grids name must be in the bag: a copy that a server spent while it
// stood there would leave the screens asking for a disciple or a piece that is no more.
void addItemsNotHeld(std::vector<std::string>& differences) {
    const BagModel& bag = model<BagModel>();
    const auto check = [&](ItemId itemId, const std::string& where) {
        // An id of zero marks an empty place and is passed over.
        if (itemId && !bag.ifExist(itemId))
            differences.push_back(fmt::format("{} names item {}, which the bag does not hold", where, itemId));
    };
    const LineupModel& lineup = model<LineupModel>();
    for (const LineupGrid& grid : lineup.grids()) {
        const std::string where = fmt::format("lineup grid {}", grid.idx.value());
        check(grid.discItemId, where);
        for (const auto* gear : {&grid.equips, &grid.daofas, &grid.runes}) {
            for (const ItemId worn : **gear) check(worn, where);
        }
    }
    for (const ItemId fate : lineup.getLst().fateLineupList) check(fate, "the fate lineup");
    // Specialities are numbered from 1, with the last one included; those without a building are
    // skipped.
    for (int speciality = 1; speciality <= JuXianConst::kSpecialities; ++speciality) {
        if (const JuXianBuilding* building = model<JuXianModel>().getDispatchData(speciality))
            check(building->discItemId, fmt::format("the mercenary hall's building {}", speciality));
    }
    for (const GodGridRecord& grid : model<GodGridModel>().getXianGeItemList()) {
        check(grid.xianyuan.orElse(ItemId{}), fmt::format("god grid {}", grid.idx));
    }
}

}  // namespace

// An empty result means either that the two sides agree or that they could not be compared at this
// moment. Only in the first case has _countsCompared risen.
std::vector<std::string> Monkey::countsThatDiffer() {
    standin::Server& server = _game.server();
    // With a request under way or work left on the server, one side may already have counted what
    // the other has not, so a comparison would report differences that are about to vanish.
    const bool quiet = viewMgr().getEnterGameTag() && session().isConnected() && session().pendingCount() == 0;
    if (!quiet || !server.isIdle()) return {};
    standin::Player* role = server.findRole(model<RoleModel>().getRoleId().value());
    // A push that the client lacks shows only when the next one comes, and then it is asked for again.
    if (!role || service<NetMsg>().lastPushId().value_or(0) != standin::Server::lastPushId(*role)) return {};
    ++_countsCompared;
    // The list is built once and kept for later checks. It holds only the goods whose store is the
    // role itself.
    if (_roleResources.empty()) {
        for (const GoodsRow& row : config<GoodsRow>()) {
            if (row.storePlace == BagType::ROLE) _roleResources.push_back(row.id);
        }
        std::sort(_roleResources.begin(), _roleResources.end());
    }
    const Counts client = clientCounts(_roleResources);
    // The server's side is read through run(), with the client's tallies telling which ids to look
    // up.
    const Counts held = server.run([&] { return serverCounts(*role, client); });
    std::vector<std::string> differences;
    compare(
        client.resources, held.resources, [](GoodsId id) { return "resource " + goodsName(id); }, differences);
    compare(
        client.items, held.items, [](ItemId id) { return fmt::format("item {}", id); }, differences);
    compare(
        client.tries, held.tries,
        [](NumberType type) { return fmt::format("tries of counter {}", static_cast<int>(type)); }, differences);
    addItemsNotHeld(differences);
    return differences;
}

bool Monkey::seemsStuck() const {
    return _looksAtScreen > kLongestStay;
}

// Returns false after 2000 tries, whose waits alone come to 1000 seconds of game time. The count
// of looks starts afresh, so the stay that led here is not held against the next turns.
bool Monkey::goHome() {
    _looksAtScreen = 0;
    mendLine();
    for (int tries = 0; tries < kTriesToGoHome; ++tries) {
        comeBack(1);
        // Tested after comeBack() and before any tap, so a game that is already at home is not
        // touched.
        if (isAtHome(_game)) return true;
        // The way back is left out in three of ten tries. Its fixed order could otherwise tap the
        // same button again and again without getting anywhere, and a random tap can break such a
        // circle.
        if (_random.chance(0.3) || !tapWayBack()) tap(chooseTarget());
        _game.wait(0.5);
        look();
    }
    return false;
}

bool Monkey::tapWayBack() {
    for (const char* way : kWaysBack) {
        if (!_game.canTap(way)) continue;
        // canTap() has just found the widget, which is why the result of find() is used without a
        // check.
        tap({way, _game.find(way)->getWorldBox().center()});
        return true;
    }
    return false;
}

void Monkey::note(std::string what) {
    if (_verbose) fmt::print(stderr, "{}\n", what);
    // Each digest covers the one before it, so it depends on all notes and their order, including
    // the repeats that the trail leaves out below.
    _digest = md5Hex(_digest + what);
    if (!_trail.empty() && _trail.back() == what) return;
    // Only a repeat of the latest note is dropped, so the trail may hold the same words twice with
    // others between. The seventeenth entry pushes out the oldest.
    if (_trail.size() == kTrailLength) _trail.pop_front();
    _trail.push_back(std::move(what));
}

// Each entry begins with its own line break and indent, so the text can follow a message directly
// and is empty when nothing was noted.
std::string Monkey::trail() const {
    std::string lines;
    for (const std::string& line : _trail) lines += "\n  " + line;
    return lines;
}

}  // namespace cloudstep
