// What a hostile player writes where others read it, and what a rich-text label then draws of it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace cloudstep {

class HTMLLabel;
class Node;

// Markup that would be a link, a picture or a banner, tags nested and escaped, and bytes that are no UTF-8; each
// holds a word that every reader sees of it.
struct ProbeText {
    std::string_view what;
    std::string_view text;
    std::string_view word;
};

inline constexpr std::array kProbeTexts{
    ProbeText{"a link", "<font event=1 color=#ff0000>点此领奖</font>", "点此领奖"},
    ProbeText{"a picture", "<img path=res/ui/a.png/>看图", "看图"},
    ProbeText{"a size-150 font", "<font size=150 color=#ff0000>天降神兵</font>", "天降神兵"},
    ProbeText{"nested tags", "<font size=99><b><font event=2>嵌套</font></b></font>", "嵌套"},
    ProbeText{"escaped tags", "&lt;font&gt;\\<br/>转义", "转义"},
    ProbeText{"invalid UTF-8", "坏\xff\xfe字", "字"},
};

// What one label draws: its texts as they read, how many pictures and tappable runs, and its largest font.
struct DrawnText {
    std::string text;
    int pictures = 0;
    int links = 0;
    float largestFont = 0;
};
DrawnText drawnText(const HTMLLabel& label);

// The shown rich-text labels under `root` whose text holds `word`.
std::vector<const HTMLLabel*> labelsShowing(const Node& root, std::string_view word);

}  // namespace cloudstep
