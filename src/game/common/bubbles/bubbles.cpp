/*
 * Takes a raised bubble from its tag's name to the permanent layer, past the tag's gate; an entry
 * that fails a step is dropped without a word.
 */
#include "game/common/bubbles/bubbles.h"

#include "game/common/bubbles/bubble_windows.h"
#include "game/common/bubbles/views/bubble_layer.h"
#include "game/stores/open/function_open_model.h"
#include "ui/view_mgr.h"

namespace cloudstep {

const BubbleTag* BubbleTags::find(std::string_view name) const {
    const auto found = _tags.find(name);
    // The pointer stays valid as tags are added, since map nodes do not move.
    return found == _tags.end() ? nullptr : &found->second;
}

void addPao(std::string_view tag, BubbleEntry entry) {
    const BubbleTag* row = service<BubbleTags>().find(tag);
    if (!row) return;
    if (row->gate) {
        const FunctionOpenModel& open = model<FunctionOpenModel>();
        if (!open.IsOpenBtn(open.getBtnFunctionId(row->gate->btnName, row->gate->viewName))) return;
    }
    auto* layer = dynamic_cast<BubbleLayer*>(viewMgr().showPermanentView(pop_guild_red_pao));
    if (layer) layer->addPao(*row, std::move(entry));
}

}  // namespace cloudstep
