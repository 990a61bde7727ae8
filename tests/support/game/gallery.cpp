/*
 * Builds a window wholly in code: a layout held as text, an empty view class and a row in the
 * window table, which showGallery joins on its first call. Later calls find the row and only show
 * the window.
 */
#include "support/game/gallery.h"

#include "engine/layout/layouts.h"

namespace cloudstep {
namespace {

constexpr const char* kLayout = R"(
<Screen title="陈列" gap="12">
  <TabBar name="tabs"/>
  <Row gap="20" margin="0 0 28">
    <ItemCell name="cell" showName="true"/> <ItemCell name="equip"/> <ItemCell name="soul" size="80" showName="true"/>
    <RuneCell name="rune" showName="true"/> <HeadCell name="head"/>
  </Row>
  <Row gap="16">
    <DiscipleFigure name="figure" height="300"/>
    <Column style="panel" width="340"><StarRow name="stars" most="5"/><AttrList name="attrs" nameWidth="60" valueWidth="60"/></Column>
  </Row>
  <Column style="panel" gap="12">
    <RewardRow name="rewards" cell="88" showNames="true"/>
    <Stepper name="stepper"/>
    <CostLine name="cost" label="消耗："/>
  </Column>
  <TabBar name="keyed" unit="unit_top_bar_list"/>
  <TabPages name="pages"/>
  <Node name="nodeBubbleHome" at="top" offset="-8 -274"/>
</Screen>)";

// Adds nothing to View, so whoever opens the window fills its widgets by the names in the layout.
class Gallery : public View<> {};

}  // namespace

VIEW_CLASS(sys_gallery, Gallery)

ViewBase& showGallery() {
    if (!viewConf().find(sys_gallery)) {
        // The name given here must equal the row's file below.
        layouts().define("gallery", kLayout);
        addWindow<sys_gallery>({.desc = "陈列", .file = "gallery", .wtype = VC::SYSTEM});
    }
    return *viewMgr().showUI(sys_gallery);
}

}  // namespace cloudstep
