// The files of res/skin/: how to draw the paths that have no file of their own.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skin/skin_entry.h"
#include "platform/awaited.h"

namespace cloudstep {

class Files;

class Skin {
public:
    Skin() = default;
    // The thread that reads the files writes into this one.
    Skin(const Skin&) = delete;
    Skin& operator=(const Skin&) = delete;

    // Reads every res/skin/*.skin, on a thread of its own beside the rest of the start, which it would hold up:
    // whatever asks the skin first waits for it.
    void init();
    void addFile(const std::string& fileName, std::string_view text);

    // Changes whenever a file is added, so that what was made of the entries can be made again.
    std::uint64_t revision() const;

    bool has(std::string_view path) const;
    // The entry for a path, with the captures of its pattern filled in. A malformed one throws with its file and line.
    std::optional<SkinEntry> find(std::string_view path) const;
    // A path for every entry, with "1" for each capture of a pattern.
    std::vector<std::string> samplePaths() const;
    // The paths that an entry names outright (no pattern) and that lie under `folder`.
    std::vector<std::string> exactPathsUnder(std::string_view folder) const;

private:
    struct Line {
        std::string pattern;
        std::string body;
        const std::string* file = nullptr;
        int number = 0;
        size_t literalLength = 0;
        // Of what comes before the first wildcard.
        size_t prefixLength = 0;

        // As "base.skin:12".
        std::string origin() const { return *file + ":" + std::to_string(number); }
    };
    using Captures = std::map<std::string, std::string, std::less<>>;
    // By pattern, which a line keeps only once.
    struct ByPattern {
        using is_transparent = void;
        static std::string_view of(const Line& line) { return line.pattern; }
        static std::string_view of(std::string_view pattern) { return pattern; }
        bool operator()(const auto& a, const auto& b) const { return of(a) < of(b); }
    };

    struct Lines {
        std::set<Line, ByPattern> exact;
        // The most specific first.
        std::vector<Line> patterns;
        // Where the lines came from, in a list that never moves them.
        std::deque<std::string> fileNames;
        // The entries found, by path, as they follow from the lines alone: every window that shows a path again, and
        // every boot that shares these lines, takes the entry parsed before. Painters find entries too.
        mutable std::mutex foundLock;
        mutable std::map<std::string, SkinEntry, std::less<>> found;

        Lines() = default;
        // Its lines name its own copy of the files' names; what was found is found anew.
        Lines(const Lines& other);
        Lines& operator=(const Lines&) = delete;
    };

    const Line* match(std::string_view path, Captures& captures) const;
    void addLines(Lines& lines, const std::string& fileName, std::string_view text);
    void readFiles(const Files& source);
    // Until the files are read, which then owns all the rest.
    void waitForFiles() const;

    // Shared with the skins read before from the same files, until a file is added.
    std::shared_ptr<const Lines> _lines = std::make_shared<const Lines>();
    std::uint64_t _revision = 0;
    // Last, so that it goes first, waiting for the thread.
    AwaitedWork _reading;
};

Skin& skin();

}  // namespace cloudstep
