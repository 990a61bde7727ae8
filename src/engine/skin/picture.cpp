// Stacks the layers of a skin entry into one picture.
#include "engine/skin/picture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/render/bitmap_ops.h"
#include "engine/skin/skin.h"
#include "engine/text/fonts.h"
#include "engine/text/lettering.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/utf8.h"

namespace cloudstep {
namespace {

using PictureKind = SkinLayer::Kind;
using Options = decltype(SkinLayer::options);

// Each step from an entry to one it names adds one to the depth. Going past this limit is taken
// for a circle.
constexpr int kDeepestReference = 8;
// Options that any layer takes, and that are therefore not handed on to the entry that it names.
constexpr std::string_view kCommonOptions[] = {"at",  "box", "scale", "inset", "rotate", "alpha", "tint",
                                               "dye", "hue", "blur",  "halo",  "grain",  "shadow"};
// Words that a layer may carry without a value; finishOf() refuses others.
constexpr std::string_view kFlags[] = {"flip", "flipy", "grey", "shadow", "inside", "flat", "vertical"};

// What is done to a layer once it is painted.
struct Finish {
    bool flipX = false;
    bool flipY = false;
    Affine turn;
    Color tint;
    Color dye;
    Color halo;
    float hue = 0;
    float blur = 0;
    float grain = 0;
    float shadow = 0;
    bool inside = false;

