/*
 * Resizes, warps, blurs, recolours and blends pictures in memory, whose colours are taken as
 * premultiplied by alpha. Where several pixels are mixed or a result may leave its range, the work
 * mostly goes through Sum, which gathers in floats and brings the result back into bytes. Resizing
 * and blurring read along rows and write columns, so every second pass restores the orientation
 * and their callers run an even number of passes. Some functions change the bitmap they are given
 * and others return a new one; none keeps state between calls.
 */
#include "engine/render/bitmap_ops.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/pixel_runs.h"

namespace cloudstep {
namespace {

// A weighted sum of pixels, with the four channels in one vector register.
struct Sum {
    using Channels [[gnu::vector_size(16)]] = float;
    using Integers [[gnu::vector_size(16)]] = int;

    // Red, green, blue and alpha on a scale of 0 to 255, neither rounded nor limited yet. A
    // negative weight takes a pixel out again.
    Channels channels{};

    Sum() = default;
    Sum(float r, float g, float b, float a) : channels{r, g, b, a} {}

    void add(Pixel pixel, float weight) {
        // The channels are masked where they lie, alpha a bit lower to keep clear of the sign, and scaled afterwards.
        const auto bits = std::bit_cast<std::uint32_t>(pixel);
        // Every lane starts with the whole pixel, and the mask leaves one channel in each, still
        // at its own height. A green of 128 stands there as 32768, and the factor 0x1p-8 brings it
        // back.
        Integers masked = Integers{} + static_cast<int>(bits);
        masked[3] = static_cast<int>(bits >> 1);
        masked &= Integers{0xFF, 0xFF << 8, 0xFF << 16, 0xFF << 23};
        channels += __builtin_convertvector(masked, Channels) * Channels{1, 0x1p-8F, 0x1p-16F, 0x1p-23F} * weight;
    }
    // Alpha is capped first and the colours then at alpha, which a premultiplied colour may not
    // exceed: a red of 200.3 with an alpha of 180.2 becomes 180. Small negative remainders, such
    // as a running sum can leave, become 0.
    Pixel pixel() const {
        const Channels alpha = Channels{} + std::min(channels[3], 255.F);
        const Channels capped = channels < alpha ? channels : alpha;
        const Integers bytes = __builtin_convertvector((capped > 0 ? capped : 0) + 0.5F, Integers);
        return std::bit_cast<Pixel>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24);
    }
};

// One axis of a nine-slice: the place in the source for a place in the target.
struct AxisMap {
    float sourceLength;
    float length;
    float low;
    float high;

