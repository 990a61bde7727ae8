/*
 * Handles one skill id as up to three skeletons, named by suffix: for "5001" these are "5001_bg",
 * "5001" and "5001_tx". The parts are Armature nodes owned by the parent and held here weakly, so
 * play and stop pass over any that were not made or have gone.
 */
#include "ui/components/armature_heti.h"

#include "engine/skeleton/skeleton_data.h"

namespace cloudstep {
namespace {

SpineId backOf(const SpineId& id) {
    return id.text() + "_bg";
}

SpineId frontOf(const SpineId& id) {
    return id.text() + "_tx";
}

}  // namespace

void ArmatureHeTi::preload(const SpineId& id, Callback<> onLoaded, bool preLoadImg) {
    // The side parts are optional, so each is looked for first and loaded with an empty callback;
    // onLoaded goes with the main part alone.
    for (const SpineId& part : {backOf(id), frontOf(id)}) {
        if (isExist(part)) Spine::preload(part, kFolder, {}, preLoadImg);
    }
    Spine::preload(id, kFolder, std::move(onLoaded), preLoadImg);
}

void ArmatureHeTi::releaseLoad(const SpineId& id) {
    for (const SpineId& part : {backOf(id), frontOf(id), id}) Spine::releaseLoad(part, kFolder);
}

bool ArmatureHeTi::isExist(const SpineId& id) {
    return skeletonExists(id.fileIn(kFolder));
}

ArmatureConfig ArmatureHeTi::GetConfigInfoById(const SpineId& id) {
    return Armature::GetConfigInfoById(id, Armature::Kind::HeTi);
}

ArmatureHeTi::ArmatureHeTi(const SpineId& id, Node& parent) {
    if (isExist(backOf(id))) bg = parent.add<Armature>(backOf(id), Armature::Kind::HeTi);
    main = parent.add<Armature>(id, Armature::Kind::HeTi);
    if (isExist(frontOf(id))) pre = parent.add<Armature>(frontOf(id), Armature::Kind::HeTi);
}

void ArmatureHeTi::play(std::string_view name, bool loop) {
    for (Armature* part : {main.get(), bg.get(), pre.get()}) {
        if (part) part->play(name, loop);
    }
}

void ArmatureHeTi::stop(bool remove) {
    for (Armature* part : {main.get(), bg.get(), pre.get()}) {
        if (!part) continue;
        part->stop();
        // With remove false the parts stay on their parent, and play can start them again.
        if (remove) part->removeFromParent();
    }
}

}  // namespace cloudstep
