/*
 * Turns layout XML into a tree of LayoutNode values and holds the small text helpers that layouts
 * share. parseLayoutXml lets pugixml parse the text, insists on a single root and hands that to a
 * LayoutNodeReader, which copies it element by element. The reader notes the line ends up front,
 * because pugixml gives only byte offsets while faults and origins speak of lines.
 */
#include "engine/layout/layout_node.h"

#include <algorithm>
#include <pugixml.hpp>

#include "platform/fault.h"

namespace cloudstep {
namespace {

constexpr int kLayoutNodeDeepestNesting = 64;

class LayoutNodeReader {
public:
    LayoutNodeReader(const std::string& path, std::string_view xml) : _path(path) {
        for (size_t at = xml.find('\n'); at != xml.npos; at = xml.find('\n', at + 1)) _lineEnds.push_back(at);
    }

    std::string origin(size_t offset) const {
        return fmt::format("{}:{}", _path, std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin() + 1);
    }

    LayoutNode read(const pugi::xml_node& element, int depth) const {
        LayoutNode node;
        node.kind = element.name();
        node.origin = origin(element.offset_debug());
        // Bounds the recursion. The root is at depth 0, so depth 64 still passes and 65 fails.
        if (depth > kLayoutNodeDeepestNesting) fail("{}: nested too deeply", node.origin);
        for (const pugi::xml_attribute& attribute : element.attributes()) {
            // pugixml lets a repeated attribute through, and set() would silently keep the later
            // one.
            if (node.find(attribute.name())) fail("{}: {} is given twice", node.origin, attribute.name());
            node.set({attribute.name(), attribute.value(), node.origin});
        }
        for (const pugi::xml_node& child : element.children()) {
            if (child.type() == pugi::node_element) {
                node.children.push_back(read(child, depth + 1));
            } else {
                // Pieces of text around child elements are trimmed by the parser and joined
                // without a space: "a <b/> c" gives "ac".
                node.content += child.value();
            }
        }
        return node;
    }

private:
    // Only a reference, so the path must outlive the reader.
    const std::string& _path;
    std::vector<size_t> _lineEnds;
};

}  // namespace

const LayoutAttribute* LayoutNode::find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &LayoutAttribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

std::string LayoutNode::value(std::string_view name) const {
    const LayoutAttribute* attribute = find(name);
    return attribute ? attribute->value : std::string();
}

void LayoutNode::set(LayoutAttribute attribute) {
    // The new attribute goes to the end of the list and does not take over the place of the old
    // one.
    std::erase_if(attributes, [&](const LayoutAttribute& old) { return old.name == attribute.name; });
    attributes.push_back(std::move(attribute));
}

LayoutNode parseLayoutXml(const std::string& path, std::string_view xml) {
    const LayoutNodeReader reader(path, xml);
    pugi::xml_document document;
    const unsigned options = pugi::parse_default | pugi::parse_trim_pcdata;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8);
    if (!result) fail("{}: {}", reader.origin(result.offset), result.description());
    // pugixml accepts several elements at the top level, and without this the later ones would be
    // dropped unseen.
    if (const pugi::xml_node second = document.document_element().next_sibling()) {
        fail("{}: a second root element", reader.origin(second.offset_debug()));
    }
    return reader.read(document.document_element(), 0);
}

std::vector<std::string> splitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    // Runs of separators count as one, and those at either end are skipped, so no word is empty: "
    // a,, b" gives "a" and "b".
    for (size_t begin = text.find_first_not_of(separators); begin != text.npos;) {
        const size_t end = std::min(text.find_first_of(separators, begin), text.size());
        words.emplace_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(separators, end);
    }
    return words;
}

std::string themeImage(std::string name) {
    if (name == "none") return {};
    return name.empty() || name.find('.') != name.npos ? name : "theme/" + name + ".png";
}

}  // namespace cloudstep