    // With a source of 30, a target of 50 and borders of 10, place 5 stays 5, place 45 becomes 25,
    // and place 25, in the stretched middle, becomes 15.
    float operator()(float at) const {
        // Borders that do not fit are squeezed alike until they meet. The two cases below then
        // cover the whole length, and the last line is not needed, whose divisor would be
        // negative.
        const float shrink = low + high > length ? length / (low + high) : 1;
        if (at < low * shrink) return at / shrink;
        if (at >= length - high * shrink) return sourceLength - (length - at) / shrink;
        return low + (at - low) * (sourceLength - low - high) / (length - low - high);
    }
};

// Resamples the rows and turns them into columns, so that two passes resample both ways.
Bitmap resampledAcross(const Bitmap& source, const AxisMap& map) {
    // Width and height change places: row `x` here is column `x` of the resampled picture.
    Bitmap turned(source.height, static_cast<int>(map.length));
    std::vector<float> weights;
    for (int x = 0; x < turned.height; ++x) {
        const float center = map(x + 0.5F);
        // In source pixels. Enlarging keeps a reach of 1, which mixes the two nearest pixels;
        // shrinking widens it with the step, so that no source pixel is passed over. Halving has a
        // reach of 1.5: the first centre lies at 1 and takes pixels 0 and 1 in equal parts, and
        // next to nothing of pixel 2.
        const float reach = std::max(1.F, (map(x + 1.F) - map(x)) * 0.75F);
        const int first = std::clamp(static_cast<int>(std::ceil(center - reach - 0.5F)), 0, source.width - 1);
        const int last = std::clamp(static_cast<int>(center + reach - 0.5F), first, source.width - 1);
        weights.clear();
        float total = 0;
        for (int i = first; i <= last; ++i) {
            // The lower limit keeps the total above zero, by which the weights are divided.
            total += weights.emplace_back(std::max(1e-4F, 1 - std::abs(i + 0.5F - center) / reach));
        }
        // The weights now add up to 1, so that an even area keeps its value at the edges too,
        // where part of the reach falls outside.
        for (float& weight : weights) weight /= total;
        for (int y = 0; y < source.height; ++y) {
            const Pixel* in = &source.pixels[static_cast<size_t>(y) * source.width + first];
            Sum sum;
            for (const float weight : weights) sum.add(*in++, weight);
            turned.at(y, x) = sum.pixel();
        }
    }
    return turned;
}

// A box blur along the rows, turned likewise. Beyond the edge the edge goes on.
Bitmap blurredAcross(const Bitmap& source, int radius) {
    Bitmap turned(source.height, source.width);
    const float weight = 1.F / (2 * radius + 1);
    for (int y = 0; y < source.height; ++y) {
        const Pixel* row = &source.pixels[static_cast<size_t>(y) * source.width];
        const auto at = [&](int x) { return row[std::clamp(x, 0, source.width - 1)]; };
        Sum sum;
        // The sum starts one pixel short of the window round place 0. Each step below adds the
        // pixel that enters, writes the result and takes away the one that leaves, so the cost
        // does not grow with the radius.
        for (int x = -radius; x < radius; ++x) sum.add(at(x), weight);
        for (int x = 0; x < source.width; ++x) {
            sum.add(at(x + radius), weight);
            turned.at(y, x) = sum.pixel();
            sum.add(at(x - radius), -weight);
        }
    }
    return turned;
}

// The same for one channel, whose rows are `width` long.
std::vector<std::uint8_t> blurredAcross(const std::vector<std::uint8_t>& source, int width, int radius) {
    // `width` must not be zero, as the height comes from dividing by it.
    std::vector<std::uint8_t> turned(source.size());
    const size_t height = source.size() / width;
    // Fixed point with sixteen bits: a radius of 1 gives 21845, and three pixels of 255 come out
    // as 255 again. The weight is rounded down, so that no result passes 255 and the product fits
    // an int.
    const int weight = (1 << 16) / (2 * radius + 1);
    for (size_t y = 0; y < height; ++y) {
        const std::uint8_t* row = &source[y * width];
        std::uint8_t* out = &turned[y];
        int sum = 0;
        for (int x = -radius; x < radius; ++x) sum += row[std::clamp(x, 0, width - 1)];
        for (int x = 0; x < width; ++x, out += height) {
            sum += row[std::min(x + radius, width - 1)];
            *out = static_cast<std::uint8_t>((sum * weight + (1 << 15)) >> 16);
            sum -= row[std::max(x - radius, 0)];
        }
    }
    return turned;
}

// Two box blurs each way are near enough to a round one.
constexpr int kBlurPasses = 4;

// Each box takes about half the wanted radius, rounded: 5 gives 3. Even a radius of 0 gives 1,
// which is why blur() turns that case away beforehand.
int boxRadius(float radius) {
    return std::clamp(static_cast<int>(radius / 2 + 0.5F), 1, 256);
}

// Rounded to the nearest, so that a factor of 255 leaves a channel as it is.
std::uint8_t times(int channel, int factor) {
    return static_cast<std::uint8_t>((channel * factor + 127) / 255);
}

// From -1 to 1, always the same for the same place.
float noiseAt(std::uint32_t x, std::uint32_t y) {
    // The products are cut to 32 bits each time. The result can be -1 but stays just short of 1,
    // as the largest is 65535 / 32768 - 1, and addGrain() relies on that for an index.
    std::uint64_t hash = (x * 374761393ULL + y * 668265263ULL) & 0xFFFFFFFF;
    hash = ((hash ^ hash >> 13) * 1274126177ULL) & 0xFFFFFFFF;
    return static_cast<float>((hash ^ hash >> 16) & 0xFFFF) / 32768 - 1;
}

// Noise that changes slowly, along the row at `y`: one value for each whole x.
void smoothNoiseRow(std::vector<float>& row, float y) {
    // `y` must not be negative, as its whole part is taken as unsigned. At 2.25 the values are
    // three parts of noise row 2 and one part of row 3.
    const auto top = static_cast<std::uint32_t>(y);
    for (std::uint32_t x = 0; x < row.size(); ++x) row[x] = mix(noiseAt(x, top), noiseAt(x, top + 1), y - top);
}

// One channel of a picture, with rows long enough to be taken sixteen bytes at a time.
struct Plane {
    using Sixteen [[gnu::vector_size(16)]] = std::uint8_t;

