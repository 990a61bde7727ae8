// Reads skeleton files, following what each extends down to a rig.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>

#include "engine/skeleton/skeleton_data.h"
#include "engine/skin/skin.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

using Animation = SkeletonData::Animation;
using Channel = SkeletonData::Channel;
using SkeletonReaderProperty = Channel::Property;
using Slot = SkeletonData::Slot;

// Counts the steps of one chain of "extends". The ninth step is rejected, which ends a chain that
// leads back to itself.
constexpr int kMaxInheritance = 8;

// Rejecting unknown names makes a misspelt field an error at its place in the file, where it would
// otherwise pass for one left out.
void expectFields(const Json& record, std::initializer_list<std::string_view> known) {
    if (!record.isObject()) record.reject("must be an object");
    for (const Json& field : record) {
        if (std::ranges::find(known, field.key()) == known.end()) field.reject("is not a known field");
    }
}

// A missing member passes as null, so that a loop over it has nothing to do. The result is a value
// because callers loop over it directly: a reference to a temporary argument would be dead by the
// first step.
Json expectObject(const Json& json) {
    if (!json.isNull() && !json.isObject()) json.reject("must be an object");
    return json;
}

Json expectList(const Json& json) {
    if (!json.isNull() && !json.isArray()) json.reject("must be a list");
    return json;
}

// One number stands for both.
Vec2 readPair(const Json& json, Vec2 fallback) {
    if (json.isNull()) return fallback;
    // A scale of 2 becomes {2, 2}.
    if (json.isNumber()) return {json.asFloat(), json.asFloat()};
    if (!json.isArray() || json.size() != 2) json.reject("must be a number or a list of two");
    return {json[size_t{0}].asFloat(), json[1].asFloat()};
}

float readTime(const Json& json) {
    const float seconds = json.asFloat();
    // NaN is not below zero, so it takes the isfinite test to turn it away.
    if (seconds < 0 || !std::isfinite(seconds)) json.reject("is not a time");
    return seconds;
}

SkeletonData::Pose readPose(const Json& json) {
    // What is left out falls back to no offset, no turn and a scale of 1, so a record without
    // these fields leaves its parent's space unchanged.
    return {{json["x"].asFloat(0), json["y"].asFloat(0)}, json["rotation"].asFloat(0), readPair(json["scale"], {1, 1})};
}

easing::Curve readCurve(const Json& json, easing::Curve fallback) {
    if (json.isNull()) return fallback;
    const easing::Curve curve = easing::byName(json.asString());
    if (!curve) json.reject("is not an easing");
    return curve;
}

// Takes the member itself, whose key is the property's name and whose value holds the keys. The
// function has no return after the loop and relies on reject() to throw.
SkeletonReaderProperty boneProperty(const Json& keys) {
    static constexpr std::pair<std::string_view, SkeletonReaderProperty> names[] = {
        {"x", SkeletonReaderProperty::X},
        {"y", SkeletonReaderProperty::Y},
        {"rotation", SkeletonReaderProperty::Rotation},
        {"scale", SkeletonReaderProperty::Scale},
        {"scaleX", SkeletonReaderProperty::ScaleX},
        {"scaleY", SkeletonReaderProperty::ScaleY},
    };
    for (const auto& [name, property] : names) {
        if (name == keys.key()) return property;
    }
    keys.reject("is not a property of a bone");
}

std::vector<SkeletonData::Key> readKeys(const Json& json, easing::Curve curve) {
    // A plain number becomes one key at time 0, which valueAt() then gives for the whole
    // animation.
    if (json.isNumber()) return {{0, json.asFloat(), curve}};
    std::vector<SkeletonData::Key> keys;
    for (const Json& key : expectList(json)) {
        const float time = readTime(key[size_t{0}]);
        // valueAt() searches by time and needs this order. Equal times are let through and make a
        // jump: the value runs up to the first key's and goes on from the second's.
        if (!keys.empty() && time < keys.back().time) key.reject("comes before the key ahead of it");
        keys.push_back({time, key[1].asFloat(), readCurve(key[2], curve)});
    }
    // valueAt() reads a key without checking that there is one, so an empty list must not get past
    // here.
    if (keys.empty()) json.reject("has no keys");
    return keys;
}

// Rescales the times along with the duration: going from 2 to 3 seconds, the factor is 1.5 and a
// key at 1 moves to 1.5. From a duration of 0 the factor is 0, which avoids the division and puts
// the times at 0. Events are also capped, so that rounding cannot push one past the end.
void stretch(Animation& animation, float duration) {
    const float factor = animation.duration > 0 ? duration / animation.duration : 0;
    for (Channel& channel : animation.channels) {
        for (auto& key : channel.keys) key.time *= factor;
    }
    for (auto& event : animation.events) event.time = std::min(event.time * factor, duration);
    animation.duration = duration;
}

