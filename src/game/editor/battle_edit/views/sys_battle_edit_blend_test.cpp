// A developer screen of the renderer's node effects: frozen, grey, colour to grey, a scrolling texture and masks.
#include "engine/scene/action.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/image.h"
#include "engine/widgets/list_view.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "ui/components/armature.h"
#include "ui/components/shader_effects.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows nine samples of node effects in a list, one item per kind. On entering, the screen
// measures where the template's pictures stand and then adds the items. addItem() clones the
// template, has build() place sprites for the kinds that need them, and leaves the label and
// effect to fill(). The measured positions must be set before the first item is added, because
// build() and fill() place their pictures by them.
constexpr std::string_view kBg = "res/csbimages/legend/zhengshenliezhuan_0039.png";
constexpr std::string_view kHero = "res/csbimages/common/105105.png";
constexpr std::string_view kBattleEditBlendTestMask = "res/csbimages/unpack/legend/zhengshenliezhuan_0047.png";
constexpr int kModel = 110101;

// A plain item is a copy of the template; a built one also gets the three pictures as sprites.
enum class BattleEditBlendTestKind {
    // The kinds run from 1 to 9 without a gap, and onEnter() casts its counter to them. A new kind
    // needs that bound raised and a case in fill().
    frozen = 1,
    gray,
    color2GraySprite,
    color2GrayImage,
    uv,
    alphaSprite,
    alphaScaled,
    alphaImage,
    moveAlpha
};

class SysBattleEditBlendTest : public View<> {
    void onEnter() override {
        // Relies on initWidget having set the handle, as it is dereferenced without a check.
        Widget& item = *_pnlItem;
        _bgAt = widget(item, "sprBg").getPosition();
        _heroAt = widget(item, "sprHero").getPosition();
        _maskAt = widget(item, "sprMask").getPosition();
        for (int kind = 1; kind <= 9; ++kind) addItem(static_cast<BattleEditBlendTestKind>(kind), false);
    }
    void initWidget() override { _pnlItem = widget("pnlItem"); }

    void initEventFunc() override {
        onClick("btnClose", [this] { close(); });
    }

    // Must name each kind whose case in fill() uses built.hero or built.mask; for the others both
    // pointers are null.
    static bool isBuilt(BattleEditBlendTestKind kind) {
        return kind == BattleEditBlendTestKind::color2GraySprite || kind == BattleEditBlendTestKind::uv ||
               kind == BattleEditBlendTestKind::alphaSprite || kind == BattleEditBlendTestKind::alphaScaled ||
               kind == BattleEditBlendTestKind::moveAlpha;
    }

    void addItem(BattleEditBlendTestKind kind, bool atTop) {
        ListView& list = child<ListView>("listItems");
        if (atTop) {
            // clone() returns a Node pointer, while the list takes ownership of a Widget, so
            // ownership is released and wrapped again under the derived type. The cast holds
            // because the template itself is a Widget.
            std::unique_ptr<Node> copy = widget("pnlItem").clone();
            list.insertCustomItem(std::unique_ptr<Widget>(static_cast<Widget*>(copy.release())), 0);
        }
        // The copy inserted at index 0 is fetched back from there; at the end of the list,
        // pushBackClone returns the new item itself.
        Widget& item = atTop ? *list.getItem(0) : list.pushBackClone(widget("pnlItem"));
        text(item, "txtSrc").setString("");
        text(item, "txtDest").setString("");
        // The labels and buttons stay above what each item shows.
        widget(item, "pnlCtrls").setLocalZOrder(10);
        Built built{};
        if (isBuilt(kind)) {
            built = build(item);
            // Buttons are wired on built items alone. The item that btnSub puts on top is of kind
            // alphaImage, which is not built, so its own buttons get no handler here.
            onClick(item, "btnAdd", [this] { close(); });
            onClick(item, "btnSub", [this] { addItem(BattleEditBlendTestKind::alphaImage, true); });
        }
        fill(item, kind, built);
    }

    // Borrowed pointers into the item's children; they own nothing and stay null for kinds that
    // are not built.
    struct Built {
        Sprite* hero = nullptr;
        Sprite* mask = nullptr;
    };

    Built build(Widget& item) {
        item.add<Sprite>(kBg).setPosition(_bgAt);
        Sprite& hero = item.add<Sprite>(kHero);
        hero.setPosition(_heroAt);
        Sprite& mask = hero.add<Sprite>(kBattleEditBlendTestMask);
        mask.setAnchorPoint({0, 0});
        // The mask is a child of the hero, so its place is counted from the hero's corner, while
        // both measured positions are in the item's space. Their difference is taken from the
        // hero's centre, and adding half its size moves it to the corner. With the hero at (100,
        // 80), the mask at (70, 60) and a hero of 200 by 100, the mask goes to (70, 30). This
        // presumes a hero anchored at its centre.
        mask.setPosition(_maskAt - _heroAt + hero.getContentSize().center());
        return {&hero, &mask};
    }

