// What the client knows of the player's own role: detail, resources, level, name, settings, titles and trial.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/base/goods.h"
#include "game/base/res_type.h"
#include "pb/gamesetup.h"
#include "pb/role.h"
#include "pb/title.h"
#include "pb/wxsl.h"
#include "runtime/model_base.h"

namespace cloudstep {

using RoleDetail = M_Role::roleDetailInfo;

class RoleModel : public ModelBase {
public:
    // Out of line, as each source that reaches the model would otherwise compile the making and unmaking of all its
    // members again.
    RoleModel();
    ~RoleModel();

    static constexpr int male = 1;
    static constexpr int female = 2;

    // With the fields that changed.
    Event<RoleDetail> EVENT_ROLE_DATA_CHANGED;
    // The whole detail, the level, the VIP level or the name.
    Event<> EVENT_UPDATE_DETAILINFO;
    Event<> EVENT_LEVEL_CHANGED;
    Event<M_Role::SynResInfo> EVENT_RES_INFO_CHANGED;
    Event<> EVENT_RES_RECOVERTIME;
    Event<> EVENT_WXSL_CHANGED;
    Event<> EVENT_UPDATE_HEADICON;
    // The worn title or the earned ones changed.
    Event<> EVENT_TITLES_CHANGED;
    // The level popup should open now: the level rose, or the popup that waited may show.
    Event<> EVENT_SHOW_LEVEL_POPUP;
    Event<> EVENT_RANDOM_NAME;
    Event<> EVENT_EXIT_GUILD;
    // The server has changed the role's sex, so whatever depends on it should be fetched again.
    Event<> EVENT_GENDER_CHANGED;

    // The id of the role's active unique skill, or 0; set by the road to immortality.
    std::function<int()> getActiveWgid = [] { return 0; };

    // The detail.
    void setDetailInfo(const RoleDetail& detail);
    void onDataChange(const RoleDetail& fields);
    const RoleDetail& getDetailInfo() const { return _detail; }
    RoleId getRoleId() const { return _detail.roleId; }
    int getVipLv() const { return static_cast<int>(_detail.vipLevel); }
    void setVipLv(int level);
    std::int64_t getCreateTime() const { return _detail.roleCreateTime; }
    std::optional<std::int64_t> getGuildId() const;
    std::int64_t getServerOpenTime() const { return _detail.serverOpenTime; }
    std::int64_t getServerTime() const;
    // The power before its last change, once: a second call gives the present power.
    std::optional<Amount> getOldFightPoint();
    Amount getNowFightPoint() const { return _nowFightPoint.value_or(_detail.fightPoint); }

    // The level. Its popup waits while a battle runs or a mode has asked it to.
    int getLv() const { return static_cast<int>(_detail.level); }
    int getMaxLv() const;
    void setLv(int level);
    // The level before the last rise, until its popup has closed.
    int getOldLv() const { return _oldLevel.value_or(getLv()); }
    void onSetOldLv() { _oldLevel = getLv(); }
    void setIsCloseShowTip(bool hold) { _holdLevelPopup = hold; }
    // Ends that hold, and opens the popup if one is waiting.
    void isShowUpgardeView();
    void setIsSysTip(bool waiting) { _levelPopupWaits = waiting; }
    bool getIsShowSysTip() const { return _levelPopupWaits; }

    // Resources.
    static bool isRoleRes(GoodsId id);
    Amount getResNum(GoodsId id) const;
    Amount getLQNum() const { return getResNum(ResType::JINGLI); }
    void updateResInfo(const M_Role::SynResInfo& change);
    std::optional<std::int64_t> getLastRecoverTime(GoodsId id) const;
    void updateResRecoverTime(const M_Role::ResRecover& recovery);

    // Name and sex.
    int getSex() const;
    std::string getName() const;
    // `onNamed` runs once the server has accepted the name and the role has it.
    void setName(const std::string& name, Callback<> onNamed = {});
    void setNameSuccessful(const std::string& name);
    int getChangeCount() const { return static_cast<int>(_detail.changeNameCount); }
    int getFreeChangeCount() const { return static_cast<int>(_detail.freeNameCount); }
    void setTenRandName(const std::vector<std::string>& names, bool announce);
    // Takes one of the offered names. When none is left it asks for more, to be announced or not.
    std::optional<std::string> getTenRandName(bool announce);

