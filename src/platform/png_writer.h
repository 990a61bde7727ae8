// Writes pictures as PNG files in memory kept from one to the next, for a caller that writes many: encoding a picture
// the size of a screen takes megabytes, which each encoding would otherwise take afresh from the system.
#pragma once

#include <memory>
#include <string>

#include "platform/bitmap.h"

namespace cloudstep {

class PngWriter {
public:
    // As writePng() does.
    void write(const Bitmap& bitmap, const std::string& path);
    // As encodePng() does, into the writer's memory, which holds it until the next.
    const std::string& encode(const Bitmap& bitmap);

private:
    friend std::string encodePng(const Bitmap& bitmap);

    // Neither is cleared, as every byte of the one is written before it is read, and of the other only what the
    // compressor wrote is kept.
    std::unique_ptr<unsigned char[]> _rows;
    size_t _rowsRoom = 0;
    std::unique_ptr<unsigned char[]> _packed;
    size_t _packedRoom = 0;
    std::string _png;
};

}  // namespace cloudstep
