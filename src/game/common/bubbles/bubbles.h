// The notification bubbles: icons that stay above every window until tapped, one a tag, with a count of what waits
// under it. A feature registers its tags from install() and raises a bubble with an entry that says how its row of
// the invitation list reads and what accepting it does:
//
//     service<BubbleTags>().add({.name = "siliao", .number = 7, .title = "私聊提醒", .icon = "...6524.png",
//                                .gate = BubbleGate{"btnLiaoTian", "pop_chat"}});
//     addPao("siliao", {.txtDes = "上仙，您有新的私聊信息", .accept = [id] { ... }});
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"

namespace cloudstep {

// A main-screen button that must be open for a tag's bubbles to be kept.
struct BubbleGate {
    std::string btnName;
    std::string viewName;
};

// What a tap on a tag's icon opens.
enum class BubbleList { invitations, redPackets, nothing };

struct BubbleEntry;

struct BubbleTag {
    std::string name;
    int number = 0;
    std::string title;  // of the invitation list
    std::string icon;
    std::optional<BubbleGate> gate;
    BubbleList opens = BubbleList::invitations;
    // For a tag whose own window lists what waits: opens it with the entries, by their keys.
    std::function<void(const std::vector<BubbleEntry>&)> openList;
};

// A team row of the invitation list: an alliance or a team that the player is asked into.
struct TeamInvite {
    std::string name;
    std::optional<Color> nameColor;  // the label's own colour without one
    std::string level;
    std::string iconFrame;
    std::string icon;
    std::string descMarkup;  // made safe by whoever raised it
    std::string count;
};

struct BubbleEntry {
    std::string txtDes;  // the row's markup, made safe by whoever raised it
    std::string title;   // the list's title, where a tag's rows set it
    std::optional<TeamInvite> team;
    // What the tag's own list finds the row's record by.
    std::string key;
    // What accepting the row does; the list closes after it.
    std::function<void()> accept;
};

class BubbleTags {
public:
    void add(BubbleTag tag) { _tags[tag.name] = std::move(tag); }
    const BubbleTag* find(std::string_view name) const;

private:
    std::map<std::string, BubbleTag, std::less<>> _tags;
};

// What others raise waits under a tag as the newest so many, the oldest dropped, so that a flood of them leaves memory
// flat; a feature that keeps a record for each entry keeps no more.
inline constexpr size_t kMostBubblesWaiting = 30;

// Drops a bubble under the tag, on the layer that the window manager keeps. A tag that no feature registered, or
// whose gate is closed now, drops nothing.
void addPao(std::string_view tag, BubbleEntry entry);

}  // namespace cloudstep
