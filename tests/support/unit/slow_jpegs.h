// JPEG files of few bytes that would keep a decoder busy for long, for the tests of whatever reads pictures.
#pragma once

#include <string>
#include <string_view>

namespace cloudstep {

// A grey progressive JPEG of `side` pixels square: one scan of the first coefficients and `scans` of the others, every
// one of them naught, a few bytes a scan however large the picture. `between` lies after the table that follows the
// first scan, before the others: a comment, say, or stray bytes that a decoder skips.
std::string progressiveJpeg(int side, int scans, std::string_view between = {});

// A segment of the marker `marker`, with its length.
std::string jpegSegment(unsigned char marker, const std::string& body);

}  // namespace cloudstep
