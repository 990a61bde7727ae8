// The drawings that the walks make, kept in a folder that every walk reads: each walk is a process of its own, and the
// walks of a screen draw mostly the same backdrops, plates and frames at the same sizes.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include "engine/vector/svg.h"

namespace cloudstep {

class KeptDrawings : public SvgDrawings {
public:
    explicit KeptDrawings(std::string folder) : _folder(std::move(folder)) {}

    std::optional<Bitmap> find(std::string_view key) override;
    void keep(std::string_view key, const Bitmap& drawing) override;

    // Of the drawings that this process took from the folder, how many were also made anew to hold them against it,
    // and how many of those came out otherwise: a key that leaves out something that the pixels follow from.
    int checked() const { return _checked; }
    int unlike() const { return _unlike; }

private:
    std::string pathOf(std::string_view key) const;

    std::string _folder;
    // The drawings of the keys held against the folder as it gave them, until they are made anew.
    std::mutex _lock;
    std::map<std::string, Bitmap, std::less<>> _underCheck;
    std::atomic<int> _checked = 0;
    std::atomic<int> _unlike = 0;
};

}  // namespace cloudstep