    // These effects put pixels outside the layer's own box, so paintStack() must give such a layer
    // a sheet of the full picture. Others are drawn straight onto the result.
    bool reachesBeyondBox() const { return turn != Affine{} || blur > 0 || halo.a > 0 || shadow > 0; }
};

struct PlacedLayer {
    Picture picture;
    Size box;
    // From the entry's centre, y up.
    Vec2 at;
    Finish finish;
};

// Declared ahead because layers and entries call each other: an image layer resolves another
// entry, whose layers may do the same.
Picture resolvePicture(std::string_view path, const Options& handed, int depth);

float shorterSide(Size size) {
    return std::min(size.width, size.height);
}

// For 200x100 in a box of 100x100 the ratios are 0.5 and 1. Contain takes the smaller and gives
// 100x50; Cover takes the larger and gives 200x100, which hangs over the sides.
Size fitted(Size size, Size box, Picture::Fit fit) {
    const float across = box.width / size.width;
    const float down = box.height / size.height;
    if (fit == Picture::Fit::Stretch) return box;
    return size * (fit == Picture::Fit::Contain ? std::min(across, down) : std::max(across, down));
}

std::optional<Size> boxOption(const SkinLayer& layer) {
    const auto sides = layer.numbers("box");
    // With a single number, front and back are the same one, so box=80 is a square.
    if (sides.empty()) return std::nullopt;
    if (sides.front() <= 0 || sides.back() <= 0) fail("box={} is empty", layer.text("box"));
    return Size(sides.front(), sides.back());
}

Picture filePicture(const std::string& path, std::string bytes) {
    try {
        // Reads just the size here; the pixels are decoded when the picture is painted. The bytes
        // move into the painter, so this must come before it is made.
        const PixelSize size = encodedImageSize(bytes);
        return {.size = {size.width, size.height},
                .anyThread = true,
                .paint = [bytes = std::move(bytes)](Size box, float density) {
                    return resized(decodeImage(bytes), pixelSize(box, density));
                }};
    } catch (const Fault& fault) {
        fail("{}: {}", path, fault.what());
    }
}

Picture emojiPicture(const SkinLayer& layer) {
    size_t at = 0;
    const char32_t character = utf8::next(layer.subject, at);
    // A painter made in advance holds what it needs, so it may run on any thread. Without one,
    // painting goes back to the font service, and the picture does not claim anyThread.
    if (auto painter = service<Fonts>().emojiPainter(character)) {
        return {.size = {88, 88},
                .fit = Picture::Fit::Contain,
                .anyThread = true,
                .paint = [painter = std::move(painter)](Size box, float density) {
                    return painter(pixelSize(box, density).width);
                }};
    }
    return {.size = {88, 88}, .fit = Picture::Fit::Contain, .paint = [character](Size box, float density) {
                return service<Fonts>().emoji(character, pixelSize(box, density).width);
            }};
}

std::string oneCharacterALine(std::string_view text) {
    std::string column;
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        // next() moves `at` past one character, which may be several bytes, so "AB" becomes "A", a
        // line break and "B".
        utf8::next(text, at);
        column.append(start > 0 ? "\n" : "").append(text.substr(start, at - start));
    }
    return column;
}

// `room` is what the lettering must fit within, and `height` its size unless the line states one.
Picture captionPicture(SkinLayer layer, std::optional<Size> room, float height) {
    const std::string text = layer.has("vertical") ? oneCharacterALine(layer.subject) : layer.subject;
    // try_emplace keeps a size that the line states. Otherwise the height is used, but not below
    // 8. The layer is a copy, so the caller's options stay as they were.
    layer.options.try_emplace("size", fmt::format("{:.0f}", std::max(height, 8.F)));
    TextStyle style = layer.textStyle();
    // Pulls the characters of a column closer together: at size 32 the spacing is -4.
    if (layer.has("vertical")) style.lineSpacing = -style.size / 8;
    auto lettering = std::make_shared<const Lettering>(text, style);
    const Size full = lettering->size();
    // Lettering is made smaller to fit but not larger. At 300x60 in a room of 200x60 the factor is
    // 2/3, which gives 200x40.
    const float shrink = room ? std::min(1.F, fitted(full, *room, Picture::Fit::Contain).width / full.width) : 1;
    return {.size = full * shrink,
            .fit = Picture::Fit::Contain,
            .anyThread = true,
            .paint = [lettering = std::move(lettering)](Size box, float density) {
                // Paints the lettering at its final scale instead of resampling a bitmap. For
                // lettering 300 wide in a box of 150 at density 2, the scale is 1.
                return lettering->paint(density * box.width / lettering->size().width);
            }};
}

Picture captionWithin(const SkinLayer& layer, std::optional<Size> entry, bool first) {
    // A stated box decides both room and height. Without an entry size there is nothing to fit, so
    // the size is 32. A caption that comes first is the picture itself and may fill the entry; a
    // later one sits on a plate and gets less.
    if (const auto box = boxOption(layer)) return captionPicture(layer, box, shorterSide(*box));
    if (!entry) return captionPicture(layer, std::nullopt, 32);
    if (first) return captionPicture(layer, entry, std::min(shorterSide(*entry) * 0.8F, 96.F));
    // A round or square plate has less room for its width than an oblong one.
    const bool oblong = entry->width > 1.6F * entry->height;
    // An entry of 200x100 is oblong, since 200 is more than 160: the room is 164x92 and the height
    // 52. One of 100x100 gets 74x92 and 50.
    const Size room(entry->width * (oblong ? 0.82F : 0.74F), entry->height * 0.92F);
    return captionPicture(layer, room, std::min(shorterSide(*entry) * (oblong ? 0.52F : 0.5F), 64.F));
}

Picture layerPicture(const SkinLayer& layer, std::optional<Size> entry, bool first, int depth) {
    switch (layer.kind) {
        case PictureKind::Svg: return svgPicture(layer);
        case PictureKind::Emoji: return emojiPicture(layer);
        case PictureKind::Caption: return captionWithin(layer, entry, first);
        case PictureKind::Image: {
            Options handed = layer.options;
            // The common options act on this layer's result in finishOf() and placePicture().
            // Handed on as well, a rotation or scale would be applied twice.
            for (const std::string_view name : kCommonOptions) handed.erase(std::string(name));
            return resolvePicture(layer.subject, handed, depth + 1);
        }
        // Words are drawn as shapes below the switch, except "none", which paints an empty bitmap
        // and so can hold a place in the stack.
        case PictureKind::Word: break;
    }
    if (layer.subject == "none") {
        return {.size = {64, 64}, .anyThread = true, .paint = [](Size, float) { return Bitmap(); }};
    }
    // A shape is made for the size it will have: its own box if stated, else the entry's, which is
    // unknown while the first layer of an entry without a size is being made.
    return shapePicture(layer, boxOption(layer) ? boxOption(layer) : entry);
}

Size defaultBox(const SkinLayer& layer, const Picture& picture, Size entry, bool first) {
    // The order of these tests decides. A caption comes before the box option because it was
    // already fitted to that box and would otherwise lose its shrunken size.
    if (layer.kind == PictureKind::Caption) return picture.size;
    if (const auto box = boxOption(layer)) return *box;
    // Room is left for the shadow.
    if (layer.kind == PictureKind::Emoji) return entry * (first ? 0.92F : 0.62F);
    if (first || layer.kind == PictureKind::Word) return entry;
    // A layer that is moved but not scaled keeps its natural size. With a scale, it falls through
    // and is measured against the entry.
    if (layer.has("at") && !layer.has("scale")) return picture.size;
    // Pictures that can stretch by slices or that cover take the whole entry. Others are fitted
    // inside it with their proportions kept.
    const bool fills = picture.slice.any() || picture.fit == Picture::Fit::Cover;
    return fills ? entry : fitted(picture.size, entry, Picture::Fit::Contain);
}

Finish finishOf(const SkinLayer& layer) {
    for (const std::string& word : layer.words) {
        // A word that is no flag most likely belongs to a layer whose '+' was left out, so it is
        // reported, not ignored.
        if (std::find(std::begin(kFlags), std::end(kFlags), word) != std::end(kFlags)) continue;
        fail("'{}' is no option; a '+' goes between layers", word);
    }
    // The alpha option multiplies the tint's own alpha: 0.5 on an opaque tint gives 127. Grey is a
    // dye in gray unless a dye is named. An emoji has a shadow of 0.45 even unasked, and shadow=0
    // takes it away.
    const Color tint = layer.color("tint", Color::white);
    // Pixel rows run downwards, which reverses the sense of a rotation.
    return {.flipX = layer.has("flip"),
            .flipY = layer.has("flipy"),
            .turn = Affine::placement({}, -layer.number("rotate", 0), {1, 1}),
            .tint = tint.withAlpha(static_cast<int>(tint.a * layer.number("alpha", 1))),
            .dye = layer.color("dye", layer.has("grey") ? Color::gray : Color::clear),
            .halo = layer.color("halo", Color::clear),
            .hue = layer.number("hue", 0),
            .blur = layer.number("blur", 0),
            .grain = layer.number("grain", 0),
            .shadow = layer.number("shadow", layer.has("shadow") || layer.kind == PictureKind::Emoji ? 0.45F : 0),
            .inside = layer.has("inside")};
}

PlacedLayer placePicture(const SkinLayer& layer, Picture picture, Size entry, bool first) {
    // The scale comes first and the inset is then taken off each side: a box of 100 with scale 0.8
    // and inset 10 leaves 60.
    const Size whole = defaultBox(layer, picture, entry, first) * layer.number("scale", 1);
    const Size room = Rect({}, whole).expanded(-layer.number("inset", 0)).size();
    if (room.empty()) fail("no room is left for '{}'", layer.subject);
    const auto at = layer.numbers("at");
    if (!at.empty() && at.size() != 2) fail("at={} needs x,y", layer.text("at"));
    // Worked out before the picture is moved into the result, as it needs the picture's size and
    // fit.
    const Size box = fitted(picture.size, room, picture.fit);
    return {std::move(picture), box, at.empty() ? Vec2() : Vec2(at[0], at[1]), finishOf(layer)};
}

Vec2 centerOf(const PlacedLayer& layer, PixelSize size, float density) {
    // The offset has y up and pixel rows run down, hence the minus. On 200x200 pixels at density
    // 2, an offset of (10, 5) gives (120, 90).
    return Vec2(size.width, size.height) / 2 + Vec2(layer.at.x, -layer.at.y) * density;
}

void drawCentered(Bitmap& target, const Bitmap& art, Vec2 center) {
    drawOver(target, art, std::lround(center.x - art.width / 2.F), std::lround(center.y - art.height / 2.F));
}

// The layer's pixels where they belong in a picture of the entry's size.
Bitmap positioned(Bitmap art, const PlacedLayer& layer, PixelSize size, float density) {
    const Vec2 center = centerOf(layer, size, density);
    const Vec2 half = Vec2(art.width, art.height) / 2;
    if (layer.finish.turn != Affine{}) {
        // Read from right to left: the art's middle goes to the origin, is turned there, and moves
        // to its place. Without the first step it would swing around its corner.
        return transformed(art, size, Affine::translation(center) * layer.finish.turn * Affine::translation(-half));
    }
    // Art that already covers the sheet exactly is passed on without a copy.
    if (center == half && art.width == size.width && art.height == size.height) return art;
    Bitmap sheet(size.width, size.height);
    drawCentered(sheet, art, center);
    return sheet;
}

// Paints the softened outline on a new sheet first and the old sheet over it. `drop` moves the
// outline down by that many pixels.
void putBehind(Bitmap& sheet, Color color, float gain, float radius, int drop) {
    Bitmap result(sheet.width, sheet.height);
    drawOver(result, softSilhouette(sheet, radius, color, gain), 0, drop);
    drawOver(result, sheet);
    sheet = std::move(result);
}

Bitmap paintArt(const PlacedLayer& layer, float density) {
    const Finish& finish = layer.finish;
    // The order shows in the result: the hue is shifted before the dye and tint, which therefore
    // keep the colours asked for. Mirroring happens before positioned() turns the art, so a flip
    // follows the layer's own axes.
    Bitmap art = layer.picture.paint(layer.box, density);
    if (finish.hue != 0) shiftHue(art, finish.hue);
    if (finish.dye.a > 0) dye(art, finish.dye);
    if (finish.tint != Color::white) multiply(art, finish.tint, finish.tint);
    if (finish.grain > 0) addGrain(art, finish.grain, density);
    mirror(art, finish.flipX, finish.flipY);
    return art;
}

Bitmap paintLayer(const PlacedLayer& layer, PixelSize size, float density) {
    const Finish& finish = layer.finish;
    // The art is put on the full sheet before it is blurred, so the blur has room to spread beyond
    // the box.
    Bitmap sheet = positioned(paintArt(layer, density), layer, size, density);
    blur(sheet, finish.blur * density);
    // For a box whose shorter side is 96 this is 3, or 6 pixels at density 2: the halo's radius is
    // then 15 and the shadow drops 4. From 160 upwards it stays at 5 before density.
    const float reach = std::clamp(shorterSide(layer.box) / 32, 1.5F, 5.F) * density;
    if (finish.halo.a > 0) putBehind(sheet, finish.halo, 2, 2.5F * reach, 0);
    // Comes after the halo, so the outline that casts the shadow includes it.
    if (finish.shadow > 0) putBehind(sheet, Color(16, 10, 4, finish.shadow * 255), 1, reach, std::lround(reach * 0.7F));
    return sheet;
}

Bitmap paintStack(const std::vector<PlacedLayer>& layers, PixelSize pixels, float density) {
    // The first layer takes the full route whatever its finish, because it makes the sheet that
    // the others are drawn on. The list must not be empty.
    Bitmap result = paintLayer(layers[0], pixels, density);
    for (size_t i = 1; i < layers.size(); ++i) {
        const PlacedLayer& layer = layers[i];
        if (layer.finish.inside) {
            // Given a sheet of the same size as the result, so that the two can be matched pixel
            // by pixel.
            drawInside(result, paintLayer(layer, pixels, density));
        } else if (layer.finish.reachesBeyondBox()) {
            drawOver(result, paintLayer(layer, pixels, density));
        } else {
            drawCentered(result, paintArt(layer, density), centerOf(layer, pixels, density));
        }
    }
    return result;
}

Bitmap paintEntry(const std::vector<PlacedLayer>& layers, const Picture& entry, Size box, float density) {
    const SliceInsets& slice = entry.slice;
    if (box == entry.size) return paintStack(layers, pixelSize(box, density), density);
    if (!slice.any()) {
        // The larger ratio is used, so the stack is painted at least as big as needed and then
        // only scaled down. An entry of 100x50 shown at 200x50 is painted at 200x100 and squeezed
        // to half its height.
        const float zoom = std::max(box.width / entry.size.width, box.height / entry.size.height);
        const PixelSize wanted = pixelSize(box, density);
        // Where only the rounding differs, there is nothing to resample.
        const PixelSize zoomed = pixelSize(entry.size, density * zoom);
        // A total difference of one pixel counts as rounding. The stack is then painted at the
        // wanted size directly and stays sharp.
        const bool sameShape = std::abs(zoomed.width - wanted.width) + std::abs(zoomed.height - wanted.height) <= 1;
        Bitmap stack = paintStack(layers, sameShape ? wanted : zoomed, density * zoom);
        return sameShape ? std::move(stack) : resized(stack, wanted);
    }
    // Painted at the entry's own size, so the borders keep their width while the middle stretches.
    // The insets are in the entry's units and must be turned into pixels.
    return resizedSliced(paintStack(layers, pixelSize(entry.size, density), density), pixelSize(box, density),
                         {slice.left * density, slice.top * density, slice.right * density, slice.bottom * density});
}

// Where the layer lies in an entry of that size, from its bottom left corner, y up.
Rect placeIn(const PlacedLayer& layer, Size entry) {
    // Cut to the entry, so a layer that hangs over the edge reports just the part within it.
    const Vec2 center = Vec2(entry.width, entry.height) / 2 + layer.at;
    return Rect(center - Vec2(layer.box.width, layer.box.height) / 2, layer.box).intersection(Rect({}, entry));
}

// Borders that do not fit the size are cut down, leaving a middle to stretch.
SliceInsets sliceWithin(SliceInsets slice, Size size) {
    // Both borders shrink by one factor and leave at least 2 for the middle where the length
    // allows. Two borders of 30 in a length of 50 get 48/60 = 0.8 and become 24 each.
    const auto limit = [](float& low, float& high, float length) {
        const float shrink = low + high > 0 ? std::clamp((length - 2) / (low + high), 0.F, 1.F) : 1;
        low *= shrink;
        high *= shrink;
    };
    limit(slice.left, slice.right, size.width);
    limit(slice.top, slice.bottom, size.height);
    return slice;
}

Picture entryPicture(SkinEntry entry, const Options& handed, int depth) {
    std::vector<PlacedLayer> layers;
    std::optional<Size> size = entry.size;
    std::optional<Rect> caption;
    bool stretches = true;
    bool anyThread = true;
    for (SkinLayer& layer : entry.layers) {
        const bool first = layers.empty();
        // Options from the entry that refers to this one go to the first layer and to SVG layers,
        // where they override the layer's own.
        if (first || layer.kind == PictureKind::Svg) {
            for (const auto& [name, value] : handed) layer.options[name] = value;
        }
        Picture picture = layerPicture(layer, size, first, depth);
        // Without a stated size, the first layer sets it for the entry, and later layers are
        // measured against it. This must come before placePicture().
        if (!size) size = boxOption(layer).value_or(picture.size);
        // One layer without slices is enough to stop the stack from stretching by them, unless the
        // entry states its own.
        stretches = stretches && picture.slice.any();
        anyThread = anyThread && picture.anyThread;
        layers.push_back(placePicture(layer, std::move(picture), *size, first));
        if (layer.kind == PictureKind::Caption && !caption) caption = placeIn(layers.back(), *size);
    }
    Picture result{.size = *size, .fit = layers[0].picture.fit, .anyThread = anyThread, .caption = caption};
    if (stretches) result.slice = layers[0].picture.slice;
    result.slice = sliceWithin(entry.slice.value_or(result.slice), *size);
    // The painter gets a copy of the result from before `paint` is set, for its size and slices.
    // The layers are moved in last, after their fit and slices have been read. Painting happens
    // later, outside resolveAnew(), so the origin is added to a fault here.
    result.paint = [layers = std::move(layers), result, origin = entry.origin](Size box, float density) {
        try {
            return paintEntry(layers, result, box, density);
        } catch (const Fault& fault) {
            fail("{}: {}", origin, fault.what());
        }
    };
    return result;
}

// Many entries stand on a few others, such as the theme's plates and frames, each of which is made once for all of
// them. Only those are kept: a picture of its own is kept by the frame that shows it.
class BasePictures {
public:
    // Must come before keep(): this is where pictures made from older skin entries or files are
    // thrown out. The pointer holds until the next clearing, so the caller copies from it at once.
    const Picture* find(const std::string& key) {
        // A skin file added, or a file that may now stand in for an entry.
        const std::pair made{skin().revision(), files().generation()};
        if (_madeOf != made) {
            _pictures.clear();
            _madeOf = made;
        }
        const auto found = _pictures.find(key);
        return found == _pictures.end() ? nullptr : &found->second;
    }

