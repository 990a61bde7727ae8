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

// A character that may stand in a method or a field's name.
bool isTokenLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) ||
           std::string_view("!#$%&'*+-.^_`|~").find(letter) != std::string_view::npos;
}

bool isToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, isTokenLetter);
}

// What a Host field may hold: a name or an address, and a port.
bool isHost(std::string_view text) {
    return std::ranges::all_of(text, [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) ||
               std::string_view("-._~%!$&'()*+,;=:[]").find(letter) != std::string_view::npos;
    });
}

// The elements of a list field's values, each trimmed, the empty ones left out as a list allows.
template <class Each>
void forEachElement(std::string_view list, const Each& each) {
    while (!list.empty()) {
        const size_t comma = list.find(',');
        const std::string_view element = trimmed(list.substr(0, comma));
        if (!element.empty()) each(element);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
}

// How much of "\r\n\r\n" the bytes end with once this one follows them.
int endingAfter(int ending, char byte) {
    if (byte == '\r') return ending == 2 ? 3 : 1;
    if (byte == '\n' && (ending == 1 || ending == 3)) return ending + 1;
    return 0;
}

// The lines of a head after its first, each as it stands, with where it lies, its ending taken too.
template <class Each>
void forEachHeaderLine(std::string_view head, const Each& each) {
    for (size_t at = head.find("\r\n"); at != std::string_view::npos;) {
        const size_t start = at + 2;
        const size_t end = head.find("\r\n", start);
        if (end == std::string_view::npos || end == start) break;
        each(head.substr(start, end - start), start, end + 2 - start);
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
        // A line ends with CR LF alone, and no field holds a NUL: a head that does otherwise can be read two ways.
        const bool afterReturn = !_head.empty() && _head.back() == '\r';
        if (byte == '\0' || afterReturn != (byte == '\n')) {
            refuse(400, "Bad Request");
            break;
        }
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

// Its lines are walked once, for what says how its body comes, and the request is refused where its framing could be
// read in more than one way: a field line that is not one, a length beside chunked, lengths that differ, or codings
// that the body does not end with chunked in, so that what the reader takes for the request is what any reader would.
void RequestReader::headCame() {
    _examined += _head.size();
    _stage = Stage::Whole;
    const std::string_view head(_head);
    const std::string_view requestLine = head.substr(0, head.find("\r\n"));
    const size_t space = requestLine.find(' ');
    const size_t lastSpace = requestLine.rfind(' ');
    const std::string_view version = requestLine.substr(lastSpace + 1);
    if (space == std::string_view::npos || space == lastSpace || !isToken(requestLine.substr(0, space)) ||
        requestLine.substr(space + 1, lastSpace - space - 1).find_first_of(" \t") != std::string_view::npos ||
        lastSpace == space + 1 || version.size() != 8 || !version.starts_with("HTTP/") ||
        !std::isdigit(static_cast<unsigned char>(version[5])) || version[6] != '.' ||
        !std::isdigit(static_cast<unsigned char>(version[7]))) {
        return refuse(400, "Bad Request");
    }
    if (version[5] != '1') return refuse(505, "HTTP Version Not Supported");
    const bool firstVersion = version[7] == '0';

    bool sound = true;
    int hosts = 0;
    std::optional<size_t> length;
    std::vector<std::string_view> codings;
    bool keepsAlive = false;
    forEachHeaderLine(head, [&](std::string_view line, size_t at, size_t size) {
        const size_t colon = line.find(':');
        // Folded lines, and blanks before the colon, are refused as the rules of HTTP/1.1 ask.
        if (colon == std::string_view::npos || !isToken(line.substr(0, colon))) {
            sound = false;
            return;
        }
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = trimmed(line.substr(colon + 1));
        const bool framing = sameLetters(name, "Transfer-Encoding") || sameLetters(name, "Content-Length");
        const bool range = sameLetters(name, "Range");
        if (framing || range || sameLetters(name, "Expect")) _leftOut.emplace_back(at, size);
        // Ranges are the handler's to read; two of them join as a list does.
        if (range) _range = _range ? *_range + ", " + std::string(value) : std::string(value);
        if (sameLetters(name, "Host")) {
            ++hosts;
            sound = sound && isHost(value);
        } else if (sameLetters(name, "Transfer-Encoding")) {
            forEachElement(value, [&](std::string_view coding) { codings.push_back(coding); });
        } else if (sameLetters(name, "Content-Length")) {
            // One length given more than once is the length; lengths that differ, or none, frame nothing.
            bool given = false;
            forEachElement(value, [&](std::string_view element) {
                const std::optional<size_t> size = numberIn(element, 10);
                given = true;
                if (!size || (length && *length != *size)) sound = false;
                length = size;
            });
            sound = sound && given;
        } else if (sameLetters(name, "Expect")) {
            _asksLeave = true;
        } else if (sameLetters(name, "Connection")) {
            forEachElement(value, [&](std::string_view option) {
                _closes = _closes || sameLetters(option, "close");
                keepsAlive = keepsAlive || sameLetters(option, "keep-alive");
            });
        }
    });
    _closes = _closes || (firstVersion && !keepsAlive);
    // HTTP/1.1 names its host once; an HTTP/1.0 request may leave it out.
    if (!sound || hosts > 1 || (hosts == 0 && !firstVersion)) return refuse(400, "Bad Request");
    _framed = length.has_value() || !codings.empty();
    if (!codings.empty()) {
        // Chunked ends every coding of a request's body, once; the body of any other is not read here.
        if (length || firstVersion || !sameLetters(codings.back(), "chunked")) return refuse(400, "Bad Request");
        codings.pop_back();
        for (const std::string_view coding : codings) {
            if (sameLetters(coding, "chunked")) return refuse(400, "Bad Request");
        }
        if (!codings.empty()) return refuse(501, "Not Implemented");
        _chunked = true;
        _stage = Stage::ChunkLine;
        return;
    }
    if (!length) return;
    if (*length > kLongestBody) return refuse(413, "Payload Too Large");
    _bodyLength = *length;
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
    std::string request;
    request.reserve(_head.size() + _body.size() + 32);
    size_t from = 0;
    for (const auto& [at, length] : _leftOut) {
        request.append(_head, from, at - from);
        from = at + length;
    }
    // Up to the empty line that ends the head, then the one length that the reader framed the body by.
    request.append(_head, from, _head.size() - 2 - from);
    if (_framed) request += "Content-Length: " + std::to_string(_body.size()) + "\r\n";
    request += "\r\n";
    request += _body;
    return request;
}

}  // namespace cloudstep::standin
