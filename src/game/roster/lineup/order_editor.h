// The two lists of a battle-order editor, under their tabs: rows and their xinfa are dragged from position to position,
// and every drop goes to the server at once. It works on its own copy of the order.
#pragma once

#include <array>

#include "game/stores/lineup/lineup_model.h"
#include "ui/components/table_view_move.h"
#include "ui/press_lock.h"

namespace cloudstep {

struct XinFaRow;

class OrderEditor : public Timed<Node> {
public:
    struct Options {
        // The line under a disciple's name.
        std::function<std::string(const LineupGrid&, const Item& disciple)> caption;
        // Whether, on the xinfa tab, the aid can be picked up and a disciple's cell tapped.
        bool looseXinFaTab = false;
        // The lists leave room for at least so many rows.
        int leastRows = 0;
        // A drop exchanges the two rows, or the two xinfa, where it began and ended, whatever rows it passed, rather
        // than moving one there past the others; a xinfa exchange is one request, whose reply order the lineup keeps.
        bool exchanges = false;
        // The leader keeps its position and has no row; the rows stand for the other positions in their order, and
        // the moves that they send say so. Without a caption a disciple shows its level on its cell alone.
        bool leaveLeaderOut = false;
        // Height that the host's page keeps below the rows.
        float roomBelow = 0;
    };

    // The host's layout has nodeTitle, the pages pnlBg1 and pnlBg2, and in each a pnlList with its row template.
    OrderEditor(ViewBase& host, Options options);

    void start();
    // Shows the host again, with the order that the lineup has now.
    void reload();

private:
    enum Tab { disciples, xinfa };

    void showTab(Tab tab);
    void buildList(Tab tab);
    // The battle position that a row stands for.
    BattlePosition positionOf(int row) const;
    bool isAidRow(int row) const { return positionOf(row) == LineupConst::kAidPosition; }
    void showRank(TableViewCell& row, int number) const;
    void showRanks(const std::vector<TableViewCell*>& rows) const;
    // The order as the rows list it, and back.
    BattleOrder rowsOf(const BattleOrder& order) const;
    BattleOrder withLeader(BattleOrder rows) const;
    void fillRow(Tab tab, TableViewCell& row, int number);
    void fillDisciple(Tab tab, TableViewCell& row, const LineupGrid& grid);
    void fillXinFa(TableViewCell& row, const XinFaRow* running);
    void letDrag(Tab tab, TableViewCell& row, GridId gridId);
    void refuseDrag(Tab tab, TableViewCell& row, bool isOpen);
    void pickDisciple(int touched);
    void dropRow(int from, int to);
    void exchangeRows(int from, int to);
    void dropXinFa(Tab tab, int from, int to);
    Callback<> putBackOnRefusal();
    void tip(std::string_view text);

    ViewBase& _host;
    Options _options;
    BattleOrder _order;
    std::array<Weak<TableViewMove>, 2> _lists;
    int _openCount;
    int _rowCount;
    // A tip shown while dragging is not shown again for a while.
    PressLock _tipLock;
};

}  // namespace cloudstep