    const Picture& keep(std::string key, Picture picture) {
        // When full, the store is emptied as a whole; what is still needed is made again on
        // demand.
        if (_pictures.size() >= kMostKept) _pictures.clear();
        return _pictures.insert_or_assign(std::move(key), std::move(picture)).first->second;
    }

private:
    static constexpr size_t kMostKept = 512;
    std::map<std::string, Picture, std::less<>> _pictures;
    std::pair<std::uint64_t, std::uint64_t> _madeOf;
};

Picture resolveAnew(std::string_view path, const Options& handed, int depth);

Picture resolvePicture(std::string_view path, const Options& handed, int depth) {
    if (depth == 0) return resolveAnew(path, handed, depth);
    std::string key(path);
    // The options belong in the key, because the same entry with another colour or size handed to
    // it is another picture.
    for (const auto& [name, value] : handed) key.append("\n").append(name).append("=").append(value);
    BasePictures& kept = service<BasePictures>();
    if (const Picture* picture = kept.find(key)) return *picture;
    // May come back to resolvePicture() for deeper entries, which use the same store. An entry
    // that fails throws here and is not kept, so a later request tries again.
    Picture made = resolveAnew(path, handed, depth);
    return kept.keep(std::move(key), std::move(made));
}

Picture resolveAnew(std::string_view path, const Options& handed, int depth) {
    if (!isContainedPath(path)) fail("{} lies outside the resources", path);
    // A file replaces a skin entry of the same path. The options handed on have no effect on it.
    if (auto bytes = files().read(path)) return filePicture(std::string(path), std::move(*bytes));
    // One that is there but could not be read, as when descriptors ran out, fails: the skin's entry would be kept in
    // its place for the rest of the run.
    if (files().exists(path)) fail("{} could not be read", path);
    std::optional<SkinEntry> entry = skin().find(path);
    if (!entry) fail("no image or skin entry for {}", path);
    const std::string origin = entry->origin;
    try {
        // Checked inside the try, so that each entry on the way out adds its origin and the
        // message shows the path of references that led here.
        if (depth > kDeepestReference) fail("entries refer to each other in a circle");
        return entryPicture(std::move(*entry), handed, depth);
    } catch (const Fault& fault) {
        fail("{}: {}", origin, fault.what());
    }
}

}  // namespace

Picture pictureOf(std::string_view path) {
    return resolvePicture(path, {}, 0);
}

std::optional<Rect> captionPlace(std::string_view path) {
    // A picture from a file has no known caption. For an entry, the place is worked out from its
    // layers without painting, in the entry's units, and is empty when no layer is a caption.
    if (files().exists(path)) return std::nullopt;
    return resolvePicture(path, {}, 0).caption;
}

}  // namespace cloudstep
