// A player's portrait with its frame, on the ground of a quality. It is 104 square and scales to a given size.
//
//     <HeadCell name="head" size="88"/>      child<HeadCell>("head").updateData({.iconId = icon, .frameId = border});
#pragma once

#include <cstdint>
#include <optional>

#include "game/common/item/cell_base.h"

namespace cloudstep {

// A field left out keeps what the cell shows.
struct HeadData {
    std::optional<std::int64_t> iconId = {};   // A row of icon_config.
    std::optional<std::int64_t> frameId = {};  // The same; 0 for none.
    std::optional<std::int64_t> level = {};    // 0 for no label.
    std::optional<std::int64_t> quality = {};
};

class HeadCell : public CellBase {
public:
    explicit HeadCell(const HeadData& data = {});

    void updateData(const HeadData& data);
    // The role's own head and frame.
    void showRole();
    void setSelected(bool selected);

protected:
    HeadCell(const HeadCell& other);
    std::unique_ptr<Node> cloneSelf() const override;
};

}  // namespace cloudstep
