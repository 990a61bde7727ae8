// The homeland map, which the homeland screen scrolls: buildings, thieves, relics and friends' heads, and the
// suggestion icons that the screen lays out.
#pragma once

#include <map>
#include <string>

#include "ui/view.h"

namespace cloudstep {

class UnitXuanJingMap : public View<> {
public:
    // The ten suggestion icon panels, by name.
    const std::map<std::string, Weak<Widget>>& getEventIcons() const { return _icons; }
    void setBtnState();
    void setTouchEnabledByBtnName(std::string_view key, bool enabled);
    void playBuildEffByGroupId(int group);
    // The map content swells and settles back.
    void palyScaleAnim();

private:
    void initWidget() override;
    void initEventFunc() override;
    void refresh();
    void placeRelics();
    void pressBuilding(std::string_view key);
    bool isBuildingOpen(std::string_view key) const;

    std::map<std::string, Weak<Widget>, std::less<>> _buildings;
    std::map<std::string, Weak<Widget>> _icons;
};

}  // namespace cloudstep
