// A window's key: its name in the window table together with the type of the arguments it opens with.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace cloudstep {

struct NoArgs {};

template <class WindowArgs = NoArgs>
struct Window {
    using Args = WindowArgs;

    std::string_view name;

    constexpr operator std::string_view() const { return name; }
};

// Takes the argument type from the key alone, so that a call can give the arguments in braces.
template <class Args>
using ArgsOf = std::type_identity_t<Args>;

// The instance name of a popup while it is the only one of its kind: "pop_two_btn1".
inline std::string firstInstance(std::string_view popup) {
    return std::string(popup) + '1';
}

// The bars. The window manager shows them for the windows that ask, and tells them which window that is.
struct HandelOpenUI {
    std::string confName;
};
inline constexpr Window<> win_top{"win_top"};
inline constexpr Window<HandelOpenUI> win_botton{"win_botton"};

// The hint on a mask, for rows with `maskText`.
inline constexpr Window<> unit_mask_text{"unit_mask_text"};

}  // namespace cloudstep
