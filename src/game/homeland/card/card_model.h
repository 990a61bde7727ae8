// The card forge as the client sees it: the stove level and the one compound slot, the card shop's last list, the
// marks of newly drawn cards, and the lists and costs that the forge windows ask for. The cards themselves are goods
// of the card bag and are always read from the item store.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "game/base/goods.h"
#include "game/homeland/card/card_config.h"
#include "game/homeland/card/card_const.h"
#include "game/homeland/card/card_windows.h"
#include "pb/bag.h"
#include "pb/card.h"
#include "runtime/model_base.h"

namespace cloudstep {

using CardJob = M_Card::Job;
using CardShopEntry = M_Card::SellEntry;

// A card record of the bag, with whether it was drawn since the marks were last cleared.
struct CardRecord {
    const Item* item = nullptr;
    bool newCard = false;
};

// A card set that the player can work on, with how many pieces the cards held make.
struct CardSetEntry {
    CardCompoundRow set;
    Amount consumeNum = 0;
};

// Card sets before loose cards, then higher quality, then lower goods id; unknown goods last.
bool cardBefore(GoodsId a, GoodsId b);
// Sorts a draw in place, leaving out, with a log line, the cards that no row has.
void sortDrawResult(std::vector<Goods>& goodsList);
// Lower goods type first, then higher quality, then lower goods id.
void sortMeltResult(std::vector<Goods>& goodsList);
// The slot's state at that server time: without a job, working until its end time, then done.
CardConst::STATUS compoundStatus(const CardJob* job, std::int64_t now);
// The price of a shop entry: one piece by the column of its sell type, times its pieces; none without a price.
std::optional<GoodsAmount> cardShopPrice(const CardShopEntry& entry);
// Every card there is of a class: set cards first, then higher quality, then lower goods id; a card no goods row
// has is left out.
std::vector<GoodsCardRow> cardCatalogue(int cardClass);
// The stove level's row, or null past the top level.
const StoveLevelRow* stoveLevelRow(int level);

class CardModel : public ModelBase {
public:
    // The forge record came with the load.
    Event<> EVENT_UPDATE;
    // The slot's job started, was sped up or collected.
    Event<> EVENT_JOB;
    Event<> EVENT_STOVE;
    // A purchase lowered an entry's purchases left.
    Event<> EVENT_SHOP;

    void setCompoundData(const M_Card::ForgeData& data);
    int getStoveLv() const;
    // The slot's job; null when there is none, as after a collect.
    const CardJob* getJob() const;
    void onCompound(const CardJob& job);
    void speedUp();
    // Empties the slot and gives what it held.
    std::optional<GoodsAmount> compoundSuc();
    void stoveLvUp();

    // A melt's reply as the melting screen shows it: its goods in the melt result order, without the extras that no
    // goods row has.
    static M_Card::RefineResult meltShown(M_Card::RefineResult reply);

    void addNewCard(const std::vector<Goods>& drawn);
    bool isNew(GoodsId goodsId) const { return _newCards.contains(goodsId); }

    void setCardShopData(const M_Card::SellList& reply);
    // Buyable before sold out, then by sell type, then by goods id.
    std::vector<const CardShopEntry*> getCardShopData() const;
    std::optional<int> getGoodeIndex(GoodsId goodsId) const;
    void buySuc(GoodsId goodsId);

    // The cards of a class; with `checkNew` the new ones first, and the marks of every class are cleared.
    std::vector<CardRecord> getBagGoodsListByType(int cardClass, bool checkNew);
    std::vector<CardSetEntry> getCompoundConfByTypr(int cardClass) const;
    Amount countCanConsumeNum(GoodsId setId) const;
    static GoodsAmount countCompoundConsume(GoodsId setId, Amount pieces);
    static GoodsAmount countMeltingConsume(Amount cards);
    int getCardBoxMax() const;

private:
    std::optional<M_Card::ForgeData> _forge;
    std::vector<CardShopEntry> _shop;
    std::map<GoodsId, int> _shopIndex;
    std::set<GoodsId> _newCards;
};

}  // namespace cloudstep
