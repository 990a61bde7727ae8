#include "platform/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

// The JPEG library's header needs these first.
#include <jpeglib.h>
#include <cstddef>
#include <cstdio>

#include <algorithm>
#include <csetjmp>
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
// repeats a scan can keep it busy for minutes. Past this many scans, as the decoder reaches them, it is refused, as the
// library's own tools refuse it: a picture has no use for more, a progressive one of one coefficient a scan making
// some two hundred.
constexpr int kMostJpegScans = 500;
// The rows that the decoder is asked for at a time, between which it hears whether to stop.
constexpr int kJpegRowsAtATime = 16;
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

// The JPEG library's decoder, which the process opens at its first JPEG.
struct JpegLibrary {
    SharedLibrary library{"libjpeg.so.62"};
    decltype(&jpeg_std_error) standardErrors = library.function<decltype(jpeg_std_error)>("jpeg_std_error");
    decltype(&jpeg_CreateDecompress) create =
        library.function<decltype(jpeg_CreateDecompress)>("jpeg_CreateDecompress");
    decltype(&jpeg_destroy_decompress) destroy =
        library.function<decltype(jpeg_destroy_decompress)>("jpeg_destroy_decompress");
    decltype(&jpeg_mem_src) fromMemory = library.function<decltype(jpeg_mem_src)>("jpeg_mem_src");
    decltype(&jpeg_read_header) readHeader = library.function<decltype(jpeg_read_header)>("jpeg_read_header");
    decltype(&jpeg_start_decompress) start = library.function<decltype(jpeg_start_decompress)>("jpeg_start_decompress");
    decltype(&jpeg_read_scanlines) readRows = library.function<decltype(jpeg_read_scanlines)>("jpeg_read_scanlines");
};

// One decode. The library reports its errors, and this its bounds, by a jump back to where it was called, through the
// library's own frames: those of this side hold nothing to destroy.
struct JpegDecoding {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf failed{};
    char why[JMSG_LENGTH_MAX] = {};
    std::stop_token stop;
};

JpegDecoding& decodingOf(j_common_ptr info) {
    return *static_cast<JpegDecoding*>(info->client_data);
}

[[noreturn]] void jpegError(j_common_ptr info) {
    JpegDecoding& decoding = decodingOf(info);
    (*info->err->format_message)(info, decoding.why);
    std::longjmp(decoding.failed, 1);
}

// Told before each row of blocks that the decoder takes in, with the scan it has reached, and before each rows that it
// gives out.
void jpegProgress(j_common_ptr info) {
    JpegDecoding& decoding = decodingOf(info);
    if (decoding.info.input_scan_number > kMostJpegScans) {
        std::snprintf(decoding.why, sizeof decoding.why, "a JPEG of more than %d scans is refused", kMostJpegScans);
    } else if (decoding.stop.stop_requested()) {
        std::snprintf(decoding.why, sizeof decoding.why, "its decoding was stopped");
    } else {
        return;
    }
    std::longjmp(decoding.failed, 1);
}

// Inks that the picture keeps as they are printed, or inverted as a common writer keeps them, to light.
void cmykToRgb(Bitmap& bitmap, bool inverted) {
    for (Pixel& pixel : bitmap.pixels) {
        const int black = inverted ? pixel.a : 255 - pixel.a;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>(((inverted ? *channel : 255 - *channel) * black + 127) / 255);
        }
        pixel.a = 255;
    }
}

// Decodes into `bitmap`: false, with the reason said, when the library or a bound stops it.
bool decodeJpegInto(const JpegLibrary& jpeg, JpegDecoding& decoding, std::string_view bytes, Bitmap& bitmap) {
    jpeg_decompress_struct& info = decoding.info;
    if (setjmp(decoding.failed) != 0) return false;
    jpeg.create(&info, JPEG_LIB_VERSION, sizeof info);
    info.progress = &decoding.progress;
    jpeg.fromMemory(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg.readHeader(&info, TRUE);
    const PixelSize size = checkedSize(info.image_width, info.image_height);
    if (std::uint64_t(size.width) * size.height > kMostDecodedPixels) {
        fail("an image of {}x{} has too many pixels", size.width, size.height);
    }
    const bool inks = info.num_components == 4;
    info.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg.start(&info);
    if (info.output_width != info.image_width || info.output_height != info.image_height ||
        info.output_components != 4) {
        fail("the JPEG decoder gave {} channels of {}x{}", info.output_components, info.output_width,
             info.output_height);
    }
    bitmap = Bitmap(size.width, size.height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[kJpegRowsAtATime];
        const int first = static_cast<int>(info.output_scanline);
        const int count = std::min(kJpegRowsAtATime, size.height - first);
        for (int row = 0; row < count; ++row) rows[row] = reinterpret_cast<JSAMPROW>(&bitmap.at(0, first + row));
        jpeg.readRows(&info, rows, count);
    }
    if (inks) cmykToRgb(bitmap, info.saw_Adobe_marker);
    return true;
}

Bitmap decodeJpeg(std::string_view bytes, std::stop_token stop) {
    static const JpegLibrary jpeg;
    if (!jpeg.library.isUsable()) fail("the system has no decoder of JPEG");
    JpegDecoding decoding;
    decoding.stop = std::move(stop);
    decoding.info.err = jpeg.standardErrors(&decoding.errors);
    decoding.errors.error_exit = jpegError;
    // Its warnings, of data it skips or makes up, are not printed: what it shows is the picture.
    decoding.errors.output_message = [](j_common_ptr) {};
    decoding.progress.progress_monitor = jpegProgress;
    decoding.info.client_data = &decoding;
    Bitmap bitmap;
    bool decoded = false;
    try {
        decoded = decodeJpegInto(jpeg, decoding, bytes, bitmap);
    } catch (...) {
        jpeg.destroy(&decoding.info);
        throw;
    }
    jpeg.destroy(&decoding.info);
    if (!decoded) fail("cannot decode the JPEG: {}", decoding.why);
    return bitmap;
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

Bitmap decodeImage(std::string_view bytes, std::stop_token stop) {
    encodedImageSize(bytes);  // Keeps other formats and absurd sizes away from the decoders.
    if (bytes.starts_with("\xFF\xD8")) return decodeJpeg(bytes, std::move(stop));
    // Opened at the first picture file, which the skin's own drawings never need. The decoder sets itself up on first
    // use, which is not safe from two threads at once.
    struct ImageLibrary {
        SharedLibrary library{"libSDL2_image-2.0.so.0"};
        decltype(&IMG_Init) init = library.function<decltype(IMG_Init)>("IMG_Init");
        decltype(&IMG_LoadTyped_RW) load = library.function<decltype(IMG_LoadTyped_RW)>("IMG_LoadTyped_RW");
        ImageLibrary() {
            if (library.isUsable()) init(IMG_INIT_PNG);
        }
    };
    static const ImageLibrary decoders;
    if (!decoders.library.isUsable()) fail("the system has no decoder of PNG");
    return takeSurface(decoders.load(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG"));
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
