/*
 * Turns a text into a square of modules once, in the constructor, and paints it in two ways: as
 * pixels for a saved file and as rectangles on the canvas. Both add the same quiet border, so the
 * two pictures agree. A failed encoding leaves the width at 0, which both check first.
 */
#include "engine/widgets/qr_code.h"

#include <qrencode.h>

#include <cmath>

#include "engine/render/canvas.h"
#include "engine/scene/stage.h"
#include "platform/files.h"

namespace cloudstep {
namespace {

// Modules of light around the code, as readers expect.
constexpr int kQuietModules = 4;

}  // namespace

QrModules encodeQr(const std::string& text) {
    if (text.empty()) return {};
    QRcode* code = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!code) return {};
    QrModules modules{.width = code->width};
    modules.dark.resize(static_cast<size_t>(code->width) * code->width);
    // The library keeps the colour in the lowest bit of each byte; the other bits describe the
    // module's role. They are copied out before the code is freed.
    for (size_t i = 0; i < modules.dark.size(); ++i) modules.dark[i] = (code->data[i] & 1) != 0;
    QRcode_free(code);
    return modules;
}

Bitmap drawQr(const QrModules& modules, int side) {
    if (modules.empty() || side <= 0) return {};
    constexpr Pixel light{255, 255, 255, 255};
    constexpr Pixel dark{0, 0, 0, 255};
    Bitmap picture(side, side, light);
    const int across = modules.width + 2 * kQuietModules;
    for (int y = 0; y < side; ++y) {
        // Integer division lets `side` be other than a multiple of `across`. With 21 modules
        // `across` is 29; at side 290, y 40 gives row 0, while y 39 gives -1 and stays light.
        const int row = y * across / side - kQuietModules;
        if (row < 0 || row >= modules.width) continue;
        for (int x = 0; x < side; ++x) {
            const int column = x * across / side - kQuietModules;
            if (column >= 0 && column < modules.width && modules.at(column, row)) picture.at(x, y) = dark;
        }
    }
    return picture;
}

QrCode::QrCode(const std::string& text, float side) : _modules(encodeQr(text)) {
    setContentSize({side, side});
}

std::unique_ptr<Node> QrCode::cloneSelf() const {
    return std::unique_ptr<Node>(new QrCode(*this));
}

void QrCode::saveToFile(const std::string& name, Callback<const std::string&> saved) {
    const Bitmap picture = drawQr(_modules, static_cast<int>(std::lround(getContentSize().width)));
    std::string path;
    // The path is set only after a successful write, so an empty one tells the callback of any
    // failure.
    if (!picture.empty() && files().write(name, encodePng(picture))) path = files().dataDir() + name;
    stage().scheduler().callAfter(0, guard([saved = std::move(saved), path] { saved(path); }));
}

void QrCode::draw(Canvas& canvas, const DrawContext& context) {
    if (_modules.empty()) return;
    const Size size = getContentSize();
    canvas.fillRect(context.world, getLocalBox(), {Color::white * context.color});
    const float module = size.width / static_cast<float>(_modules.width + 2 * kQuietModules);
    const Paint ink{Color::black * context.color};
    for (int y = 0; y < _modules.width; ++y) {
        for (int x = 0; x < _modules.width; ++x) {
            if (!_modules.at(x, y)) continue;
            // Rows run down from the top, and the node's y runs up.
            const float left = (x + kQuietModules) * module;
            // The extra 1 leads to the module's lower edge. At size 290 with 21 modules, each is
            // 10 wide and row 0 starts at 290 - 50 = 240, leaving 40 of border above it.
            const float top = size.height - (y + kQuietModules + 1) * module;
            canvas.fillRect(context.world, {left, top, module, module}, ink);
        }
    }
}

}  // namespace cloudstep
