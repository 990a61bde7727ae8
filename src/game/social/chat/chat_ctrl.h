// The chat's traffic with the server: the lines pushed to the player, the histories, the lines the player sends and
// the console commands.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/base/ctrl_base.h"
#include "game/base/enter_game.h"
#include "game/base/reading_again.h"
#include "game/social/chat/chat_model.h"
#include "pb/chat.h"

namespace cloudstep {

class ChatCtrl : public Ctrl<ChatModel> {
public:
    void init();

    // Goes without the spinner; the line itself comes back by push.
    void sendMessage(const ChatMsg& line);
    // A console command, "#@" and all, for the server to carry out.
    void sendGmMessage(const std::string& command);
    void getP2pMsgCache();
    void getRecentMsg(int channelId);
    // Reads again, without the spinner, the conversations, and the histories already loaded where shared lines may
    // have been let go, once pushes were missed: what others said meanwhile may have been let go on the way, and only
    // they keep it.
    void readAgain(LetGo letGo);
    void readRoleP2pMsgCache(RoleId roleId);
    // Reports a line to the server's keepers.
    void whistleBlowing(const ChatMsg& line);
    void delAllP2pMsgCache();
    void delRoleP2pMsgCache(RoleId roleId);
    void getChatBannedState();
    // The cards of the players the private tab lists.
    void getP2pRoleInfo();

    // Console words that a developer build runs itself: true when the command was one of them.
    bool runLocalCommand(const std::string& command);

    // Words of the console that a feature handles in the client.
    void registerCmdDebug(const std::string& cmd, std::function<void()> callback);
    void runCmdDebug(const std::string& cmd) const;
    bool checkCmdDebug(const std::string& cmd) const { return _debugCmd.contains(cmd); }

private:
    void readHistoryAgain(int channel);

    std::map<std::string, std::function<void()>, std::less<>> _debugCmd;
    ReadingAgain _conversationsAgain{M_Chat::getP2pMsgCache};
    std::map<int, ReadingAgain> _historiesAgain;
};

}  // namespace cloudstep
