// The words of transmigration's screens: a disciple's cultivation as the picker and the preview list it, and the
// time a transmigration has left.
#pragma once

#include <cstdint>
#include <string>

namespace cloudstep {

std::string soulText(std::int64_t refineLv);
std::string quenchText(std::int64_t quenchLv);
std::string recastText(std::int64_t recastLv);
std::string pillText(bool tookPills);
std::string breakText(std::int64_t breakLv);
std::string meridianText(std::int64_t level);
// "剩余时间  62:05": whole minutes, never wrapped into hours, and seconds.
std::string changeTimeText(std::int64_t remaining);

}  // namespace cloudstep
