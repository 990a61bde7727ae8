// Releases the resources that a package carries packed, on its first start. A package without a pack needs none.
#pragma once

#include <optional>

#include "game/account/login/update/patch_archive.h"
#include "game/account/login/update/update_const.h"
#include "runtime/model_base.h"

namespace cloudstep {

class PackManager : public ModelBase {
public:
    enum class Stage { unpack, check };

    static constexpr auto kPack = "res/pack/first_run.pack";
    static constexpr auto kPackList = "res/pack/first_run.json";

    Event<> START;
    Event<UpdateProgress> UNPACK;
    Event<> CHECK;
    Event<> COMPLETE;
    Event<Stage> ERROR;

    static std::string releaseFolder();
    static bool isNeedUnpack();
    void start();

private:
    void unpackFrom(size_t index);
    void check();

    std::optional<PatchArchive> _pack;
};

}  // namespace cloudstep
