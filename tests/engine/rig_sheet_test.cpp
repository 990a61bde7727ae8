// Checks every skeleton under res/anim, and draws the stand-in rigs into build/skin/rigs.png to be looked at.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/particles/particle_system.h"
#include "engine/render/canvas.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/stage.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skin/skin.h"
#include "platform/fault.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

// The grid is filled exactly: 21 numbered models, the demon and two effects make 24 cells, the two
// fighters' poses 24 more, and each of the two background passes 12, so 72 = 12 * 6. One more cell
// would get row 6 and land below the picture, so raise kRows when adding poses.
constexpr int kColumns = 12;
constexpr int kRows = 6;
constexpr int kCell = 150;

// Binds the images as well as reading the file, so the soundness test below exercises both steps
// for a skeleton.
SkeletonRef load(const std::string& path) {
    const auto data = readSkeleton(path);
    data->bindImages();
    return data;
}

class Sheet {
public:
    // Cells run left to right from the top row down. As y points up, row 0 is placed highest: cell
    // 0 at (0, 750), cell 13 at (150, 600). The row is worked out before _count goes up, and also
    // picks the light or dark background.
    Node& nextCell() {
        const int row = _count / kColumns;
        auto& cell = stage().add<ColorLayer>(Color::hex(row % 2 ? 0x1B2733 : 0xF3EAD3), Size{kCell, kCell});
        cell.setPosition(Vec2{_count++ % kColumns, kRows - 1 - row} * kCell);
        return cell;
    }

    // Freezes a skeleton at one moment. It is made under a clock of its own, which is moved on
    // once by `time` after play() and then never again, so the stage's later steps leave the pose
    // alone.
    void addPose(const std::string& path, std::string_view animation, float time, bool loop, Vec2 at, float scale) {
        const auto clock = std::make_shared<NodeScheduler>();
        const SchedulerScope scope(clock);
        Skeleton& skeleton = nextCell().add<Skeleton>(load(path));
        skeleton.setPosition(at);
        skeleton.setScale(scale);
        // Lifts it above the cells' backgrounds, so that a limb reaching over the edge is not
        // covered by the next cell.
        skeleton.setGlobalZOrder(1);
        skeleton.play(animation, loop);
        clock->update(time);
    }

private:
    int _count = 0;
};

// There is no expectation here: loading is the check, one contain() per file under its path. The
// skin's samples are added to the files on disk, and those outside res/anim are skipped.
TEST(RigSheet, EverySkeletonIsSound) {
    Services services;
    std::vector<std::string> paths = skin().samplePaths();
    for (const auto& file : std::filesystem::recursive_directory_iterator("res/anim")) paths.push_back(file.path());
    for (const std::string& path : paths) {
        if (!path.starts_with("res/anim/")) continue;
        if (path.ends_with(".json")) contain(path, [&] { load(path); });
        if (path.ends_with(".plist")) contain(path, [&] { ParticleConfig::load(path); });
    }
}

TEST(RigSheet, DrawsTheStandIns) {
    Services services;
    Sheet sheet;
    const Vec2 feet{65, 10};
    const Vec2 middle{75, 75};
    for (int id = 300101; id <= 302101; id += 100) {
        sheet.addPose(fmt::format("res/anim/model/{0}/{0}.json", id), "stand", 0, true, feet, 1);
    }
    // Must come before the pose below, which loads the skeleton by the name given here.
    skin().addFile("sheet", "demon.json rig fighter look=demon robe=purple weapon=sabre");
    sheet.addPose("demon.json", "stand", 0, true, feet, 1);
    sheet.addPose("res/anim/heti/1_bg/1_bg.json", "skill_fit", 1, false, middle, 0.1F);
    sheet.addPose("res/anim/heti/1_tx/1_tx.json", "skill_fit", 1.5F, false, {40, 75}, 0.2F);
    // Twelve poses fill one row, so the two fighters stand one above the other, pose for pose.
    const std::pair<const char*, float> poses[] = {
        {"walk_forward", 0}, {"walk_back", 0.25}, {"attack", 0.22},   {"attack", 0.35},
        {"attack_1", 0.2},   {"attack_1", 0.36},  {"skill", 0.6},     {"skill", 0.84},
        {"hurt_1", 0.1},     {"death", 1},        {"by_the_work", 1}, {"the_work_l", 0.6},
    };
    for (const char* path : {"res/anim/rig/fighter.json", "res/anim/model/300201/300201.json"}) {
        for (const auto& [animation, time] : poses) sheet.addPose(path, animation, time, false, feet, 0.8F);
    }
    // One row per pass, the first on the light colour and the second on the dark: three moments of
    // each rig but slash, which has two, make 11 cells, and the particles are the twelfth.
    for (int background = 0; background < 2; ++background) {
        for (const std::string rig : {"burst", "slash", "glow", "aura"}) {
            const std::string path = "res/anim/rig/" + rig + ".json";
            const Vec2 at = rig == "aura" ? Vec2{75, 30} : middle;
            sheet.addPose(path, "effect", 0.12F, false, at, 0.65F);
            sheet.addPose(path, "effect", 0.3F, false, at, 0.65F);
            if (rig != "slash") sheet.addPose(path, "effect", 0.7F, true, at, 0.65F);
        }
        sheet.nextCell()
            .add<ParticleSystem>(ParticleConfig::load("res/anim/particle/1001/1001.plist"))
            .setPosition(middle);
    }
    // Half a second for the particles, which run on the stage's own time.
    for (int frame = 0; frame < 30; ++frame) stage().step(1.F / 60);

    Canvas canvas(makeOffscreenRenderer());
    const PixelSize pixels{kColumns * kCell, kRows * kCell};
    const Bitmap picture = canvas.capture({.view = {0, 0, pixels.width, pixels.height}, .pixels = pixels},
                                          [&] { stage().render(canvas); });
    // Compares a point some 29 above the first model's feet with the corner of its cell, to tell
    // that something was drawn at all.
    EXPECT_NE(picture.at(65, 110), picture.at(2, 2));
    writePng(picture, "build/skin/rigs.png");
}

}  // namespace
}  // namespace cloudstep
