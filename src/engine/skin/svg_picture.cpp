// Our SVG files, with their variables, choices and references turned into the plain SVG that the rasteriser knows.
#include <algorithm>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

#include "engine/render/bitmap_ops.h"
#include "engine/skin/picture.h"
#include "engine/skin/skin_colors.h"
#include "engine/vector/svg.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

constexpr size_t kNotFound = std::string::npos;
// Counted over one whole rewriting, copies included, so that references which multiply through
// each other come to an end.
constexpr int kMostReferences = 5000;
// What <use> may copy in all, and how deep elements may nest, so that no file can ask for endless work.
constexpr int kMostCopiedElements = 20000;
constexpr int kSvgPictureDeepestNesting = 64;

// Counts no further than `most`.
int elementsWithin(pugi::xml_node node, int most) {
    int count = 1;
    node.find_node([&](pugi::xml_node) { return ++count > most; });
    return count;
}

void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

// Changes a parsed tree in place. One object serves one tree, as its counts only grow, and the
// root is a mere handle, so the document must outlive the rewriter.
class SvgRewriter {
public:
    // The layer's options win over the file's defaults.
    SvgRewriter(const SkinLayer& layer, pugi::xml_node root) : _variables(layer), _root(root) {
        // Pairs are parted by white space, as in `ink=jade rim=gold`, so a default value cannot
        // contain any.
        std::istringstream defaults(root.attribute("data-vars").value());
        for (std::string pair; defaults >> pair;) {
            const size_t equals = pair.find('=');
            _variables.options.try_emplace(pair.substr(0, equals), pair.substr(equals + 1));
        }
    }

    void rewrite(pugi::xml_node node, int depth = 0) {
        if (depth > kSvgPictureDeepestNesting)
            fail("its elements are nested more than {} deep", kSvgPictureDeepestNesting);
        // Comes first so that the loops below also fill in variables and judge conditions in what
        // was copied. The href, x and y are therefore read before variables are replaced and must
        // be literal.
        if (std::string_view(node.name()) == "use") inlineUse(node);
        for (pugi::xml_attribute attribute : node.attributes()) {
            if (std::string_view(attribute.value()).find("var(--") != kNotFound)
                attribute = expand(attribute.value()).c_str();
        }
        for (pugi::xml_node child = node.first_child(), next; child; child = next) {
            next = child.next_sibling();
            // Judged before rewriting, so a refused child costs no references and may name
            // variables that have no value.
            if (chosen(child)) {
                rewrite(child, depth + 1);
            } else {
                node.remove_child(child);
            }
        }
    }

private:
    // Every `name=a,b` of the condition must hold.
    bool chosen(pugi::xml_node node) const {
        const pugi::xml_attribute condition = node.attribute("data-if");
        if (!condition) return true;
        std::istringstream tests(condition.value());
        for (std::string test; tests >> test;) {
            const size_t equals = test.find('=');
            // The outer commas make only whole values match: for `kind=red,blue` the value `red`
            // is found as `,red,`, but `re` is not. An unset variable reads as empty and so meets
            // `kind=`.
            const std::string allowed = "," + test.substr(equals + 1) + ",";
            if (allowed.find("," + _variables.text(test.substr(0, equals)) + ",") == kNotFound) return false;
        }
        return true;
    }

    void inlineUse(pugi::xml_node use) {
        const std::string href = use.attribute("href").as_string(use.attribute("xlink:href").value());
        const std::string id = href.substr(href.find('#') + 1);
        const auto target = _root.find_node([&](pugi::xml_node node) { return node.attribute("id").value() == id; });
        // The id is tested as well because a missing attribute reads as empty, so an empty id
        // would match an element without one.
        if (id.empty() || !target) fail("nothing has the id of <use href=\"{}\">", href);
        if (++_references > kMostReferences) fail("<use href=\"{}\"> refers to itself", href);
        // An element copied into itself would hold the same reference again. A longer loop that
        // slips past this check runs into the limits.
        for (pugi::xml_node outer = use; outer; outer = outer.parent()) {
            if (outer == target) fail("<use href=\"{}\"> refers to itself", href);
        }
        _copied += elementsWithin(target, kMostCopiedElements);
        if (_copied > kMostCopiedElements) fail("<use> copies more than {} elements in all", kMostCopiedElements);
        use.set_name("g");
        // The rightmost step of a transform acts first, so the offset lies inside the element's
        // own transform: `scale(2)` with x at 10 moves the copy by 20.
        setAttribute(use, "transform",
                     fmt::format("{} translate({} {})", use.attribute("transform").value(),
                                 use.attribute("x").as_float(), use.attribute("y").as_float()));
        // The target is copied as it stands: already resolved if it lies earlier in the file, raw
        // if later. rewrite() then goes through the copy in either case.
        use.append_copy(target);
    }

    std::string expand(std::string value) const {
        // The last opening is the innermost, so the next bracket ends it. With neither name set,
        // `var(--a, var(--b, red))` becomes `var(--a, red)` and then `red`.
        for (size_t open; (open = value.rfind("var(--")) != kNotFound;) {
            const size_t close = value.find(')', open);
            if (close == kNotFound) fail("'{}' is not closed", value);
            const std::string inside = value.substr(open + 6, close - open - 6);
            const size_t comma = inside.find(',');
            const size_t fallback = comma == kNotFound ? kNotFound : inside.find_first_not_of(' ', comma + 1);
            const auto found = lookUp(inside.substr(0, comma));
            if (!found && fallback == kNotFound) fail("nothing gives var(--{}) a value", inside);
            value.replace(open, close - open + 1, found ? *found : inside.substr(fallback));
        }
        return value;
    }

