// The version and content services.
#pragma once

#include <string>

namespace cloudstep::standin {

struct Content {
    // What tools/patchmaker wrote, ending with "/". Without one, every client is up to date.
    std::string channelFolder;
};

}  // namespace cloudstep::standin
