// Ticks every record of the qualities chosen here, in the list that opened it.
#include "engine/widgets/check_box.h"
#include "game/base/quality.h"
#include "game/roster/recycle/recycle_windows.h"
#include "ui/audio.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kRecycleQualitySortTickSound = 6001;
// The number of boxes in the layout, chk1 to chk5; qualities past the fifth would get no box.
constexpr int kRecycleQualitySortRows = 5;

std::string_view qualityText(int quality) {
    constexpr std::array<std::string_view, 6> texts{"N级品质",  "N级品质",   "R级品质",
                                                    "SR级品质", "SSR级品质", "SSSR级品质"};
    // Clamping keeps the index within the six texts: 0 reads as 1, and 9 reads as 6, the SSSR
    // text. Qualities 1 and 2 share one text.
    return texts.at(static_cast<size_t>(std::clamp(quality, 1, 6) - 1));
}

class PopRecycleQualitySort : public View<QualitySortArgs> {
    void initWidget() override {
        const auto& qualities = args().qualities;
        for (int row = 1; row <= kRecycleQualitySortRows; ++row) {
            auto& box = child<CheckBox>(fmt::format("chk{}", row));
            const bool shown = row <= std::ssize(qualities);
            box.setVisible(shown);
            // Leaving here keeps the index below in range: with three qualities, rows 4 and 5 are
            // hidden and never read the list.
            if (!shown) continue;
            const int quality = qualities[row - 1];
            box.getTitleLabel().setString(std::string(qualityText(quality)));
            box.getTitleLabel().setTextColor(QualityNoOutlineColor(quality));
            box.onEvent(guard([this, quality](bool ticked) {
                if (ticked) {
                    audio().playSound(kRecycleQualitySortTickSound);
                    _chosen.push_back(quality);
                } else {
                    std::erase(_chosen, quality);
                }
            }));
        }
    }

    void initEventFunc() override {
        onClick("btnSure", [this] {
            // The qualities go out in the order they were ticked, and the list that opened the
            // popup selects in that order. With none ticked an empty list is sent, which clears
            // the selection there.
            model<RecycleModel>().setSort(_chosen);
            close();
        });
    }

    std::vector<int> _chosen;
};

}  // namespace

VIEW_CLASS(pop_recycle_quality_sort, PopRecycleQualitySort, {.desc = "品质筛选", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
