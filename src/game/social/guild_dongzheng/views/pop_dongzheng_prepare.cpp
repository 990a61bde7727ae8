// A stage of the boss campaign before a fight: its monsters with their HP and buffs, beaten ones last, what a
// challenge gives, the stage's buffs, its story and the way to the lineup.
#include "engine/widgets/image.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "game/base/windows/lineup_windows.h"
#include "game/social/guild_dongzheng/guild_dongzheng_ctrl.h"
#include "game/social/guild_dongzheng/guild_dongzheng_windows.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr float kLinePitch = 30;

// One cell of the list: a monster that still stands carries its HP.
struct MonsterCell {
    // Null when the config has no row for the monster; nameOf and fillCell then fall back to a
    // stock name and icon 0.
    const DzzgMonsterRow* row = nullptr;
    std::int64_t mid = 0;
    // Empty for a monster that the stage no longer lists: percentOf then gives 0, and challenge
    // does nothing.
    std::optional<DzzgMonster> standing;
};

// The stage in args() stays the source throughout: initWidget turns it into cells and buff
// details, fillCell draws a cell, and challenge sends the chosen monster. Nothing here redraws on
// an event, so the window shows the stage as it was when opened, and it closes itself through the
// callback given to chalDzzg.
class PopDongzhengPrepare : public View<DzzgPrepareArgs> {
    void initWidget() override {
        _pnlBuffLineTemplate = widget("pnlBuffLine");
        _imgBuffTemplate = widget("imgBuff");
        const DzzgStage& stage = args().stage;
        const std::vector<const DzzgMonsterRow*> rows = stageMonsterRows(stage.levelId);
        // Filled before the cells are built, because both the search for beaten monsters and
        // monsterBuffs below read it.
        for (const DzzgMonster& monster : stage.monsters) _living.insert(monster.mid);
        if (const DzzgLevelRow* level = config<DzzgLevelRow>().find(static_cast<int>(stage.levelId))) {
            text("txtTitle").setString(level->levelName);
            text("txtDiDesc").setString(level->stagedesc);
            _story = level->Biographies;
            // The amount is the second entry of the pair; a shorter row gives 0 and is not read
            // out of bounds.
            const std::int64_t per = level->playerContribution.size() > 1 ? level->playerContribution[1] : 0;
            text("txtGe").setString(fillText("个人:每次挑战获得$1联盟贡献", per));
        }
        const auto second = [](const std::vector<std::int64_t>& pair) { return pair.size() > 1 ? pair[1] : 0; };
        // The last monster row of the stage supplies both alliance amounts; a stage with no rows
        // shows 0 for each.
        text("txtGuild")
            .setString(fillText("联盟:击败敌人获得$1联盟资金、$2联盟经验",
                                rows.empty() ? 0 : second(rows.back()->alliancefunds),
                                rows.empty() ? 0 : second(rows.back()->allianceExp)));
        std::vector<MonsterCell> cells;
        // Monsters the server still lists go in first, in its order, so that those found only in
        // the config follow them.
        for (const DzzgMonster& monster : stage.monsters) {
            cells.push_back({.row = monsterRowOf(monster.mid), .mid = monster.mid, .standing = monster});
        }
        // A row whose group is missing from the stage's list counts as beaten. With rows 1, 2, 3
        // and a stage that lists only 2, the cells run 2, 1, 3.
        for (const DzzgMonsterRow* row : rows) {
            if (!_living.contains(row->monsterGroup)) cells.push_back({.row = row, .mid = row->monsterGroup});
        }
        for (const MonsterCell& cell : cells) {
            // Being listed is not enough to be alive: a listed monster at 0 percent is passed to
            // monsterBuffs as dead, while its id remains in _living.
            const bool alive = cell.standing && percentOf(cell) > 0;
            // One entry for each cell in the same order, since fillCell looks its buffs up by the
            // cell's index. This must be complete before _cells.set, and a change to the order of
            // cells must be made before this loop.
            _details.push_back({.name = nameOf(cell), .buffs = monsterBuffs(stage, cell.mid, alive, _living)});
        }
        _cells.create(*this, {.parent = &widget("vwList"), .cell = &widget("pnl_model"), .interval = 8},
                      [this](TableViewCell& row, const MonsterCell& cell, int index) { fillCell(row, cell, index); });
        _cells.set(cells);
        fillBuffPanel(rows);
    }

    void initEventFunc() override {
        onClick("btnLie", [this] { viewMgr().showUI(pop_dongzheng_desc, {.title = "列  传", .lieDesc = _story}); });
        onClick("btnBu", [] { viewMgr().showUI(pop_lineup_embattle); });
        onClick("btnDetails",
                [this] { viewMgr().showUI(pop_dongzheng_desc, {.title = "敌方加成", .mids = _details}); });
    }

    static int percentOf(const MonsterCell& cell) {
        return cell.standing ? hpPercent(hpOf(*cell.standing), cell.standing->totalHp) : 0;
    }

