// One frame of the running application: its input, its step and its picture.
#pragma once

#include <functional>
#include <memory>

#include "platform/bitmap.h"
#include "platform/input.h"

namespace cloudstep {

class Canvas;
class Renderer;

// Provides the services that belong to the machine and outlive a reboot, except those provided already.
void provideMachineServices();
// Provides the stage, fitted to the device's screen, in the current scope.
void provideStage();

// `window` is the present size of the surface, on which the stage is centred as large as it fits. A touch that begins
// while `screen` keeps an older frame than the stage's, for want of its pictures, goes to the stage only where the
// stage offers it the same nodes, in the same places, as the frame shown did; elsewhere it goes nowhere.
void sendInput(const InputEvent& event, PixelSize window, const Canvas& screen);
void stepFrame(double seconds);
// A frame waits a while for the pictures that the painter threads have yet to finish, and is not drawn, answering
// false, while they are still missing: the screen keeps the last frame it showed until one shows them, as the game
// goes on, for a second of the game's clock at most. Past it, or where the screen no longer shows a frame of ours,
// the frame is shown with a plain tile for each picture still missing. One that `skipsRepeat` is not drawn when the
// screen shows just what it would, and then answers false too; what it left out tells the two apart.
bool drawFrame(Canvas& canvas, PixelSize window, bool skipsRepeat = false);
// Heeds what the window says of itself: once it was exposed, shown or resized it no longer shows the last frame, which
// the next draws again, and once its graphics context was made anew the screen draws with a renderer made in that, by
// `makeRenderer` or else for the window's GL context.
void heedWindow(Canvas& screen, WindowInput change,
                const std::function<std::unique_ptr<Renderer>()>& makeRenderer = nullptr);
// Hands the painter threads every new picture that a frame would show, drawing nothing. A canvas without a renderer
// can do it too, so that the pictures of the first screen are painted while the window opens. A `patient` sketch
// waits until they are painted and puts them on the card, so that the next frame shows them all.
void sketchFrame(Canvas& canvas, PixelSize window, bool patient = false);
Bitmap captureFrame(Canvas& canvas, PixelSize picture);

}  // namespace cloudstep