// The rigs, each parsed once for the many ids that it stands in for. A file that an update has replaced is read again.
class Rigs {
public:
    Json load(const std::string& path) {
        // The stamp is taken before the file is parsed. If the file is replaced in between, the
        // older stamp is kept with it, and the next load sees a difference and reads again.
        std::optional<FileStamp> stamp = files().stamp(path);
        Parsed& parsed = _parsed[path];
        // Without a stamp there is nothing to compare, so the file is read anew. When loading
        // throws, the assignment does not happen, and the old stamp stays with the old contents.
        if (!stamp || parsed.stamp != stamp) parsed = {.json = Json::load(path), .stamp = std::move(stamp)};
        return parsed.json;
    }

private:
    struct Parsed {
        Json json;
        std::optional<FileStamp> stamp;
    };

    std::map<std::string, Parsed, std::less<>> _parsed;
};

// Builds one skeleton by recursion: readFile() goes into the base before it adds its own records,
// so that these find the base's bones, slots and animations and can replace them. The data, the
// variables and the depth are shared by the whole chain, so a reader serves for one read().
class SkeletonReaderReader {
public:
    explicit SkeletonReaderReader(std::string_view path) : _path(path) {}

    std::shared_ptr<SkeletonData> read() {
        _data->sources.push_back(_path);
        // A real file takes precedence over an entry in the skin for the same path.
        if (files().exists(_path)) {
            readFile(Json::load(_path));
        } else {
            readStandIn();
        }
        return _data;
    }

private:
    void readStandIn() {
        // Looks up the path first asked for, also when a file comes here by extending "skin".
        const std::optional<SkinEntry> entry = skin().find(_path);
        if (!entry) fail("{}: no such skeleton", _path);
        const SkinLayer& layer = entry->layers.front();
        if (layer.subject != "rig" || layer.words.empty()) fail("{}: a skeleton needs `rig NAME`", entry->origin);
        // insert() leaves existing names alone. A file that extends "skin" therefore keeps its own
        // variables, and the entry's options in turn hold against the rig's defaults.
        _variables.insert(layer.options.begin(), layer.options.end());
        readRig(layer.words.front());
    }

    void readRig(const std::string& name) {
        std::string path = "res/anim/rig/" + name + ".json";
        const Json file = service<Rigs>().load(path);
        _data->sources.push_back(std::move(path));
        readFile(file);
    }

    void readFile(const Json& file) {
        expectFields(file, {"extends", "vars", "bones", "slots", "animations"});
        // The first value of a variable holds, so a file overrides what it extends.
        for (const Json& variable : expectObject(file["vars"])) _variables.emplace(variable.key(), variable.asString());
        // The base is read after the variables, since its slots are filled in with them, and
        // before this file's own records, which build on it.
        if (const Json* base = file.find("extends")) {
            if (++_depth > kMaxInheritance) base->reject("extends itself");
            base->asString() == "skin" ? readStandIn() : readRig(base->asString());
        }
        // Slots refer to bones, and animations to both, by index. A name is looked up at once
        // among what has been read, so this order matters.
        for (const Json& bone : expectList(file["bones"])) readBone(bone);
        for (const Json& slot : expectList(file["slots"])) readSlot(slot);
        for (const Json& animation : expectObject(file["animations"])) readAnimation(animation);
        // Checked in a second pass, so that an animation may name one that comes after it. The
        // result is dropped; the call is made for its rejection of unknown names.
        for (const Json& animation : file["animations"]) {
            if (const Json* loop = animation.find("loop")) animationNamed(*loop);
        }
    }

    void readBone(const Json& json) {
        expectFields(json, {"name", "parent", "x", "y", "rotation", "scale"});
        const std::string name = json["name"].asString();
        // A known bone gets a new setup pose but keeps its index and parent, so slots and channels
        // that already point at it still fit.
        if (const int known = _data->findBone(name); known >= 0) {
            _data->bones[static_cast<size_t>(known)].setup = readPose(json);
            return;
        }
        // The parent must have been read already, which keeps parents ahead of their children in
        // the list.
        const int parent = json.has("parent") ? boneNamed(json["parent"].asString(), json["parent"]) : -1;
        _data->bones.push_back({name, parent, readPose(json)});
    }

    void readSlot(const Json& json) {
        expectFields(json, {"name", "bone", "image", "shape", "x", "y", "rotation", "scale", "size", "anchor", "color",
                            "alpha", "additive"});
        Slot slot;
        slot.name = json["name"].asString();
        // A slot that names no bone hangs on the bone of its own name.
        slot.bone = boneNamed(json["bone"].asString(slot.name), json["bone"]);
        const SkeletonData::Pose pose = readPose(json);
        slot.offset = Affine::placement(pose.position, pose.rotation, pose.scale);
        slot.anchor = readPair(json["anchor"], anchor::center);
        slot.alpha = json["alpha"].asFloat(1);
        slot.additive = json["additive"].asBool(false);
        if (json.has("size")) {
            const Vec2 size = readPair(json["size"], {});
            slot.size = Size{size.x, size.y};
        }
        if (json.has("color")) {
            const std::optional<Color> color = skinColor(fill(json["color"]));
            if (!color) json["color"].reject("is not a colour");
            slot.color = *color;
        }
        readSubject(json, slot);

        // A known slot is replaced as a whole: fields left out go back to their defaults, not to
        // the base's values. It keeps its place, and with it the drawing order and the index that
        // Alpha channels use.
        const auto known = std::ranges::find(_data->slots, slot.name, &Slot::name);
        (known == _data->slots.end() ? _data->slots.emplace_back() : *known) = std::move(slot);
    }

