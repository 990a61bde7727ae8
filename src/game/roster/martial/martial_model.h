// The martial chapters: the nodes the leader has realized, and where the chain stands.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/roster/martial/martial_config.h"
#include "runtime/model_base.h"

namespace cloudstep {

namespace MartialConst {
inline constexpr int kFirstNode = 1001;
// A node not yet realized, and a realized one.
inline constexpr std::string_view EightDiagramImg[]{"res/images/martial/fengshenbaolu_0002.png",
                                                    "res/images/martial/fengshenbaolu_0003.png"};
// By quality, from 1.
std::string_view qualityWord(int quality);
}  // namespace MartialConst

class MartialModel : public ModelBase {
public:
    // A node was realized.
    Event<> EVENT_UPDATE_REALIZE;

    // The realized nodes, lowest first; windows may keep the reference, which sees later appends.
    const std::vector<int>& getFSBLInfo() const { return _realized; }
    bool isRealized(int node) const;
    // The last realized node, if any.
    std::optional<int> lastNode() const;
    // 1001 while nothing is realized; none once the last node of the last chapter is.
    std::optional<int> nextNode() const;

    static std::vector<MartialChapterRow> getAllChapterConf();
    static const MartialChapterRow* getChapterConfById(int id);
    static const MartialNodeRow* getNodeConfById(int id);
    // The chapter whose nodes hold it, or null.
    static const MartialChapterRow* chapterOfNode(int node);
    static std::string getAttrNameStrById(int id);
    static bool isClosingNode(const MartialChapterRow& chapter, int node);

    // The sums of the three attributes that the attribute popup shows, over the first pair of each realized node.
    std::vector<AttrPair> realizedTotals() const;

    // Written by the controller only.
    void setFSBLInfo(std::vector<int> nodes);
    void upDataFSBLInfo(std::optional<int> node);

private:
    std::vector<int> _realized;
};

}  // namespace cloudstep
