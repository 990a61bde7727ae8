// The homeland map, which the homeland screen scrolls: buildings, thieves, relics and friends' heads, and the
// suggestion icons that the screen lays out.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {

class UnitXuanJingMap : public View<> {
public:
    // The ten suggestion icon panels, by name.
    const std::map<std::string, Weak<Widget>>& getEventIcons() const { return _icons; }
    void setBtnState();
    void setTouchEnabledByBtnName(std::string_view key, bool enabled);
    // The open buildings of that group animate, the others rest; group 0 rests them all.
    void playBuildEffByGroupId(int group);
    // The animation of a building, by its container's name ("btnTanSuoContainer"), once it has loaded.
    Effect* buildingEffect(std::string_view container) const;
    // A building's container, by its key.
    Widget* buildingContainer(std::string_view key) const;
    // The ambient effects, by id; nothing when that one is not on the map.
    void pauseXjEnvEffById(int effectId);
    void resumeXjEnvEffById(int effectId);
    // The trade run's fish: off on its run, back from it, or waiting.
    void setBigFishEff();
    // The disciples that the mercenary hall dispatched to the buildings.
    void setJuxianDisciple();
    // The map content swells and settles back; `settled` runs once it is back at its size.
    void palyScaleAnim(Callback<> settled);
    // A pointer over the strongest thief.
    void jumThies();
    // Where the strongest thief stands on the map, if there is one.
    std::optional<Vec2> strongestThief() const;
    // The thief beaten since the screen was last shown runs off.
    void playThiefEscapeEff();
    // Whether what the screen draws over the map, or its edges, hide or cut a friend's head whose box in the world,
    // with the map where it is now, is that one; such a spot is never given to a head. `makeCheck` makes the check as
    // the screen stands, for the spots of one placing. The heads that the map placed as it was built, before it had
    // the check, are checked at once.
    using HeadCheck = std::function<bool(const Rect&)>;
    void setHeadCheck(std::function<HeadCheck()> makeCheck) {
        _headCheck = std::move(makeCheck);
        moveHiddenHeads();
    }
    // Moves the heads that what is drawn over the map has come to hide since they were placed, as the chat button
    // that comes to its rest once the screen is shown.
    void moveHiddenHeads();

private:
    void initWidget() override;
    void initEventFunc() override;
    void redraw() override;
    // A spot for a head: the first one placed takes its first draw from the game's chance, one placed again only
    // from its own.
    Vec2 headSpot(Widget& head, std::int64_t eventId, bool first);
    std::vector<Rect> buildingBoxes();
    bool headSpotTaken(const Widget& head, const std::vector<Rect>& buildings, const HeadCheck& hidden);
    HeadCheck headCheck() const;
    void refresh();
    void placeThieves();
    void placeRelics();
    void pressBuilding(std::string_view key);
    bool isBuildingOpen(std::string_view key) const;
    void startBuildingEffects();
    void startAmbientEffects();
    void pressLook(Widget& container, std::string_view key, float scale);

    std::map<std::string, Weak<Widget>, std::less<>> _buildings;
    // By container name, once loaded.
    std::map<std::string, Weak<Effect>, std::less<>> _buildingEffects;
    std::map<int, Weak<Effect>> _ambient;
    std::map<std::string, Weak<Widget>> _icons;
    std::map<std::int64_t, Vec2> _headSpots;
    std::function<HeadCheck()> _headCheck;
    Weak<Widget> _all;
    // Thieves and relics; friends' heads; the thief head that each thief's is cloned from.
    Weak<Widget> _thiefLayer;
    Weak<Widget> _headLayer;
    Weak<Widget> _enemyHead;
    Weak<Node> _pointer;
    std::optional<Vec2> _escapeAt;
};

}  // namespace cloudstep
