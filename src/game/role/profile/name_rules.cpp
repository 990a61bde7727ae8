/*
 * Decides whether a name may be sent and what the next rename costs. submitName runs nameRefusal
 * first, so the model is asked to set the name only when no rule refuses it. The number from
 * nextChangeNumber is what renameCostText expects, with 0 meaning a free rename.
 */
#include "game/role/profile/name_rules.h"

#include <algorithm>

#include "engine/text/text_block.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"
#include "platform/utf8.h"
#include "platform/word_filter.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The first of this order that a name holds is the one reported.
constexpr std::string_view kRefusedMarks = ".!@#$%^&*()_+=-|{}[];:,<>?~/\"\\";

bool isDrawable(const std::vector<std::string>& characters) {
    bool drawable = true;
    // Goes on after the first missing character, so that the log lists them all.
    for (size_t index = 0; index < characters.size(); ++index) {
        if (fontCovers(characters[index], "res/font/ccyt.ttf")) continue;
        printDebug("the font lacks {} at {}", characters[index], index + 1);
        drawable = false;
    }
    return drawable;
}

// The marks pass here, since they have a refusal of their own.
bool passesScriptTest(char32_t letter) {
    // Of ASCII only the refused marks pass, so Latin letters, digits and spaces fail here.
    if (letter < 128) return kRefusedMarks.find(static_cast<char>(letter)) != std::string_view::npos;
    return 0x3400 <= letter && letter <= 0x9FFF;
}

std::string maskedCharacters(const std::string& name) {
    const std::u32string letters = utf8::decode(name);
    const std::u32string masked = utf8::decode(wordFilter().mask(name));
    std::string found;
    // Compares by position, relying on the mask to put one asterisk for each hidden character; the
    // shorter length bounds the loop.
    for (size_t index = 0; index < std::min(letters.size(), masked.size()); ++index) {
        if (masked[index] == U'*') utf8::append(found, letters[index]);
    }
    return found;
}

}  // namespace

std::optional<std::string> nameRefusal(const std::string& name) {
    const std::vector<std::string> characters = utf8::characters(name);
    // The order decides which message a name with several faults gets. An empty name passes this
    // test, having no characters, and is caught by the next.
    if (!isDrawable(characters)) return "无法使用生僻字取名，请重新输入";
    if (name.empty()) return "输入内容不能为空";
    if (!std::ranges::all_of(utf8::decode(name), passesScriptTest)) return "上仙，在我们的朝代只看得懂中文汉字哦";
    if (characters.size() < 2 || characters.size() > 5) return "上仙，输入的名字要在2-5个汉字之间哦！";
    if (!wordFilter().accepts(name)) {
        return "上仙，您输入的文字含有敏感词汇\"" + maskedCharacters(name) + "\"，请重新输入";
    }
    // Searches the list of marks for one that the name holds, not the other way round: 天?! reports
    // the exclamation mark, which comes earlier in the list.
    if (const size_t mark = kRefusedMarks.find_first_of(name); mark != std::string_view::npos) {
        return std::string("上仙，您输入的文字含有非法字符") + kRefusedMarks[mark] + "，请重新输入";
    }
    return std::nullopt;
}

void submitName(const std::string& name, Callback<> onNamed) {
    // Encoded because the refusal may quote what the player typed, which must not be read as
    // markup.
    if (const auto refusal = nameRefusal(name)) return viewMgr().showTip(HTMLLabel::encode(*refusal));
    model<RoleModel>().setName(name, std::move(onNamed));
}

int nextChangeNumber() {
    const RoleModel& role = model<RoleModel>();
    // After two renames and with no free ones left, the next is number 3.
    return role.getFreeChangeCount() > 0 ? 0 : role.getChangeCount() + 1;
}

std::optional<std::string> renameCostText(int changeNumber) {
    constexpr auto free = "请上仙输入新的姓名（本次改名免费）";
    if (changeNumber == 0) return free;
    std::optional<std::string> text;
    for (const ChangeNameRow& row : config<ChangeNameRow>()) {
        if (changeNumber < row.countRange.at(0)) continue;
        // A single number means from there on, for the row's price; a pair is an inclusive range
        // of free renames. Later matching rows win: with rows {1, 2}, {3} and {6}, rename 2 is
        // free, rename 4 costs the second row's price and rename 7 the third's.
        if (row.countRange.size() == 1) {
            text = fillText("请上仙输入新的姓名（本次花费$1元宝）", row.consume.amount);
        } else if (changeNumber <= row.countRange[1]) {
            text = free;
        }
    }
    return text;
}

}  // namespace cloudstep
