#include "engine/render/bitmap_ops.h"

#include <algorithm>
#include <cmath>

namespace cloudstep {
namespace {

// A weighted sum of pixels.
struct Sum {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    void add(Pixel pixel, float weight) {
        r += pixel.r * weight;
        g += pixel.g * weight;
        b += pixel.b * weight;
        a += pixel.a * weight;
    }
    Pixel pixel() const {
        const float alpha = std::clamp(a, 0.F, 255.F);
        const auto byte = [&](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.F, alpha) + 0.5F); };
        return {byte(r), byte(g), byte(b), byte(alpha)};
    }
};

// One axis of a nine-slice: the place in the source for a place in the target.
struct AxisMap {
    float sourceLength;
    float length;
    float low;
    float high;

    float operator()(float at) const {
        const float shrink = low + high > length ? length / (low + high) : 1;
        if (at < low * shrink) return at / shrink;
        if (at >= length - high * shrink) return sourceLength - (length - at) / shrink;
        return low + (at - low) * (sourceLength - low - high) / (length - low - high);
    }
};

// Resamples the rows and turns them into columns, so that two passes resample both ways.
Bitmap resampledAcross(const Bitmap& source, const AxisMap& map) {
    Bitmap turned(source.height, static_cast<int>(map.length));
    std::vector<float> weights;
    for (int x = 0; x < turned.height; ++x) {
        const float center = map(x + 0.5F);
        const float reach = std::max(1.F, (map(x + 1.F) - map(x)) * 0.75F);
        const int first = std::clamp(static_cast<int>(std::ceil(center - reach - 0.5F)), 0, source.width - 1);
        const int last = std::clamp(static_cast<int>(center + reach - 0.5F), first, source.width - 1);
        weights.clear();
        float total = 0;
        for (int i = first; i <= last; ++i) {
            total += weights.emplace_back(std::max(1e-4F, 1 - std::abs(i + 0.5F - center) / reach));
        }
        for (int y = 0; y < source.height; ++y) {
            const Pixel* in = &source.pixels[static_cast<size_t>(y) * source.width + first];
            Sum sum;
            for (const float weight : weights) sum.add(*in++, weight / total);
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
        for (int x = -radius; x < radius; ++x) sum.add(at(x), weight);
        for (int x = 0; x < source.width; ++x) {
            sum.add(at(x + radius), weight);
            turned.at(y, x) = sum.pixel();
            sum.add(at(x - radius), -weight);
        }
    }
    return turned;
}

std::uint8_t times(int channel, int factor) {
    return static_cast<std::uint8_t>((channel * factor + 127) / 255);
}

Pixel over(Pixel top, Pixel below) {
    const auto channel = [&](int a, int b) { return static_cast<std::uint8_t>(a + times(b, 255 - top.a)); };
    return {channel(top.r, below.r), channel(top.g, below.g), channel(top.b, below.b), channel(top.a, below.a)};
}

// From -1 to 1, always the same for the same place.
float noiseAt(std::uint32_t x, std::uint32_t y) {
    std::uint64_t hash = (x * 374761393ULL + y * 668265263ULL) & 0xFFFFFFFF;
    hash = ((hash ^ hash >> 13) * 1274126177ULL) & 0xFFFFFFFF;
    return static_cast<float>((hash ^ hash >> 16) & 0xFFFF) / 32768 - 1;
}

float smoothNoiseAt(float x, float y) {
    const auto left = static_cast<std::uint32_t>(x);
    const auto top = static_cast<std::uint32_t>(y);
    return mix(mix(noiseAt(left, top), noiseAt(left + 1, top), x - left),
               mix(noiseAt(left, top + 1), noiseAt(left + 1, top + 1), x - left), y - top);
}

}  // namespace

PixelSize pixelSize(Size size, float density) {
    const auto side = [&](float points) { return static_cast<int>(std::clamp(points * density + 0.5F, 1.F, 8192.F)); };
    return {side(size.width), side(size.height)};
}

Bitmap plainTile(PixelSize size) {
    Bitmap tile(size.width, size.height, {150, 132, 96, 255});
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
    return resampledAcross(resampledAcross(source, across), down);
}