    // Sixteen bytes more than the width, so that a step that begins within the row also ends
    // before the next one.
    int stride;
    std::vector<std::uint8_t> bytes;

    Plane(int width, int height) : stride(width + sizeof(Sixteen)), bytes(static_cast<size_t>(stride) * height) {}

    std::uint8_t* at(int x, int y) { return &bytes[static_cast<size_t>(y) * stride + x]; }

    // Raises `out` to `in` plus `gain` wherever `in` is not zero. What it touches beyond `count` is the row's padding.
    static void raise(std::uint8_t* out, const std::uint8_t* in, int count, int gain) {
        // The bytes have no sign, so the gain is split into a part to add and a part to take away,
        // of which at least one is zero.
        const Sixteen more = Sixteen{} + static_cast<std::uint8_t>(std::max(gain, 0));
        const Sixteen less = Sixteen{} + static_cast<std::uint8_t>(std::max(-gain, 0));
        for (int x = 0; x < count; x += sizeof(Sixteen)) {
            Sixteen have;
            Sixteen source;
            std::memcpy(&have, out + x, sizeof have);
            std::memcpy(&source, in + x, sizeof source);
            // `~more` is 255 - more, and taking the lesser value first keeps the sum from
            // wrapping: 200 with a gain of 100 gives 255. With a gain of -100, 180 gives 80 and 90
            // gives 0.
            Sixteen offered = (source < ~more ? source : ~more) + more;
            offered = source > less ? offered - less : 0;
            // The greater value stays, so the stamps may come in any order.
            have = offered > have ? offered : have;
            std::memcpy(out + x, &have, sizeof have);
        }
    }
};

}  // namespace

PixelSize pixelSize(Size size, float density) {
    // Rounded to the nearest, and 8192 at most: 10.5 points at a density of 1.5 give 16 pixels.
    const auto side = [&](float points) { return static_cast<int>(std::clamp(points * density + 0.5F, 1.F, 8192.F)); };
    return {side(size.width), side(size.height)};
}

Bitmap plainTile(PixelSize size) {
    Bitmap tile(size.width, size.height, {150, 132, 96, 255});
    // The inner block leaves a frame two pixels wide, for which a side of four or less has no
    // room.
    if (size.width > 4 && size.height > 4)
        drawOver(tile, Bitmap(size.width - 4, size.height - 4, {96, 104, 112, 255}), 2, 2);
    return tile;
}

Bitmap resized(const Bitmap& source, PixelSize size) {
    return resizedSliced(source, size, {});
}

Bitmap resizedSliced(const Bitmap& source, PixelSize size, const SliceInsets& slice) {
    if (size == PixelSize{source.width, source.height}) return source;
    if (source.empty()) return {size.width, size.height};
    const AxisMap across{1.F * source.width, 1.F * size.width, slice.left, slice.right};
    const AxisMap down{1.F * source.height, 1.F * size.height, slice.top, slice.bottom};
    // The inner call maps the columns and turns the picture; the outer one maps what were its rows
    // and turns it back.
    return resampledAcross(resampledAcross(source, across), down);
}

Bitmap transformed(const Bitmap& source, PixelSize size, const Affine& transform) {
    Bitmap target(size.width, size.height);
    const Affine back = transform.inverse();
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // Going back from each target pixel leaves no holes in the target. Half a pixel is
            // added to start at the pixel's centre, and taken off so that whole numbers mean
            // centres in the source: 2.25 takes three quarters of column 2 and one of column 3.
            const Vec2 at = back.apply(Vec2(x + 0.5, y + 0.5)) - Vec2(0.5, 0.5);
            const int left = static_cast<int>(std::floor(at.x));
            const int top = static_cast<int>(std::floor(at.y));
            Sum sum;
            // Neighbours outside the source are left out and not replaced, so that the picture's
            // edge fades into transparency.
            for (int row = std::max(top, 0); row < std::min(top + 2, source.height); ++row) {
                for (int column = std::max(left, 0); column < std::min(left + 2, source.width); ++column) {
                    sum.add(source.at(column, row), (1 - std::abs(at.x - column)) * (1 - std::abs(at.y - row)));
                }
            }
            target.at(x, y) = sum.pixel();
        }
    }
    return target;
}

