// An attribute's name and value, and after an arrow the value that it would reach.
//
//     <AttrLine name="level"/>        child<AttrLine>("level").set("等级", "12", "13");
//     <AttrList name="attrs"/>        child<AttrList>("attrs").setAttrs(now, next);
//
// Both take `fontSize`, and `nameWidth` and `valueWidth` for lining up. The list is a column, or a grid with
// `flow="grid" columns="2"`.
#pragma once

#include "engine/widgets/panel.h"
#include "game/base/goods.h"

namespace cloudstep {

struct AttrLook {
    float fontSize = 24;
    float nameWidth = 0;
    float valueWidth = 0;
    Color nameColor;
    Color valueColor;
    Color nextColor;
};

class AttrLine : public Panel {
public:
    explicit AttrLine(const AttrLook& look);

    // Without `next` there is no arrow.
    void set(std::string name, std::string value, std::string next = {});
    void setAttr(const AttrPair& attr, std::optional<std::int64_t> next = {});

protected:
    AttrLine(const AttrLine&) = default;
    std::unique_ptr<Node> cloneSelf() const override;
    bool isContainer() const override { return false; }
};

class AttrList : public Panel {
public:
    explicit AttrList(const AttrLook& look) : _look(look) {}

    // A line for each attribute of either list, matched by type.
    void setAttrs(const std::vector<AttrPair>& now, const std::vector<AttrPair>& next = {});
    // For lines that are no attribute; removeAllChildren() empties the list.
    AttrLine& addLine(std::string name, std::string value, std::string next = {});

protected:
    AttrList(const AttrList&) = default;
    std::unique_ptr<Node> cloneSelf() const override;

private:
    AttrLook _look;
};

}  // namespace cloudstep
