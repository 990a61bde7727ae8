// Checks every entry of the real skin. With SHEET=<feature> it also draws that file's entries into build/skin/;
// SHEET_ONLY narrows them to paths that contain a text, and SHEET_CELL sets how large each is shown.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/canvas.h"
#include "engine/render/image_cache.h"
#include "engine/skin/skin.h"
#include "engine/text/text_block.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

bool isImage(std::string_view path) {
    return path.ends_with(".png") || path.ends_with(".jpg");
}

std::string setting(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

void drawCell(Canvas& canvas, const std::string& path, const Rect& cell, bool dark) {
    constexpr float labelHeight = 20;
    const FrameRef frame = images().frame(path);
    const float scale =
        std::min({1.F, (cell.width - 8) / frame->size.width, (cell.height - labelHeight - 8) / frame->size.height});
    const Size size = frame->size * scale;
    canvas.fillRect({}, cell, {.color = Color::hex(dark ? 0x1B2733 : 0xF3EAD3)});
    canvas.drawImage(*frame,
                     canvas.snapped(Affine::translation(cell.center() - size.center() + Vec2(0, labelHeight / 2))),
                     {{}, size}, {}, {});
    TextBlock label(path.substr(path.rfind('/') + 1), {.size = 14, .color = dark ? Color::white : Color::black});
    label.setAlignment(HAlign::Center, VAlign::Bottom);
    label.draw(canvas, {}, cell);
}

TEST(SkinSheet, EveryEntryIsSound) {
    Services services;
    for (const std::string& path : skin().samplePaths()) {
        contain("skin",
                [&] { return isImage(path) ? images().frame(path) != nullptr : skin().find(path).has_value(); });
    }
}

TEST(SkinSheet, DrawsTheEntriesOfOneFile) {
    Services services;
    const std::string feature = setting("SHEET", "theme");
    Skin one;
    one.addFile(feature, files().read("res/skin/" + feature + ".skin").value_or(""));
    auto paths = one.samplePaths();
    std::erase_if(paths, [](const std::string& path) {
        return !isImage(path) || path.find(setting("SHEET_ONLY", "")) == std::string::npos;
    });
    if (paths.empty()) GTEST_SKIP() << "no such entries";

    constexpr int width = 1600;
    const int side = std::clamp(std::stoi(setting("SHEET_CELL", "160")), 64, width);
    const int columns = width / side;
    const int height = (static_cast<int>(paths.size()) + columns - 1) / columns * side;
    Canvas canvas(makeOffscreenRenderer());
    const Bitmap sheet = canvas.capture({.view = {0, 0, width, height}, .pixels = {width, height}}, [&] {
        for (int i = 0; i < static_cast<int>(paths.size()); ++i) {
            const int row = i / columns;
            drawCell(canvas, paths[i], {i % columns * side, height - (row + 1) * side, side, side}, row % 2 == 0);
        }
    });
    writePng(sheet, "build/skin/" + feature + ".png");
}

}  // namespace
}  // namespace cloudstep
