/*
 * Makes widgets from layout files in two stages: a file becomes an expanded Document, and a
 * Document becomes a tree of widgets as often as it is loaded. State looks for a document among
 * its own first, then on the shelf that the process shares, and only then parses and expands the
 * sources. Timelines are split off during expansion, so building sees only widgets. A revision
 * number, renewed by define, forget and registerElement, tells holders of earlier results that
 * these may be stale.
 */
#include "engine/layout/layouts.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <set>

#include "engine/layout/element_kinds.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/layout_expander.h"
#include "engine/layout/timeline_data.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

const std::string kSharedStyles = "styles";
// A client has hundreds of windows and opens a few of them often: the documents of those used most lately are kept,
// and the others are read again when next needed.
constexpr size_t kKeptDocuments = 64;

// One counter serves the whole process, so two Layouts instances never show the same revision,
// even when both are fresh.
std::uint64_t nextRevision() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

struct Document {
    LayoutNode root;
    Palette palette;
    std::shared_ptr<const TimelineData> timeline;
};

// A document as a client used it lately.
struct UsedDocument {
    std::shared_ptr<const Document> made;
    std::uint64_t lastUse = 0;
};

// What a document follows from: the files read for it, each the package's own, and the answers that it was given on
// whether a kind is a widget's.
struct DocumentSources {
    std::vector<std::pair<std::string, FileStamp>> files;
    std::vector<std::pair<std::string, bool>> kinds;
};

// The documents that a client made of the package's files, for every client after it in the process that reads them
// as they are, as one booted again does, which then reads, parses and expands none of them again.
class DocumentShelf {
public:
    // Gives the shelved document only if what it was made from still holds, and null otherwise,
    // upon which the caller expands the file itself. The entry is copied under the lock and
    // checked after its release, so neither the kind test nor the file stamps are asked while
    // other threads wait.
    std::shared_ptr<const Document> take(const std::string& file,
                                         const std::function<bool(const std::string&)>& isKind) {
        DocumentSources sources;
        std::shared_ptr<const Document> document;
        {
            const std::lock_guard held(_lock);
            const auto found = _shelved.find(file);
            if (found == _shelved.end()) return nullptr;
            sources = found->second.second;
            document = found->second.first;
        }
        // The answers shape the expansion: a name that was a part's then may be a registered
        // widget kind in this client.
        for (const auto& [kind, answer] : sources.kinds) {
            if (isKind(kind) != answer) return nullptr;
        }
        for (const auto& [path, stamp] : sources.files) {
            if (files().stamp(path) != stamp) return nullptr;
        }
        return document;
    }

    void put(const std::string& file, std::shared_ptr<const Document> document, DocumentSources sources) {
        const std::lock_guard held(_lock);
        // A full shelf is emptied outright instead of tracking use. Documents that clients still
        // hold live on through their shared pointers.
        if (_shelved.size() >= kMostShelved) _shelved.clear();
        _shelved.insert_or_assign(file, std::pair{std::move(document), std::move(sources)});
    }

private:
    static constexpr size_t kMostShelved = 512;
    std::mutex _lock;
    std::map<std::string, std::pair<std::shared_ptr<const Document>, DocumentSources>, std::less<>> _shelved;
};

DocumentShelf& documentShelf() {
    static DocumentShelf shelf;
    return shelf;
}

void collectImages(const LayoutNode& node, std::vector<std::string>& paths) {
    for (const char* name : {"src", "bg", "pressed", "disabled", "selectedSrc", "track", "thumb"}) {
        const std::string path = themeImage(node.value(name));
        if (!path.empty() && std::ranges::find(paths, path) == paths.end()) paths.push_back(path);
    }
    for (const LayoutNode& child : node.children) collectImages(child, paths);
}

}  // namespace

struct Layouts::State {
    // The parsed tree of a file, read on first need, or null if there is no such file. A miss is
    // not remembered, so a file that turns up later is found. The pointer stays good while other
    // files are added, since a std::map does not move its entries, and the expander relies on
    // that.
    const LayoutNode* source(const std::string& file) {
        if (const auto found = sources.find(file); found != sources.end()) return &found->second;
        const std::string path = pathOf(file);
        const std::optional<std::string> xml = files().read(path);
        return xml ? &sources.emplace(file, parseLayoutXml(path, *xml)).first->second : nullptr;
    }

