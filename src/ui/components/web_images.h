// WebImages downloads pictures into the image cache, and keeps a copy of each on the device.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "platform/bitmap.h"
#include "platform/lifetime.h"
#include "runtime/timer.h"

namespace cloudstep {

class PaintWorkers;

class WebImages : public Owner {
public:
    WebImages();
    // Stops what is being decoded, and waits for it to stop.
    ~WebImages();
    WebImages(const WebImages&) = delete;
    WebImages& operator=(const WebImages&) = delete;

    // `onLoaded` gets the picture's name in the image cache, never from inside this call, and not at all on failure.
    // With `alwaysDown` the copy on the device is not used. Only http and https addresses are fetched. Pictures are
    // decoded on threads of their own, never on this one.
    void fetch(const std::string& url, bool alwaysDown, Callback<const std::string&> onLoaded);

private:
    struct Decoding {
        std::string url;
        std::string name;
        std::shared_ptr<const std::string> bytes;
        // Not the copy on the device, and kept there once it proves a picture.
        bool downloaded = false;
        Callback<const std::string&> onLoaded;
        std::future<Bitmap> picture;
    };

    void download(const std::string& url, const std::string& name, Callback<const std::string&> onLoaded);
    void decode(Decoding decoding);
    // Takes in what the threads have decoded.
    void takeDecoded();
    std::string copyPath(const std::string& name) const;

    // Held, so that dropping unused frames does not take a picture that a label is about to show again.
    std::map<std::string, FrameRef> _frames;
    std::vector<Decoding> _decoding;
    TimerId _watch = 0;
    std::stop_source _stop;
    // Started at the first picture.
    std::unique_ptr<PaintWorkers> _decoders;
};

}  // namespace cloudstep
