// What the player and the window manager do to the window, as plain values.
#pragma once

#include <string>
#include <variant>

namespace cloudstep {

// Positions are pixels of the window's drawing surface, from its bottom left corner.
struct PointerInput {
    enum class Phase { Down, Move, Up, Cancel };
    Phase phase = Phase::Down;
    int id = 0;
    float x = 0;
    float y = 0;
};

// A positive `stepsY` is the wheel turned away from the player.
struct WheelInput {
    float x = 0;
    float y = 0;
    float stepsX = 0;
    float stepsY = 0;
};

// Escape and a phone's back key are both Back.
enum class Key { Other, Back, Enter, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End, Function, Character };

struct KeyInput {
    Key key = Key::Other;
    // The lower-case ASCII character for Character, the number for Function.
    int code = 0;
    bool pressed = true;
    bool repeat = false;
    bool control = false;
    bool shift = false;
    // What a Character key pressed while the window took no text input types, as no TextInput comes for it: a letter
    // in the case that shift and caps lock give it, or the key's own sign without shift; empty otherwise.
    std::string text;
};

// Typed text, or with `composing` the input method's unfinished text, which replaces the last unfinished one.
struct TextInput {
    std::string text;
    bool composing = false;
};

// After Resized, Shown and Exposed the window no longer holds what it showed, nor after ContextLost, when the graphics
// context was made anew without the textures of the old one.
enum class WindowInput { Quit, Resized, Hidden, Shown, Exposed, ContextLost, LowMemory };

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput, WindowInput>;

}  // namespace cloudstep
