// Builds trees of widgets from res/layout/<file>.xml. Each file is read once; docs/resources.md has the format.
// Whatever is wrong with a file is thrown as a Fault that starts with its path and line.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/widgets/widget.h"

namespace cloudstep {

class LayoutElement;
struct TimelineData;

class Layouts {
public:
    // Makes the widget for an element and reads the attributes of its own kind. Those that all widgets share, and
    // the children, are the loader's business.
    using Factory = std::function<std::unique_ptr<Widget>(const LayoutElement&)>;

    Layouts();
    ~Layouts();

    // "bag/pop_bag_item_use" is "res/layout/bag/pop_bag_item_use.xml".
    static std::string pathOf(std::string_view file);
    bool exists(std::string_view file) const;
    // The root is anchored at its bottom-left corner. Setting its size lays everything out again.
    std::unique_ptr<Widget> load(std::string_view file);
    // Has `file` answered by this text instead of the disk.
    void define(std::string_view file, std::string_view xml);
    // Reads each file anew when it is next loaded.
    void forget();
    // Changes whenever a file may load differently from before (define, forget, a new kind) and differs between
    // instances: whatever was built from an earlier load is stale once it has changed.
    std::uint64_t revision() const;
    std::shared_ptr<const TimelineData> timelineOf(std::string_view file);

    // Adds a kind of element, such as "RichText". A style of that name gives its defaults.
    void registerElement(std::string kind, Factory factory);

private:
    struct State;
    std::unique_ptr<State> _state;
};

Layouts& layouts();

}  // namespace cloudstep
