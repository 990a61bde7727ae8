// The sound picker: the sound files of res/voice/sound, each heard when it is picked.
#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"
#include "game/editor/battle_edit/battle_edit_folders.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "game/editor/battle_edit/views/name_picker.h"
#include "ui/audio.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Lists the files of the sound folder by name without extension and returns the confirmed one
// through onPick. initWidget collects the files and builds the picker; clicks and searches both go
// through choose(), which marks the entry and plays it. _files and the picker's titles share one
// index, so neither may be sorted or filtered alone.
constexpr std::string_view kBattleEditSoundSelectFolder = "res/voice/sound";
constexpr std::string_view kBattleEditSoundSelectExtension = ".mp3";

// Cuts four characters off without looking at them: "hit.mp3" becomes "hit". A name of four
// characters or fewer gives an empty title.
std::string stem(const std::string& file) {
    return file.size() > kBattleEditSoundSelectExtension.size()
               ? file.substr(0, file.size() - kBattleEditSoundSelectExtension.size())
               : std::string();
}

class PopBattleEditSoundSelect : public View<SoundSelectArgs> {
    void initWidget() override {
        for (std::string& file : battle_edit::listResourceFolder(kBattleEditSoundSelectFolder)) {
            if (battle_edit::isBareName(file)) _files.push_back(std::move(file));
        }
        std::vector<std::string> stems;
        for (const std::string& file : _files) stems.push_back(stem(file));
        // The picker needs the list, the item template and the titles, so it is built here and not
        // with the window. The handlers dereference it without a check and rely on this having
        // run.
        _picker.emplace(child<ListView>("listSound"), widget("pnlItem"), std::move(stems),
                        guard([this](std::size_t index) { choose(index); }), false);
        text("txtEmpty").setVisible(_files.empty());
    }

    void initEventFunc() override {
        onClick("btnSearch", [this] { search(); });
        onClick("btnConfirm", [this] {
            // The title is read before close(); it is empty if nothing was marked, which the
            // receiver has to accept.
            const std::optional<std::string> name = _picker->chosenTitle();
            close();
            args().onPick(name);
        });
        onClick("btnCancel", [this] { close(); });
    }

    void choose(std::size_t index) {
        _picker->mark(index);
        audio().playSoundByName(_picker->title(index));
    }

    // The whole name with ".mp3", so a file of another kind is not found.
    void search() {
        const std::string typed = child<EditBox>("editSearch").getText();
        if (typed.empty()) return viewMgr().showTip("请先输入要搜索的音效id!");
        // The match is exact, including case: "hit" finds "hit.mp3" but not "Hit.mp3" or
        // "hit2.mp3".
        const auto found =
            std::find(_files.begin(), _files.end(), typed + std::string(kBattleEditSoundSelectExtension));
        if (found == _files.end()) return viewMgr().showTip("没找到音效:" + typed);
        const auto index = static_cast<std::size_t>(found - _files.begin());
        choose(index);
        _picker->jumpTo(index);
    }

    std::vector<std::string> _files;
    std::optional<battle_edit::NamePicker> _picker;
};

}  // namespace

VIEW_CLASS(pop_battle_edit_sound_select, PopBattleEditSoundSelect, {.desc = "选择音效", .wtype = VC::POPUP})

}  // namespace cloudstep
