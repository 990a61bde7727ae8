/*
 * Parses markup into runs and writes them back as markup, so one string comparison covers the
 * cutting of runs, the attributes kept and the handling of malformed tags.
 */
#include "ui/components/label_parser.h"

#include <gtest/gtest.h>

namespace cloudstep {
namespace {

std::string rewritten(std::string_view text) {
    std::string markup;
    for (const MarkupRun& run : labelparser::parse(text)) markup += run.toMarkup();
    return markup;
}

TEST(LabelParser, CutsMarkupIntoRuns) {
    // Attributes come back sorted, in lower case, the last of a repeated name winning. A space
    // ends a value even inside quotes: v='x y' leaves 'x with its opening quote, which is written
    // as ''x'.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"1<2", "<font>1<2</font>"},
        {"领<img scale=0.8 event=goods,$1 path=$2 />$3",
         "<font>领</font><img event='goods,$1' path='$2' scale=0.8 /><font>$3</font>"},
        {"<font>a</font>lost<font>b</font>", "<font>a</font><font>b</font>"},
        {"<font size=30>a<FONT color=#ff0000>b</Font>c</font>",
         "<font size=30>a</font><font color='#ff0000'>b</font><font size=30>c</font>"},
        {"<img path=a.png/>", "<img path='a.png/' />"},
        {"<img path='a.png'/>", "<img path='a.png' />"},
        {"<a scale='0.9' drawLine=TRUE n=1 n=2 content=x e= =3>t</a>", "<a drawline=true n=2 scale='0.9'>t</a>"},
        {"<a v='x y'>t</a>", "<a v=''x'>t</a>"},
        {"<font>a<b>c</d>e</font>", "<font>a</font><font>a<b>c</d>e</font>"},
        {"</b><font>a</font>", "<font>a</font>"},
        {"a<br>b", "<font>a</font>"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(rewritten(text), expected) << text;
}

TEST(LabelParser, UnbalancedBracketsCostOnePass) {
    // Searching anew for a closing bracket from each of the 500,000 openings would take over a
    // hundred billion steps, and the test would seem to hang.
    EXPECT_EQ(labelparser::parse(std::string(500'000, '<')).size(), 1U);
}

}  // namespace
}  // namespace cloudstep
