// A QR code of a text: dark modules on white, with a quiet border, filling the node's square. It can save itself as
// a PNG file for what must hand a picture on.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "platform/bitmap.h"

namespace cloudstep {

// The modules of a QR code, row by row, true where dark; empty when the text cannot be encoded.
struct QrModules {
    int width = 0;
    std::vector<bool> dark;

    bool empty() const { return width == 0; }
    bool at(int x, int y) const { return dark[static_cast<size_t>(y) * width + x]; }
};

// At medium error correction, in the smallest version that holds it.
QrModules encodeQr(const std::string& text);
// The code with its quiet border, `side` pixels square; empty when there is no code.
Bitmap drawQr(const QrModules& modules, int side);

class QrCode : public Node {
public:
    QrCode(const std::string& text, float side);

    // Writes the picture, `side` pixels square, to `name` in the writable folder, and calls back in the next step
    // with its full path, or with an empty one when there is nothing to save or it could not be written. The call
    // back goes with the node.
    void saveToFile(const std::string& name, Callback<const std::string&> saved);

protected:
    QrCode(const QrCode&) = default;
    std::unique_ptr<Node> cloneSelf() const override;
    void draw(Canvas& canvas, const DrawContext& context) override;

private:
    QrModules _modules;
};

}  // namespace cloudstep
