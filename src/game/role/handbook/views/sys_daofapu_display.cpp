// The handbook's daofa, each with the attributes that it starts with.
#include "game/base/attr/attr.h"
#include "game/base/windows/canzhang_windows.h"
#include "game/role/handbook/views/handbook_display.h"
#include "ui/icon_mgr.h"

namespace cloudstep {
namespace {

constexpr size_t kDaofapuDisplayAttrLines = 4;

class SysDaofapuDisplay : public GoodsDisplay {
public:
    // Four pages; the collected set is taken from the model once, when the display is constructed.
    SysDaofapuDisplay() : GoodsDisplay(GoodsType::DAOFA, 4, model<SanjiepuModel>().getDaofapuData()) {}

private:
    void describeGoods(const GoodsRow& goods) override {
        image("imgLarge").loadTexture(iconMgr::getLargeItemPath(goods.icon));
        // A copy, because the refine attributes are appended to it and the goods row is constant.
        std::vector<AttrPair> attrs = goods.initStreAttrs;
        attrs.insert(attrs.end(), goods.initRefineAttrs.begin(), goods.initRefineAttrs.end());
        for (size_t index = 0; index < kDaofapuDisplayAttrLines; ++index) {
            Widget& line = widget("pnlAttr" + std::to_string(index + 1));
            line.setVisible(index < attrs.size());
            if (index >= attrs.size()) continue;
            text(line, "txtAttrName").setString(getAttrName(attrs[index].attrType) + ":");
            text(line, "txtAttr").setString(attrValueText(attrs[index].attrType, attrs[index].attrValue));
        }
    }

    void openDetails(const GoodsRow& goods) override { viewMgr().showUI(pop_canzhang_msg, goods.id); }
};

}  // namespace

VIEW_CLASS(sys_daofapu_display, SysDaofapuDisplay, {.desc = "道法谱", .wtype = VC::SYSTEM})

}  // namespace cloudstep
