#include "platform/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/fault.h"
#include "platform/png_writer.h"
#include "platform/shared_library.h"

namespace cloudstep {
namespace {

constexpr int kMaxSide = 8192;
// A small file may unpack to a vast picture: past this many pixels it is refused.
constexpr std::uint64_t kMostDecodedPixels = 1 << 24;
// Each scan of a JPEG takes the decoder through the blocks of its components once more, so that a small file that
// repeats a scan can keep it busy for minutes. Past these it is refused, as the library's own tools refuse it: more
// scans than a picture has use for, or more passes over all its blocks than the six at most that a progressive
// picture's usual scans make, with room to spare.
constexpr int kMostJpegScans = 500;
constexpr std::uint64_t kMostJpegPasses = 16;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint32_t bigEndian(std::string_view bytes, size_t at, size_t count) {
    if (at + count > bytes.size()) fail("the image's header is cut short");
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

PixelSize checkedSize(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        fail("an image of {}x{} is out of range", width, height);
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

bool startsJpegFrame(std::uint32_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

PixelSize jpegSize(std::string_view bytes) {
    for (size_t at = 2; bigEndian(bytes, at, 1) == 0xFF;) {
        const auto marker = bigEndian(bytes, at + 1, 1);
        if (startsJpegFrame(marker)) return checkedSize(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        at += marker == 0xFF ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    fail("the JPEG has no frame header");
}

// The blocks of 8 x 8 samples that each component of the frame holds, by its id, and all of them.
struct JpegFrame {
    std::uint64_t blocks[256] = {};
    std::uint64_t all = 0;
};

JpegFrame jpegFrame(std::string_view segment) {
    JpegFrame frame;
    if (segment.size() < 6) return frame;
    const std::uint32_t height = bigEndian(segment, 1, 2);
    const std::uint32_t width = bigEndian(segment, 3, 2);
    const size_t count = std::min<size_t>(bigEndian(segment, 5, 1), (segment.size() - 6) / 3);
    std::uint32_t most[2] = {1, 1};
    for (size_t index = 0; index < count; ++index) {
        const std::uint32_t sampling = bigEndian(segment, 6 + 3 * index + 1, 1);
        most[0] = std::max(most[0], sampling >> 4);
        most[1] = std::max(most[1], sampling & 15);
    }
    const auto blocksAcross = [](std::uint64_t samples, std::uint32_t factor, std::uint32_t most) {
        return ((samples * factor + most - 1) / most + 7) / 8;
    };
    for (size_t index = 0; index < count; ++index) {
        const std::uint32_t sampling = bigEndian(segment, 6 + 3 * index + 1, 1);
        const std::uint64_t blocks =
            blocksAcross(width, sampling >> 4, most[0]) * blocksAcross(height, sampling & 15, most[1]);
        frame.blocks[bigEndian(segment, 6 + 3 * index, 1)] = blocks;
        frame.all += blocks;
    }
    return frame;
}

// Where the entropy-coded data that begins at `at` ends: at the next marker but a restart.
size_t endOfScan(std::string_view bytes, size_t at) {
    for (at = bytes.find('\xFF', at); at != std::string_view::npos && at + 1 < bytes.size();
         at = bytes.find('\xFF', at + 1)) {
        const auto next = static_cast<std::uint8_t>(bytes[at + 1]);
        if (next != 0 && next != 0xFF && (next < 0xD0 || next > 0xD7)) return at;
    }
    return bytes.size();
}

// Refuses a JPEG whose scans would take the decoder through its blocks too many times. A file cut short is left to the
// decoder, which shows what it has.
void checkJpegScans(std::string_view bytes) {
    JpegFrame frame;
    int scans = 0;
    std::uint64_t blocks = 0;
    for (size_t at = 2; at + 4 <= bytes.size() && static_cast<std::uint8_t>(bytes[at]) == 0xFF;) {
        const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
        if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        if (marker == 0xD9) return;
        const size_t length = bigEndian(bytes, at + 2, 2);
        const std::string_view segment = bytes.substr(at + 4, length < 2 ? 0 : length - 2);
        at += 2 + length;
        if (startsJpegFrame(marker)) frame = jpegFrame(segment);
        if (marker != 0xDA) continue;
        ++scans;
        const size_t components =
            segment.empty() ? 0 : std::min<size_t>(bigEndian(segment, 0, 1), (segment.size() - 1) / 2);
        for (size_t index = 0; index < components; ++index)
            blocks += frame.blocks[bigEndian(segment, 1 + 2 * index, 1)];
        if (scans > kMostJpegScans) fail("a JPEG of more than {} scans is refused", kMostJpegScans);
        if (blocks > kMostJpegPasses * frame.all) {
            fail("a JPEG whose scans go over its blocks more than {} times is refused", kMostJpegPasses);
        }
        at = endOfScan(bytes, at);
    }
}

Bitmap takeSurface(SDL_Surface* loaded) {
    const Surface source(loaded, SDL_FreeSurface);
    if (!source) fail("cannot decode the image: {}", SDL_GetError());
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) fail("cannot convert the image: {}", SDL_GetError());
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(&bitmap.at(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch, bitmap.width * 4);
    }
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a == 255) continue;
        pixel.r = (pixel.r * pixel.a + 127) / 255;
        pixel.g = (pixel.g * pixel.a + 127) / 255;
        pixel.b = (pixel.b * pixel.a + 127) / 255;
    }
    return bitmap;
}

void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift);
}

void appendChunk(std::string& png, std::string_view type, std::string_view data) {
    appendBigEndian(png, data.size());
    const size_t start = png.size();
    png.append(type).append(data);
    appendBigEndian(png, crc32(0, reinterpret_cast<const Bytef*>(png.data() + start), png.size() - start));
}

// Each row with the byte that names its filter.
size_t filteredSize(const Bitmap& bitmap) {
    return (bitmap.width * size_t{4} + 1) * bitmap.height;
}

// Straight alpha, each byte less the one a pixel to its left: PNG's "sub" filter. Every byte is written here, so the
// memory is not cleared first.
void filterRows(const Bitmap& bitmap, Bytef* out) {
    const Pixel* in = bitmap.pixels.data();
    for (int y = 0; y < bitmap.height; ++y) {
        *out++ = 1;
        Pixel left;
        for (int x = 0; x < bitmap.width; ++x) {
            Pixel pixel = *in++;
            if (pixel.a != 0 && pixel.a != 255) {
                for (auto* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(255, *channel * 255 / pixel.a);
            }
            *out++ = pixel.r - left.r;
            *out++ = pixel.g - left.g;
            *out++ = pixel.b - left.b;
            *out++ = pixel.a - left.a;
            left = pixel;
        }
    }
}

// At least `size` bytes of what `memory` holds, or else of memory made for them.
Bytef* roomFor(std::unique_ptr<unsigned char[]>& memory, size_t& room, size_t size) {
    if (room < size) {
        memory.reset(new unsigned char[size]);
        room = size;
    }
    return memory.get();
}

}  // namespace

Bitmap::Bitmap(int columns, int rows, Pixel fill)
    : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, fill) {}

PixelSize encodedImageSize(std::string_view bytes) {
    PixelSize size;
    if (bytes.starts_with(kPngSignature)) {
        size = checkedSize(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    } else if (bytes.starts_with("\xFF\xD8")) {
        size = jpegSize(bytes);
    } else {
        fail("neither a PNG nor a JPEG");
    }
    if (std::uint64_t(size.width) * size.height > kMostDecodedPixels) {
        fail("an image of {}x{} has too many pixels", size.width, size.height);
    }
    return size;
}

Bitmap decodeImage(std::string_view bytes) {
    encodedImageSize(bytes);  // Keeps other formats and absurd sizes away from the decoders.
    if (bytes.starts_with("\xFF\xD8")) checkJpegScans(bytes);
    // Opened at the first picture file, which the skin's own drawings never need. The decoders set themselves up
    // on first use, which is not safe from two threads at once.
    struct ImageLibrary {
        SharedLibrary library{"libSDL2_image-2.0.so.0"};
        decltype(&IMG_Init) init = library.function<decltype(IMG_Init)>("IMG_Init");
        decltype(&IMG_Load_RW) load = library.function<decltype(IMG_Load_RW)>("IMG_Load_RW");
        ImageLibrary() {
            if (library.isUsable()) init(IMG_INIT_PNG | IMG_INIT_JPG);
        }
    };
    static const ImageLibrary decoders;
    if (!decoders.library.isUsable()) fail("the system has no decoder of PNG and JPEG");
    return takeSurface(decoders.load(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
}

std::string encodePng(const Bitmap& bitmap) {
    PngWriter writer;
    writer.encode(bitmap);
    return std::move(writer._png);
}

void writePng(const Bitmap& bitmap, const std::string& path) {
    PngWriter().write(bitmap, path);
}

const std::string& PngWriter::encode(const Bitmap& bitmap) {
    checkedSize(bitmap.width, bitmap.height);
    const size_t rowBytes = filteredSize(bitmap);
    Bytef* rows = roomFor(_rows, _rowsRoom, rowBytes);
    filterRows(bitmap, rows);
    // Room for the worst case, of which the compressor writes only what it needs.
    uLongf packedSize = compressBound(rowBytes);
    Bytef* packed = roomFor(_packed, _packedRoom, packedSize);
    if (compress2(packed, &packedSize, rows, rowBytes, 1) != Z_OK) fail("cannot compress the picture");

    std::string header;
    appendBigEndian(header, bitmap.width);
    appendBigEndian(header, bitmap.height);
    header.append({8, 6, 0, 0, 0});  // Eight bits a channel, RGBA, not interlaced.
    _png.assign(kPngSignature);
    appendChunk(_png, "IHDR", header);
    appendChunk(_png, "IDAT", {reinterpret_cast<const char*>(packed), packedSize});
    appendChunk(_png, "IEND", "");
    return _png;
}

void PngWriter::write(const Bitmap& bitmap, const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    if (!(file << encode(bitmap) << std::flush)) fail("cannot write {}", path);
}

}  // namespace cloudstep
