// The conditions that tie some buttons to running activities, to the battle and to their twins.
#include "game/base/battle_guard.h"
#include "game/base/game_flow.h"
#include "game/base/windows/battle_windows.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/device.h"
#include "runtime/log.h"
#include "ui/app_base.h"

namespace cloudstep {
namespace {

struct ActivityButton {
    std::string_view key;
    int activityId;
};

constexpr ActivityButton kLimitedActivities[]{{"QiTian", 20003},       {"QingDian", 20004}, {"DongHai", 20015},
                                              {"FuMan", 20013},        {"CaiShen", 20014},  {"LuoJia", 20010},
                                              {"Liurenshenke", 20019}, {"JRJJ", 20034},     {"Celebration", 20028},
                                              {"NvWa", 20035},         {"SevenDH", 20037},  {"SevenNvWa", 20036}};
constexpr ActivityButton kBigPacks[]{{"DaoFaLB", 20029}, {"FuWenLB", 20030}, {"DiscipleLB", 20026}, {"EquipLB", 20027}};
constexpr int kDailySignIn = 10016;
constexpr int kNewGodRoad = 10017;

SystemId requireSystem(std::string_view btnName, std::string_view viewName) {
    const SystemId system = systemOf(btnName, viewName);
    if (!system) fail("find err: main_jump_conf has no {} of {}", btnName, viewName);
    return system;
}

// The system behind a main-screen key. A button that no feature added has one that no row has, so that its rules
// stand idle.
SystemId mainSystem(std::string_view key) {
    if (!OpenConst::hasMainButton(key)) return SystemId(-1);
    const OpenConst::KeyedButton button = OpenConst::mainButton(key);
    return requireSystem(button.widget(), button.window);
}

}  // namespace

void OpenModel::init() {
    addActivityConditions();
    addEventConditions();
    addBattleConditions();
    _openConditions[mainSystem("ChongZhi")] = [] { return gameFlow().canRecharge(); };
    addShowConditions();
    findMainButtons();
}

void OpenModel::addActivityConditions() {
    Rules& open = _openConditions;
    open[mainSystem("XianShi")] = [this] { return facts.hasLimitActsBeside(); };
    for (const ActivityButton& button : kLimitedActivities) {
        open[mainSystem(button.key)] = [this, id = button.activityId] { return facts.IsLimtOpenActivity(id); };
    }
    for (const ActivityButton& button : kBigPacks) {
        open[mainSystem(button.key)] = [this, id = button.activityId] { return facts.isOpenBigpacks(id); };
    }
    open[mainSystem("Celebration2")] = [this] { return facts.hasDailyData(kNewGodRoad); };
    open[mainSystem("ShenMiShop")] = [this] { return facts.isOpenSmsd(); };
    open[mainSystem("QianDao")] = [this] { return facts.IsDailyOpenActivity(kDailySignIn); };
    open[mainSystem("ShouChong")] = [this] { return gameFlow().canRecharge() && facts.isHaveShouChong(); };
    open[mainSystem("ErCi")] = [this] { return gameFlow().canRecharge() && facts.isOpenSecondFlush(); };
}

// Each timed event has a button in the activity strip and a twin in the "more" panel.
void OpenModel::addEventConditions() {
    const auto addTwins = [this](std::string_view strip, std::string_view twin, const OpenFacts::Fact& running) {
        const auto isRunning = [&running] { return running(); };
        _openConditions[mainSystem(strip)] = isRunning;
        _openConditions[mainSystem(twin)] = isRunning;
        _showConditions[mainSystem(strip)] = isRunning;
        _showConditions[mainSystem(twin)] = [&running] { return !running(); };
    };
    addTwins("KuiLei", "KuiLei2", facts.isHaveKuiLei);
    addTwins("PaiMai2", "PaiMai", facts.getIsAction);
    addTwins("Ghost1", "Ghost2", facts.isGhostPreview);
    addTwins("Killstar1", "Killstar2", facts.isShowKillstarIcon);
}

// These go by the level before a rise, so that the battle which brings the rise does not yet show it.
void OpenModel::addBattleConditions() {
    const auto inBattleFrom = [](int level) {
        return battleGuard().getIsInBatter() && model<RoleModel>().getOldLv() >= level;
    };
    for (const std::string_view button : {"btnTwoSpeed", "btnThreeSpeed", "btnSkip"}) {
        const SystemId system = requireSystem(button, sys_battle);
        _openConditions[system] = [system, inBattleFrom] {
            const std::optional<int> level = getSystemOpenLv(system);
            if (!level) printErr("获取开放等级失败 systemId:{}", system);
            return inBattleFrom(level.value_or(0));
        };
    }
    for (const std::string_view button : {"btnTwoSpeed", "btnThreeSpeed", "btnSkip", "btnChat"}) {
        const SystemId system = requireSystem(button, sys_battle);
        _closedShowConditions[system] = [system, inBattleFrom] {
            const std::optional<int> level = getBtnVisibleLv(system);
            return level && inBattleFrom(*level);
        };
    }
}

void OpenModel::addShowConditions() {
    Rules& show = _showConditions;
    const auto until = [this](SystemId successor) { return [this, successor] { return !systemIsOpen(successor); }; };
    for (const std::string_view key : {"ZhuangBei", "JueJi", "ZhuanShu", "ZhenYuan"}) {
        show[mainSystem(key)] = until(mainSystem("YangCheng"));
    }
    show[mainSystem("HaoJie")] = until(mainSystem("HaoJie2"));
    show[mainSystem("XiaoShi")] = until(mainSystem("XiaoShi2"));
    show[mainSystem("Celebration2")] = [this, alone = until(mainSystem("Celebration"))] {
        return alone() && facts.hasDailyData(kNewGodRoad);
    };
    for (const std::string_view key : {"LingTian2", "LianDan2", "TanSuo2"}) {
        show[mainSystem(key)] = until(requireSystem("btnXuanJing", "sys_xuanjing"));
    }
    show[mainSystem("LingJiang")] = [this] { return facts.hasMailRewards(); };
    if (device().isIos()) show[mainSystem("XianShZheKou")] = [] { return !app().isIosVerifyFlag(); };
}

void OpenModel::findMainButtons() {
    for (size_t row = 0; row < OpenConst::kMainRows; ++row) {
        for (const std::string_view key : OpenConst::UpBtnPos(row)) {
            if (OpenConst::mainButton(key).window.empty()) continue;
            if (!_mainSystems.emplace(key, mainSystem(key)).second)
                fail("find err: main button {} is placed twice", key);
        }
    }
}

}  // namespace cloudstep
