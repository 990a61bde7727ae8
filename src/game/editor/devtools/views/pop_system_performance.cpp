// A developer's stress test that loads many pictures at once.
#include "engine/scene/sprite.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/edit_box.h"
#include "game/base/windows/devtools_windows.h"
#include "runtime/text_format.h"
#include "ui/components/chk_group.h"
#include "ui/display.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Both ends are included, which gives 18 pictures, and a file must exist for each number between
// them.
constexpr int kFirstImage = 1001;
constexpr int kLastImage = 1018;

class PopSystemPeform : public View<> {
    void initWidget() override {
        child<EditBox>("editCount").setText("1");
        // The group needs the two check boxes, which are looked up in the view's widgets, so it is
        // an optional that is filled here and not at construction.
        _modes.emplace(std::vector{&child<CheckBox>("cbSame"), &child<CheckBox>("cbDifferent")}, nullptr);
        showTotal();
        viewMgr().showPermanentView(pop_system_status);
    }

    void initEventFunc() override {
        onClick("btnAdd", [this] { addImages(); });
        onClick("btnRemove", [this] { removeImages(); });
        onClick("btnClean", [] { removeUnusedImages(); });
    }

    // Text that is no integer counts as 1. Zero or a negative number is returned as it is, and the
    // loops of both callers then do nothing.
    std::int64_t stepCount() { return parseInteger(child<EditBox>("editCount").getText()).value_or(1); }

    void addImages() {
        Widget& area = widget("pnlImages");
        for (auto left = stepCount(); left > 0; --left) {
            // The index moves on before it is used, so the first different picture is 1002, and
            // 1018 is followed by 1001. With the box off, the last picture is repeated.
            if (child<CheckBox>("cbDifferent").isSelected()) _index = _index == kLastImage ? kFirstImage : _index + 1;
            Sprite& picture = area.add<Sprite>(fmt::format("res/images/icon/fuben/{}.png", _index));
            picture.setScale(0.3);
            // The count before this picture is added sets its place on a diagonal: with 3 pictures
            // held, the next one lies at (15, 15).
            picture.setPosition(Vec2(_images.size(), _images.size()) * 5);
            _images.emplace_back(picture);
        }
        showTotal();
    }

    void removeImages() {
        // The second condition ends the loop early when more are asked for than are held: 10 asked
        // with 4 held removes 4.
        for (auto left = stepCount(); left > 0 && !_images.empty(); --left) {
            _images.back()->removeFromParent();
            _images.pop_back();
        }
        showTotal();
    }

    void showTotal() { text("txtTotal").setString(fmt::format("当前总数：{}", _images.size())); }

    std::optional<ChkGroup> _modes;
    int _index = kFirstImage;
    // Weak handles in the order of adding. The panel holds the sprites, and removal takes the
    // newest first, which frees its place on the diagonal for the next one.
    std::vector<Weak<Node>> _images;
};

}  // namespace

VIEW_CLASS(pop_system_performance, PopSystemPeform, {.desc = "图片压力测试", .wtype = VC::POPUP})

}  // namespace cloudstep