Rect opaqueCore(const Bitmap& bitmap) {
    const auto solid = [](Pixel pixel) { return pixel.a == 255; };
    const int middle = bitmap.height / 2;
    if (bitmap.empty() || !solid(bitmap.at(bitmap.width / 2, middle))) return {};
    int left = bitmap.width / 2;
    int right = left + 1;
    while (left > 0 && solid(bitmap.at(left - 1, middle))) --left;
    while (right < bitmap.width && solid(bitmap.at(right, middle))) ++right;
    // Takes `left` and `right` as they stand when it is called, so the middle row has to be
    // measured first.
    const auto rowSolid = [&](int y) {
        const Pixel* row = bitmap.pixels.data() + static_cast<size_t>(y) * bitmap.width;
        return std::all_of(row + left, row + right, solid);
    };
    int top = middle;
    int bottom = middle + 1;
    while (top > 0 && rowSolid(top - 1)) --top;
    while (bottom < bitmap.height && rowSolid(bottom)) ++bottom;
    // Opaque columns 2 to 7 of ten shrink to 3 to 6 here.
    left += left > 0 ? 1 : 0;
    top += top > 0 ? 1 : 0;
    right -= right < bitmap.width ? 1 : 0;
    bottom -= bottom < bitmap.height ? 1 : 0;
    // A span of one or two pixels that stops short on both sides is used up by that.
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

ShownCells shownCells(const Bitmap& bitmap) {
    ShownCells cells;
    if (bitmap.empty()) return cells;
    cells.across = std::clamp(bitmap.width / 8, 1, ShownCells::kMost);
    cells.down = std::clamp(bitmap.height / 8, 1, ShownCells::kMost);
    // How far filtering may carry a pixel, with a pixel to spare for the rounding of where it is sampled.
    constexpr int reach = 2;
    const auto cellOf = [](int at, int size, int count) { return std::clamp(at, 0, size - 1) * count / size; };
    for (int y = 0; y < bitmap.height; ++y) {
        const Pixel* row = &bitmap.pixels[static_cast<size_t>(y) * bitmap.width];
        // One bit for each cell across, set when some pixel within reach of it is not wholly
        // transparent.
        std::uint16_t shown = 0;
        for (int cell = 0; cell < cells.across; ++cell) {
            const int from = std::max(0, ShownCells::edge(cell, bitmap.width, cells.across) - reach);
            const int to = std::min(bitmap.width, ShownCells::edge(cell + 1, bitmap.width, cells.across) + reach);
            if (std::any_of(row + from, row + to, [](Pixel pixel) { return pixel.a != 0; })) {
                shown |= static_cast<std::uint16_t>(1U << cell);
            }
        }
        if (shown == 0) continue;
        // A row also counts for a neighbouring cell that it reaches: with cells eight rows high,
        // row 8 reaches from 6 to 10 and marks cells 0 and 1.
        for (int cell = cellOf(y - reach, bitmap.height, cells.down);
             cell <= cellOf(y + reach, bitmap.height, cells.down); ++cell) {
            cells.rows[static_cast<size_t>(cell)] |= shown;
        }
    }
    return cells;
}

void mirror(Bitmap& bitmap, bool across, bool down) {
    // Reversing the whole array mirrors it both ways at once. For `down` alone, the rows are then
    // reversed back below; `across` alone needs only that second step.
    if (down) std::reverse(bitmap.pixels.begin(), bitmap.pixels.end());
    if (across == down || bitmap.empty()) return;
    for (int y = 0; y < bitmap.height; ++y) std::reverse(&bitmap.at(0, y), &bitmap.at(0, y) + bitmap.width);
}

void drawOver(Bitmap& target, const Bitmap& source, int x, int y) {
    // Both limits are columns of the source: drawn at x = -3, it begins with its column 3. If none
    // are left, the length of the span below could be negative, hence the return.
    const int first = std::max(0, -x);
    const int last = std::min(source.width, target.width - x);
    if (first >= last) return;
    for (int row = std::max(0, -y); row < std::min(source.height, target.height - y); ++row) {
        const Pixel* in = &source.pixels[static_cast<size_t>(row) * source.width + first];
        blendRun(std::span(&target.at(x + first, y + row), last - first), in);
    }
}

void drawInside(Bitmap& target, const Bitmap& source) {
    for (size_t i = 0; i < target.pixels.size(); ++i) {
        const Pixel below = target.pixels[i];
        const Pixel top = source.pixels[i];
        Sum sum;
        // The source is weakened by the target's alpha, and the target by what the source covers.
        // The alphas add up to the target's own, so its shape stays.
        sum.add(top, below.a / 255.F);
        sum.add(below, 1 - top.a / 255.F);
        target.pixels[i] = sum.pixel();
    }
}

void multiply(Bitmap& bitmap, Color top, Color bottom) {
    for (int y = 0; y < bitmap.height; ++y) {
        // Taken at the middle of the row: of two rows, the first is a quarter of the way down.
        const Color color = mix(top, bottom, (y + 0.5F) / bitmap.height);
        const Pixel factors = scaled({color.r, color.g, color.b, 255}, color.a);
        for (int x = 0; x < bitmap.width; ++x) {
            Pixel& pixel = bitmap.at(x, y);
            if (pixel.a == 0) continue;
            pixel = {times(pixel.r, factors.r), times(pixel.g, factors.g), times(pixel.b, factors.b),
                     times(pixel.a, factors.a)};
        }
    }
}

void dye(Bitmap& bitmap, Color color) {
    for (Pixel& pixel : bitmap.pixels) {
        const float alpha = pixel.a;
        const float light = 2 * (0.299F * pixel.r + 0.587F * pixel.g + 0.114F * pixel.b);
        const auto channel = [&](float own, float wanted) {
            // Up to middle grey this runs from black to `wanted`, and beyond it on to white. In an
            // opaque pixel, a light of 128 with 200 wanted gives about 100; white has a light of
            // 510, which makes both ends 255.
            const float dyed = mix(std::max(light - alpha, 0.F), std::min(light, alpha), wanted / 255);
            return mix(own, dyed, color.a / 255.F);
        };
        pixel = Sum{channel(pixel.r, color.r), channel(pixel.g, color.g), channel(pixel.b, color.b), alpha}.pixel();
    }
}

void shiftHue(Bitmap& bitmap, float degrees) {
    // A rotation of the colour cube about its grey diagonal.
    const float cosine = std::cos(toRadians(degrees));
    const float sine = std::sin(toRadians(degrees)) / std::sqrt(3.F);
    // The three factors add up to 1, so greys keep their value. At 120 degrees only `previous` is
    // left, and green takes what red held.
    const float same = cosine + (1 - cosine) / 3;
    const float next = (1 - cosine) / 3 - sine;
    const float previous = (1 - cosine) / 3 + sine;
    for (Pixel& p : bitmap.pixels) {
        p = Sum{same * p.r + next * p.g + previous * p.b, same * p.g + next * p.b + previous * p.r,
                same * p.b + next * p.r + previous * p.g, 1.F * p.a}
                .pixel();
    }
}

Bitmap softSilhouette(const Bitmap& source, float radius, Color color, float gain) {
    std::vector<std::uint8_t> alpha(source.pixels.size());
    std::transform(source.pixels.begin(), source.pixels.end(), alpha.begin(), [](Pixel pixel) { return pixel.a; });
    // Each pass turns the picture, so width and height take turns as the row length, and an even
    // number of passes puts the alphas back in order.
    for (int pass = 0; pass < kBlurPasses && !source.empty(); ++pass) {
        alpha = blurredAcross(alpha, pass % 2 == 0 ? source.width : source.height, boxRadius(radius));
    }
    // There are only 256 levels, so each shade is worked out once and looked up. With a gain of 2,
    // level 100 counts as 200, and 128 or more as 255.
    std::array<Pixel, 256> shades;
    for (int level = 0; level < 256; ++level) {
        shades[level] = scaled({color.r, color.g, color.b, 255}, times(std::min<int>(255, level * gain), color.a));
    }
    Bitmap shape(source.width, source.height);
    std::transform(alpha.begin(), alpha.end(), shape.pixels.begin(), [&](int level) { return shades[level]; });
    return shape;
}

Bitmap dilated(const Bitmap& source, float radius) {
    const int margin = static_cast<int>(std::ceil(radius));
    Bitmap shape(source.width + 2 * margin, source.height + 2 * margin);
    Plane alpha(source.width, source.height);
    for (int y = 0; y < source.height; ++y) {
        // Faint alpha counts as nothing, since the middle of the brush would raise even 1 to 255.
        for (int x = 0; x < source.width; ++x) *alpha.at(x, y) = source.at(x, y).a < 24 ? 0 : source.at(x, y).a;
    }
    // The source is stamped once for each place of a round brush, solid within the brush and fading at its rim.
    Plane cover(shape.width, shape.height);
    for (int down = 0; down <= 2 * margin; ++down) {
        for (int across = 0; across <= 2 * margin; ++across) {
            // How far this place lies outside the rim. At a radius of 2.5, a place 2 across is
            // half a pixel inside and gains 127; one 3 across is half outside and loses 127, which
            // leaves 128 of 255.
            const float beyond = Vec2(across - margin, down - margin).length() - radius;
            if (beyond >= 1) continue;
            const int gain = static_cast<int>(-255 * std::max(beyond, -1.F));
            for (int y = 0; y < source.height; ++y) {
                Plane::raise(cover.at(across, y + down), alpha.at(0, y), source.width, gain);
            }
        }
    }
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const std::uint8_t value = *cover.at(x, y);
            shape.at(x, y) = {value, value, value, value};
        }
    }
    return shape;
}

