/*
 * Shows attributes as rows of name, value and, after an arrow, the coming value. AttrLine creates
 * its parts once and set only changes their text and visibility, whereas AttrList::setAttrs
 * rebuilds its rows on each call.
 */
#include "game/common/widgets/attr_line.h"

#include <algorithm>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/base/attr/attr.h"

namespace cloudstep {
namespace {

// The pointer leads into the given vector, so it holds only while that is unchanged. Null means
// that the type is absent; of duplicates the first is found.
const AttrPair* findAttr(const std::vector<AttrPair>& attrs, int attrType) {
    const auto found = std::ranges::find(attrs, attrType, &AttrPair::attrType);
    return found == attrs.end() ? nullptr : &*found;
}

}  // namespace

AttrLine::AttrLine(const AttrLook& look) {
    setFlowRules({.flow = Flow::Row, .gap = {12, 12}});
    const auto addText = [&](const char* name, Color color, float leastWidth) {
        auto& label = add<Text>("", look.fontSize, color);
        label.setName(name);
        // The least width keeps the columns of separate rows aligned; 0 leaves a label as wide as
        // its text.
        label.setBoxRules({.minSize = {leastWidth, 0}});
    };
    addText("txtAttrName", look.nameColor, look.nameWidth);
    addText("txtAttrValue", look.valueColor, look.valueWidth);
    auto& arrow = add<Image>("common/attr_arrow.png");
    arrow.setName("imgAttrArrow");
    arrow.setHeight(look.fontSize * 0.85F);
    arrow.setVisible(false);
    addText("txtAttrNext", look.nextColor, look.valueWidth);
}

std::unique_ptr<Node> AttrLine::cloneSelf() const {
    // Uses new because the copy constructor is protected, out of reach of std::make_unique.
    return std::unique_ptr<Node>(new AttrLine(*this));
}

void AttrLine::set(std::string name, std::string value, std::string next) {
    const LayoutBatch batch(*this);
    get<Text>("txtAttrName").setString(std::move(name));
    get<Text>("txtAttrValue").setString(std::move(value));
    get("imgAttrArrow").setVisible(!next.empty());
    get("txtAttrNext").setVisible(!next.empty());
    // The move comes last, since the visibility of the arrow and of this text depends on whether
    // next is empty.
    get<Text>("txtAttrNext").setString(std::move(next));
}

void AttrLine::setAttr(const AttrPair& attr, std::optional<std::int64_t> next) {
    set(getAttrName(attr.attrType), attrValueText(attr.attrType, attr.attrValue),
        next ? attrValueText(attr.attrType, *next) : "");
}

std::unique_ptr<Node> AttrList::cloneSelf() const {
    return std::unique_ptr<Node>(new AttrList(*this));
}

void AttrList::setAttrs(const std::vector<AttrPair>& now, const std::vector<AttrPair>& next) {
    const LayoutBatch batch(*this);
    // Old rows go first, so references from addLine do not outlive this call.
    removeAllChildren();
    for (const AttrPair& attr : now) {
        // An attribute missing from next is shown without an arrow.
        const AttrPair* after = findAttr(next, attr.attrType);
        add<AttrLine>(_look).setAttr(attr, after ? std::optional(after->attrValue) : std::nullopt);
    }
    for (const AttrPair& attr : next) {
        // Adds what only next has, starting from 0: with now {1: 10} and next {1: 12, 2: 5} the
        // rows read 10 to 12 and 0 to 5.
        if (!findAttr(now, attr.attrType)) add<AttrLine>(_look).setAttr({attr.attrType, 0}, attr.attrValue);
    }
}

AttrLine& AttrList::addLine(std::string name, std::string value, std::string next) {
    auto& line = add<AttrLine>(_look);
    line.set(std::move(name), std::move(value), std::move(next));
    return line;
}

}  // namespace cloudstep
