// Tidies the working copy's images from what the resource scanner found: copies of one name, images that no layout
// uses, and images that it flags. Layout sources and a second copy of each image lie in the UI editor's project.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace cloudstep {

class RowReader;

struct ResPathSettings {
    std::string editorRoot;  // Ends with "/"; empty when the working copy's own layouts are the sources.
    bool digestMode = false;
    std::string nameFilter;
    std::string replacementName;

    void read(RowReader& r);
};

class ResPathChecker {
public:
    using Paths = std::vector<std::string>;
    struct Group {
        std::string key;
        Paths paths;
    };

    explicit ResPathChecker(ResPathSettings settings);

    const std::vector<Group>& sameNames() const { return _sameNames; }
    const Paths& redundant() const { return _redundant; }
    const Paths& flagged() const { return _flagged; }

    // By layout, the other copies of the group that it names.
    std::map<std::string, Paths> layoutsToUpdate(const Group& group, const std::string& kept) const;
    // Points those layouts at `kept`, then deletes the copies that no layout names any more.
    void keep(Group group, std::string kept);
    void deleteImage(const std::string& path) const;

private:
    void refresh();
    bool rewrite(const std::string& layout, const Paths& copies, const std::string& kept) const;

    ResPathSettings _settings;
    std::map<std::string, Paths> _imagesByLayout;
    std::vector<Group> _sameNames;
    Paths _redundant;
    Paths _flagged;
};

}  // namespace cloudstep
