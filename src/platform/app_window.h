// The desktop window with its OpenGL ES 2 context, which is current for as long as the window exists.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/input.h"
#include "platform/text_entry.h"

namespace cloudstep {

struct AppWindowOptions {
    std::string title = "Cloudstep";
    PixelSize size{720, 1280};
    // Shrinks the window, keeping its shape, when the desktop is too small for it.
    bool fitDesktop = true;
    // Needs no display; good for taking pictures only.
    bool offscreen = false;
    // Only the size is settled at first, and the window opens at open(): the graphics driver takes long to load, and
    // the game may begin what does not draw meanwhile.
    bool opensLater = false;
};

class AppWindow : public TextEntry {
public:
    // Throws a Fault when there is no display or no GL.
    explicit AppWindow(const AppWindowOptions& options);
    ~AppWindow() override;

    // Opens the window and its context if they are not open yet. Throws a Fault as the constructor does.
    void open();
    // The size that the window has, or will have once it opens.
    PixelSize pixelSize() const;
    std::vector<InputEvent> pollInput();
    // Shows the frame just drawn. False when that did not wait for the display, so the caller must pace itself.
    bool present();

    std::string clipboardText() const override;
    void setClipboardText(const std::string& text) override;
    void startTyping(float x, float y, float width, float height) override;
    void stopTyping() override;

private:
    struct Native;
    std::unique_ptr<Native> _native;
};

}  // namespace cloudstep