Bitmap transformed(const Bitmap& source, PixelSize size, const Affine& transform) {
    Bitmap target(size.width, size.height);
    const Affine back = transform.inverse();
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const Vec2 at = back.apply(Vec2(x + 0.5, y + 0.5)) - Vec2(0.5, 0.5);
            const int left = static_cast<int>(std::floor(at.x));
            const int top = static_cast<int>(std::floor(at.y));
            Sum sum;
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

void drawOver(Bitmap& target, const Bitmap& source, int x, int y) {
    const int first = std::max(0, -x);
    const int last = std::min(source.width, target.width - x);
    if (first >= last) return;
    for (int row = std::max(0, -y); row < std::min(source.height, target.height - y); ++row) {
        const Pixel* in = &source.pixels[static_cast<size_t>(row) * source.width + first];
        Pixel* out = &target.at(x + first, y + row);
        for (int column = first; column < last; ++column, ++in, ++out) {
            if (in->a != 0) *out = in->a == 255 ? *in : over(*in, *out);
        }
    }
}

void drawInside(Bitmap& target, const Bitmap& source) {
    for (size_t i = 0; i < target.pixels.size(); ++i) {
        const Pixel below = target.pixels[i];
        const Pixel top = source.pixels[i];
        Sum sum;
        sum.add(top, below.a / 255.F);
        sum.add(below, 1 - top.a / 255.F);
        target.pixels[i] = sum.pixel();
    }
}

void multiply(Bitmap& bitmap, Color top, Color bottom) {
    for (int y = 0; y < bitmap.height; ++y) {
        const Color color = mix(top, bottom, (y + 0.5F) / bitmap.height);
        for (int x = 0; x < bitmap.width; ++x) {
            Pixel& pixel = bitmap.at(x, y);
            pixel = {times(times(pixel.r, color.r), color.a), times(times(pixel.g, color.g), color.a),
                     times(times(pixel.b, color.b), color.a), times(pixel.a, color.a)};
        }
    }
}

void dye(Bitmap& bitmap, Color color) {
    for (Pixel& pixel : bitmap.pixels) {
        const float alpha = pixel.a;
        const float light = 2 * (0.299F * pixel.r + 0.587F * pixel.g + 0.114F * pixel.b);
        const auto channel = [&](float own, float wanted) {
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
    const float same = cosine + (1 - cosine) / 3;
    const float next = (1 - cosine) / 3 - sine;
    const float previous = (1 - cosine) / 3 + sine;
    for (Pixel& p : bitmap.pixels) {
        p = Sum{same * p.r + next * p.g + previous * p.b, same * p.g + next * p.b + previous * p.r,
                same * p.b + next * p.r + previous * p.g, 1.F * p.a}
                .pixel();
    }
}

Bitmap silhouette(const Bitmap& source, Color color, float gain) {
    Bitmap shape = source;
    for (Pixel& pixel : shape.pixels) {
        const auto alpha = times(std::min(255, static_cast<int>(pixel.a * gain)), color.a);
        pixel = {times(color.r, alpha), times(color.g, alpha), times(color.b, alpha), alpha};
    }
    return shape;
}

Bitmap dilated(const Bitmap& source, float radius) {
    const int margin = static_cast<int>(std::ceil(radius));
    const int side = 2 * margin + 1;
    // How much of a full pixel's cover is lost at each place of the brush.
    std::vector<int> loss;
    for (int i = 0; i < side * side; ++i) {
        loss.push_back(static_cast<int>(255 * (std::hypot(i % side - margin, i / side - margin) - radius)));
    }
    Bitmap shape(source.width + 2 * margin, source.height + 2 * margin);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            const int alpha = source.at(x, y).a;
            if (alpha < 24) continue;
            const int* lost = loss.data();
            for (int row = 0; row < side; ++row) {
                Pixel* out = &shape.at(x, y + row);
                for (int column = 0; column < side; ++column, ++out) {
                    const auto cover = static_cast<std::uint8_t>(std::clamp(alpha - *lost++, 0, 255));
                    if (cover > out->a) *out = {cover, cover, cover, cover};
                }
            }
        }
    }
    return shape;
}

void blur(Bitmap& bitmap, float radius) {
    if (bitmap.empty() || radius <= 0) return;
    const int box = std::clamp(static_cast<int>(radius / 2 + 0.5F), 1, 256);
    for (int pass = 0; pass < 4; ++pass) bitmap = blurredAcross(bitmap, box);
}

void addGrain(Bitmap& bitmap, float amount, float density) {
    // The clouds change slowly, so that one value serves a run of pixels.
    constexpr int run = 4;
    const float cloudScale = 1 / (22 * density);
    for (int y = 0; y < bitmap.height; ++y) {
        Pixel* pixel = &bitmap.at(0, y);
        float cloud = 0;
        for (int x = 0; x < bitmap.width; ++x, ++pixel) {
            if (x % run == 0) cloud = smoothNoiseAt(x * cloudScale, y * cloudScale);
            const int shade = 246 + static_cast<int>(amount * (6 * noiseAt(x, y) + 4 * cloud) + 10 * (1 - amount));
            const int factor = std::clamp(shade, 0, 256);
            pixel->r = pixel->r * factor >> 8;
            pixel->g = pixel->g * factor >> 8;
            pixel->b = pixel->b * factor >> 8;
        }
    }
}

}  // namespace cloudstep
