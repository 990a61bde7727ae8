// The sound picker: the sound files of res/voice/sound, each heard when it is picked.
#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"
#include "game/editor/battle_edit/battle_edit_folders.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "game/editor/battle_edit/views/skill_columns.h"
#include "ui/audio.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using battle_edit::kChosenTitle;
using battle_edit::kOtherTitle;

constexpr std::string_view kFolder = "res/voice/sound";
constexpr std::string_view kExtension = ".mp3";

std::string stem(const std::string& file) {
    return file.size() > kExtension.size() ? file.substr(0, file.size() - kExtension.size()) : std::string();
}

class PopBattleEditSoundSelect : public View<SoundSelectArgs> {
    void initWidget() override {
        for (std::string& file : battle_edit::listResourceFolder(kFolder)) {
            if (battle_edit::isBareName(file)) _files.push_back(std::move(file));
        }
        ListView& list = child<ListView>("listSound");
        for (std::size_t i = 0; i < _files.size(); ++i) {
            Button& item = button(list.pushBackClone(widget("pnlItem")), "btnItem");
            item.setTitleText(stem(_files[i]));
            item.setTitleColor(kOtherTitle);
            item.enableClickSound(false);
            onClick(item, [this, i] { choose(i); });
        }
        text("txtEmpty").setVisible(_files.empty());
    }

    void initEventFunc() override {
        onClick("btnSearch", [this] { search(); });
        onClick("btnConfirm", [this] {
            const std::optional<std::string> name =
                _chosen ? std::optional(stem(_files[*_chosen])) : std::optional<std::string>();
            close();
            args().onPick(name);
        });
        onClick("btnCancel", [this] { close(); });
    }

    void choose(std::size_t index) {
        _chosen = index;
        const std::vector<Widget*> rows = child<ListView>("listSound").getItems();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            button(*rows[i], "btnItem").setTitleColor(i == index ? kChosenTitle : kOtherTitle);
        }
        audio().playSoundByName(stem(_files[index]));
    }

    // The whole name with ".mp3", so a file of another kind is not found.
    void search() {
        const std::string typed = child<EditBox>("editSearch").getText();
        if (typed.empty()) return viewMgr().showTip("请先输入要搜索的音效id!");
        const auto found = std::find(_files.begin(), _files.end(), typed + std::string(kExtension));
        if (found == _files.end()) return viewMgr().showTip("没找到音效:" + typed);
        const auto index = static_cast<std::size_t>(found - _files.begin());
        choose(index);
        child<ListView>("listSound").jumpToLine(static_cast<int>(index));
    }

    std::vector<std::string> _files;
    std::optional<std::size_t> _chosen;
};

}  // namespace

VIEW_CLASS(pop_battle_edit_sound_select, PopBattleEditSoundSelect, {.desc = "选择音效", .wtype = VC::POPUP})

}  // namespace cloudstep
