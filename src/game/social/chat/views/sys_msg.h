// The system ticker: each system notice in turn slides along a strip that fades in for it and out after it.
#pragma once

#include <functional>
#include <string_view>

#include "platform/lifetime.h"

namespace cloudstep {

class Node;

class SysMsg : public Owner {
public:
    // The host holds "imgMsgBg" (the strip), "pnlMsg" (its clipped inside) and "txtMsg" (a rich-text label), which
    // `find` looks up by name.
    SysMsg(Node& host, std::function<Node&(std::string_view)> find);

private:
    void play();

    Node& _background;
    Node& _text;
};

}  // namespace cloudstep
