// WebImages downloads pictures into the image cache, and keeps a copy of each on the device.
#pragma once

#include <map>
#include <string>

#include "engine/render/texture.h"
#include "platform/lifetime.h"

namespace cloudstep {

class WebImages : public Owner {
public:
    // `onLoaded` gets the picture's name in the image cache, never from inside this call, and not at all on failure.
    // With `alwaysDown` the copy on the device is not used. Only http and https addresses are fetched.
    void fetch(const std::string& url, bool alwaysDown, Callback<const std::string&> onLoaded);

private:
    bool addImage(const std::string& name, std::string_view bytes);

    // Held, so that dropping unused frames does not take a picture that a label is about to show again.
    std::map<std::string, FrameRef> _frames;
};

}  // namespace cloudstep
