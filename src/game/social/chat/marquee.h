// Announcements for the marquee that runs across the screen. Whatever shows them subscribes to the feed.
#pragma once

#include <string>
#include <vector>

#include "runtime/config.h"
#include "runtime/event.h"

namespace cloudstep {

struct MarqueeRow {
    static constexpr auto table = "marquee_conf";

    int id = 0;
    int position = 1;     // Which of the marquee's lines.
    std::string content;  // Its "%s" take the sender and then the entry's data.
    int extraData = 0;    // For a draw, the lowest quality that is announced.
    int type = 0;         // 1 is the alliance's too, 2 has a picture of its own.
    std::string colour;   // Of a slot without a quality.
    std::string title2;   // The label of its line in the chat.

    void read(RowReader& r) {
        r("id", id);
        r("position", position);
        r("content", content);
        r.optional("extraData", extraData);
        r.optional("type", type);
        r.optional("colour", colour);
        r.optional("title2", title2);
    }
};

struct MarqueeEntry {
    struct Sender {
        std::string nickname;
        int quality = 1;
    };
    struct Slot {
        std::string desc;
        int quality = 1;  // 0: the template's colour
    };

    const MarqueeRow* infoConf = nullptr;
    Sender sendRoleInfo;
    std::vector<Slot> maqueeData;
};

struct MarqueeFeed {
    Event<MarqueeEntry> EVENT_ADD_MARQUEE;
};

// Does nothing when the player has switched the marquee off.
void showGuildMarqueeTip(const MarqueeEntry& entry);

}  // namespace cloudstep
