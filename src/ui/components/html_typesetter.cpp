/*
 * Turns a label's markup runs into nodes under the label's body, grouped into lines, and then
 * gives those nodes their positions. makeLines() walks the runs in order; what it adds goes to the
 * last line, and `_remaining` holds the width still free there. place() reads the lines from the
 * label, not from the typesetter, so the result of makeLines() has to be stored in the label
 * first. Without a wrap width everything stays on one line, and both line feeds and <br> lose
 * their effect.
 */
#include "ui/components/html_typesetter.h"

#include <cmath>

#include "engine/render/image_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/widgets/image.h"
#include "platform/files.h"
#include "platform/http_client.h"
#include "platform/utf8.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/components/sprite_frame_animation.h"

namespace cloudstep {
namespace {

constexpr int kMaxAnimationFrames = 100;
constexpr int kAnimationZOrder = 10;
constexpr float kChatScale = 0.8F;
constexpr float kChatDrop = 5;
constexpr float kHeadSpace = 20;

// Players write markup too, so every number has its bounds.
constexpr double kMaxFontSize = 160;
constexpr double kMaxOutline = 8;
constexpr double kMaxScale = 10;
constexpr double kMaxOffset = 2000;

float bounded(double value, double low, double high) {
    return static_cast<float>(std::clamp(value, low, high));
}

// A missing word and one that is no number both count as 0. The limit holds in both directions:
// with a limit of 2000, "5000" gives 2000 and "-5000" gives -2000.
float wordAsNumber(const std::vector<std::string>& words, size_t index, double limit) {
    return index < words.size() ? bounded(parseNumber(words[index]).value_or(0), -limit, limit) : 0;
}

int opacityOf(const MarkupRun& run, int fallback) {
    return static_cast<int>(bounded(run.number("opacity", fallback), 0, 255));
}

float scaleOf(const MarkupRun& run) {
    return bounded(run.number("scale", 1), 0, kMaxScale);
}

// Glow and outline share the same two fields, so an outline that counts replaces the glow. The
// order of the two blocks decides this.
TextStyle styleOf(const MarkupRun& run, const RichTextParams& params) {
    TextStyle style;
    style.size = bounded(run.number("size", params.fontSize), 1, kMaxFontSize);
    style.color = HTMLLabel::toRGB(run.text("color")).value_or(params.color);
    if (const auto glow = HTMLLabel::toRGB(run.text("glow"), true)) {
        style.outlineColor = glow->withAlpha(glow->a / 2);
        style.outlineWidth = 2;
    }
    // An outline counts only with a width above 0 as its second word, which also proves that
    // outline[0] exists. A width of 12 is held to 8, and an unreadable colour becomes black.
    if (const auto outline = splitText(run.text("outline"), ","); wordAsNumber(outline, 1, kMaxOutline) > 0) {
        style.outlineColor = HTMLLabel::toRGB(outline[0], true).value_or(Color::black);
        style.outlineWidth = wordAsNumber(outline, 1, kMaxOutline);
    }
    // shadow[0] is read without a look at the size, so splitText() has to give at least one piece
    // even when the attribute is absent. Missing offsets are 0.
    const auto shadow = splitText(run.text("shadow"), ",");
    if (const auto color = HTMLLabel::toRGB(shadow[0], true)) {
        style.shadowColor = *color;
        style.shadowOffset = {wordAsNumber(shadow, 1, kMaxOffset), wordAsNumber(shadow, 2, kMaxOffset)};
    }
    return style;
}

// Only a resource, or a frame that is already registered: markup must not open other files.
bool isShowable(std::string_view path) {
    const bool isResource = path.starts_with("res/") || path.starts_with("theme/");
    return isContainedPath(path) && (isResource ? images().exists(path) : images().isLoaded(path));
}

// The file at a resource path need not be a picture.
bool isPicture(std::string_view path) {
    return (path.ends_with(".png") || path.ends_with(".jpg") || path.ends_with(".jpeg")) && isShowable(path);
}

// Only content sizes are summed: an offset moves an element without making its line wider.
float widthOf(const HTMLLabel::Line& line) {
    float width = 0;
    for (const auto& entry : line) width += entry.element->getContentSize().width;
    return width;
}

// An empty line has a height of 0, which is why addText() puts a blank into a line that a line
// feed left empty.
float heightOf(const HTMLLabel::Line& line) {
    float height = 0;
    for (const auto& entry : line) height = std::max(height, entry.element->getContentSize().height);
    return height;
}

}  // namespace

HTMLLabel::Typesetter::Typesetter(HTMLLabel& label, float wrapWidth)
    : _label(label), _params(label._params), _wrapWidth(wrapWidth) {}

// Opens the first line before any run, because the add methods write to `_lines.back()`. The lines
// are moved out at the end, so a typesetter makes them once.
std::vector<HTMLLabel::Line> HTMLLabel::Typesetter::makeLines() {
    startLine();
    for (const MarkupRun& run : _label._runs) {
        if (run.labelname == "font") {
            addText(run);
        } else if (run.labelname == "img") {
            addImage(run);
        } else if (run.labelname == "dynimg") {
            addAnimatedImage(run);
        } else if (run.labelname != "br") {
            printPlain("[HTMLLabel] <{}> parse failed!", run.labelname);
        } else if (wraps()) {
            startLine();
        }
    }
    return std::move(_lines);
}

void HTMLLabel::Typesetter::startLine() {
    _lines.emplace_back();
    _remaining = _wrapWidth;
}

void HTMLLabel::Typesetter::addText(const MarkupRun& run) {
    const TextStyle style = styleOf(run, _params);
    // Escaped text reads as its writer wrote it.
    const std::string content = HTMLLabel::decode(utf8::sanitize(run.content));
    // Without wrapping the whole run becomes one element, line feeds included.
    if (!wraps()) return addTextElement(content, style, run);

    const std::vector<std::string> paragraphs = splitText(content, "\n");
    for (const std::string& paragraph : paragraphs) {
        // The address tells the first paragraph from the others, as the loop variable refers into
        // the vector. For "a\n\nb" the second line is still empty when "b" comes, so it gets a
        // blank, and "b" stands on the third line.
        if (&paragraph != &paragraphs.front()) {
            // Unlike <br/>, a line feed leaves an empty line its height.
            if (_lines.back().empty()) addTextElement(" ", style, {});
            startLine();
        }
        if (_params.systemFont) {
            wrapByProportion(paragraph, style, run);
        } else if (_params.wrapsToParent) {
            wrapAsProse(paragraph, style, run);
        } else {
            wrapByCharacter(paragraph, style, run);
        }
    }
}

// Breaks before the first character that does not fit. With 50 left and characters 20 wide, two go
// out and leave 10; the third opens the next line. If the very first one does not fit, the piece
// before it is empty and addTextElement() ignores it.
void HTMLLabel::Typesetter::wrapByCharacter(std::string_view text, const TextStyle& style, const MarkupRun& run) {
    TextStyle plain;
    plain.size = style.size;
    size_t pieceStart = 0;
    for (size_t next = 0; next < text.size();) {
        // utf8::next() moves `next` past a whole character, so a cut never falls inside one, and
        // the loop ends even if a character is wider than the line.
        const size_t at = next;
        utf8::next(text, next);
        const float width = measureText(text.substr(at, next - at), plain);
        if (width > _remaining) {
            addTextElement(text.substr(pieceStart, at - pieceStart), style, run);
            startLine();
            pieceStart = at;
        }
        _remaining -= width;
    }
    addTextElement(text.substr(pieceStart), style, run);
}

// Breaks where a Text would, so that no line begins with a full stop and no number is cut.
void HTMLLabel::Typesetter::wrapAsProse(std::string_view text, const TextStyle& style, const MarkupRun& run) {
    while (!text.empty()) {
        // Infinite room is handed over as 0. A line that is used up therefore asks for at least 1,
        // or it would be taken for one without a limit.
        const float room = std::isinf(_remaining) ? 0 : std::max(_remaining, 1.F);
        const TextLine line = breakLine(text, style, room, !_lines.back().empty());
        const bool isLast = line.next >= text.size();
        // At a break the characters between `end` and `next` go to neither line. The last piece is
        // taken whole, so nothing is dropped at the end of the text.
        const std::string_view piece = isLast ? text : text.substr(0, line.end);
        addTextElement(piece, style, run);
        _remaining -= measureText(piece, style);
        if (isLast) return;
        text.remove_prefix(line.next);
        startLine();
    }
}

// Estimates the cut from the average width of a character instead of measuring each. Ten
// characters 200 wide with 100 left give a share of 0.5, so five stay and the rest is measured
// again on the next line.
void HTMLLabel::Typesetter::wrapByProportion(std::string_view text, const TextStyle& style, const MarkupRun& run) {
    while (!text.empty()) {
        const float width = measureText(text, style);
        if (width <= _remaining) {
            _remaining -= width;
            return addTextElement(text, style, run);
        }
        const float share = _remaining > 0 ? _remaining / width : 0;
        // Rounds down. On a line that already holds something this can be 0: then nothing is
        // added, and the text moves on to a fresh line.
        const auto keep = static_cast<size_t>(static_cast<float>(utf8::length(text)) * share);
        // An empty line takes at least one character, or the cutting would never end.
        const std::string kept = utf8::substr(text, 0, std::max<size_t>(keep, _lines.back().empty()));
        addTextElement(kept, style, run);
        text.remove_prefix(kept.size());
        // Matters when the piece took all of the text: the next run then finds no room here and
        // starts a new line.
        _remaining = 0;
        if (!text.empty()) startLine();
    }
}

// Leaves `_remaining` alone; the wrapping methods account for the width themselves. Empty text
// makes no node, so they may pass empty pieces.
void HTMLLabel::Typesetter::addTextElement(std::string_view text, const TextStyle& style, const MarkupRun& run) {
    if (text.empty()) return;
    Text& element = _label._body->add<Text>();
    element.setStyle(style);
    element.setString(std::string(text));
    element.setOpacity(opacityOf(run, _params.opacity));
    // The underline takes its width from the element, so it has to come after the style and the
    // string are set.
    if (run.flag("drawline")) {
        auto& underline = element.add<ColorLayer>(Color::red, Size(element.getContentSize().width, 1.5));
        underline.setAnchorPoint(anchor::left);
        underline.setPosition(1, -2);
    }
    bindEvent(element, run);
    _lines.back().push_back({.element = &element});
}

void HTMLLabel::Typesetter::addImage(const MarkupRun& run) {
    const std::string_view path = run.text("path");
    const bool fetches = _params.webImages && isHttpUrl(run.text("url"));
    const auto downloaded = fetches ? _label.webFrame(run) : std::nullopt;
    // With neither a download nor a showable picture nothing is added. A fetch that has no frame
    // yet is passed over without a message.
    if (!downloaded && !isPicture(path)) {
        if (!fetches && !run.text("url").empty()) {
            printPlain("[HTMLLabel] <img> - create url sprite failed");
        } else if (!path.empty()) {
            printPlain("[HTMLLabel] <img> - create sprite failed");
        }
        return;
    }
    // A download takes the place of the image shown meanwhile, so that the text does not move.
    Image& image = _label._body->add<Image>(isPicture(path) ? path : *downloaded);
    // The size is settled before the download is loaded: a 40 by 40 placeholder at scale 2 takes
    // 80 by 80, whatever the download measures.
    image.setContentSize(image.getTextureSize() * scaleOf(run));
    if (downloaded) image.loadTexture(*downloaded);
    image.setOpacity(opacityOf(run, 255));
    // Reduces the angle while it is still a double: 725 becomes 5, and -90 stays.
    image.setRotation(static_cast<float>(std::fmod(run.number("rotate", 0), 360)));
    bindEvent(image, run);

    Element entry{.element = &image};
    // An offset of "0,0" is not the same as none, as placeLine() takes the height from it on a
    // single line. Fractions are cut towards zero, so "12.7,-3.9" gives 12 and -3.
    if (const MarkupValue* offset = run.find("offset")) {
        const auto words = offset->words();
        entry.offset =
            Vec2(std::trunc(wordAsNumber(words, 0, kMaxOffset)), std::trunc(wordAsNumber(words, 1, kMaxOffset)));
    }
    addBox(entry);
}

void HTMLLabel::Typesetter::addAnimatedImage(const MarkupRun& run) {
    if (run.text("path").empty()) return;
    std::vector<FrameRef> frames;
    // Frames are numbered from 001 without gaps: if 001, 002 and 004 exist, the animation has two
    // frames.
    for (int number = 1; number <= kMaxAnimationFrames; ++number) {
        const std::string name = fmt::format("{}_{:03}.png", run.text("path"), number);
        if (!isShowable(name)) break;
        frames.push_back(images().frame(name));
    }
    if (frames.empty()) return printPlain("[HTMLLabel] <dynimg> - create sprite frame animaton failed");

    // The box takes the room; the animation within it is scaled, so that the factor counts once.
    Node& box = _label._body->add();
    auto& animation = box.add<SpriteFrameAnimation>(std::move(frames), bounded(run.number("delay", 0.2), 0, 3600));
    box.setContentSize(animation.getContentSize() * scaleOf(run));
    box.setOpacity(opacityOf(run, 255));
    // In chat the frames are drawn at a fixed scale, while the box above still takes its room by
    // the scale in the markup.
    animation.setScale(_params.isChat ? kChatScale : scaleOf(run));
    animation.setAnchorPoint(anchor::left);
    animation.setPosition(box.getContentSize().at(anchor::left));
    box.setLocalZOrder(kAnimationZOrder);
    addBox({.element = &box, .zorder = kAnimationZOrder, .drop = _params.isChat ? kChatDrop : 0});
}

// A box is never split: one 60 wide with 40 left moves to a new line. One wider than a whole line
// is placed all the same and leaves `_remaining` below 0.
void HTMLLabel::Typesetter::addBox(Element entry) {
    const float width = entry.element->getContentSize().width;
    if (wraps() && width > _remaining) startLine();
    _remaining -= width;
    _lines.back().push_back(entry);
}

void HTMLLabel::Typesetter::bindEvent(Widget& element, const MarkupRun& run) {
    const MarkupValue* event = run.find("event");
    if (!event) return;
    element.setName("link_" + event->text);
    // The handler keeps its own copy of the value, so it does not depend on the run; the label is
    // only referred to, under its own guard.
    element.setClickFunc(_label.guard([&label = _label, value = *event] { label._onAction(value); }));
}

Size HTMLLabel::Typesetter::place(bool hugsText) {
    const float space = wraps() ? _params.space : 0;
    Size size;
    for (const Line& line : _label._lines) {
        size.width = std::max(size.width, widthOf(line));
        size.height += heightOf(line) + space;
    }
    // Records the widest line before the wrap width may replace it.
    _label._contentWidth = size.width;
    if (!hugsText) size.width = _wrapWidth;

    const float share = _params.align == HAlign::Left ? 0 : (_params.align == HAlign::Center ? 0.5F : 1);
    float top = size.height;
    for (const Line& line : _label._lines) {
        // The indent comes on top of the alignment, and the widths measured above do not include
        // it.
        const float indent = _params.headSpace && &line != &_label._lines.front() ? kHeadSpace : 0;
        placeLine(line, {indent + (size.width - widthOf(line)) * share, top - heightOf(line) / 2});
        top -= heightOf(line) + space;
    }
    return size;
}

// `start` is a copy that serves as a cursor at the line's middle height. It advances by the
// content width alone, so an offset does not shift the elements that follow.
void HTMLLabel::Typesetter::placeLine(const Line& line, Vec2 start) {
    for (const Element& entry : line) {
        Vec2 position = start + entry.offset.value_or(Vec2()) - Vec2(0, entry.drop);
        // On a single line an offset gives the height itself.
        if (entry.offset && !wraps()) position.y = entry.offset->y;
        entry.element->setAnchorPoint(anchor::left);
        entry.element->setPosition(position);
        start.x += entry.element->getContentSize().width;
    }
}

}  // namespace cloudstep
