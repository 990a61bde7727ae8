/*
 * Reads a property list into a ParticleConfig and refuses whatever it doesn't recognise. The
 * reader first gathers the dictionary into a map of strings; each lookup then takes its entry out,
 * so what is still there after the last read is an unknown key. Keys that are absent leave the
 * defaults of the struct alone, except for the image, which must be given.
 */
#include "engine/particles/particle_config.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <pugixml.hpp>

#include "engine/render/image_cache.h"
#include "engine/skin/skin_entry.h"
#include "platform/fault.h"
#include "platform/files.h"

namespace cloudstep {
namespace {

constexpr float kMostParticles = 10000;

// The entries of a property list's dictionary; each is taken once, so that those left over can be refused.
class Properties {
public:
    explicit Properties(std::string_view path) : _path(path) {
        const std::optional<std::string> text = files().read(path);
        if (!text) fail("{}: cannot be read", path);
        pugi::xml_document document;
        if (const auto parsed = document.load_buffer(text->data(), text->size()); !parsed) {
            const auto end = text->begin() + std::min(parsed.offset, std::ssize(*text));
            fail("{}:{}: {}", path, 1 + std::count(text->begin(), end, '\n'), parsed.description());
        }
        for (const pugi::xml_node key : document.child("plist").child("dict").children("key")) {
            const pugi::xml_node value = key.next_sibling();
            // A value such as <true/> has no content, so its element name is stored instead. A key
            // that occurs twice keeps its last value.
            _values[key.child_value()] = value.first_child() ? value.child_value() : value.name();
        }
    }

    std::optional<std::string> text(const std::string& key) {
        // Extracting removes the entry, so asking again for the same key finds nothing.
        auto entry = _values.extract(key);
        return entry ? std::optional(entry.mapped()) : std::nullopt;
    }

    void read(const std::string& key, float& value) {
        const std::optional<std::string> given = text(key);
        if (!given) return;
        const char* end = given->data() + given->size();
        const auto parsed = std::from_chars(given->data(), end, value);
        // Text left after the number is refused, as in "12px", and so are "inf" and "nan", which
        // from_chars accepts.
        if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(value)) reject(key, "is not a number");
    }

    // Either key may be given without the other: "life" sets the mean and "lifeSpread" the spread.
    void read(const std::string& key, ParticleConfig::Varying& value) {
        read(key, value.mean);
        read(key + "Spread", value.spread);
    }

    void read(const std::string& key, Color& value) {
        const std::optional<std::string> given = text(key);
        if (!given) return;
        const std::optional<Color> color = skinColor(*given);
        if (!color) reject(key, "is not a colour");
        value = *color;
    }

    void expectNoMore() const {
        if (!_values.empty()) reject(_values.begin()->first, "is not a known key");
    }

    [[noreturn]] void reject(const std::string& key, std::string_view problem) const {
        fail("{}: \"{}\" {}", _path, key, problem);
    }

private:
    std::string _path;
    std::map<std::string, std::string> _values;
};

}  // namespace

ParticleConfig ParticleConfig::load(std::string_view path) {
    Properties properties(path);
    ParticleConfig config;
    const std::optional<std::string> image = properties.text("image");
    if (!image) properties.reject("image", "is missing");
    config.additive = properties.text("additive") == "true";
    auto limit = static_cast<float>(config.limit);
    properties.read("limit", limit);
    // Clamped while still a float, so that the conversion to int can't overflow: 20000 becomes
    // 10000, -5 becomes 0 and 2.7 becomes 2.
    config.limit = static_cast<int>(std::clamp(limit, 0.F, kMostParticles));
    properties.read("rate", config.rate);
    properties.read("duration", config.duration);
    properties.read("life", config.life);
    properties.read("x", config.x);
    properties.read("y", config.y);
    properties.read("direction", config.direction);
    properties.read("speed", config.speed);
    properties.read("spin", config.spin);
    properties.read("startSize", config.startSize);
    properties.read("endSize", config.endSize);
    properties.read("gravityX", config.gravity.x);
    properties.read("gravityY", config.gravity.y);
    properties.read("startColor", config.startColor);
    properties.read("endColor", config.endColor);
    // Must follow every read, or a valid key not yet taken would be refused.
    properties.expectNoMore();
    config.image = images().frame(*image);
    return config;
}

}  // namespace cloudstep
