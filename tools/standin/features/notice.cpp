/*
 * Answers /notice with one fixed JSON body, the same for each caller, whatever the call carries.
 */
#include "standin/feature.h"
#include "standin/http.h"

namespace cloudstep::standin {
namespace {

// In a raw string each \n stays a backslash and an n, which a JSON reader turns into the line
// break.
constexpr auto kNotices = R"({"data": [
    {"type": 1, "title": "新手修行指引", "content": "先闯<font color=#1c7a5e>征途</font>，再到集市<font color=#1c7a5e>搜神</font>结识道友。将道友请入阵容，穿戴装备，战力便会节节攀升。"},
    {"type": 1, "top": 1, "title": "《云步》开服公告", "content": "各位上仙：<br/>云海初开，仙门已启。三界妖魔蠢蠢欲动，正待上仙广结道友，踏云而行。<br/>进入游戏后在设置中输入礼包码<font color=#c4452f>CLOUDSTEP</font>，可领一份见面礼。"},
    {"type": 1, "title": "健康游戏忠告", "content": "适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。"},
    {"type": 6, "title": "联系客服", "content": "客服仙童:青鸾\n服务时间:每日九时至二十一时\n反馈方式:游戏内问题反馈"}]})";

}  // namespace

STANDIN_FEATURE(notice) {
    onHttp("/notice", [](const HttpCall&) { return HttpAnswer{.body = kNotices}; });
}

}  // namespace cloudstep::standin
