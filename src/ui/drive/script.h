// A Driver's steps written as text, one a line; "#" at the start of a line opens a comment.
//
//     tap TARGET [TIMES]    type TARGET TEXT        hold TARGET SECONDS     drag TARGET DX DY
//     wait SECONDS          wait TARGET [SECONDS]   gone TARGET [SECONDS]   expect TARGET [TEXT]
//     outside               back                    shot FILE               quit
//     passing WINDOW        names a window that goes on at a tap anywhere, such as a dialogue
//     until TARGET          taps through those windows, and waits out battles, until TARGET is shown
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cloudstep {

class Driver;

class Script {
public:
    // Throws a Fault, with the name and the line, when a line is no step.
    Script(std::string name, std::string_view text);

    // Throws likewise at the first step that fails. True when the script ended with "quit".
    bool play(Driver& driver) const;

private:
    struct Step {
        int line;
        std::function<void(Driver&)> run;  // Empty for "quit".
    };

    std::string _name;
    std::vector<Step> _steps;
};

}  // namespace cloudstep
