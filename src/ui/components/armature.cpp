/*
 * Puts character skeletons on top of Spine: it fixes their folder and takes size and scale from a
 * configuration table. The constructor reads the settings once and applies them to the node;
 * showId later uses the stored height to place the id at the top of the model.
 */
#include "ui/components/armature.h"

#include "engine/widgets/text.h"
#include "platform/fault.h"
#include "runtime/config.h"
#include "runtime/log.h"
#include "ui/components/armature_heti.h"

namespace cloudstep {
namespace {

// The fields are optional so that applyTo can tell a missing one from a set one and leave the
// earlier value alone.
struct ArmatureRow {
    std::string id;
    std::optional<std::array<float, 2>> size;
    std::optional<float> scale;
    std::optional<std::vector<std::string>> actions;

    void read(RowReader& r) {
        r("id", id);
        r("size", size);
        r("scale", scale);
        r("actions", actions);
    }

    void applyTo(ArmatureConfig& settings) const {
        if (size) settings.size = {(*size)[0], (*size)[1]};
        if (scale) settings.scale = *scale;
        if (actions) settings.actions = *actions;
    }
};

}  // namespace

void Armature::preload(const SpineId& id, Callback<> onLoaded, bool preLoadImg) {
    Spine::preload(id, kFolder, std::move(onLoaded), preLoadImg);
}

void Armature::releaseLoad(const SpineId& id) {
    Spine::releaseLoad(id, kFolder);
}

ArmatureConfig Armature::GetConfigInfoById(const SpineId& id, Kind kind) {
    const auto& table = config<ArmatureRow>(kind == Kind::Model ? "armature_config" : "heti_config");
    const ArmatureRow* defaults = table.find("default");
    // The default row is required even for an id that has a full row of its own.
    if (!defaults) fail("{}", kind == Kind::Model ? "armature_config缺少默认配置" : "armature_heti缺少默认配置");
    ArmatureConfig settings;
    defaults->applyTo(settings);
    // This must come after the defaults, which it overwrites. With a default of scale 1 and size
    // 100 by 200, a row holding only scale 0.8 gives 0.8 and 100 by 200.
    if (const ArmatureRow* row = table.find(id.text())) row->applyTo(settings);
    return settings;
}

Armature::Armature(const SpineId& id, Kind kind)
    : Spine(id, kind == Kind::Model ? kFolder : ArmatureHeTi::kFolder, id.empty() ? id : kDefaultId, kFolder) {
    if (id.empty()) {
        log4ui.error("模型id不能为空");
        return;
    }
    const ArmatureConfig settings = GetConfigInfoById(id, kind);
    _size = settings.size;
    setContentSize(_size);
    setScale(settings.scale);
}

void Armature::play(std::string_view name, bool loop, std::optional<float> delay) {
    // An animation moves only what it has keys for, so without the reset the last one's pose would
    // show through.
    setToSetupPose();
    Spine::play(name, loop, delay);
}

Text& Armature::showId(Color color) {
    Text& text = Spine::showId(color);
    text.setPosition(0, _size.height);
    return text;
}

}  // namespace cloudstep