    void readSubject(const Json& json, Slot& slot) const {
        if (!json.has("shape")) {
            slot.image = fill(json["image"]);
            return;
        }
        const std::string shape = json["shape"].asString();
        if (shape != "rect" && shape != "ellipse") json["shape"].reject("must be \"rect\" or \"ellipse\"");
        // An image can lend the slot its size, but a shape has none, and its box would come out
        // empty.
        if (!slot.size) json["size"].reject("is needed for a shape");
        slot.shape = shape == "rect" ? Slot::Shape::Rect : Slot::Shape::Ellipse;
    }

    void readAnimation(const Json& json) {
        expectFields(json, {"like", "duration", "ease", "loop", "bones", "slots", "events"});
        Animation animation;
        // Copies the model before anything is stored, so an animation may be like the base's one
        // of the same name that it replaces.
        if (const Json* model = json.find("like")) animation = animationNamed(*model);
        // Comes before this record's own keys are added: these are already written in the new
        // duration's time and must not be scaled.
        if (json.has("duration") || !json.has("like")) stretch(animation, readTime(json["duration"]));
        // Not taken over from the model: without a "loop" of its own the copy has none.
        animation.loop = json["loop"].asString("");

        const easing::Curve curve = readCurve(json["ease"], easing::linear);
        const auto setChannel = [&](SkeletonReaderProperty property, int target, const Json& keys) {
            // Replaces a channel copied from the model, or two would drive the same property.
            // Other properties and targets keep the model's keys.
            std::erase_if(animation.channels,
                          [&](const Channel& old) { return old.property == property && old.target == target; });
            animation.channels.push_back({property, target, readKeys(keys, curve)});
        };
        for (const Json& bone : expectObject(json["bones"])) {
            for (const Json& keys : expectObject(bone))
                setChannel(boneProperty(keys), boneNamed(bone.key(), bone), keys);
        }
        for (const Json& slot : expectObject(json["slots"])) {
            expectFields(slot, {"alpha"});
            setChannel(SkeletonReaderProperty::Alpha, slotNamed(slot), slot["alpha"]);
        }
        // A list of events replaces the model's as a whole; without one, the model's stay at their
        // stretched times.
        if (const Json* events = json.find("events")) readEvents(*events, animation);
        _data->animations[json.key()] = std::move(animation);
    }

    static void readEvents(const Json& json, Animation& animation) {
        animation.events.clear();
        for (const Json& event : expectList(json)) {
            const float time = readTime(event[size_t{0}]);
            // The duration must be settled before this is called, as the times are held against
            // it.
            if (time > animation.duration) event.reject("comes after the animation's end");
            animation.events.push_back({time, event[1].asString()});
        }
        // Events may be written in any order. The stable sort keeps those at one time as they
        // stand in the file.
        std::ranges::stable_sort(animation.events, {}, &SkeletonData::KeyEvent::time);
    }

    int boneNamed(const std::string& name, const Json& where) const {
        const int bone = _data->findBone(name);
        if (bone < 0) where.reject(fmt::format("there is no bone \"{}\" ahead of it", name));
        return bone;
    }

    int slotNamed(const Json& member) const {
        const auto slot = std::ranges::find(_data->slots, member.key(), &Slot::name);
        if (slot == _data->slots.end()) member.reject("is not a slot");
        return static_cast<int>(slot - _data->slots.begin());
    }

    const Animation& animationNamed(const Json& name) const {
        const Animation* animation = _data->findAnimation(name.asString());
        if (!animation) name.reject("is not an animation");
        return *animation;
    }

    // Replaces each {name} by the variable's value.
    std::string fill(const Json& json) const {
        std::string text = json.asString();
        // With who = cat, "ui/{who}.png" becomes "ui/cat.png". The search goes on behind the
        // inserted value, so braces within a value are left as they are and cannot cause an
        // endless loop.
        for (size_t open = text.find('{'); open != std::string::npos;) {
            const size_t close = text.find('}', open);
            const auto variable = _variables.find(text.substr(open + 1, close - open - 1));
            if (close == std::string::npos || variable == _variables.end()) json.reject("names an unknown variable");
            text.replace(open, close + 1 - open, variable->second);
            open = text.find('{', open + variable->second.size());
        }
        return text;
    }

    std::string _path;
    std::shared_ptr<SkeletonData> _data = std::make_shared<SkeletonData>();
    std::map<std::string, std::string> _variables;
    int _depth = 0;
};

}  // namespace

bool skeletonExists(std::string_view path) {
    // The path is checked first, so one that leads out of the resources is not looked up on disk.
    return isContainedPath(path) && (skin().has(path) || files().exists(path));
}

std::shared_ptr<SkeletonData> readSkeleton(std::string_view path) {
    if (!isContainedPath(path)) fail("{} lies outside the resources", path);
    return SkeletonReaderReader(path).read();
}

}  // namespace cloudstep