    const LayoutLibrary& sharedLibrary() {
        if (shared) return *shared;
        const LayoutNode* styles = source(kSharedStyles);
        if (!styles) fail("{}: no such file", pathOf(kSharedStyles));
        LayoutLibrary library;
        library.collectFrom(*styles);
        return shared.emplace(std::move(library));
    }

    // The reference is good until the document is forgotten, so a caller that goes on to load
    // other files has to list it in `building` first, as load() does.
    const Document& document(const std::string& file) {
        if (const auto found = documents.find(file); found != documents.end()) {
            found->second.lastUse = ++uses;
            return *found->second.made;
        }
        const auto isKind = [this](const std::string& kind) { return factories.contains(kind); };
        // A file that a test defined may be among those that a shelved document read.
        std::shared_ptr<const Document> made = defined.empty() ? documentShelf().take(file, isKind) : nullptr;
        if (!made) made = expand(file, isKind);
        // The new entry gets the highest use number before the limit is checked, which puts it
        // last in line to be dropped.
        const Document& kept = *(documents[file] = {std::move(made), ++uses}).made;
        if (documents.size() > kKeptDocuments) forgetLeastUsed();
        return kept;
    }

    // Expands a file and shelves the result if other clients may have it too. `read` and
    // `sources.kinds` record, through the two callbacks, which files were read and how the kind
    // questions were answered; these are what take() later checks.
    std::shared_ptr<const Document> expand(const std::string& file,
                                           const std::function<bool(const std::string&)>& isKind) {
        std::vector<std::string> read{file, kSharedStyles};
        DocumentSources sources;
        const LayoutNode* written = source(file);
        if (!written) fail("{}: no such file", pathOf(file));
        LayoutExpander expander(
            sharedLibrary(),
            [this, &read](const std::string& part) {
                // Marks the file as a part, so that forgetLeastUsed() keeps its source for the
                // other layouts that use it.
                parts.insert(part);
                read.push_back(part);
                return source(part);
            },
            [&isKind, &sources](const std::string& kind) {
                const bool answer = isKind(kind);
                sources.kinds.emplace_back(kind, answer);
                return answer;
            });
        LayoutNode root = expander.expandFile(*written);
        // This has to follow the expansion, so that timelines brought in by parts are found, and
        // precede the making of the document, because it takes them out of `root`.
        auto timeline = std::make_shared<TimelineData>(TimelineData::extractFrom(root));
        timeline->path = pathOf(file);
        auto made =
            std::make_shared<const Document>(Document{std::move(root), expander.palette(), std::move(timeline)});
        // Shelved where every file it read is the package's own, which nothing rewrites within the grain of a stamp.
        if (!defined.empty()) return made;
        // A part used twice was noted twice, and one stamp for each file is enough.
        std::ranges::sort(read);
        read.erase(std::unique(read.begin(), read.end()), read.end());
        for (const std::string& name : read) {
            const std::string path = pathOf(name);
            std::optional<FileStamp> stamp = files().stamp(path);
            // A file without a stamp, or one found outside the package, keeps the document off the
            // shelf. This client still gets it.
            if (!stamp || stamp->where != files().packageRoot() + path) return made;
            sources.files.emplace_back(path, std::move(*stamp));
        }
        documentShelf().put(file, made, std::move(sources));
        return made;
    }

    // Reading the file again gives the same document, so the revision stays. What is being built is kept, and so
    // are the sources of shared parts and of defined files.
    void forgetLeastUsed() {
        // Picks the lowest `lastUse` among the documents that are not being built. If all are
        // being built, none is dropped and the map stays above its limit for now.
        auto oldest = documents.end();
        for (auto document = documents.begin(); document != documents.end(); ++document) {
            if (std::ranges::find(building, document->first) != building.end()) continue;
            if (oldest == documents.end() || document->second.lastUse < oldest->second.lastUse) oldest = document;
        }
        if (oldest == documents.end()) return;
        // The source goes first, as `oldest` still supplies the name that the next line removes.
        if (!parts.contains(oldest->first) && !defined.contains(oldest->first)) sources.erase(oldest->first);
        documents.erase(oldest);
    }

