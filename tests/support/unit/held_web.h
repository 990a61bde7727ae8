// An HTTP client that sends nothing: it notes each address asked for, and holds the last request's callback for the
// test to answer when it will.
#pragma once

#include <string>
#include <vector>

#include "platform/http_client.h"

namespace cloudstep {

struct HeldWeb : HttpClient {
    RequestId send(HttpRequest request, OnDone onDone) override {
        urls.push_back(request.url);
        answer = onDone;
        return urls.size();
    }

    std::vector<std::string> urls;
    OnDone answer;
};

}  // namespace cloudstep
