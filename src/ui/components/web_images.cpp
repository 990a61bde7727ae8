/*
 * Turns an address into a frame in the image cache, trying in turn the frames it still holds, the
 * copy on the device and the network. Bytes from the device or the network go through decode(),
 * where a worker thread fulfils a promise and a repeating timer collects the finished futures in
 * takeDecoded(). The frames, the device copy and the callbacks are handled there and not in the
 * decoding job, which gets only the shared bytes, the promise and a stop token.
 */
#include "ui/components/web_images.h"

#include "engine/render/image_cache.h"
#include "engine/render/paint_workers.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/http_client.h"
#include "platform/md5.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

constexpr int kLargestSide = 4096;
// Two, so that a picture that takes its decoder a while does not hold up the next.
constexpr int kDecoderThreads = 2;

// The size is checked before decodeImage() runs: a picture of 5000 by 100 fails undecoded, while
// 4096 by 4096 still passes.
Bitmap decodedPicture(std::string_view bytes, std::stop_token stop) {
    const PixelSize size = encodedImageSize(bytes);
    if (size.width > kLargestSide || size.height > kLargestSide) fail("it is too large");
    return decodeImage(bytes, std::move(stop));
}

}  // namespace

WebImages::WebImages() = default;

WebImages::~WebImages() {
    _stop.request_stop();
    _decoders.reset();
}

void WebImages::fetch(const std::string& url, bool alwaysDown, Callback<const std::string&> onLoaded) {
    if (!isHttpUrl(url)) return;
    // The hash serves as both cache key and file name, so one address finds its frame and its copy
    // again whatever characters it contains.
    const std::string name = "web_images/" + md5Hex(url);
    if (!alwaysDown && _frames.contains(name)) {
        timer().after(0, guard([onLoaded, name] { onLoaded(name); }));
        return;
    }
    auto copy = alwaysDown ? std::nullopt : files().read(copyPath(name));
    if (!copy) return download(url, name, std::move(onLoaded));
    decode({.url = url,
            .name = name,
            .bytes = std::make_shared<const std::string>(std::move(*copy)),
            .onLoaded = std::move(onLoaded)});
}

void WebImages::download(const std::string& url, const std::string& name, Callback<const std::string&> onLoaded) {
    http().get(url, guard([this, url, name, onLoaded](const HttpResponse& response) {
                   if (!response.ok()) return;
                   decode({.url = url,
                           .name = name,
                           .bytes = std::make_shared<const std::string>(response.body),
                           .downloaded = true,
                           .onLoaded = onLoaded});
               }));
}

void WebImages::decode(Decoding decoding) {
    if (!_decoders) _decoders = std::make_unique<PaintWorkers>(kDecoderThreads);
    auto promised = std::make_shared<std::promise<Bitmap>>();
    decoding.picture = promised->get_future();
    // The job does not capture this, and its failures travel through the promise to the get() in
    // takeDecoded().
    _decoders->run([promised, bytes = decoding.bytes, stop = _stop.get_token()] {
        try {
            promised->set_value(decodedPicture(*bytes, stop));
        } catch (...) {
            promised->set_exception(std::current_exception());
        }
    });
    _decoding.push_back(std::move(decoding));
    if (_watch == 0) _watch = timer().repeats(0, guard([this] { takeDecoded(); }));
}

void WebImages::takeDecoded() {
    const auto done = [](const Decoding& decoding) {
        return decoding.picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    // Finished entries are moved out before any callback runs, because a callback may call fetch()
    // and so add to _decoding, which would invalidate the iterators of this loop.
    std::vector<Decoding> decoded;
    for (auto at = _decoding.begin(); at != _decoding.end();) {
        if (!done(*at)) {
            ++at;
            continue;
        }
        decoded.push_back(std::move(*at));
        at = _decoding.erase(at);
    }
    // Zeroing _watch before the callbacks lets a decode() that they cause start a new timer.
    if (_decoding.empty()) timer().unbind(std::exchange(_watch, 0));
    for (Decoding& each : decoded) {
        std::shared_ptr<const Bitmap> picture;
        try {
            picture = std::make_shared<const Bitmap>(each.picture.get());
        } catch (const std::exception& failure) {
            log4http.warn("a downloaded picture cannot be shown: {}", failure.what());
            // A copy that is no picture is fetched anew.
            if (!each.downloaded) download(each.url, each.name, std::move(each.onLoaded));
            continue;
        }
        // Its pixels go to the card by way of the painters' threads too.
        const auto texture = std::make_shared<Texture>(
            Size(picture->width, picture->height), false, [picture](float) { return *picture; },
            Texture::Painting::AnyThread);
        images().addFrame(each.name, _frames[each.name] = wholeFrame(texture));
        if (each.downloaded) files().write(copyPath(each.name), *each.bytes);
        each.onLoaded(each.name);
    }
}

std::string WebImages::copyPath(const std::string& name) const {
    return files().dataDir() + name;
}

}  // namespace cloudstep