    static std::string nameOf(const MonsterCell& cell) {
        return cell.row && !cell.row->monsterName.empty() ? cell.row->monsterName : std::string("无名");
    }

    // The percentage drives the whole row: at 0 the defeat mark shows and the button is greyed and
    // disabled, above 0 the reverse.
    void fillCell(TableViewCell& row, const MonsterCell& cell, int index) {
        row.text("lbl_name").setString(nameOf(cell));
        row.image("imgIcon").loadTexture(iconMgr::getHeadIconPath(cell.row ? cell.row->monsterIcon : 0));
        const int percent = percentOf(cell);
        row.get<LoadingBar>("bar").setPercent(static_cast<float>(percent));
        row.text("txtPercent").setString(fillText("$1%", percent));
        row.widget("imgFail").setVisible(percent == 0);
        Widget& go = row.widget("btn_goto");
        go.setEnabled(percent != 0);
        go.setBright(percent != 0);
        Widget& icons = row.widget("vwBuff");
        // The icons are rebuilt from nothing, so filling the same row again does not pile up
        // copies.
        icons.removeAllChildren();
        std::vector<int> shown = _details[static_cast<size_t>(index)].buffs;
        const DzzgStage& stage = args().stage;
        // A monster without buffs of its own shows the first buff of the stage's first group. The
        // details window is given _details and so does not get this substitute.
        if (shown.empty() && !stage.buffs.empty() && !stage.buffs.front().buffIds.empty()) {
            shown.push_back(static_cast<int>(stage.buffs.front().buffIds.front()));
        }
        for (const int buffId : shown) {
            const DzzgBuffRow* buff = buffRow(buffId);
            // An id without a config row is passed over, and the other icons still appear.
            if (!buff) continue;
            Widget& icon = _imgBuffTemplate->cloneInto(icons);
            icon.setVisible(true);
            static_cast<Image&>(icon).loadTexture(buffPicture(buff->icon));
        }
        // The cell is captured by value, so a later click does not depend on the reference handed
        // to this call.
        onClick(go, [this, cell] { challenge(cell); });
    }

    void challenge(const MonsterCell& cell) {
        // The order matters: a beaten monster returns before take() is called and so does not use
        // up the lock.
        if (!cell.standing || !_challengeLock.take()) return;
        // The monster's full HP goes along with the request, as does the number of monsters the
        // stage listed when this window opened.
        ctrl<DongzhengCtrl>().chalDzzg({.levelId = args().stage.levelId, .mid = cell.mid}, cell.standing->totalHp,
                                       args().stage.monsters.size(), guard([this] { close(); }));
    }

    void fillBuffPanel(const std::vector<const DzzgMonsterRow*>& rows) {
        Widget& panel = widget("pnlDesc");
        Widget& lines = widget("pnlLines");
        lines.removeAllChildren();
        int line = 0;
        bool anyShow = false;
        for (const DzzgMonsterRow* row : rows) {
            // Notes that some row names buffs, even if none of its ids is found in the config; the
            // stage's own buff stands in only when no row names one.
            anyShow = anyShow || !row->showbuff.empty();
            for (const int buffId : row->showbuff) {
                // The line number grows only for a buff that is found, so an unknown id leaves no
                // gap between the lines.
                if (const DzzgBuffRow* buff = buffRow(buffId)) addLine(lines, line++, buff->desc, buff->icon);
            }
        }
        if (!anyShow) {
            const DzzgStage& stage = args().stage;
            const DzzgBuffRow* first = stage.buffs.empty() || stage.buffs.front().buffIds.empty()
                                           ? nullptr
                                           : buffRow(stage.buffs.front().buffIds.front());
            if (first) addLine(lines, line++, buffLine(*first), first->icon);
        }
        // Without a single line the whole panel is hidden, frame included.
        panel.setVisible(line > 0);
    }

    void addLine(Widget& lines, int line, const std::string& words, const std::string& icon) {
        Widget& copy = _pnlBuffLineTemplate->cloneInto(lines);
        copy.setVisible(true);
        text(copy, "txtBuffDesc").setString(words);
        image(copy, "pnlBuffIcon").loadTexture(buffPicture(icon));
        copy.setPosition(lines.getContentSize().width / 2,
                         lines.getContentSize().height - kLinePitch * (static_cast<float>(line) + 0.5F));
    }

    // Ids of the monsters the stage lists, whatever HP they have left.
    std::set<std::int64_t> _living;
    std::string _story;
    // Runs parallel to the cells by index, and is also what the details button hands over.
    std::vector<DzzgMonsterBuffs> _details;
    ListOf<MonsterCell> _cells;
    PressLock _challengeLock{*this, "challenge", 1};
    // Found before any copy is made: the copies bear their names.
    Weak<Widget> _imgBuffTemplate;
    Weak<Widget> _pnlBuffLineTemplate;
};

}  // namespace

VIEW_CLASS(pop_dongzheng_prepare, PopDongzhengPrepare, {.desc = "东征备战", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
