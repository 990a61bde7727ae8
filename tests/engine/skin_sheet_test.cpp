// Checks every entry of the real skin. With SHEET=<feature> it also draws that file's entries into build/skin/;
// SHEET_ONLY narrows them to paths that contain a text, and SHEET_CELL sets how large each is shown.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>

#include "engine/render/canvas.h"
#include "engine/render/image_cache.h"
#include "engine/skin/skin.h"
#include "engine/text/text_block.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

// Also the largest cell allowed, since a wider one would leave no column.
constexpr int kSheetWidth = 1600;

bool isImage(std::string_view path) {
    return path.ends_with(".png") || path.ends_with(".jpg");
}

// Only an unset variable gives the fallback; one that is set but empty comes back as an empty
// text.
std::string setting(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

void drawCell(Canvas& canvas, const std::string& path, const Rect& cell, bool dark) {
    constexpr float labelHeight = 20;
    const FrameRef frame = images().frame(path);
    // Keeps 4 units free on each side and 20 for the label, and never enlarges. In a cell of 160
    // the room is 152 by 132, so a picture of 304 by 132 is halved.
    const float scale =
        std::min({1.F, (cell.width - 8) / frame->size.width, (cell.height - labelHeight - 8) / frame->size.height});
    const Size size = frame->size * scale;
    canvas.fillRect({}, cell, {.color = Color::hex(dark ? 0x1B2733 : 0xF3EAD3)});
    // Moved up by half the label's height, which centres the picture in what the label leaves
    // free.
    canvas.drawImage(*frame,
                     canvas.snapped(Affine::translation(cell.center() - size.center() + Vec2(0, labelHeight / 2))),
                     {{}, size}, {}, {});
    // A path without a slash is shown whole, because npos + 1 wraps round to 0.
    TextBlock label(path.substr(path.rfind('/') + 1), {.size = 14, .color = dark ? Color::white : Color::black});
    label.setAlignment(HAlign::Center, VAlign::Bottom);
    label.draw(canvas, {}, cell);
}

// The side must lie between 1 and the sheet's width, or the division by the columns fails. The row
// count is rounded up: 23 paths at 160 take 10 columns and 3 rows, a height of 480.
Bitmap drawSheet(Canvas& canvas, std::span<const std::string> paths, int side) {
    const int count = static_cast<int>(paths.size());
    const int columns = kSheetWidth / side;
    const int height = (count + columns - 1) / columns * side;
    return canvas.capture({.view = {0, 0, kSheetWidth, height}, .pixels = {kSheetWidth, height}}, [&] {
        for (int i = 0; i < count; ++i) {
            const int row = i / columns;
            // The y axis points up, so the first row is placed at the top by counting down from
            // the height. Rows alternate between dark and light ground.
            drawCell(canvas, paths[i], {i % columns * side, height - (row + 1) * side, side, side}, row % 2 == 0);
        }
    });
}

// A pattern may hand its capture on to a folder that has nothing for the sample's.
bool canBeDrawn(const std::string& path) {
    const SkinEntry entry = *skin().find(path);
    // Turns down a sample only when one of its layers points at a "/1.png" that has no image;
    // other gaps are left in, so that drawing them reports the fault.
    return isImage(path) && std::none_of(entry.layers.begin(), entry.layers.end(), [&](const SkinLayer& layer) {
               return path.ends_with("1.png") && layer.subject.ends_with("/1.png") && !images().exists(layer.subject);
           });
}

TEST(SkinSheet, EveryEntryIsSound) {
    Services services;
    for (const std::string& path : skin().samplePaths()) {
        contain("skin", [&] {
            // Asking for the frame is the whole check, and the picture itself is dropped.
            if (canBeDrawn(path)) images().frame(path);
        });
    }
}

// The lead's looks are the models 11NN and 12NN; a disciple differs from them by more than the colours of its robe.
TEST(SkinSheet, NoOtherDiscipleIsDrawnAsTheLead) {
    Services services;
    const auto look = [](const std::string& path) {
        // A copy, so the erasing below doesn't reach the skin. Only the first layer is compared,
        // and an entry must have one.
        auto options = skin().find(path)->layers.front().options;
        for (const char* colour : {"robe", "trim"}) options.erase(colour);
        return options;
    };
    const auto leads = {look("disciple/1101.png"), look("disciple/1201.png")};
    for (const std::string& path : skin().samplePaths()) {
        // Seventeen characters are the nine of "disciple/", four of the model and four of ".png".
        // The length is tested first, which keeps path[9] within the text.
        const bool disciple = path.size() == 17 && path.starts_with("disciple/") && std::isdigit(path[9]);
        if (!disciple || path.starts_with("disciple/11") || path.starts_with("disciple/12")) continue;
        for (const auto& lead : leads) EXPECT_NE(look(path), lead) << path;
    }
}

// The kinds that a drawing's `data-if` conditions name; none for a drawing that has no kinds.
std::set<std::string> kindsOf(const std::string& drawing) {
    // Takes the list after kind= up to a space or the closing quote: "cap=yes kind=a,b" gives
    // "a,b", which is split at the comma below. The word boundary keeps out names that merely end
    // in kind.
    static const std::regex condition(R"(data-if="[^"]*\bkind=([^" ]*))");
    // A drawing that can't be read counts as an empty text and so as one without kinds.
    const std::string text = files().read("res/skin/" + drawing).value_or("");
    std::set<std::string> kinds;
    for (std::sregex_iterator it(text.begin(), text.end(), condition), end; it != end; ++it) {
        std::istringstream names((*it)[1].str());
        for (std::string name; std::getline(names, name, ',');) kinds.insert(name);
    }
    return kinds;
}