    // A built item's pictures are used at once, while the item holds them.
    void fill(Widget& item, BattleEditBlendTestKind kind, const Built& built) {
        Text& label = text(item, "txtSrc");
        const Size size = item.getContentSize();
        // Turns fractions of the item's size into a position: in an item of 400 by 200, at(0.3,
        // 0.3) is (120, 60).
        const auto at = [size](float x, float y) { return Vec2{size.width * x, size.height * y}; };
        switch (kind) {
            case BattleEditBlendTestKind::frozen: {
                label.setString("frozen测试-spine");
                Armature& first = item.add<Armature>(kModel);
                first.setPosition(at(0.3F, 0.3F));
                first.play("stand", true);
                Armature& second = item.add<Armature>(kModel);
                second.setPosition(at(0.7F, 0.3F));
                // Played once and then frozen, next to a looping twin for comparison.
                second.play("stand", false);
                shader::createFrozen(second);
                break;
            }
            case BattleEditBlendTestKind::gray: {
                label.setString("gray测试-spine");
                Armature& model = item.add<Armature>(kModel);
                model.setPosition(at(0.2F, 0.2F));
                model.play("stand", true);
                shader::createGray(model);
                // The model turns grey at once and starts back to colour after a delay of 3. The
                // callback holds the model by reference and runs later, so it is guarded by the
                // model itself.
                model.runAction(act::sequence(
                    act::delay(3), act::call(model.guard([&model] { shader::createGray2Color(model, 2); }))));
                break;
            }
            case BattleEditBlendTestKind::color2GraySprite:
                label.setString("color2gray测试-Sprite");
                // This effect needs the hero alone, so the mask that build() added is hidden.
                built.mask->setVisible(false);
                button(item, "btnAdd").setGray(true);
                shader::createColor2Gray(*built.hero, 2);
                break;
            case BattleEditBlendTestKind::color2GrayImage: {
                label.setString("color2gray测试-ImageView");
                Image& hero = item.add<Image>(kHero);
                hero.setPosition(_heroAt);
                shader::createColor2Gray(hero, 5);
                break;
            }
            case BattleEditBlendTestKind::uv:
                label.setString("UV动画");
                built.mask->setVisible(false);
                shader::createUV(*built.hero, 5, 0);
                break;
            case BattleEditBlendTestKind::alphaSprite:
                label.setString("alpha模板测试 -- Sprite");
                shader::createAlpha(*built.hero, *built.mask);
                break;
            case BattleEditBlendTestKind::alphaScaled:
                label.setString("alpha模板测试 -- 缩放");
                // The mask is the hero's child and shrinks with it, so the two stay aligned
                // without placing the mask again.
                built.hero->setScale(0.5F);
                shader::createAlpha(*built.hero, *built.mask);
                break;
            case BattleEditBlendTestKind::alphaImage: {
                label.setString("alpha模板测试 -- Image");
                // Lays out the same three pictures as build(), but as Image widgets instead of
                // sprites. That is why this kind is absent from isBuilt(), which would add a
                // second set.
                item.add<Image>(kBg).setPosition(_bgAt);
                Image& hero = item.add<Image>(kHero);
                hero.setPosition(_heroAt);
                Image& mask = hero.add<Image>(kBattleEditBlendTestMask);
                mask.setAnchorPoint({0, 0});
                mask.setPosition(_maskAt - _heroAt + hero.getContentSize().center());
                shader::createAlpha(hero, mask);
                break;
            }
            case BattleEditBlendTestKind::moveAlpha:
                label.setString("移动的alpha模板");
                // From its start the mask goes to (300, 100), back, to (-300, -200) and back. The
                // four moves add up to zero, so the loop doesn't wander.
                built.mask->runAction(
                    act::repeatForever(act::sequence(act::moveBy(1, {300, 100}), act::moveBy(1, {-300, -100}),
                                                     act::moveBy(1, {-300, -200}), act::moveBy(1, {300, 200}))));
                shader::createMoveAlpha(*built.hero, *built.mask);
                break;
        }
    }

    // Positions of the template's background, hero and mask in the item's space, read once in
    // onEnter().
    Vec2 _bgAt;
    Vec2 _heroAt;
    Vec2 _maskAt;

    Weak<Widget> _pnlItem;
};

}  // namespace

VIEW_CLASS(sys_battle_edit_blend_test, SysBattleEditBlendTest,
           {.desc = "混合测试", .wtype = VC::SYSTEM, .wneed = VC::NO})

}  // namespace cloudstep
