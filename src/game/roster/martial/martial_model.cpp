/*
 * Holds the list of realized nodes and works out from it, with the config tables, where the chain
 * stands and what it has given. A full reply replaces the list and is sorted; a newly realized
 * node is appended and announced. The end of the list is taken as the newest node, so an append
 * must follow chain order.
 */
#include "game/roster/martial/martial_model.h"

#include <algorithm>

#include "game/base/attr/attr.h"

namespace cloudstep {

namespace MartialConst {
std::string_view qualityWord(int quality) {
    constexpr std::string_view words[]{"N", "N", "R", "SR", "SSR", "SSSR"};
    // Values outside 1 to 6 take the nearest end: 0 gives N, 4 gives SR and 9 gives SSSR.
    return words[std::clamp(quality, 1, 6) - 1];
}
}  // namespace MartialConst

bool MartialModel::isRealized(int node) const {
    return std::ranges::find(_realized, node) != _realized.end();
}

std::optional<int> MartialModel::lastNode() const {
    if (_realized.empty()) return std::nullopt;
    return _realized.back();
}

std::optional<int> MartialModel::nextNode() const {
    if (_realized.empty()) return MartialConst::kFirstNode;
    const MartialNodeRow* last = getNodeConfById(_realized.back());
    // A last node without a row also gives none, so the chain then reads as finished.
    return last ? last->nextNode : std::nullopt;
}

std::vector<MartialChapterRow> MartialModel::getAllChapterConf() {
    std::vector<MartialChapterRow> chapters;
    for (const MartialChapterRow& row : config<MartialChapterRow>()) chapters.push_back(row);
    return chapters;
}

const MartialChapterRow* MartialModel::getChapterConfById(int id) {
    return config<MartialChapterRow>().find(id);
}

const MartialNodeRow* MartialModel::getNodeConfById(int id) {
    return config<MartialNodeRow>().find(id);
}

const MartialChapterRow* MartialModel::chapterOfNode(int node) {
    return config<MartialChapterRow>().findIf(
        [node](const MartialChapterRow& row) { return std::ranges::find(row.nodes, node) != row.nodes.end(); });
}

std::string MartialModel::getAttrNameStrById(int id) {
    return getAttrName(id);
}

bool MartialModel::isClosingNode(const MartialChapterRow& chapter, int node) {
    // The size is tested first, as a chapter with fewer than four nodes has no closing node to
    // index.
    return chapter.nodes.size() >= kNodesPerChapter && chapter.nodes[kNodesPerChapter - 1] == node;
}

std::vector<AttrPair> MartialModel::realizedTotals() const {
    // The attribute popup matches these entries to its labels by position, so their order and
    // number are part of the contract.
    std::vector<AttrPair> totals{{1102, 0}, {1103, 0}, {1105, 0}};
    for (const int node : _realized) {
        const MartialNodeRow* row = getNodeConfById(node);
        if (!row || row->addAttrs.empty()) continue;
        const AttrPair& first = row->addAttrs.front();
        for (AttrPair& total : totals) {
            if (total.attrType == first.attrType) total.attrValue += first.attrValue;
        }
    }
    return totals;
}

void MartialModel::setFSBLInfo(std::vector<int> nodes) {
    std::ranges::sort(nodes);
    // No event is fired here, so a window already open is not redrawn by a full list.
    _realized = std::move(nodes);
}

void MartialModel::upDataFSBLInfo(std::optional<int> node) {
    if (node) _realized.push_back(*node);
    EVENT_UPDATE_REALIZE.fire();
}

}  // namespace cloudstep