// A kind that its drawing lacks draws none of the picture, and nothing else would tell.
TEST(SkinSheet, EveryKindIsOneOfItsDrawing) {
    Services services;
    for (const std::string& path : skin().samplePaths()) {
        const SkinEntry entry = *skin().find(path);
        for (const SkinLayer& layer : entry.layers) {
            if (layer.kind != SkinLayer::Kind::Svg || !layer.options.contains("kind")) continue;
            const auto kinds = kindsOf(layer.subject);
            // An empty set passes, since a drawing without kinds has no condition that the option
            // could miss.
            EXPECT_TRUE(kinds.empty() || kinds.contains(layer.text("kind")))
                << path << " asks " << layer.subject << " for kind=" << layer.text("kind");
        }
    }
}

TEST(SkinSheet, DrawsTheEntriesOfOneFile) {
    Services services;
    const std::string feature = setting("SHEET", "theme");
    // Serves only to list the paths of this one file. The pictures are still made by the
    // application's skin, so entries may build on other files.
    Skin one;
    one.addFile(feature, files().read("res/skin/" + feature + ".skin").value_or(""));
    auto paths = one.samplePaths();
    std::erase_if(paths, [](const std::string& path) {
        // An empty SHEET_ONLY is found at position 0 of any path and keeps them all.
        return !canBeDrawn(path) || path.find(setting("SHEET_ONLY", "")) == std::string::npos;
    });
    if (paths.empty()) GTEST_SKIP() << "no such entries";

    // The upper bound guarantees drawSheet at least one column.
    const int side = std::clamp(std::stoi(setting("SHEET_CELL", "160")), 64, kSheetWidth);
    // Sheets stay near 1280 high: at 160 that is 10 columns by 8 rows, 80 entries. A cell larger
    // than 1280 still gets one row.
    const size_t perSheet = kSheetWidth / side * std::max(1, 1280 / side);
    Canvas canvas(makeOffscreenRenderer());
    for (size_t first = 0; first < paths.size(); first += perSheet) {
        const auto shown = std::span(paths).subspan(first, std::min(perSheet, paths.size() - first));
        // The first sheet has no number and the next is "_2": with 80 to a sheet, 80 / 80 + 1.
        const std::string suffix = first == 0 ? "" : fmt::format("_{}", first / perSheet + 1);
        writePng(drawSheet(canvas, shown, side), "build/skin/" + feature + suffix + ".png");
    }
}

}  // namespace
}  // namespace cloudstep
