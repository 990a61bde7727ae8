#include "standin/http_reader.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <vector>

namespace cloudstep::standin {
namespace {

bool sameLetters(std::string_view one, std::string_view other) {
    return one.size() == other.size() && std::ranges::equal(one, other, [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::optional<size_t> numberIn(std::string_view text, int base) {
    size_t number = 0;
    if (text.empty()) return std::nullopt;
    for (const char digit : text) {
        const int value = std::isdigit(static_cast<unsigned char>(digit)) ? digit - '0'
                          : base == 16 && std::isxdigit(static_cast<unsigned char>(digit))
                              ? std::tolower(static_cast<unsigned char>(digit)) - 'a' + 10
                              : -1;
        if (value < 0 || number > (SIZE_MAX - static_cast<size_t>(value)) / static_cast<size_t>(base)) {
            return std::nullopt;
        }
        number = number * static_cast<size_t>(base) + static_cast<size_t>(value);
    }
    return number;
}

// How much of "\r\n\r\n" the bytes end with once this one follows them.
int endingAfter(int ending, char byte) {
    if (byte == '\r') return ending == 2 ? 3 : 1;
    if (byte == '\n' && (ending == 1 || ending == 3)) return ending + 1;
    return 0;
}

// The lines of a head after its first, each with where it lies, its ending taken too.
template <class Each>
void forEachHeaderLine(std::string_view head, const Each& each) {
    for (size_t at = head.find("\r\n"); at != std::string_view::npos;) {
        const size_t start = at + 2;
        const size_t end = head.find("\r\n", start);
        if (end == std::string_view::npos || end == start) break;
        const std::string_view line = head.substr(start, end - start);
        const size_t colon = line.find(':');
        if (colon != std::string_view::npos) {
            each(trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)), start, end + 2 - start);
        }
        at = end;
    }
}

}  // namespace

size_t RequestReader::take(std::string_view bytes) {
    size_t taken = 0;
    while (taken < bytes.size() && !isWhole() && !isRefused()) {
        const std::string_view rest = bytes.substr(taken);
        switch (_stage) {
            case Stage::Head: taken += takeHead(rest); break;
            case Stage::Body:
            case Stage::ChunkData: {
                const size_t piece =
                    std::min(rest.size(), _stage == Stage::Body ? _bodyLength - _body.size() : _chunkLeft);
                _body.append(rest.substr(0, piece));
                _examined += piece;
                taken += piece;
                if (_stage == Stage::ChunkData) {
                    _chunkLeft -= piece;
                    if (_chunkLeft == 0) _stage = Stage::ChunkDataEnd;
                } else if (_body.size() == _bodyLength) {
                    _stage = Stage::Whole;
                }
                break;
            }
            case Stage::ChunkLine:
            case Stage::ChunkDataEnd: taken += takeChunkLine(rest); break;
            case Stage::Trailer:
                while (taken < bytes.size() && _stage == Stage::Trailer && !isRefused()) {
                    ++_examined;
                    _ending = endingAfter(_ending, bytes[taken++]);
                    if (_ending == 4) {
                        _stage = Stage::Whole;
                    } else if (_head.size() + ++_trailer > kLongestHead) {
                        refuse(431, "Request Header Fields Too Large");
                    }
                }
                break;
            case Stage::Whole: break;
        }
    }
    return taken;
}

size_t RequestReader::takeHead(std::string_view bytes) {
    size_t taken = 0;
    while (taken < bytes.size()) {
        const char byte = bytes[taken++];
        ++_examined;
        _head += byte;
        _ending = endingAfter(_ending, byte);
        if (_ending == 4) {
            headCame();
            break;
        }
        if (_head.size() >= kLongestHead) {
            refuse(431, "Request Header Fields Too Large");
            break;
        }
    }
    return taken;
}

// Its lines are walked once, for what says how its body comes.
void RequestReader::headCame() {
    _examined += _head.size();
    std::optional<std::string_view> coding;
    std::optional<std::string_view> length;
    forEachHeaderLine(_head, [&](std::string_view name, std::string_view value, size_t, size_t) {
        if (sameLetters(name, "Transfer-Encoding")) coding = value;
        if (sameLetters(name, "Content-Length")) length = value;
        if (sameLetters(name, "Expect")) _asksLeave = true;
        if (sameLetters(name, "Connection") && sameLetters(value, "close")) _closes = true;
    });
    _stage = Stage::Whole;
    if (coding) {
        // Another coding is the parser's to refuse.
        if (!sameLetters(*coding, "chunked")) return;
        _chunked = true;
        _stage = Stage::ChunkLine;
        return;
    }
    if (!length) return;
    const std::optional<size_t> size = numberIn(*length, 10);
    if (!size) return refuse(400, "Bad Request");
    if (*size > kLongestBody) return refuse(413, "Payload Too Large");
    _bodyLength = *size;
    if (_bodyLength > 0) _stage = Stage::Body;
}

// A chunk's size line, or the line ending that closes its data.
size_t RequestReader::takeChunkLine(std::string_view bytes) {
    size_t taken = 0;
    while (taken < bytes.size()) {
        _chunkLine += bytes[taken++];
        ++_examined;
        if (++_framing > kLongestChunkedBody) {
            refuse(413, "Payload Too Large");
            return taken;
        }
        const bool ended = _chunkLine.ends_with("\r\n");
        if (_stage == Stage::ChunkDataEnd) {
            if (_chunkLine.size() < 2) continue;
            if (!ended) refuse(400, "Bad Request");
            _chunkLine.clear();
            _stage = Stage::ChunkLine;
            return taken;
        }
        if (!ended) {
            if (_chunkLine.size() > kLongestChunkLine) refuse(400, "Bad Request");
            if (isRefused()) return taken;
            continue;
        }
        const std::string_view line = std::string_view(_chunkLine).substr(0, _chunkLine.size() - 2);
        const std::optional<size_t> size = numberIn(trimmed(line.substr(0, line.find(';'))), 16);
        _chunkLine.clear();
        if (!size) {
            refuse(400, "Bad Request");
        } else if (*size > kLongestBody - _body.size()) {
            refuse(413, "Payload Too Large");
        } else if (*size == 0) {
            // The line's own ending begins the empty line that ends the trailer.
            _ending = 2;
            _stage = Stage::Trailer;
        } else {
            _chunkLeft = *size;
            _stage = Stage::ChunkData;
        }
        return taken;
    }
    return taken;
}

bool RequestReader::waitsForLeave() {
    if (!_asksLeave || _stage == Stage::Head || isWhole() || isRefused()) return false;
    _asksLeave = false;
    return true;
}

void RequestReader::refuse(int status, const char* reason) {
    _refusal = {.status = status, .reason = reason};
}

std::string RequestReader::request() const {
    std::vector<std::pair<size_t, size_t>> leftOut;
    forEachHeaderLine(_head, [&](std::string_view name, std::string_view, size_t at, size_t length) {
        if (sameLetters(name, "Expect") || (_chunked && sameLetters(name, "Transfer-Encoding"))) {
            leftOut.emplace_back(at, length);
        }
    });
    std::string request;
    request.reserve(_head.size() + _body.size() + 32);
    size_t from = 0;
    for (const auto& [at, length] : leftOut) {
        request.append(_head, from, at - from);
        from = at + length;
    }
    // Up to the empty line that ends the head.
    request.append(_head, from, _head.size() - 2 - from);
    if (_chunked) request += "Content-Length: " + std::to_string(_body.size()) + "\r\n";
    request += "\r\n";
    request += _body;
    return request;
}

}  // namespace cloudstep::standin
