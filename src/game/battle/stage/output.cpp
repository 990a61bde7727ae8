/*
 * Raises numbers, words and icons over the units, shows speech bubbles and moves projectiles. A
 * text over a unit starts as an empty root from addText(), which gives it a motion by show type
 * and lets it remove itself at the end; the caller then hangs images and numbers on that root.
 * addKeptText() scatters the starting points and keeps the texts of one model apart.
 * setOutputView() has to come first, since without a layer addText() returns null and its callers
 * draw nothing. Bubbles hang on the model instead and do not need the layer.
 */
#include "game/battle/stage/output.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/sprite.h"
#include "engine/widgets/bitmap_text.h"
#include "game/base/xinfa_config.h"
#include "game/battle/stage/battle_stage.h"
#include "game/battle/unit/model_ui.h"
#include "game/battle/unit/unit.h"
#include "platform/random.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/icon_mgr.h"

namespace cloudstep {
namespace {

constexpr std::string_view kDamageFont = "res/images/font/battle/dps_number.fnt";
constexpr std::string_view kHealFont = "res/images/font/battle/hp_number.fnt";
constexpr std::string_view kTotalFont = "res/images/font/battle/singledps_number.fnt";
constexpr std::string_view kBlockFont = "res/images/font/battle/zhaojia_number.fnt";
constexpr std::string_view kZhenQiFont = "res/images/font/battle/zhenqi_number.fnt";
constexpr std::string_view kCritFont = "res/images/font/battle/crit_number.fnt";
constexpr std::string_view kAttrAddFont = "res/images/font/battle/attr_add.fnt";

constexpr std::string_view kCritImage = "res/images/battle/buff/crit.png";
constexpr std::string_view kDodgeImage = "res/images/battle/buff/missdown.png";
constexpr std::string_view kImmuneImage = "res/images/battle/buff/wudi.png";
constexpr std::string_view kBlockImage = "res/images/battle/buff/zhaojia.png";
constexpr std::string_view kZhenQiImage = "res/images/battle/buff/zhenqi.png";
constexpr std::string_view kReflectImage = "res/images/battle/buff/fantan.png";
constexpr std::string_view kUpArrow = "res/images/battle/buff/attrup.png";
constexpr std::string_view kDownArrow = "res/images/battle/buff/attrdown.png";
constexpr std::string_view kBubbleImage = "res/images/battle/model_talk.png";
constexpr std::string_view kAttrAddImage = "res/images/battle/attr_add/dmzmb_0022.png";
// Combo, counter-attack, pursuit.
constexpr std::array kAttackerWords{"res/images/battle/buff/lianji.png", "res/images/battle/buff/fanji.png",
                                    "res/images/battle/buff/zhuiji.png"};
constexpr std::array kAttrAddBanners{"res/images/battle/attr_add/dmzmb_0023.png",
                                     "res/images/battle/attr_add/dmzmb_0024.png",
                                     "res/images/battle/attr_add/dmzmb_0025.png"};

// Above these a number grows towards the middle of the field instead of to both sides.
constexpr std::int64_t kLongDamage = 9999999;
constexpr std::int64_t kLongTotal = 99999;
// A third text over the same model pushes out the oldest.
constexpr std::size_t kMaxKeptTexts = 2;
// The same for short and long ways, so a distant target is reached at a higher speed.
constexpr double kStraightSeconds = 0.8;
// Points per second, measured along the straight line between the ends and not along the curve.
constexpr double kCurveSpeed = 700;
// Numbers and words over a unit start above its head bar, so that they never hide its name.
constexpr float kAboveHeadBar = ModelUI::kHeight + 20;
// The total of a blow starts large and sinks as it shrinks, so it starts higher.
constexpr float kTotalAboveHead = 40;

// The texts over one model that make room for each other, oldest first.
struct KeptTexts {
    // Weak, because a text removes itself when its motion ends; makeRoomFor() clears out the empty
    // handles.
    std::vector<Weak<Node>> texts;
};

// The entry of that number, from 1, of the placement and timing settings; the defaults when its length differs.
template <std::size_t N>
std::array<float, N> showSettings(std::size_t entry, std::array<float, N> numbers) {
    // Entry 1 holds the starting range that addKeptText() reads; entries 2 to 9 hold the numbers
    // of the motions.
    const Json& entries = configValue("common_config", "battleShowTypeConf");
    // The bound is tested before the entry is read. An entry of four numbers where three are
    // expected is ignored as a whole, not read in part.
    if (entry <= entries.size() && entries[entry - 1].size() == N) readCell(entries[entry - 1], numbers);
    return numbers;
}

act::Action rise(double seconds, float by) {
    return act::moveBy(seconds, {0, by});
}

act::Action popIn(Node& text, float from) {
    // Set while the action is being built, not when it runs, so the text is not seen at full size
    // before it pops in.
    text.setScale(from);
    return act::scaleTo(0.1, 1);
}

act::Action shrinkAway(Node& text, std::array<float, 3> settings) {
    // With {0.8, 0.3, 20} the text pops in for 0.1 seconds, rests for 0.8 and then shrinks, fades
    // and rises by 20 within 0.3: 1.2 seconds in all.
    const auto [delay, time, offY] = settings;
    return act::sequence(popIn(text, 0.3F), act::delay(delay),
                         act::spawn(act::scaleTo(time, 0.8F), act::fadeOut(time), rise(time, offY)));
}

act::Action floatAway(Node& text, std::array<float, 4> settings) {
    // With {1, 20, 0.3, 30} it rises by 20 in one second and by 30 more while it fades: 50 points
    // in 1.4 seconds, the pop included.
    const auto [time1, offY1, time2, offY2] = settings;
    return act::sequence(popIn(text, 0.3F), rise(time1, offY1), act::spawn(act::fadeOut(time2), rise(time2, offY2)));
}

// Gives the text its starting scale too.
act::Action motionOf(Node& text, int showType) {
    // The type is not the number of its settings entry: types 1 to 3 read entries 2 to 4, types 4
    // and 5 share entry 5, and only 6 to 8 match.
    switch (showType) {
        case 1: return shrinkAway(text, showSettings<3>(2, {0.8F, 0.3F, 20}));
        case 2: return shrinkAway(text, showSettings<3>(3, {1, 0.5F, -15}));
        case 3: return floatAway(text, showSettings<4>(4, {1, 20, 0.3F, 30}));
        case 4:
        case 5: {
            // Neither scaled nor faded: by default it rests for one second, rises by 3 and is then
            // removed at full opacity.
            const auto [delay, time, offY] = showSettings<3>(5, {1, 0.5F, 3});
            return act::sequence(act::delay(delay), rise(time, offY));
        }
        case 6: {
            // Grows in two steps, to 1.1 and, while fading, to 1.15. The defaults add up to 1.9
            // seconds with the pop.
            const auto [delay, time1, scale1, time2, scale2] = showSettings<5>(6, {1, 0.5F, 1.1F, 0.3F, 1.15F});
            return act::sequence(popIn(text, 0.8F), act::delay(delay), act::scaleTo(time1, scale1),
                                 act::spawn(act::scaleTo(time2, scale2), act::fadeOut(time2)));
        }
        case 7: {
            const auto [delay, time] = showSettings<2>(7, {1, 0.5F});
            return act::sequence(popIn(text, 0.5F), act::delay(delay), act::fadeOut(time));
        }
        case 8: {
            const auto [delay, time, offY] = showSettings<3>(8, {0.8F, 0.3F, 20});
            return act::sequence(popIn(text, 0.6F), act::delay(delay),
                                 act::spawn(act::fadeOut(time), rise(time, offY)));
        }
        default: {
            // Serves type 9, the total of a blow, and takes unknown types too. By default it drops
            // by 30 while shrinking from 2.5 to 1.5, rests for a second and fades: 1.7 seconds.
            const auto [scale1, time, scale2, offY, delay] = showSettings<5>(9, {2.5F, 0.2F, 1.5F, -30, 1});
            text.setScale(scale1);
            return act::sequence(act::spawn(act::scaleTo(time, scale2), rise(time, offY)), act::delay(delay),
                                 act::fadeOut(0.5));
        }
    }
}

float heightOf(const UnitModel& model) {
    return model.getContentSize().height;
}

// Heights over the top of a model start above its head bar, so that what rises there never hides its name or bars.
float aboveHead(const UnitModel& model, float y) {
    // An extra y of 10 starts the text 30 points higher than the model and the head bar together.
    return heightOf(model) + kAboveHeadBar + y;
}

std::string withPlus(std::int64_t value) {
    // Zero gets no sign, and a negative value brings its own minus.
    return (value > 0 ? "+" : "") + std::to_string(value);
}

std::string magnitude(std::int64_t value) {
    // Cuts the minus off the text instead of negating the number, which would overflow for the
    // smallest 64-bit value.
    return std::to_string(value).substr(value < 0 ? 1 : 0);
}

Vec2 numberAnchor(const UnitModel& model, std::int64_t value, std::int64_t longAbove) {
    // Tests both signs without taking an absolute value. The limit itself still counts as short:
    // 9999999 stays centred and 10000000 does not.
    if (value <= longAbove && value >= -longAbove) return anchor::center;
    // An attacker stands on the left, so its number is held near its left end and grows to the
    // right; a defender's is the reverse.
    return {model.getOwnerUnit().isAttacker() ? 0.2 : 0.8, 0.5};
}

Sprite& addImage(Node& text, std::string_view path, Vec2 anchorPoint = anchor::center) {
    Sprite& image = text.add<Sprite>(path);
    image.setAnchorPoint(anchorPoint);
    return image;
}

void addNumber(Node& text, std::string number, std::string_view font, Vec2 anchorPoint) {
    text.add<BitmapText>(std::move(number), font).setAnchorPoint(anchorPoint);
}

void addLabelled(Node& text, std::string_view image, std::string number, std::string_view font) {
    // The image ends where the number begins, at the origin of the root, so the pair stays joined
    // whatever the number's length.
    addImage(text, image, anchor::right);
    addNumber(text, std::move(number), font, {0, 0.2});
}

void makeRoomFor(Node& text, std::vector<Weak<Node>>& kept) {
    // Must come first: finished texts would count towards the limit, and front() below could be an
    // empty handle.
    std::erase_if(kept, [](const Weak<Node>& old) { return !old; });
    if (kept.size() >= kMaxKeptTexts) {
        kept.front()->removeFromParent();
        kept.erase(kept.begin());
    }
    for (const Weak<Node>& old : kept) {
        // With the new text at 500, an old one at 497 moves up to 517, while one at 520 stays.
        if (std::abs(old->getPositionY() - text.getPositionY()) < 5) old->setPositionY(old->getPositionY() + 20);
    }
    kept.emplace_back(text);
}

}  // namespace

std::string Output::textNameOf(UnitId uid) {
    return fmt::format("over {}", uid);
}

void Output::setOutputView(Node& layer) {
    _layer = layer;
    // Clears the offset of a combined-skill show that was still on when the last battle ended.
    _centerOffset = {};
}

void Output::setInHetiShow(bool inShow) {
    // Texts already rising were placed without the centre offset, so they are cleared as the show
    // begins. Leaving the show removes nothing.
    if (inShow && _layer) _layer->removeAllChildren();
    // During the show models are placed relative to the middle of the field, while the text layer
    // counts from its corner: a model at (-100, 0) needs its text at (260, 640).
    _centerOffset = inShow ? kFieldSize.center() : Vec2{};
}

// Only the root moves, so the images and numbers that callers add to it need no clock of their own.
Node* Output::addText(UnitModel& model, Vec2 offset, int showType) {
    // No layer before a battle is prepared or after it is terminated; callers test for null.
    if (!_layer) return nullptr;
    const auto scope = _stage.getFieldSched().bind();
    Node& text = _layer->add();
    // Named by its unit, so that one can tell which unit a number rises over.
    text.setName(textNameOf(model.getOwnerUnit().getUId()));
    text.setPosition(model.getPosition() + offset + _centerOffset);
    // The text is gone after its motion, so the returned pointer serves for filling it right away,
    // not for keeping.
    text.runAction(act::sequence(motionOf(text, showType), act::removeSelf()));
    return &text;
}

Node* Output::addKeptText(UnitModel& model, int showType) {
    // The first entry has no defaults to fall back on, unlike those read through showSettings();
    // it must hold four whole numbers.
    const auto [left, right, low, high] =
        decode<std::array<int, 4>>(configValue("common_config", "battleShowTypeConf")[0]);
    const int x = rng().between(left, right);
    const int y = rng().between(low, high);
    Node* text = addText(model, {x, aboveHead(model, y)}, showType);
    // The list is attached to the model, so texts over different units do not push each other.
    if (text) makeRoomFor(*text, model.attachment<KeptTexts>().texts);
    return text;
}

void Output::showLabelled(UnitModel& model, std::string_view image, std::string number, std::string_view font) {
    if (Node* text = addKeptText(model)) addLabelled(*text, image, std::move(number), font);
}

void Output::showWord(UnitModel& model, std::string_view image) {
    if (Node* text = addKeptText(model)) addImage(*text, image);
}

// Numbers and words

void Output::showHp(UnitModel& model, std::int64_t value) {
    Node* text = addKeptText(model, 8);
    if (!text) return;
    // Zero counts as damage. 300 reads "+300" in the healing font, -300 reads "300" and 0 reads
    // "0" in the damage font.
    const bool heal = value > 0;
    addNumber(*text, heal ? withPlus(value) : magnitude(value), heal ? kHealFont : kDamageFont,
              numberAnchor(model, value, kLongDamage));
}

void Output::showBaoJi(UnitModel& model, std::int64_t value) {
    showLabelled(model, kCritImage, magnitude(value), kCritFont);
}

void Output::showZhaoJia(UnitModel& model, std::int64_t value) {
    showLabelled(model, kBlockImage, magnitude(value), kBlockFont);
}

void Output::showFanTan(UnitModel& model, std::int64_t value) {
    // Keeps the sign, unlike the critical and block numbers: -120 reads "-120".
    showLabelled(model, kReflectImage, std::to_string(value), kDamageFont);
}

void Output::showZhenQiChange(UnitModel& model, std::int64_t value) {
    showLabelled(model, kZhenQiImage, withPlus(value), kZhenQiFont);
}

void Output::showSanBi(UnitModel& model) {
    showWord(model, kDodgeImage);
}

void Output::showWuDi(UnitModel& model) {
    showWord(model, kImmuneImage);
}

void Output::showAttackerWordTip(UnitModel& model, int type) {
    // Types count from 1 and index the array from 0, so the bounds are tested before the
    // subtraction below.
    if (type < 1 || type > std::ssize(kAttackerWords)) return log4battle.error("not found attacker word tip:{}", type);
    showWord(model, kAttackerWords[type - 1]);
}

void Output::showDefenderWordTip(UnitModel& model, int type) {
    if (type != 1) return log4battle.error("not found default word tip:{}", type);
    showWord(model, kReflectImage);
}

void Output::showAllHurt(UnitModel& model, std::int64_t value) {
    // Not a kept text: it starts at a fixed height without scatter and does not push the others
    // aside.
    if (Node* text = addText(model, {0, aboveHead(model, kTotalAboveHead)}, 9)) {
        addNumber(*text, magnitude(value), kTotalFont, numberAnchor(model, value, kLongTotal));
    }
}

// Buffs and bonuses

void Output::showBuffImage(UnitModel& model, const std::string& image, std::optional<int> kind) {
    // Without a kind the image is shown on the body. The number chooses both the place here and
    // the motion in motionOf().
    const int type = kind.value_or(6);
    const std::string path = "res/images/battle/buff_config/" + image + ".png";
    const auto showAt = [&](float y, Vec2 anchorPoint = anchor::bottom) {
        if (Node* text = addText(model, {0, y}, type)) addImage(*text, path, anchorPoint);
    };
    switch (type) {
        case 1:
        // Type 1 is the rise and type 2 the fall; both go through the kept texts and can be moved
        // up by later ones.
        case 2: return showAttrChange(model, path, type == 1);
        case 3:
        case 5: return showAt(aboveHead(model, 10));
        case 4: return showAt(aboveHead(model, 30));
        // On the body, centred there so that it stays below the name of a short figure.
        case 6: return showAt(heightOf(model) / 2, anchor::center);
        // For this type `image` holds the number of a config row, not the name of a picture.
        case 7: return showXinFaIcon(model, image);
        default: log4battle.error("showBuffImage buff_show中的type值有错:{}", type);
    }
}

void Output::showAttrChange(UnitModel& model, const std::string& path, bool up) {
    Node* text = addKeptText(model, up ? 1 : 2);
    if (!text) return;
    // Image and arrow share this edge, so they line up even when their heights differ.
    const Vec2 edge = up ? anchor::bottom : anchor::top;
    const float width = addImage(*text, path, edge).getContentSize().width;
    // The image is centred on the root, so half its width reaches its right edge: a width of 60
    // puts the arrow at 50.
    addImage(*text, up ? kUpArrow : kDownArrow, edge).setPosition(width / 2 + 20, 0);
}

void Output::showXinFaIcon(UnitModel& model, const std::string& xinfaId) {
    // Text that is not a number is looked up as 0; without a row nothing is shown.
    const XinFaRow* xinfa = config<XinFaRow>().find(parseInteger(xinfaId).value_or(0));
    if (!xinfa) return;
    if (Node* text = addText(model, {0, heightOf(model) / 2}, 7)) {
        addImage(*text, iconMgr::getXinFaIconPath(xinfa->icon)).setScale(0.27F * 0.7F);
    }
}

void Output::showModelAttrAdd(UnitModel& model, std::int64_t value) {
    // Type 3 with a fixed start 20 points right of the model; the value gets no plus sign here.
    if (Node* text = addText(model, {20, aboveHead(model, 20)}, 3)) {
        addLabelled(*text, kAttrAddImage, std::to_string(value), kAttrAddFont);
    }
}

void Output::showAttrAdd(int type, const Callback<>& onEnd) {
    // `onEnd` is called at once for an unknown type or without a layer, so whoever waits for the
    // banner can go on.
    if (type < 1 || type > std::ssize(kAttrAddBanners) || !_layer) return onEnd();
    const auto scope = _stage.getFieldSched().bind();
    Sprite& banner = addImage(*_layer, kAttrAddBanners[type - 1]);
    // (360, 768), a little above the middle of the field.
    banner.setPosition(kFieldSize.at({0.5, 0.6}));
    // The callback comes before the removal, which would end the banner's own sequence. Should the
    // layer go first, the callback is dropped with the banner.
    banner.runAction(act::sequence(floatAway(banner, {1, 20, 0.3F, 30}), act::call(onEnd), act::removeSelf()));
}

// The bubble is for reading, so it keeps to real time.
void Output::showModelTalk(UnitModel& model, const std::string& words, double seconds, Vec2 offset) {
    // A child of the model, so the bubble follows it when it moves.
    Node& root = model.addChild(std::make_unique<Node>(), unit_const::EFFECT_UP);
    root.setName("modelTalk");
    Sprite& image = addImage(root, kBubbleImage, anchor::bottomLeft);
    const Size bubble = image.getContentSize();
    const Vec2 corner = model.getContentSize().at(anchor::top) + offset;
    // Where it would run off the field, as it does over a defender, it opens to the left.
    const bool mirrored = model.getPositionX() + corner.x + bubble.width > kFieldSize.width;
    image.setFlippedX(mirrored);
    // The image is still anchored at its left, so the root moves by the bubble's width and the
    // model's. With a model 100 wide the example starts at 50 - 300 = -250 and ends at -50, as far
    // left of the origin as the corner was right.
    root.setPosition(corner - Vec2{mirrored ? model.getContentSize().width + bubble.width : 0, 0});
    Text& text = root.add<Text>(words, 20.F, Color::black);
    // The width limit wraps the words inside the bubble.
    text.setTextAreaSize({bubble.width * 0.76, 0});
    text.setTextHorizontalAlignment(HAlign::Center);
    text.setAnchorPoint(anchor::center);
    // The words sit off the middle of the image, so their place is mirrored with it.
    text.setPosition(bubble.at({mirrored ? 0.42 : 0.58, 0.5}));
    // Hidden first, so that the fade starts from nothing. The bubble lasts `seconds` plus 0.6 for
    // both fades.
    root.setOpacity(0);
    root.runAction(act::sequence(act::fadeIn(0.3), act::delay(seconds), act::fadeOut(0.3), act::removeSelf()));
}

// Projectiles

void Output::runStraightEffect(Node& node, Vec2 from, Vec2 to, Callback<> onEnd) {
    node.setPosition(from);
    // The node stays at `to` afterwards; removing it is left to the caller. If it is removed on
    // the way, `onEnd` does not run.
    node.runAction(act::sequence(act::moveTo(kStraightSeconds, to), act::call(std::move(onEnd))));
}

void Output::runCurveEffect(Node& node, Vec2 from, Vec2 to, Vec2 control, Callback<> onEnd) {
    node.setPosition(from);
    // The curve is given by offsets from the start: the first control point is the start itself,
    // `control` is an offset too, and the end is to - from. A distance of 350 takes 0.5 seconds,
    // and `onEnd` follows 0.3 later.
    node.runAction(act::sequence(act::bezierBy(from.distance(to) / kCurveSpeed, {}, control, to - from),
                                 act::delay(0.3), act::call(std::move(onEnd))));
}

}  // namespace cloudstep
