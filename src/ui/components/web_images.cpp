#include "ui/components/web_images.h"

#include "engine/render/image_cache.h"
#include "platform/bitmap.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/http_client.h"
#include "platform/md5.h"
#include "runtime/log.h"
#include "runtime/timer.h"

namespace cloudstep {
namespace {

constexpr int kLargestSide = 4096;

}  // namespace

void WebImages::fetch(const std::string& url, bool alwaysDown, Callback<const std::string&> onLoaded) {
    if (!isHttpUrl(url)) return;
    const std::string name = "web_images/" + md5Hex(url);
    const std::string copyPath = files().dataDir() + name;
    if (const auto copy = alwaysDown ? std::nullopt : files().read(copyPath); copy && addImage(name, *copy)) {
        timer().after(0, guard([onLoaded, name] { onLoaded(name); }));
        return;
    }
    http().get(url, guard([this, name, copyPath, onLoaded](const HttpResponse& response) {
                   if (!response.ok() || !addImage(name, response.body)) return;
                   files().write(copyPath, response.body);
                   onLoaded(name);
               }));
}

bool WebImages::addImage(const std::string& name, std::string_view bytes) {
    try {
        const PixelSize size = encodedImageSize(bytes);
        if (size.width > kLargestSide || size.height > kLargestSide) fail("it is too large");
        images().addFrame(name, _frames[name] = wholeFrame(Texture::of(decodeImage(bytes))));
        return true;
    } catch (const Fault& fault) {
        log4http.warn("a downloaded picture cannot be shown: {}", fault.what());
        return false;
    }
}

}  // namespace cloudstep