    // A name set as a whole wins; otherwise `ink-deep` is the deep shade of `ink`. An empty result
    // lets expand() turn to the fallback.
    std::optional<std::string> lookUp(const std::string& name) const {
        if (_variables.options.contains(name)) {
            const std::string value = _variables.text(name);
            if (value.find_first_of("()") != kNotFound) fail("{}={} is not a plain value", name, value);
            const auto color = skinColor(value);
            // Plain SVG does not know the theme's colour names, so they are written as hex. That
            // form has no alpha, hence `none` for a fully clear colour.
            return !color ? value : (color->a == 0 ? "none" : hexOf(*color));
        }
        const size_t dash = name.rfind('-');
        if (dash == kNotFound || !_variables.options.contains(name.substr(0, dash))) return std::nullopt;
        const auto shade = shadeOf(_variables.color(name.substr(0, dash), {}), name.substr(dash + 1));
        return shade ? std::optional(hexOf(*shade)) : std::nullopt;
    }

    SkinLayer _variables;
    pugi::xml_node _root;
    int _references = 0;
    int _copied = 0;
};

// A drawing of ours as its file gives it, with what a picture must know of it before it is painted.
struct SvgSource {
    std::string path;
    std::string text;
    // From the root's size and viewBox.
    Rect view;
    bool cover = false;
};

pugi::xml_document parsedSvg(const SvgSource& source) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(source.text.data(), source.text.size()); !result) {
        const auto end = source.text.begin() + std::min<size_t>(result.offset, source.text.size());
        fail("{}:{}: {}", source.path, std::count(source.text.begin(), end, '\n') + 1, result.description());
    }
    return document;
}

// One file serves many entries, and is read once for all the pictures drawn from it at a time. The pictures hold its
// text, which a tree of it would take several times over: each painting reads it, as it changes its own copy anyway.
// Once no picture holds it, it is read again when next needed, so that a long session keeps only what it shows.
class SvgFiles {
public:
    std::shared_ptr<const SvgSource> source(const std::string& path) {
        if (const auto known = _sources.find(path); known != _sources.end()) {
            if (auto source = known->second.lock()) return source;
        }
        std::erase_if(_sources, [](const auto& entry) { return entry.second.expired(); });
        auto text = files().read(path);
        if (!text) fail("there is no file {}", path);
        auto source = std::make_shared<SvgSource>(SvgSource{.path = path, .text = std::move(*text)});
        const pugi::xml_document document = parsedSvg(*source);
        // Without an svg root this handle is null and its attributes read as zero, which leaves
        // the file's own view empty.
        const pugi::xml_node root = document.child("svg");
        source->view = Rect(0, 0, root.attribute("width").as_float(), root.attribute("height").as_float());
        if (root.attribute("viewBox")) {
            std::istringstream(root.attribute("viewBox").value()) >> source->view.x >> source->view.y >>
                source->view.width >> source->view.height;
        }
        source->cover = root.attribute("data-cover").as_bool();
        _sources[path] = source;
        return source;
    }

private:
    std::map<std::string, std::weak_ptr<const SvgSource>> _sources;
};

// Rewriting changes the tree, so each call parses its own, and paintings on several threads share
// only the constant text. The document must stay alive while its root is drawn.
Bitmap paintSvg(const SvgSource& source, const SkinLayer& layer, const Rect& view, PixelSize pixels) {
    pugi::xml_document document = parsedSvg(source);
    pugi::xml_node root = document.child("svg");
    SvgRewriter(layer, root).rewrite(root);
    return drawSvg(root, view, pixels);
}

}  // namespace

Picture svgPicture(const SkinLayer& layer) {
    const std::string path = "res/skin/" + layer.subject;
    if (!isContainedPath(path)) fail("{} lies outside the resources", path);
    auto source = service<SvgFiles>().source(path);
    const auto given = layer.numbers("view");
    // Four numbers in `view` choose another part of the drawing; with any other count the file's
    // own view holds.
    const Rect view = given.size() == 4 ? Rect(given[0], given[1], given[2], given[3]) : source->view;
    if (view.empty()) fail("{}: the root must be an <svg> with a viewBox", path);

    Picture picture{.size = view.size(), .anyThread = true};
    if (source->cover) picture.fit = Picture::Fit::Cover;
    // Painting happens later and perhaps on another thread, so the closure owns what it needs, and
    // its share of the source keeps the text in memory. The source is moved away here, so anything
    // read from it must come before.
    picture.paint = [source = std::move(source), layer, view](Size box, float density) {
        try {
            return paintSvg(*source, layer, view, pixelSize(box, density));
        } catch (const Fault& fault) {
            // Variables and references are resolved only while painting, and the messages about
            // them do not name the file themselves.
            fail("{}: {}", source->path, fault.what());
        }
    };
    return picture;
}

}  // namespace cloudstep
