/*
 * Texts written by other players pass through one of two ways before a label shows them.
 * escapeText makes a text read literally, whatever tags it holds, while peerMarkup parses it and
 * writes back only font runs and emotions, within a length if one is given. fitText cuts plain
 * text by the same count of characters, and isSafeResPath decides which picture paths are
 * accepted.
 */
#include <gtest/gtest.h>

#include "engine/widgets/text.h"
#include "support/screen/screen.h"
#include "ui/components/emotions.h"
#include "ui/components/html_label.h"
#include "ui/components/peer_text.h"

namespace cloudstep {
namespace {

// What a label shows of some markup: texts as they read, an image as "#", a link as "!".
std::string shown(ViewBase& bench, const std::string& markup) {
    // The elements are read right after the label is added, with no frame between. Each label
    // stays on the bench, which owns it.
    auto& label = bench.add<HTMLLabel>(RichTextParams{.text = markup, .fontSize = 20});
    std::string seen;
    for (const auto& line : label.getElements()) {
        for (const auto& entry : line) {
            if (const auto* text = dynamic_cast<const Text*>(entry.element)) {
                seen += text->getString();
                if (text->getName().starts_with("link_")) seen += "!";
            } else {
                seen += "#";
            }
        }
    }
    return seen;
}

TEST(PeerText, HostileNamesAndLinesReadAsWritten) {
    Screen screen;
    loadEmotionFrames();
    const char* written[] = {
        "<img path=res/ui/logo.png />",
        "<font color=#ff0000 event=1>点我</font>",
        "a<b>c</b>",
        "<<>>",
        "仙人\\<br/>",
        "&lt;font&gt;",
        "</font><font size=200>大",
        "",
    };
    for (const char* text : written) {
        // The ampersand has to be escaped as well as the brackets, or the written "&lt;font&gt;"
        // would be shown as a tag.
        const std::string escaped = escapeText(text);
        EXPECT_EQ(escaped.find('<'), std::string::npos) << text;
        EXPECT_EQ(shown(screen.bench(), "<font color=#ffffff>" + escaped + "</font>"), text) << text;
    }
}

TEST(PeerText, PeerMarkupKeepsFontRunsAndEmotionsOnly) {
    // Fonts keep only colour and size. A size is brought between 20 and 24, so 150 becomes 24 and
    // 2 becomes 20, while one that is no finite number is dropped. Images by path vanish, and an
    // emotion stays only if its number is accepted and nothing but /frame follows it. Other tags
    // lose their brackets and leave their text.
    const std::pair<const char*, const char*> cases[] = {
        {"<font color=#ff0000 size=24>红</font>", "<font color='#ff0000' size=24>红</font>"},
        {"前<font color=#00ff00>中</font>后", "<font>前</font><font color='#00ff00'>中</font><font>后</font>"},
        {"<font color=#ff0000 event=7 drawLine=true>链</font>", "<font color='#ff0000'>链</font>"},
        {"<img path=res/ui/logo.png />看", "<font>看</font>"},
        {"<img path='../../secret.png' event=1 />", ""},
        {"<dynimg path='12/frame' />", "<dynimg path='12/frame' />"},
        {"<dynimg path='41/frame' /><dynimg path='../x/frame' /><dynimg path='1/frame/../../a' />", ""},
        {"<b>粗</b><event>事</event>", "粗事"},
        {"<font color='#ff0000'><img path=a.png />字</font>", "<font color='#ff0000'>字</font>"},
        {"<font color=\"#fff' onload=x\">a</font>", "<font color='#fff'>a</font>"},
        // Sizes stay within the chat's own.
        {"<font size=150 color=#ff0000>系统公告</font>", "<font color='#ff0000' size=24>系统公告</font>"},
        {"<font size=2>小</font><font size='1e999'>大</font><font size=x>字</font>",
         "<font size=20>小</font><font>大</font><font>字</font>"},
        {"<font size=99><font size=98><img path=res/a.png/>嵌</font></font>", "<font size=24>嵌</font>"},
        {"坏\xff字", "<font>坏\uFFFD字</font>"},
        // What looks like a tag is one, and a tag left open shows nothing.
        {"a < b > c & d", "<font>a </font>"},
        {"a & b", "<font>a &amp; b</font>"},
        {"", ""},
    };
    for (const auto& [markup, kept] : cases) EXPECT_EQ(peerMarkup(markup), kept) << markup;
}

// A text longer than its field is cut where the field ends, each emotion counting as one character.
TEST(PeerText, ALongTextIsCutToItsField) {
    // The limit counts characters, not bytes, and the ellipsis comes on top of it: six characters
    // cut to five give five and the mark.
    EXPECT_EQ(fitText("一二三四五六", 5), "一二三四五…");
    EXPECT_EQ(fitText("一二三四五", 5), "一二三四五");
    // Each broken byte turns into a replacement character of its own, which makes three characters
    // here, still within five.
    EXPECT_EQ(fitText("坏\xff\xfe", 5), "坏\uFFFD\uFFFD");
    EXPECT_EQ(fitText("", 0), "");

    std::string pictures;
    // Only the emotions count towards the 24. The images between them are dropped and use up none
    // of the field.
    for (int at = 0; at < 20000; ++at) pictures += "<dynimg path='1/frame' /><img path=res/a.png/>";
    const std::string cut = peerMarkup(pictures, 24);
    size_t shown = 0;
    for (size_t at = cut.find("<dynimg"); at != std::string::npos; at = cut.find("<dynimg", at + 1)) ++shown;
    EXPECT_EQ(shown, 24u);
    EXPECT_TRUE(cut.ends_with("…"));
    // The count runs on across runs: three characters in the first leave one for the second, and
    // the ellipsis goes inside the run that was cut, so that its tag is still closed.
    EXPECT_EQ(peerMarkup("<font color=#ff0000>一二三</font>四五", 4),
              "<font color='#ff0000'>一二三</font><font>四…</font>");
    EXPECT_EQ(peerMarkup("<font color=#ff0000>一二三</font>", 2), "<font color='#ff0000'>一二…</font>");
    EXPECT_EQ(peerMarkup("一二", 2), "<font>一二</font>");
}

TEST(PeerText, PicturesFromOutsideStayUnderRes) {
    // A path must start with res/ and name something beneath it, with no empty, "." or ".." part.
    // In "res/a/../../b.png" the first step back returns to res and the second leaves it, so the
    // start alone is not enough.
    const std::pair<const char*, bool> cases[] = {
        {"res/icon/101.png", true},
        {"res/a/b/c.png", true},
        {"res/", false},
        {"res/../etc/passwd", false},
        {"res/a/../../b.png", false},
        {"/res/a.png", false},
        {"/etc/passwd", false},
        {"icon/101.png", false},
        {"res\\..\\a.png", false},
        {"res//a.png", false},
        {"C:/res/a.png", false},
        {"res/./a.png", false},
        {"http://host/res/a.png", false},
        {"", false},
    };
    for (const auto& [path, safe] : cases) EXPECT_EQ(isSafeResPath(path), safe) << path;
}

}  // namespace
}  // namespace cloudstep
