/*
 * Plays the system notices queued in the chat model one at a time. The front of getSysTicker() is
 * the notice on screen and stays queued until its animation ends, so the queue also tells whether
 * the strip is busy. The last animation step calls delSysMsg(), and EVENT_DEL_SYSMSG then starts
 * the next notice or hides the strip.
 */
#include "game/social/chat/views/sys_msg.h"

#include "engine/scene/action.h"
#include "game/social/chat/chat_model.h"
#include "platform/services.h"
#include "ui/components/html_label.h"

namespace cloudstep {
namespace {

// The fade-in runs alongside the slide and the fade-out follows it, so a notice holds the strip
// for 5 + 5 = 10 in all.
constexpr double kFadeIn = 1;
constexpr double kMsgSlide = 5;
constexpr double kFadeOut = 5;

}  // namespace

SysMsg::SysMsg(Node&, std::function<Node&(std::string_view)> find)
    : _background(find("imgMsgBg")), _text(find("txtMsg")) {
    _background.setVisible(false);
    ChatModel& chat = model<ChatModel>();
    chat.EVENT_CHAT_MSG_ADDED.subscribe(guard([this](const ChatAdded& added) {
        // A notice that finds another playing waits for it.
        if (added.channel == ChatConst::Channel::SYSTEM && model<ChatModel>().getSysTicker().size() == 1) play();
    }));
    chat.EVENT_DEL_SYSMSG.subscribe(guard([this] {
        if (model<ChatModel>().getSysTicker().empty()) return _background.setVisible(false);
        play();
    }));
}

// The notice starts its own width to the right and slides home; its markup is the server's, shown as sent.
void SysMsg::play() {
    const ChatList& waiting = model<ChatModel>().getSysTicker();
    if (waiting.empty()) return;
    auto& label = dynamic_cast<HTMLLabel&>(_text);
    label.setString(*waiting.front().content);
    // The label must be at rest here, since its current position is taken as home, and its width
    // is read after the new text is set. With home at 100 and a width of 300 it starts at 400 and
    // moves by -300.
    const Vec2 home = label.getPosition();
    const float width = label.getContentWidth();
    _background.setVisible(true);
    _background.stopAllActions();
    _background.setOpacity(0);
    _background.runAction(act::fadeIn(kFadeIn));
    label.stopAllActions();
    label.setPosition(home.x + width, home.y);
    label.runAction(act::sequence(act::moveBy(kMsgSlide, {-width, 0}), act::call(guard([this, home] {
                                      _background.runAction(
                                          act::sequence(act::fadeOut(kFadeOut), act::call(guard([this, home] {
                                                            // The label goes home before the notice is deleted,
                                                            // because the deletion can start the next play(),
                                                            // which reads this position as its own home.
                                                            _text.setPosition(home);
                                                            model<ChatModel>().delSysMsg();
                                                        }))));
                                  }))));
}

}  // namespace cloudstep
