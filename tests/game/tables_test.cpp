// The sample world holds together: see tests/data/references/README.md.
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "engine/render/image_cache.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/stores/open/open_config.h"
#include "platform/files.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

// A row's first cell is its id. It is read as text so that ids from different tables and cells can
// be compared in one set.
std::string idOf(const Json& row) {
    return decode<std::string>(*row.begin());
}

// The ids at the end of a path through a cell.
void collect(const Json& cell, std::span<const std::string> path, std::vector<Json>& ids) {
    // At the end of the path a null or a 0 means no id and is left out. An array there is opened
    // up, however deeply nested, and its values are taken one by one.
    if (path.empty() && !cell.isArray()) {
        if (!cell.isNull() && cell != Json(0)) ids.push_back(cell);
        return;
    }
    size_t index = 0;
    for (const Json& item : cell) {
        const std::string name = cell.isObject() ? item.key() : std::to_string(index++);
        if (path.empty()) {
            collect(item, path, ids);
        } else if (fnmatch(path.front().c_str(), name.c_str(), 0) == 0) {
            collect(item, path.subspan(1), ids);
        }
    }
}

class Tables : public testing::Test {
protected:
    // A table is read once per test. The reference stays good while other tables are added, since
    // a std::map does not move its entries.
    const std::vector<Json>& rowsOf(const std::string& table) {
        if (!_rows.contains(table)) _rows[table] = dbMgr().readTable(table);
        return _rows[table];
    }

    // source is a table, or table:id for a single row of it. targets is one or more tables joined
    // by |, and an id may be found in any of them.
    void expectIdsExist(const std::string& source, const std::string& path, const std::string& targets) {
        std::set<std::string> known;
        for (const std::string& target : splitText(targets, "|")) {
            for (const Json& row : rowsOf(target)) known.insert(idOf(row));
        }
        const std::vector<std::string> tableAndRow = splitText(source, ":");
        std::vector<Json> ids;
        for (const Json& row : rowsOf(tableAndRow.front())) {
            // The split path is a temporary that lasts until collect returns, which is as long as
            // the span over it is used.
            if (tableAndRow.size() == 1 || idOf(row) == tableAndRow.back()) collect(row, splitText(path, "/"), ids);
        }
        // A path that finds nothing fails, so a misspelt one can't pass by checking no ids at all.
        EXPECT_FALSE(ids.empty()) << source << " has nothing at " << path;
        for (const Json& id : ids) {
            EXPECT_TRUE(known.contains(decode<std::string>(id)))
                << id.where() << ": " << targets << " lacks " << id.dump();
        }
    }

private:
    Services _services;
    std::map<std::string, std::vector<Json>> _rows;
};

TEST_F(Tables, EveryIdThatATableMentionsExists) {
    const std::vector<std::string> lists = files().list("tests/data/references", ".txt");
    // Without this an empty folder would pass with nothing checked.
    ASSERT_FALSE(lists.empty());
    for (const std::string& list : lists) {
        for (const std::string& line : splitText(files().read(list).value(), "\n")) {
            // Text after # is dropped; with no # in the line, find gives npos and the whole line
            // is kept. Lines with fewer than three words left are skipped.
            std::istringstream words(line.substr(0, line.find('#')));
            std::string source, path, targets;
            if (words >> source >> path >> targets) expectIdsExist(source, path, targets);
        }
    }
}

TEST_F(Tables, EveryUsableGoodsGivesSomething) {
    for (const GoodsRow& row : config<GoodsRow>()) {
        if (row.goodsType != GoodsType::USE) continue;
        // Each kind of usable goods has its own proof that it gives something. A subType without a
        // clause here fails, so a new kind needs one.
        const bool gives = (row.subType == UseSubType::pack && config<GoodsRow>().has(GoodsId(row.param1))) ||
                           (row.subType == UseSubType::randomBox && config<GoodsDropRow>().has(row.param1)) ||
                           (row.subType == UseSubType::forSale && row.sellPrice.amount > 0) ||
                           (row.subType == UseSubType::choiceBox && row.param2Goods.size() > 1);
        EXPECT_TRUE(gives) << row.name;
    }
}

TEST_F(Tables, EveryGoodsAndSystemHasItsOwnIcon) {
    for (const GoodsRow& row : config<GoodsRow>()) {
        if (row.goodsType == GoodsType::DISCIPLE) continue;  // They show their model's head.
        const std::string path = iconMgr::getGoodsIconPath(row.id);
        EXPECT_TRUE(path.ends_with(fmt::format("/{}.png", getGoodsIcon(row.id)))) << row.name << " shows " << path;
    }
    for (const SystemOpenRow& row : config<SystemOpenRow>()) {
        // A showIcon of 0 means that the system shows no icon, and it passes.
        EXPECT_TRUE(!row.showIcon || images().exists(fmt::format("res/csbimages/main_icon/{}.png", row.showIcon)))
            << row.name;
    }
}

// A talisman drawn as a token reads as that token: only a fragment or soul may wear what it makes.
TEST_F(Tables, GoodsShareAnIconOnlyWithWhatTheyMake) {
    std::map<int, const GoodsRow*> firstWith;
    for (const GoodsRow& row : config<GoodsRow>()) {
        if (row.icon == 0) continue;
        // try_emplace keeps the first row seen with an icon, and later wearers are compared with
        // that row. Either of the two may be the one that makes the other.
        const auto [first, fresh] = firstWith.try_emplace(row.icon, &row);
        if (fresh) continue;
        const GoodsRow& other = *first->second;
        EXPECT_TRUE(row.compound == other.id || other.compound == row.id)
            << row.name << " wears the icon of " << other.name;
    }
}

}  // namespace
}  // namespace cloudstep
