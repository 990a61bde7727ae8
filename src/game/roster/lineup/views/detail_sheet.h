// What the disciple detail popup and the two tips popups share: the top of their layout, and the panels of its list.
#pragma once

#include "game/roster/disciple/lineup_member.h"
#include "ui/view.h"

namespace cloudstep {

class DetailSheet : public Node {
public:
    explicit DetailSheet(ViewBase& popup) : _popup(popup) {}

    // The top. Without an image of its own the rank is the quality's tag.
    Widget& addPage(GoodsId goodsId, std::int64_t quality);
    // A page whose figure comes later, from showFigure().
    Widget& addEmptyPage();
    void showFigure(Widget& page, GoodsId goodsId, std::int64_t quality);
    void showName(const std::string& name, std::int64_t quality, const std::optional<std::string>& rankImage = {});
    void showPotentials(const Item& disciple, int bone, std::int64_t boneQuality);
    void playEntrance(Widget& page);
    // The pill button, and the drink button unless `mayDrink` is false. Each closes the popup.
    void offerTreats(const Item& disciple, LineupPlace place, bool mayDrink);

    // The list. A disciple outside the grids has its base attributes shown.
    void clear();
    void addAttributes(const Item& disciple, LineupPlace place = {});
    void addMainSkill();
    void addSpiritSkill(const ShownSkill& skill);
    // Nothing for a kind without a combined skill.
    void addCombine(GoodsId goodsId, bool withRecast);
    void addSoulRefine(const Item& disciple);
    void addFates(GoodsId goodsId);
    void addBreakthrough(GoodsId goodsId);
    void addBrief(GoodsId goodsId);
    // All that can be said of a kind, with its skills at their first levels.
    void addKind(GoodsId goodsId);

private:
    Widget& addPanel(std::string_view templateName);
    void addLine(Widget& panel, std::string markup, Color color = Color::white);
    void fillSkill(Widget& panel, const ShownSkill& skill);
    void bindGrowth(Widget& panel, ItemId itemId, bool isLeader);

    ViewBase& _popup;
};

}  // namespace cloudstep
