// Cuts rich-text markup into runs. It knows no tag names, gives attributes no meaning, and accepts any text.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cloudstep {

struct MarkupValue {
    enum class Kind { String, Number, Boolean };

    Kind kind = Kind::String;
    // As written, less its quotes.
    std::string text;

    // A quoted number counts too.
    std::optional<double> number() const;
    bool isTrue() const;
    // The pieces between commas, as of "goods,1001".
    std::vector<std::string> words() const;
};

struct MarkupRun {
    // In lower case, as are the attributes' names.
    std::string labelname;
    // Empty only for a self-closing tag.
    std::string content;
    std::map<std::string, MarkupValue, std::less<>> attributes;

    const MarkupValue* find(std::string_view name) const;
    // Empty when absent.
    std::string_view text(std::string_view name) const;
    double number(std::string_view name, double fallback) const;
    bool flag(std::string_view name) const;

    // The run written back as markup.
    std::string toMarkup() const;
};

namespace labelparser {

std::vector<MarkupRun> parse(std::string_view text);

}  // namespace labelparser
}  // namespace cloudstep
