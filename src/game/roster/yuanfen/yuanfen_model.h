// Turns fate ids into names, texts and attribute sums. Which fates are active is the server's word, kept in the lineup.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/base/attr/attr.h"
#include "game/base/yuanfen_config.h"
#include "runtime/model_base.h"

namespace cloudstep {

struct ListedFate {
    std::string name;
    bool active = false;
    int fateId = 0;
};

// A member of a lineup, as far as fates go.
struct FateHolder {
    GoodsId discConfId;
    int quality = 0;
    std::vector<int> fateList;  // The active ones.
};

enum class FatePage { list = 1, detail };

class YuanFenModel : public ModelBase {
public:
    static const std::string& getYuanFenName(int fateId) { return config<FateRow>().at(fateId).name; }
    static const std::vector<GoodsId>& getfateItem(int fateId) { return config<FateRow>().at(fateId).fateItem; }
    static const std::vector<AttrPair>& getFateAttrDes(int fateId) { return config<FateRow>().at(fateId).fateAttr; }
    static const Table<FateLevelRow>& getFateLevelConf() { return config<FateLevelRow>(); }
    // Whether it asks for disciples alone.
    static bool isFateDisciple(int fateId);

    // The condition and what it grants, as rich text. Without a colour ("#20a539") the names take their qualities'.
    static std::string getFateAttr(int fateId, std::string_view color = {});
    static std::string getGotDesc(int fateId);
    static std::string getNotGetDesc(int fateId, GoodsId owner);

    // The active ones first; then fates of disciples, daofa and equipment; then by quality.
    static std::vector<ListedFate> getGoodsfateListByQuality(ItemId itemId, int quality);
    // What the active fates of disciples add up to, in the role's lineup (the leader too) or in another's.
    static AttrSums getYuanFenAddAttr();
    static AttrSums getYuanFriendAddAttr(const std::vector<FateHolder>& lineup);
    static int getActivityNum();

    // The lineup's disciples that a disciple would complete a fate for from that fate slot, once for each fate;
    // without a slot, those that its own fates ask for.
    static std::vector<ItemId> getfateBylineup(GoodsId goodsId, FateSlot slot = {});
    // Those with an active fate first.
    static std::vector<FateHolder> getYuanFenListSort(std::vector<FateHolder> lineup);

    // The page that the fate screen and the friend's fate popup both show.
    void setViewTyped(FatePage page) { _page = page; }
    FatePage getViewTyped() const { return _page; }

private:
    FatePage _page = FatePage::list;
};

}  // namespace cloudstep
