// Releases the resources that a package carries packed, on its first start. A package without a pack needs none. The
// pack is read from the installed package alone, and its entries meet the rules of a patch's, as an unsigned one.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/account/login/update/patch_archive.h"
#include "game/account/login/update/update_const.h"
#include "runtime/model_base.h"

namespace cloudstep {

class PackManager : public ModelBase {
public:
    enum class Stage { unpack, check };

    // Below the package's root.
    static constexpr std::string_view kPack = "res/pack/first_run.pack";
    static constexpr std::string_view kPackList = "res/pack/first_run.json";

    Event<> START;
    Event<UpdateProgress> UNPACK;
    Event<> CHECK;
    Event<> COMPLETE;
    Event<Stage> ERROR;

    static std::string releaseFolder();
    static bool hasPack();
    static bool isNeedUnpack();
    void start();

private:
    void unpackFrom(size_t index);
    void check();

    std::optional<PatchArchive> _pack;
    std::vector<size_t> _released;  // The entries that it may release.
};

}  // namespace cloudstep
