// Reads an HTTP request as its bytes come, however they are cut: each byte is looked at once, what it has read decides
// where it goes on, and the request is bounded in its head, its body and a chunked body's framing, so that however a
// client sends, what the server does for it is bounded by what it read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cloudstep::standin {

class RequestReader {
public:
    // A request refused as it stands: its status, and the head of the answer that says so.
    struct Refusal {
        int status = 0;
        const char* reason = "";
    };

    static constexpr size_t kLongestHead = 64 << 10;
    static constexpr size_t kLongestBody = 1 << 20;
    // The size of a chunk and its extensions, far more than a client sends.
    static constexpr size_t kLongestChunkLine = 1 << 10;
    // The framing that a chunked body may bring about its bytes, as in chunks of a few bytes each.
    static constexpr size_t kLongestChunkedBody = 4 * kLongestBody;

    // Takes what belongs to the request of the bytes, and tells how many it took: those after a whole or refused
    // request are the next one's.
    size_t take(std::string_view bytes);

    bool isWhole() const { return _stage == Stage::Whole; }
    bool isRefused() const { return _refusal.status != 0; }
    const Refusal& refusal() const { return _refusal; }
    // Whether any byte of the request has come.
    bool hasBegun() const { return !_head.empty(); }
    // The head has come whole and asks for leave to send the body, which has not come: the client waits for it.
    bool waitsForLeave();
    // Whether the client asked that the connection end with this request.
    bool endsTheConnection() const { return _closes; }

    // The request once whole, as a parser of whole requests reads it: its body is given with the length that the
    // reader read it by, in place of every field that framed it, and the asking for leave is taken out, as it was
    // given.
    std::string request() const;
    // The range that the request asks for, which request() leaves out for its handler to read.
    const std::optional<std::string>& range() const { return _range; }
    // How many bytes it has looked at in all: the measure of its work.
    size_t examined() const { return _examined; }

private:
    enum class Stage { Head, Body, ChunkLine, ChunkData, ChunkDataEnd, Trailer, Whole };

    size_t takeHead(std::string_view bytes);
    void headCame();
    size_t takeChunkLine(std::string_view bytes);
    void refuse(int status, const char* reason);

    Stage _stage = Stage::Head;
    std::string _head;
    // How much of "\r\n\r\n" the bytes looked at last end with.
    int _ending = 0;
    std::string _body;
    size_t _bodyLength = 0;
    bool _chunked = false;
    size_t _chunkLeft = 0;
    std::string _chunkLine;
    size_t _framing = 0;
    size_t _trailer = 0;
    // Whether the body was framed, and the head's lines that request() leaves out, each where it lies and its size.
    bool _framed = false;
    std::optional<std::string> _range;
    std::vector<std::pair<size_t, size_t>> _leftOut;
    bool _asksLeave = false;
    bool _closes = false;
    Refusal _refusal;
    size_t _examined = 0;
};

}  // namespace cloudstep::standin