void blur(Bitmap& bitmap, float radius) {
    if (bitmap.empty() || radius <= 0) return;
    // An even number of turns gives the picture its own width and height back.
    for (int pass = 0; pass < kBlurPasses; ++pass) bitmap = blurredAcross(bitmap, boxRadius(radius));
}

void addGrain(Bitmap& bitmap, float amount, float density) {
    // Every row takes its specks from another place of one long strip.
    constexpr int kStarts = 2048;
    const int starts = std::min(kStarts, 4 * bitmap.height);
    // A row may start at any place below `starts` and reads its width from there, so the strip has
    // room for both.
    std::vector<Pixel> specks(bitmap.width + starts + 4);
    for (size_t i = 0; i < specks.size(); ++i)
        specks[i].r = static_cast<std::uint8_t>(amount * 6 * (1 - noiseAt(i, 0)));

    // The clouds change slowly, so that one value serves a run of pixels.
    constexpr int kCloudRun = 8;
    const float cloudScale = 1 / (22 * density);
    // One more value than the last whole step needs, as each place is mixed with the one after it.
    std::vector<float> clouds(static_cast<size_t>(bitmap.width * cloudScale) + 2);
    for (int y = 0; y < bitmap.height; ++y) {
        smoothNoiseRow(clouds, y * cloudScale);
        const Pixel* speck = &specks[static_cast<size_t>((noiseAt(y, 1) + 1) / 2 * starts)];
        Pixel* row = &bitmap.at(0, y);
        std::uint32_t shade = 0;
        for (int x = 0; x + 4 <= bitmap.width; x += 4) {
            if (x % kCloudRun == 0) {
                const int left = static_cast<int>(x * cloudScale);
                const float cloud = mix(clouds[left], clouds[left + 1], x * cloudScale - left);
                // With an amount of 5, a cloud value of 0 gives 235 and one of -1 gives 215.
                shade = static_cast<std::uint32_t>(std::clamp(255 - amount * 4 * (1 - cloud), 64.F, 255.F));
            }
            const FourPixels plain = loadFour(row + x);
            // The colours are scaled by the shade less the speck, and the old alpha is put back,
            // so that the grain darkens without making holes.
            storeFour(row + x, (scaled(plain, shade - loadFour(speck + x)) & 0xFFFFFF) | (plain & 0xFF000000));
        }
    }
}

}  // namespace cloudstep