    // Head and figure.
    void updateRoleHeadIcon(int id, bool isFrame);
    bool getHeadFrameOpen(int frameId) const;
    std::optional<std::string> getXianMingIconPath() const;
    static bool isLeadDiscipleByGoodsId(GoodsId goodsId);
    int getRoleQuality() const;
    int getRoleBone() const;
    // A sex of 0 keeps the active skill's own.
    static int getChengxianModelId(int sex, int activeId);
    int getLeadModelId() const { return getChengxianModelId(getSex(), getActiveWgid()); }

    // The settings that the server keeps.
    void onGetGameSetup(const M_GameSetup::SetupList& reply);
    bool isGameSetupLoaded() const { return _setupLoaded; }
    const M_GameSetup::Setup* getGameSetupInfo(int key) const;
    // A list, a number, or null without an entry.
    Json getGameSetupValue(int key) const;
    void onSetGameSetup(const M_GameSetup::Setup& sent);

    // Titles. A change that arrives during a battle is held until the battle ends.
    void setTitleInfo(const M_Title::TitleInfo& info) { _titles = info; }
    const M_Title::TitleInfo& getTitleInfo() const { return _titles; }
    std::optional<int> getTitleId() const;
    // The row of title_attr for that level of the title.
    static std::optional<int> getTitleAttrConfId(int titleId, int level);
    void updateTitleInfo(const M_Title::TitleInfo& change) { _titleChange = change; }
    const std::optional<M_Title::TitleInfo>& getChangeTitleInfo() const { return _titleChange; }
    void setChangeDataNone() { _titleChange.emplace(); }
    void updateBattleTitleInfo(const M_Title::TitleInfo& change) { _heldTitleChange = change; }
    const M_Title::TitleInfo& getBattleChangeTitleInfo() const { return _heldTitleChange; }
    void setBattleDataNone() { _heldTitleChange = {}; }
    // The change held during a battle, which is then dropped.
    M_Title::TitleInfo takeBattleTitleInfo() { return std::exchange(_heldTitleChange, {}); }
    void setTargetNum(const M_Title::TargetNum& progress) { _titleProgress = progress; }
    Amount getTargetNum() const { return _titleProgress.targetNum; }
    Amount getcurrentNum() const { return _titleProgress.currentNum; }

    // The elements trial.
    void setShiLianList(const M_WXSL::LevelList& list);
    const M_WXSL::LevelList& getShiLianList() const { return _trials; }
    void setShiLianResult(const M_WXSL::TrialResult& result) {
        _trialResult = result;
        EVENT_WXSL_CHANGED.fire();
    }
    const M_WXSL::TrialResult& getShiLianResult() const { return _trialResult; }
    void setFirstReward();
    void setNowChapterId(int id) { _trialChapterId = id; }
    int getNowChapterId() const { return _trialChapterId; }
    void setNowLevelId(int id) { _trialLevelId = id; }
    int getNowLevelId() const { return _trialLevelId; }
    static std::optional<int> getShiLianIdByIndex(int index);
    // The painting of the monster that stands for a group.
    static std::string getIconByGroupId(int groupId);

private:
    void storeResources(const std::vector<M_Role::ResInfo>& resources);
    void showLevelPopup();

    RoleDetail _detail;
    std::unordered_map<GoodsId, Amount> _resources;
    std::optional<Amount> _nowFightPoint;
    std::optional<Amount> _oldFightPoint;
    std::optional<int> _oldLevel;
    bool _levelPopupWaits = false;
    bool _holdLevelPopup = false;
    std::vector<std::string> _randomNames;

    std::vector<M_GameSetup::Setup> _setup;
    bool _setupLoaded = false;

    M_Title::TitleInfo _titles;
    std::optional<M_Title::TitleInfo> _titleChange;
    M_Title::TitleInfo _heldTitleChange;
    M_Title::TargetNum _titleProgress;

    M_WXSL::LevelList _trials;
    M_WXSL::TrialResult _trialResult;
    int _trialChapterId = 0;
    int _trialLevelId = 0;
};

// A disciple's name; the leader goes by the player's.
std::string discipleName(GoodsId goodsId);

}  // namespace cloudstep
