// The id of a model, effect, combined skill or particle: a number or a text, which names its folder.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace cloudstep {

class SpineId {
public:
    SpineId() = default;
    SpineId(std::integral auto number) : _text(std::to_string(number)) {}
    SpineId(std::string text) : _text(std::move(text)) {}
    SpineId(const char* text) : _text(text) {}

    const std::string& text() const { return _text; }
    bool empty() const { return _text.empty(); }
    bool operator==(const SpineId&) const = default;

    // FOLDER/ID/ID followed by the extension.
    std::string fileIn(std::string_view folder, std::string_view extension = ".json") const {
        return std::string(folder) + '/' + _text + '/' + _text + std::string(extension);
    }

private:
    std::string _text;
};

}  // namespace cloudstep
