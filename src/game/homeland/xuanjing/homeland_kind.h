// Why homeland data was asked for or a homeland shown, and so what the homeland's windows do with it.
#pragma once

namespace cloudstep {

enum class HomelandKind {
    none,
    init,
    lvup,
    lingtianHelp,
    fairy,
    playAnimFairy,
    direct,
    noFarmland,
    noScaleInit,
    directHelp,
    KillStar
};

}  // namespace cloudstep