    // Builds the widget of one node and then, recursively, those of its children. `onDark` and
    // `inRow` come down from the parent: a node without a `tone` keeps the ground of the element
    // around it.
    std::unique_ptr<Widget> build(const LayoutNode& node, const Palette& palette, bool onDark, bool inRow) {
        const auto factory = factories.find(node.kind);
        if (factory == factories.end()) fail("{}: <{}> belongs in a <Timeline>", node.origin, node.kind);
        // Settled before the element is made, since the element takes it, and the children are
        // given the same value.
        if (node.find("tone")) onDark = node.value("tone") == "dark";
        const LayoutElement element(node, palette, onDark);
        element.choice("tone", false, {{"light", false}, {"dark", true}});

        std::unique_ptr<Widget> widget = factory->second(element);
        {
            const Widget::LayoutBatch batch(*widget);
            applyCommonAttributes(*widget, element, inRow);
            widget->setLayoutPlace(node.place);
            // Comes after the factory and the common attributes, which both read from this
            // element, or their attributes would still count as unread.
            element.checkAllRead();
            const bool isRow = widget->getFlowRules().flow == Flow::Row;
            for (const LayoutNode& child : node.children) widget->addChild(build(child, palette, onDark, isRow));
        }
        return widget;
    }

    std::map<std::string, Factory> factories;
    std::map<std::string, LayoutNode> sources;
    std::map<std::string, UsedDocument> documents;
    std::set<std::string> parts;
    std::set<std::string> defined;
    // The files whose widgets are being built now, outermost first.
    std::vector<std::string> building;
    std::uint64_t uses = 0;
    std::optional<LayoutLibrary> shared;
    std::uint64_t revision = nextRevision();
};

Layouts::Layouts() : _state(std::make_unique<State>()) {
    registerEngineElements(*this);
}

Layouts::~Layouts() = default;

std::string Layouts::pathOf(std::string_view file) {
    return fmt::format("res/layout/{}.xml", file);
}

// Does not parse the file, so true is no promise that load() succeeds.
bool Layouts::exists(std::string_view file) const {
    return _state->sources.contains(std::string(file)) || files().exists(pathOf(file));
}

std::unique_ptr<Widget> Layouts::load(std::string_view file) {
    const Document& document = _state->document(std::string(file));
    // A factory may load further files while this one is being built, and its document must not be
    // dropped meanwhile. Nested loads push and pop like a stack, and the guard pops also when
    // building throws.
    _state->building.emplace_back(file);
    struct Building {
        std::vector<std::string>& files;
        ~Building() { files.pop_back(); }
    } building{_state->building};
    std::unique_ptr<Widget> root = _state->build(document.root, document.palette, false, false);
    root->setAnchorPoint(anchor::bottomLeft);
    BoxRules rules = root->getBoxRules();
    rules.centred = false;
    root->setBoxRules(rules);
    return root;
}

void Layouts::define(std::string_view file, std::string_view xml) {
    // The text is parsed before the entry is touched, so a fault in it leaves the earlier state as
    // it was.
    _state->sources[std::string(file)] = parseLayoutXml(pathOf(file), xml);
    _state->defined.emplace(file);
    _state->documents.erase(std::string(file));
    _state->revision = nextRevision();
}

// Texts given to define() go too, so those names are answered from the disk again. The registered
// kinds stay.
void Layouts::forget() {
    _state->documents.clear();
    _state->shared.reset();
    _state->sources.clear();
    _state->parts.clear();
    _state->defined.clear();
    _state->revision = nextRevision();
}

std::uint64_t Layouts::revision() const {
    return _state->revision;
}

std::shared_ptr<const TimelineData> Layouts::timelineOf(std::string_view file) {
    // The caller shares ownership, so the timeline outlasts the document when that is dropped.
    return _state->document(std::string(file)).timeline;
}

void Layouts::registerElement(std::string kind, Factory factory) {
    _state->factories[std::move(kind)] = std::move(factory);
    _state->revision = nextRevision();
}

Layouts& layouts() {
    return service<Layouts>();
}

}  // namespace cloudstep
