#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <regex>

#include "app/client.h"
#include "engine/render/image_cache.h"
#include "game/account/detainment/detainment_config.h"
#include "game/account/login/update/pack_manager.h"
#include "game/account/login/update/update_assets.h"
#include "game/account/login/update/update_mgr.h"
#include "game/account/login/update/update_windows.h"
#include "patchmaker/patch_maker.h"
#include "platform/crypto_library.h"
#include "platform/files.h"
#include "platform/http_client.h"
#include "platform/md5.h"
#include "platform/native_bridge.h"
#include "platform/random.h"
#include "platform/signature.h"
#include "platform/zlib_stream.h"
#include "runtime/logger.h"
#include "runtime/settings.h"
#include "runtime/text_format.h"
#include "standin/features/content.h"
#include "support/game/game.h"
#include "support/game/package.h"
#include "support/unit/faults.h"

namespace {

// The disk as a test holds it: one whose files take no second name, as some disks' do not, and the update folders
// kept aside as they stood right after a given step on the way of a patch into the update folder, as the process
// killed there would leave them.
struct HeldDisk {
    std::atomic<bool> linksFail = false;
    std::mutex lock;
    std::string data;   // Whose update folders' steps are counted, or none.
    int keptAfter = 0;  // The step after which they are kept aside, or none.
    int steps = 0;
    bool kept = false;
};

HeldDisk gDisk;

template <typename Call>
Call* next(const char* name) {
    return reinterpret_cast<Call*>(::dlsym(RTLD_NEXT, name));
}

int realLink(const char* from, const char* to) {
    static const auto real = next<int(const char*, const char*)>("link");
    return real(from, to);
}

// What the updater writes, by its name in the data folder: the update folder, the folders beside it, the move list and
// the downloads.
constexpr const char* kUpdatePlaces[] = {"update", "update_staging", "update_replaced", "update_moving.json",
                                         "download"};

std::string keptFolder(const std::string& data) {
    return data.substr(0, data.size() - 1) + "-kept/";
}

// Gives each file of the update folders a second name aside, so that they keep what they are, their nodes too.
void keepUpdatePlaces(const std::string& data) {
    namespace fs = std::filesystem;
    const std::string kept = keptFolder(data);
    for (const char* name : kUpdatePlaces) {
        std::error_code error;
        const fs::path place = data + name;
        if (fs::is_regular_file(fs::symlink_status(place, error))) {
            realLink(place.c_str(), (kept + name).c_str());
            continue;
        }
        for (auto entry = fs::recursive_directory_iterator(place, error); !error && entry != fs::end(entry);
             entry.increment(error)) {
            const fs::path copy = kept / entry->path().lexically_relative(data);
            if (entry->is_directory()) {
                fs::create_directories(copy);
            } else {
                realLink(entry->path().c_str(), copy.c_str());
            }
        }
        if (fs::is_directory(place)) fs::create_directories(kept + name);
    }
}

void stepped(const char* to) {
    const std::scoped_lock held(gDisk.lock);
    if (gDisk.data.empty() || !std::string_view(to).starts_with(gDisk.data + "update")) return;
    if (++gDisk.steps != gDisk.keptAfter) return;
    keepUpdatePlaces(gDisk.data);
    gDisk.kept = true;
}

}  // namespace

extern "C" int link(const char* from, const char* to) {
    if (gDisk.linksFail) {
        errno = EPERM;
        return -1;
    }
    const int linked = realLink(from, to);
    if (linked == 0) stepped(to);
    return linked;
}

extern "C" int rename(const char* from, const char* to) {
    static const auto real = next<int(const char*, const char*)>("rename");
    const int renamed = real(from, to);
    if (renamed == 0) stepped(to);
    return renamed;
}

namespace cloudstep {
namespace {

constexpr auto kImage = "theme/star.png";
constexpr auto kArchive = "/content/dev/patch/2/2.zip";

// Every file and folder below a folder, with the files' bytes.
std::map<std::string, std::string> snapshot(const std::string& folder) {
    std::map<std::string, std::string> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        const std::string path = entry.path().lexically_relative(folder);
        found[entry.is_directory() ? path + "/" : path] = files().read(entry.path().string()).value_or("");
    }
    return found;
}

// The sanitizers' allocator tells each allocation to a hook, where a test may watch the largest.
extern "C" __attribute__((weak)) int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                                               void (*)(const volatile void*));

std::atomic<size_t> largestAllocation = 0;

// Whether the largest allocation from now on can be read from `largestAllocation`.
bool watchAllocations() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks &&
                                  __sanitizer_install_malloc_and_free_hooks(
                                      [](const volatile void*, size_t size) {
                                          size_t seen = largestAllocation.load();
                                          while (size > seen && !largestAllocation.compare_exchange_weak(seen, size)) {
                                          }
                                      },
                                      [](const volatile void*) {}) != 0;
    largestAllocation = 0;
    return installed;
}

std::string noise(size_t size) {
    Random random;
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.next());
    return bytes;
}

// A client at its very first frame, whose package the test can write to, and a content server.
class Update : public testing::Test {
protected:
    explicit Update(Platform platform = Platform::Linux, std::function<void(Services&)> prepare = {},
                    std::vector<std::string> settings = {})
        : game({.device = {.platform = platform},
                .settings = std::move(settings),
                .prepare =
                    [prepare = std::move(prepare)](Services& machine) {
                        provideWritablePackage(machine);
                        if (prepare) prepare(machine);
                    },
                .watchesTheStart = true}) {
        game.server().run([this] { service<standin::Content>().channelFolder = channel; });
    }

    // The client's log from now on.
    std::shared_ptr<std::string> watchLog() {
        auto console = std::make_shared<std::string>();
        logger().setConsole([console](LogOutput, std::string_view line) { console->append(line).append("\n"); });
        return console;
    }

    void addTablePatch(int version) {
        addPatch(channel, version,
                 {{"res/config/wly_config.json", R"([{"id": 1, "statisticType": 1, "title": "新的", "desc": ""}])"},
                  {"res/empty.txt", ""},
                  {"res/noise.bin", noise(300'000)}});
    }

    // Puts another archive and list in the place of a patch's, as a publisher may serve them.
    void rewritePatch(int version, const std::string& archive, const Json& list) {
        const std::string folder = fmt::format("patch/{0}/{0}", version);
        const std::map<std::string, std::string> parts = {{folder + ".zip", archive},
                                                          {folder + "_config.json", list.dump()}};
        Json assets = Json::array();
        for (Json entry : Json::load(channel + "assets.json")) {
            if (const auto part = parts.find(entry["path"].asString()); part != parts.end()) {
                ASSERT_TRUE(files().write(channel + part->first, part->second));
                entry.set("md5", md5Hex(part->second)).set("size", part->second.size());
            }
            assets.push(entry);
        }
        ASSERT_TRUE(files().write(channel + "assets.json", assets.dump()));
    }

    void expectDialogThenRetry(std::string_view text) {
        game.expectText("pop_update_notice", text);
        game.tap("pop_update_notice/btnRight");
    }

    void expectVersion(int version) { game.expectText("sys_login", fmt::format("1.4.{}", version)); }

    Game game;
    const std::string package = files().packageRoot();
    const std::string channel = files().dataDir() + "server/";
};

TEST_F(Update, TheFirstStartSurvivesBeingKilledAtEveryStage) {
    PatchContent packed;
    for (int number = 0; number < 40; ++number) packed[fmt::format("res/packed/{}.txt", number)] = "packed";
    writeFirstRunPack(package, packed);
    addTablePatch(2);
    addPatch(channel, 3, {{kImage, encodePng(Bitmap(7, 9))}});
    game.restart();
    game.expectText("sys_unpack", "正在释放资源，不会消耗流量(16/40)");
    game.restart();
    EXPECT_FALSE(files().exists("res/packed/0.txt"));
    game.waitFor("sys_update");
    EXPECT_EQ(files().read("res/packed/39.txt"), "packed");

    // This run never learns how the download of the archive, after the lists of both patches, ends, and leaves only
    // its first bytes on disk.
    const std::string temporary = files().downloadDir() + "patch/2/2.zip.temp";
    updateMgr().DOWNLOAD_FILE.subscribe([](const UpdateProgress& progress) {
        if (progress.idx <= 2) return;
        for (HttpClient::RequestId id = 1; id < 100; ++id) http().cancel(id);
    });
    game.expectText("sys_update", "正在下载资源(");
    ASSERT_TRUE(game.waitUntil([&temporary] { return files().size(temporary).value_or(0) > 0; }));
    const size_t onDisk = 1000;
    files().write(temporary, files().read(temporary).value().substr(0, onDisk));
    game.restart();
    game.expectText("sys_update", "正在解压资源(1/2)");
    EXPECT_TRUE(
        game.server().receivedHttp(kArchive).at(1).headers.at("range").starts_with(fmt::format("bytes={}-", onDisk)));

    game.restart();
    game.expectText("sys_update", "资源下载完毕");
    expectVersion(3);
    EXPECT_EQ(game.server().receivedHttp(kArchive).size(), 2u);
    EXPECT_EQ(config<ChoreRow>().at(1).title, "新的");
    EXPECT_EQ(images().frame(kImage)->size, Size(7, 9));
    EXPECT_EQ(files().read("res/empty.txt"), "");
}

TEST_F(Update, AFirstRunPackThatCannotBeReleasedSaysSoAndGoesNoFurther) {
    writeFirstRunPack(package, {{"res/packed/a.txt", "packed"}, {"res/packed/b.txt", "packed too"}});
    const std::string pack = package + "res/pack/first_run.pack";
    std::string bytes = files().read(pack).value();
    bytes.back() ^= 1;
    files().write(pack, bytes);
    const ExpectedFaults faults;
    game.restart();
    game.expectText("sys_unpack", "解压失败");
    game.wait(1);
    EXPECT_TRUE(game.isShown("sys_unpack"));
    EXPECT_FALSE(game.isShown("sys_update"));
    EXPECT_EQ(game.client().bootCount(), 2);

    service<PackManager>().ERROR.fire(PackManager::Stage::check);
    game.expectText("sys_unpack", "验证失败");
    EXPECT_TRUE(faults.mention("the first-run release failed"));
}

// A system without cryptography cannot check what an update brings. The update says so, as it says its other
// failures, and touches nothing, so that the pass once the system has it goes on from what was downloaded; the
// first-run release says so too and keeps what it released.
TEST_F(Update, WithoutTheSystemsCryptographyItSaysSoAndKeepsWhatWasDownloaded) {
    addPatch(channel, 2, {{"res/noise.bin", noise(300'000)}});
    const std::string temporary = files().downloadDir() + "patch/2/2.zip.temp";
    const std::string archive = files().read(channel + "patch/2/2.zip").value();
    const std::string digest = md5Hex(archive);
    ASSERT_TRUE(files().write(temporary, archive.substr(0, 1000)));
    ASSERT_TRUE(files().write(temporary + ".md5", digest));
    const CryptoLibrary* systems = cryptoLibrary();
    SystemCryptography& lacking = game.machine().provide<SystemCryptography>();
    expectDialogThenRetry("系统缺少加密库(libcrypto.so.3)，无法校验更新文件");
    game.expectText("pop_update_notice", "系统缺少加密库");
    EXPECT_EQ(files().read(temporary), archive.substr(0, 1000));
    EXPECT_EQ(files().read(temporary + ".md5"), digest);

    lacking.library = systems;
    game.tap("pop_update_notice/btnRight");
    expectVersion(2);
    EXPECT_THAT(game.server().receivedHttp(kArchive).at(0).headers.at("range"), testing::StartsWith("bytes=1000-"));

    writeFirstRunPack(package, {{"res/packed/a.txt", "packed"}});
    game.restart();
    game.waitFor("sys_login");
    EXPECT_EQ(files().read("res/packed/a.txt"), "packed");
    lacking.library = nullptr;
    const ExpectedFaults faults;
    game.restart();
    game.expectText("sys_unpack", "验证失败");
    EXPECT_EQ(files().read(PackManager::releaseFolder() + "res/packed/a.txt"), "packed");
}

TEST(VersionCheck, SwitchedOffItAsksNothingAndTheLoginOpens) {
    EXPECT_EQ(UpdateVersion().getVersionName(), "1.1.0") << "before the version files are read";
    Game game({.settings = {"CHECK_VERSION=false"}});
    game.expectText("sys_login", "1.4.1");
    EXPECT_TRUE(game.server().receivedHttp("/update/linux/dev/version.json").empty());
}

TEST_F(Update, EachFailureHasItsDialogAndARetryRecovers) {
    addTablePatch(2);
    standin::Server& server = game.server();
    server.answerHttp("/update/linux/dev/version.json", {.status = 502});
    server.answerHttp("/update/linux/dev/version.json", {.body = R"({"errorCode": 1004})"});
    server.answerHttp("/content/dev/assets.json", {.body = "<html>"});
    server.answerHttp(kArchive, {.status = 503, .body = "<h1>Busy</h1>"});
    server.answerHttp(kArchive, {.status = 206, .body = "not the patch"});
    expectDialogThenRetry("获取远程版本信息失败");
    game.expectToast("密码错误");
    expectDialogThenRetry("远程版本信息数据错误");

    const std::string temporary = files().downloadDir() + "patch/2/2.zip.temp";
    files().createFolder(files().downloadDir() + "patch/2");
    files().write(files().downloadDir() + "patch/2/2.zip.temp/full", "");
    expectDialogThenRetry("远程资源信息数据错误");
    game.expectText("pop_update_notice", "请检查存储是否已满");
    files().remove(temporary);
    expectDialogThenRetry("请检查存储是否已满");
    game.expectText("pop_update_notice", "文件下载失败");
    EXPECT_EQ(files().size(temporary), 0);
    expectDialogThenRetry("文件下载失败");

    // This time the server ignores the range that resumes a partial file.
    game.expectText("pop_update_notice", "文件验证失败");
    files().write(temporary, "partial");
    server.answerHttp(kArchive, {.status = 200, .body = *files().read(channel + "patch/2/2.zip")});
    expectDialogThenRetry("文件验证失败");
    expectVersion(2);
}

TEST_F(Update, APathThatLeavesItsFolderWritesNothing) {
    addPatch(channel, 2, {{"res/a.txt", "harmless"}, {"res/z/../../../escaped.txt", "out"}});
    game.expectText("pop_update_notice", "文件解压失败");
    EXPECT_FALSE(files().exists("res/a.txt"));
    EXPECT_FALSE(files().exists(files().dataDir() + "escaped.txt"));

    for (const char* path : {"../escaped.txt", "/tmp/escaped.txt", "..zip./escaped.txt"}) {
        const Json entry = Json::object({{"path", path}, {"version", 2}, {"md5", md5Hex("")}, {"size", 0}});
        files().write(channel + "assets.json", Json::array({entry}).dump());
        game.tap("pop_update_notice/btnRight");
        game.expectText("pop_update_notice", "远程资源信息数据错误");
    }
    EXPECT_FALSE(files().exists(files().dataDir() + "escaped.txt"));
}

TEST_F(Update, APatchWritesThroughNoLinkUnderTheUpdateFolder) {
    namespace fs = std::filesystem;
    const std::string outside = files().dataDir() + "outside/";
    ASSERT_TRUE(files().write(outside + "kept.txt", "mine"));
    fs::create_directories(files().updateDir() + "res");
    fs::create_directory_symlink(outside, files().updateDir() + "res/linked");
    fs::create_symlink(outside + "kept.txt", files().updateDir() + "res/kept.txt");

    addPatch(channel, 2, {{"res/linked/new.txt", "theirs"}});
    game.expectText("pop_update_notice", "文件解压失败");
    addPatch(channel, 2, {{"res/kept.txt", "theirs"}});
    game.tap("pop_update_notice/btnRight");
    game.expectText("pop_update_notice", "文件解压失败");
    EXPECT_FALSE(files().exists(outside + "new.txt"));
    EXPECT_EQ(files().read(outside + "kept.txt"), "mine");
    EXPECT_TRUE(fs::is_symlink(files().updateDir() + "res/kept.txt"));
}

// What an earlier patch wrote, and the patch's own entries, lie on an entry's way as the package's files and folders
// do.
TEST_F(Update, AnEntryMakesNoFolderOfAFileAndNoFileOfAFolder) {
    const auto console = watchLog();
    addPatch(channel, 2, {{"res/new/a.txt", "a"}, {"res/b.txt", "b"}});
    expectVersion(2);
    const auto before = snapshot(files().updateDir());
    const std::pair<PatchContent, const char*> refused[] = {
        {{{"res/c", "x"}, {"res/c/d", "x"}}, "names res/c/d, which would make a folder of its own entry res/c"},
        {{{"res/config", "x"}}, "names res/config, which would put a file where the package has the folder res/config"},
        // Each spelling that the file systems take for the same place meets the same rule.
        {{{"res/c.", "x"}, {"res/c/d", "x"}}, "names res/c/d, which would make a folder of its own entry res/c"},
        {{{"./res//config ", "x"}},
         "names ./res//config , which would put a file where the package has the folder res/config"},
        {{{"UPDATE_VERSION.JSON./x", "x"}},
         "names UPDATE_VERSION.JSON./x, which would make a folder of the updater's record update_version.json"},
        {{{".\\Libs_So\\LibCloudStep.so \\x", "x"}},
         "names .\\Libs_So\\LibCloudStep.so \\x, which would make a folder of the shell's library "
         "libs_so/libcloudstep.so"},
        {{{"Libs_So.", "x"}},
         "names Libs_So., which would put a file where the shell's library libs_so/libcloudstep.so needs a folder"},
    };
    for (auto [content, line] : refused) {
        content["res/a.txt"] = "a";
        addPatch(channel, 3, content);
        game.restart();
        game.expectText("pop_update_notice", "文件解压失败");
        EXPECT_THAT(*console, testing::HasSubstr(fmt::format("patch 3 {}: patch 3 is refused", line)));
        EXPECT_EQ(snapshot(files().updateDir()), before) << line;
    }

    // Two spellings of one file: the later entry is the one written, as the file system would take them.
    addPatch(channel, 3, {{"res/d.txt", "first"}, {"res/d.txt.", "second"}});
    game.tap("pop_update_notice/btnRight");
    expectVersion(3);
    EXPECT_EQ(files().read("res/d.txt"), "second");
}

// Among the update folder's own files the later patch's shape wins: a file that an earlier patch wrote where the later
// one needs a folder, or a folder where it brings a file, is taken away as a part of its move, and what a patch refused
// or cut short as it moved would have taken away stays.
TEST_F(Update, ALaterPatchTakesThePlaceOfWhatAnEarlierOneWrote) {
    const auto console = watchLog();
    struct Reshape {
        const char* earlier;
        const char* later;
        const char* placed;  // Where the later entry is written.
        const char* line;
    };
    const Reshape reshapes[] = {
        {"res/layout/newwindow", "res/layout/newwindow/main.xml", "res/layout/newwindow/main.xml",
         "puts a folder where an earlier patch left the file res/layout/newwindow: the file is removed"},
        {"res/layout/oldwindow/main.xml", "res/layout/oldwindow", "res/layout/oldwindow",
         "puts a file where an earlier patch left the folder res/layout/oldwindow: the folder is removed"},
        {"res/b.txt", "res/b.txt. /x", "res/b.txt/x",
         "puts a folder where an earlier patch left the file res/b.txt: the file is removed"},
        {"res/new/a.txt", "res\\new", "res/new",
         "puts a file where an earlier patch left the folder res/new: the folder is removed"},
    };
    int version = 1;
    for (const auto& [earlier, later, placed, line] : reshapes) {
        addPatch(channel, ++version, {{earlier, "earlier"}, {"res/kept.txt", earlier}});
        game.restart();
        expectVersion(version);
        const auto before = snapshot(files().updateDir());

        // Refused at its last entry.
        addPatch(channel, ++version, {{later, "later"}, {"res/z.txt", "z"}});
        Json list = Json::load(channel + fmt::format("patch/{0}/{0}_config.json", version));
        Json spoilt = Json::array();
        for (Json entry : list) spoilt.push(entry["path"] == Json("res/z.txt") ? entry.set("md5", md5Hex("y")) : entry);
        rewritePatch(version, files().read(channel + fmt::format("patch/{0}/{0}.zip", version)).value(), spoilt);
        game.restart();
        game.expectText("pop_update_notice", "文件解压失败");
        EXPECT_EQ(snapshot(files().updateDir()), before) << later;
        EXPECT_EQ(files().read(earlier), "earlier");

        addPatch(channel, version, {{later, "later"}, {"res/z.txt", "z"}});
        game.tap("pop_update_notice/btnRight");
        expectVersion(version);
        EXPECT_THAT(*console, testing::HasSubstr(fmt::format("patch {} {}", version, line)));
        EXPECT_EQ(files().read(placed), "later");
        EXPECT_NE(files().read(earlier), "earlier");
        EXPECT_EQ(files().read("res/kept.txt"), earlier);
        const int boots = game.client().bootCount();
        game.restart();
        expectVersion(version);
        game.wait(3);
        EXPECT_TRUE(game.isShown("sys_login"));
        EXPECT_EQ(game.client().bootCount(), boots + 1) << later;
    }

    // Died after taking away the earlier file and moving in the folder's file: the next start puts the file back.
    addPatch(channel, ++version, {{"res/cut", "earlier"}});
    game.restart();
    expectVersion(version);
    const auto before = snapshot(files().updateDir());
    addPatch(channel, ++version, {{"res/cut/x", "later"}});
    const std::string data = files().dataDir();
    const Json moves = Json::array({Json::object({{"path", "res/cut"}, {"replaces", false}, {"displaces", true}}),
                                    Json::object({{"path", "res/cut/x"}, {"replaces", false}})});
    ASSERT_TRUE(files().write(data + "update_moving.json", moves.dump()));
    ASSERT_TRUE(files().rename(files().updateDir() + "res/cut", data + "update_replaced/res/cut"));
    ASSERT_TRUE(files().write(files().updateDir() + "res/cut/x", "later"));
    game.restart(true);
    EXPECT_EQ(snapshot(files().updateDir()), before);
    expectVersion(version);
    EXPECT_EQ(files().read("res/cut/x"), "later");
}

// Once released, the first-run pack is read below the update folder as the package is, and a patch keeps its shape as
// it keeps the package's: else a sound patch that brings a file of the pack would be refused at every start. What an
// older client let a patch leave against it is mended by the next patch that passes it.
TEST_F(Update, APatchKeepsTheShapeOfTheReleasedFirstRunPack) {
    const auto console = watchLog();
    writeFirstRunPack(package, {{"res/packed/a.txt", "packed"}, {"res/packed/b.txt", "packed"}});
    addPatch(channel, 2, {{"res/a.txt", "a"}});
    game.restart();
    expectVersion(2);
    const auto before = snapshot(files().updateDir());
    const std::pair<PatchContent, const char*> refused[] = {
        {{{"res/packed", "x"}}, "names res/packed, which would put a file where the package has the folder res/packed"},
        {{{"res/packed/a.txt/x", "x"}},
         "names res/packed/a.txt/x, which would make a folder of the package's file res/packed/a.txt"},
    };
    for (auto [content, line] : refused) {
        content["res/a.txt"] = "new";
        addPatch(channel, 3, content);
        game.restart();
        game.expectText("pop_update_notice", "文件解压失败");
        EXPECT_THAT(*console, testing::HasSubstr(fmt::format("patch 3 {}: patch 3 is refused", line)));
        EXPECT_EQ(snapshot(files().updateDir()), before) << line;
    }

    const std::pair<const char*, const char*> leftovers[] = {
        {"res/packed", "the update folder's file res/packed stands where the package has a folder"},
        {"res/packed/a.txt/x", "the update folder's folder res/packed/a.txt stands where the package has a file"},
    };
    int version = 2;
    for (const auto& [left, line] : leftovers) {
        files().remove(files().updateDir() + "res/packed");
        ASSERT_TRUE(files().write(files().updateDir() + left, "x"));
        addPatch(channel, ++version, {{"res/packed/a.txt", left}});
        game.restart();
        expectVersion(version);
        EXPECT_THAT(*console, testing::HasSubstr(line));
        EXPECT_EQ(files().read("res/packed/a.txt"), left);
        EXPECT_EQ(files().read("res/packed/b.txt"), "packed");
    }
}

// Refused at its last entry, a patch leaves the update folder exactly as it was, its earlier entries unwritten.
TEST_F(Update, APatchIsAppliedWholeOrNotAtAll) {
    const auto console = watchLog();
    addPatch(channel, 2, {{"res/a.txt", "a"}, {"res/kept/b.txt", "b"}});
    expectVersion(2);
    const auto before = snapshot(files().updateDir());
    const PatchContent content = {{"res/a.txt", "new"}, {"res/kept/b.txt", "new"}, {"res/new/c.txt", "c"}};
    const std::string tooLong = "res/new/" + std::string(300, 'n');
    struct Spoilt {
        std::function<void(Json&)> spoil;
        std::string line;
        std::string trailing = {};  // After the archive's files.
    };
    const Spoilt refused[] = {
        {[](Json& last) { last.set("md5", md5Hex("other")); },
         "names res/new/c.txt, whose bytes are not those that its list gives"},
        {[](Json& last) { last.set("fileType", 1); }, "names res/new/c.txt, which does not inflate"},
        {[&tooLong](Json& last) { last.set("path", tooLong); },
         fmt::format("names {}, which cannot be written", tooLong)},
        {[](Json& last) { last.set("size", 5); }, "names res/new/c.txt of 5 bytes, where its archive holds 1 more"},
        {[](Json&) {}, "has 8 bytes in its archive beyond the files of its list", "trailing"},
    };
    for (const auto& [spoil, line, trailing] : refused) {
        addPatch(channel, 3, content);
        const std::string archive = files().read(channel + "patch/3/3.zip").value();
        Json list = Json::array();
        for (const Json& entry : Json::load(channel + "patch/3/3_config.json")) list.push(entry);
        Json last = list[list.size() - 1];
        spoil(last);
        Json spoilt = Json::array();
        for (size_t index = 0; index + 1 < list.size(); ++index) spoilt.push(list[index]);
        rewritePatch(3, archive + trailing, spoilt.push(last));
        game.restart();
        game.expectText("pop_update_notice", "文件解压失败");
        EXPECT_THAT(*console, testing::HasSubstr(fmt::format("patch 3 {}: patch 3 is refused", line)));
        EXPECT_EQ(snapshot(files().updateDir()), before) << line;
    }
    addPatch(channel, 3, content);
    game.tap("pop_update_notice/btnRight");
    expectVersion(3);
    EXPECT_EQ(files().read("res/new/c.txt"), "c");
    EXPECT_FALSE(files().exists(files().dataDir() + "update_staging"));
}

// The process dies while a patch is written beside the update folder, or among its moves into it, as a phone's may at
// any moment: the next start finds the update folder as it was before that patch, with nothing left beside it, and
// applies the patch whole.
TEST_F(Update, APatchCutShortIsUndoneAtTheNextStart) {
    const auto console = watchLog();
    addPatch(channel, 2, {{"res/a.txt", "a"}, {"res/b.txt", "b"}});
    expectVersion(2);
    const auto before = snapshot(files().updateDir());
    const std::string data = files().dataDir();
    const PatchContent content = {{"res/0/new.txt", "new"}, {"res/a.txt", "A"}, {"res/b.txt", "B"}};
    addPatch(channel, 3, content);

    // Written in part: nothing was moved yet.
    ASSERT_TRUE(files().write(data + "update_staging/res/0/new.txt", "new"));
    game.restart(true);
    EXPECT_EQ(snapshot(files().updateDir()), before);
    EXPECT_THAT(*console,
                testing::HasSubstr(
                    "update_staging/ is left beside the update folder by a patch that was cut short: it is removed"));
    EXPECT_FALSE(files().exists(data + "update_staging"));

    // Died after moving res/0/new.txt and res/a.txt in and res/b.txt out.
    const Json moves = Json::array({Json::object({{"path", "res/0/new.txt"}, {"replaces", false}}),
                                    Json::object({{"path", "res/a.txt"}, {"replaces", true}}),
                                    Json::object({{"path", "res/b.txt"}, {"replaces", true}})});
    ASSERT_TRUE(files().write(data + "update_moving.json", moves.dump()));
    ASSERT_TRUE(files().rename(files().updateDir() + "res/a.txt", data + "update_replaced/res/a.txt"));
    ASSERT_TRUE(files().rename(files().updateDir() + "res/b.txt", data + "update_replaced/res/b.txt"));
    for (const auto& [path, bytes] : content) ASSERT_TRUE(files().write(data + "update_staging/" + path, bytes));
    for (const char* moved : {"res/0/new.txt", "res/a.txt"}) {
        ASSERT_TRUE(files().link(data + "update_staging/" + moved, files().updateDir() + moved));
    }
    game.restart(true);
    EXPECT_EQ(snapshot(files().updateDir()), before);
    EXPECT_THAT(*console, testing::HasSubstr("a patch was cut short as it moved into the update folder: the update "
                                             "folder is put back as it was before it"));
    for (const char* left : {"update_staging", "update_replaced", "update_moving.json"}) {
        EXPECT_FALSE(files().exists(data + left)) << left;
    }

    expectVersion(3);
    for (const auto& [path, bytes] : content) EXPECT_EQ(files().read(path), bytes) << path;
    EXPECT_FALSE(files().exists(data + "update_moving.json"));
}

// The process is killed right after each step of a patch's way into the update folder in turn, on a disk whose files
// take a second name and on one whose files do not: the next start finds the update folder as it was before that
// patch, or with all of it once it was moved whole, with nothing left beside it, and applies the patch.
TEST_F(Update, APatchKilledAtAnyStepOfItsMoveIsUndoneOrWholeAtTheNextStart) {
    namespace fs = std::filesystem;
    const auto console = watchLog();
    addPatch(channel, 2, {{"res/a.txt", "a"}, {"res/f/x.txt", "x"}});
    expectVersion(2);
    const std::string data = files().dataDir();
    const std::string update = files().updateDir();
    const auto before = snapshot(update);
    const auto resBefore = snapshot(update + "res/");
    const auto setBack = [&] {
        files().remove(update);
        for (const auto& [path, bytes] : before) {
            ASSERT_TRUE(path.ends_with('/') ? files().createFolder(update + path)
                                            : files().write(update + path, bytes));
        }
    };
    // It replaces a file, brings one in a folder of its own, and puts a file where the earlier patch made a folder.
    const PatchContent content = {{"res/a.txt", "A"}, {"res/new/c.txt", "c"}, {"res/f", "f"}};
    addPatch(channel, 3, content);
    for (const bool linksFail : {false, true}) {
        gDisk.linksFail = linksFail;
        setBack();
        game.restart();
        expectVersion(3);
        const auto whole = snapshot(update + "res/");
        for (int step = 1;; ++step) {
            setBack();
            {
                const std::scoped_lock held(gDisk.lock);
                gDisk.data = data;
                gDisk.keptAfter = step;
                gDisk.steps = 0;
                gDisk.kept = false;
            }
            game.restart();
            expectVersion(3);
            {
                const std::scoped_lock held(gDisk.lock);
                gDisk.data.clear();
                if (!gDisk.kept) break;
            }
            for (const char* name : kUpdatePlaces) {
                files().remove(data + name);
                if (fs::exists(keptFolder(data) + name)) fs::rename(keptFolder(data) + name, data + name);
            }
            files().remove(keptFolder(data));

            game.restart(true);
            const auto found = snapshot(update + "res/");
            EXPECT_TRUE(found == whole || found == resBefore)
                << "killed after step " << step << (linksFail ? " with no second names" : "");
            for (const char* left : {"update_staging", "update_replaced", "update_moving.json"}) {
                EXPECT_FALSE(fs::exists(fs::symlink_status(data + left))) << left << " after step " << step;
            }
            expectVersion(3);
            for (const auto& [path, bytes] : content) EXPECT_EQ(files().read(path), bytes) << path;
        }
    }
    gDisk.linksFail = false;
    EXPECT_THAT(*console, testing::HasSubstr("a patch was cut short as it moved into the update folder"));
}

// A download cut short is resumed only onto the file that it is a part of: the patch republished while its first bytes
// waited on the disk, its archive is downloaded again from the start and the patch applied as published now, where the
// new file's tail went on from the old one's start and failed its check at every retry.
TEST_F(Update, ADownloadCutShortIsResumedOnlyOntoTheFileThatItIsAPartOf) {
    const auto published = [](char first) {
        std::string bytes = noise(300'000);
        bytes.front() = first;
        return PatchContent{{"res/noise.bin", bytes}};
    };
    addPatch(channel, 2, published('a'));
    game.waitFor("sys_update");
    // This run never learns how the download of the archive, after the list, ends.
    const std::string temporary = files().downloadDir() + "patch/2/2.zip.temp";
    updateMgr().DOWNLOAD_FILE.subscribe([](const UpdateProgress& progress) {
        if (progress.idx == 1) return;
        for (HttpClient::RequestId id = 1; id < 100; ++id) http().cancel(id);
    });
    ASSERT_TRUE(game.waitUntil([&temporary] { return files().size(temporary).value_or(0) > 0; }));
    files().write(temporary, files().read(temporary).value().substr(0, 1000));

    addPatch(channel, 2, published('b'));
    game.restart();
    expectVersion(2);
    EXPECT_EQ(files().read("res/noise.bin"), published('b').at("res/noise.bin"));
    const auto requests = game.server().receivedHttp(kArchive);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_THAT(requests.back().headers.at("range"), testing::StartsWith("bytes=0-"));
    for (const auto& [path, bytes] : snapshot(files().downloadDir())) {
        EXPECT_TRUE(path.ends_with('/')) << path << " is left in the download folder";
    }
}

// What a list gives a compressed file as inflating to is a hint: one that is no whole number is passed over and the
// install measures the file, where such a figure had the patch refused, and downloaded again, at every retry.
TEST_F(Update, AnInflatedSizeThatIsNoWholeNumberIsPassedOver) {
    int version = 1;
    for (const Json& told : {Json("big"), Json(1.5), Json::object({{"bytes", 1}})}) {
        addPatch(channel, ++version, {{"res/zeros.bin", std::string(size_t{1} << 20, '\0')}});
        const std::string folder = fmt::format("patch/{0}/{0}", version);
        Json list = Json::array();
        for (Json entry : Json::load(channel + folder + "_config.json")) list.push(entry.set("unzipSize", told));
        rewritePatch(version, files().read(channel + folder + ".zip").value(), list);
        game.restart();
        expectVersion(version);
        EXPECT_EQ(files().size("res/zeros.bin"), 1 << 20) << told.dump();
        EXPECT_EQ(game.server().receivedHttp(fmt::format("/content/dev/{}.zip", folder)).size(), 1u) << told.dump();
    }
}

// 41 files of 50 MiB of zeros in 2 MB: refused before a byte is written.
TEST_F(Update, APatchIsHeldToASizeThatNoPatchComesNear) {
    const auto console = watchLog();
    const std::string zeros = deflateBytes(std::string(size_t{50} << 20, '\0'));
    std::string archive;
    Json list = Json::array();
    for (int file = 0; file < 41; ++file) {
        archive += zeros;
        list.push(Json::object({{"path", fmt::format("res/zeros/{}.bin.zip", file)},
                                {"size", zeros.size()},
                                {"md5", md5Hex(zeros)},
                                {"fileType", 1}}));
    }
    addPatch(channel, 2, {{"res/a.txt", "a"}});
    rewritePatch(2, archive, list);
    game.expectText("pop_update_notice", "文件解压失败");
    EXPECT_THAT(*console, testing::HasSubstr("patch 2 inflates to more than 2048 MiB, far beyond any patch: patch 2 is "
                                             "refused"));
    EXPECT_FALSE(files().exists(files().updateDir() + "res"));
}

TEST_F(Update, ARebootListSplitsTheUpdateAndANewerPackageDiscardsIt) {
    addPatch(channel, 2, {{"res/a.txt", "a"}}, true);
    addPatch(channel, 3, {{"res/b.txt", "b"}});
    expectVersion(3);
    EXPECT_EQ(game.client().bootCount(), 3);

    files().write(channel + "version.json", R"({"version": 3, "baseVersion": 2})");
    game.restart();
    game.expectText("pop_one_btn", "您的版本太低了");
    game.tap("pop_one_btn/btnMiddle");
    EXPECT_FALSE(game.client().isRunning());

    files().write(package + "res/version.json", R"({"version": 3, "baseVersion": "2"})");
    game.restart();
    game.expectText("sys_login", "2.4.3");
    EXPECT_FALSE(files().exists("res/a.txt"));
}

TEST(UpdateScreen, CountsInMebibytesAndShowsAPassThatOnlyUnpacks) {
    Game game;
    viewMgr().showUI(sys_update);
    updateMgr().UNZIP_FILE.fire({.idx = 1, .all = 2});
    game.expectText("sys_update/txtTitle", "正在解压资源(1/2)");
    EXPECT_FALSE(game.isShown("sys_update/loadingBg"));

    updateMgr().START_DOWNLOAD.fire({.allSize = 2 << 20});
    game.expectText("sys_update/txtTitle", "准备下载资源(共2M)");
    EXPECT_TRUE(game.isShown("sys_update/loadingBg"));
    updateMgr().DOWNLOAD_FILE.fire({.curSize = 3 << 19, .allSize = 3 << 20});
    game.expectText("sys_update/txtTitle", "正在下载资源(1.50M/3.00M)");
    game.expectText("sys_update/txtPercent", "50%");
}

class MobileData : public NativeBridge {
public:
    std::optional<Json> call(const NativeCall& call) override {
        return call.method == "isLocalWiFiAvailable" ? std::optional<Json>(false) : NativeBridge::call(call);
    }
};

// The phone's side must be there before the client starts.
struct OnMobileData {
    MobileData phone;
};

struct PhoneUpdate : OnMobileData, Update {
    PhoneUpdate() : Update(Platform::Android, [this](Services& machine) { machine.lend<NativeBridge>(phone); }) {}
};

TEST_F(PhoneUpdate, OffWiFiALargeDownloadAsksFirstAndARetryChecksAgain) {
    addPatch(channel, 2, {{"res/noise.bin", noise(UpdateConst::MAX_CHECK_SIZE_IN_WIFI)}});
    game.expectText("pop_two_btn", "您现在不是WIFI状态下，是否继续更新(资源包总大小约:1M)？");
    const size_t checks = game.server().receivedHttp("/update/android/dev/version.json").size();
    game.tap("pop_two_btn/btnLeft");
    game.expectText("pop_two_btn", "您现在不是WIFI状态下");
    EXPECT_EQ(game.server().receivedHttp("/update/android/dev/version.json").size(), checks + 1);
    EXPECT_TRUE(game.server().receivedHttp(kArchive).empty());
    game.tap("pop_two_btn/btnRight");
    expectVersion(2);

    int asked = 0;
    updateMgr().checkWifiBeforeDownload(UpdateConst::MAX_CHECK_SIZE_IN_WIFI, viewMgr().guard([&asked] { ++asked; }));
    EXPECT_EQ(asked, 1) << "no larger than the limit goes on at once";
}

// A disk whose free space shrinks by the blocks of what the client writes to its data folder. The content server's
// folder beside it takes none of it.
class SmallDisk : public NativeBridge {
public:
    std::optional<std::int64_t> freeSpace(const std::string&) override { return _capacity - used(); }

    void setFree(std::int64_t free) { _capacity = free + used(); }

private:
    static std::int64_t used() {
        namespace fs = std::filesystem;
        const fs::path content = fs::path(files().dataDir()) / "server";
        std::int64_t bytes = 0;
        std::error_code error;
        for (auto entry = fs::recursive_directory_iterator(files().dataDir(), error); !error && entry != fs::end(entry);
             entry.increment(error)) {
            if (entry->path() == content) entry.disable_recursion_pending();
            if (entry->is_regular_file(error))
                bytes += (static_cast<std::int64_t>(entry->file_size()) + 4095) / 4096 * 4096;
        }
        return bytes;
    }

    std::int64_t _capacity = std::int64_t{1} << 40;
};

struct OnSmallDisk {
    SmallDisk disk;
};

struct SmallDiskUpdate : OnSmallDisk, Update {
    SmallDiskUpdate() : Update(Platform::Linux, [this](Services& machine) { machine.lend<NativeBridge>(disk); }) {}

    size_t downloads(int version) {
        return game.server().receivedHttp(fmt::format("/content/dev/patch/{0}/{0}.zip", version)).size();
    }

    static constexpr std::string_view kNoRoom = "请检查存储是否已满";
};

// A patch of 12 MiB that does not compress, on a disk with 36 MiB free: downloaded, it would leave 24 MiB, where its
// install needs 12 MiB beside the 16 MiB kept spare. So nothing is downloaded until the player makes room, then the
// patch is downloaded once and applied; and a patch that fits is applied at the first try.
TEST_F(SmallDiskUpdate, APatchIsDownloadedOnlyWhenItsInstallFitsAndThenOnce) {
    const auto console = watchLog();
    disk.setFree(36 << 20);
    addPatch(channel, 2, {{"res/noise.bin", noise(12 << 20)}});
    game.expectText("pop_update_notice", kNoRoom);
    EXPECT_THAT(*console, testing::HasSubstr("the patches to download come to 12 MiB and with their installs take at "
                                             "least 24 MiB of the disk at once, which with 16 MiB kept spare does not "
                                             "fit the 36 MiB free"));
    EXPECT_EQ(downloads(2), 0u);
    EXPECT_TRUE(game.server().receivedHttp("/content/dev/patch/2/2_config.json").empty());

    disk.setFree(42 << 20);
    game.tap("pop_update_notice/btnRight");
    expectVersion(2);
    EXPECT_EQ(downloads(2), 1u);
    EXPECT_EQ(files().size("res/noise.bin"), 12 << 20);

    addPatch(channel, 3, {{"res/noise.bin", noise(4 << 20)}});
    game.restart();
    expectVersion(3);
    EXPECT_EQ(downloads(3), 1u);
    EXPECT_EQ(files().size("res/noise.bin"), 4 << 20);
}

// Two files of 24 MiB that compress to almost nothing, which a disk with 50 MiB free does not take beside the 16 MiB
// kept spare.
const PatchContent kZeros{{"res/a.txt", "a"},
                          {"res/zeros/1.bin", std::string(size_t{24} << 20, '\0')},
                          {"res/zeros/2.bin", std::string(size_t{24} << 20, '\0')}};

// The list tells what each compressed file inflates to, so the archive is not downloaded until there is room, and then
// once.
TEST_F(SmallDiskUpdate, ACompressedPatchIsDownloadedOnlyWhenWhatItInflatesToFits) {
    const auto console = watchLog();
    disk.setFree(50 << 20);
    addPatch(channel, 2, kZeros);
    game.expectText("pop_update_notice", kNoRoom);
    EXPECT_THAT(*console, testing::HasSubstr("take at least 48.05 MiB of the disk at once, which with 16 MiB kept "
                                             "spare does not fit"));
    EXPECT_EQ(downloads(2), 0u);

    disk.setFree(65 << 20);
    game.tap("pop_update_notice/btnRight");
    expectVersion(2);
    EXPECT_EQ(files().size("res/zeros/2.bin"), 24 << 20);
    EXPECT_EQ(downloads(2), 1u);
}

// A list that tells only the files' stored bytes, as another publisher's may: only the downloaded archive shows what
// the patch inflates to, and its install refuses it for room. The player is told to make room, and what was
// downloaded stays, to be installed at the retry without being downloaded again.
TEST_F(SmallDiskUpdate, APatchRefusedForRoomAloneIsKeptAndInstalledOnceThereIsRoom) {
    const auto console = watchLog();
    disk.setFree(50 << 20);
    addPatch(channel, 2, kZeros);
    Json storedOnly = Json::array();
    for (Json entry : Json::load(channel + "patch/2/2_config.json")) {
        entry.erase("unzipSize");
        storedOnly.push(entry);
    }
    rewritePatch(2, files().read(channel + "patch/2/2.zip").value(), storedOnly);
    game.expectText("pop_update_notice", kNoRoom);
    EXPECT_THAT(*console, testing::HasSubstr("patch 2 inflates to 48 MiB, which with 16 MiB kept spare does not fit "
                                             "the 49.9"));
    EXPECT_THAT(*console, testing::Not(testing::HasSubstr("the update stopped")));
    EXPECT_FALSE(files().exists("res/a.txt"));
    EXPECT_TRUE(files().exists(files().downloadDir() + "patch/2/2.zip"));

    game.tap("pop_update_notice/btnRight");
    game.expectText("pop_update_notice", kNoRoom);
    disk.setFree(65 << 20);
    game.tap("pop_update_notice/btnRight");
    expectVersion(2);
    EXPECT_EQ(files().size("res/zeros/2.bin"), 24 << 20);
    EXPECT_EQ(downloads(2), 1u);
    EXPECT_FALSE(files().exists(files().downloadDir() + "patch/2/2.zip"));
}

// A patch kept for room is installed at the retry only as the content server publishes it then. With its list changed
// on the disk, as by hand, it is deleted, downloaded again and applied as published; withdrawn by the publisher, who
// published another in its place, it is deleted and none of it is applied.
TEST_F(SmallDiskUpdate, AKeptPatchIsInstalledOnlyAsTheContentServerStillPublishesIt) {
    const auto console = watchLog();
    // Its list tells only the stored bytes, so the patch is downloaded before its install finds no room.
    const auto keepForRoom = [&](int version, const PatchContent& content) {
        disk.setFree(50 << 20);
        addPatch(channel, version, content);
        const std::string folder = fmt::format("patch/{0}/{0}", version);
        Json storedOnly = Json::array();
        for (Json entry : Json::load(channel + folder + "_config.json")) {
            entry.erase("unzipSize");
            storedOnly.push(entry);
        }
        rewritePatch(version, files().read(channel + folder + ".zip").value(), storedOnly);
        game.restart();
        game.expectText("pop_update_notice", kNoRoom);
        ASSERT_TRUE(files().exists(files().downloadDir() + folder + ".zip"));
    };
    // With room made, the retry deletes the kept patch and says why.
    const auto retryWithRoom = [&](int version, std::string_view why) {
        disk.setFree(65 << 20);
        game.tap("pop_update_notice/btnRight");
        expectVersion(version);
        EXPECT_THAT(*console, testing::HasSubstr(why));
    };
    const std::string kept = files().downloadDir() + "patch/2/2_config.json";
    keepForRoom(2, kZeros);
    ASSERT_TRUE(files().write(kept, replaceText(files().read(kept).value(), "res/a.txt", "res/evil.txt")));
    retryWithRoom(2,
                  "patch 2 was kept to be installed, but its patch/2/2_config.json on the disk is not the file that "
                  "the content server publishes: patch 2 is deleted");
    EXPECT_EQ(files().read("res/a.txt"), "a");
    EXPECT_FALSE(files().exists("res/evil.txt"));
    EXPECT_EQ(downloads(2), 2u);

    PatchContent withdrawn = kZeros;
    withdrawn.erase("res/a.txt");
    withdrawn["res/b.txt"] = "b";
    keepForRoom(3, withdrawn);
    Json assets = Json::array();
    for (const Json& entry : Json::load(channel + "assets.json")) {
        if (entry["version"] != Json(3)) assets.push(entry);
    }
    ASSERT_TRUE(files().write(channel + "assets.json", assets.dump()));
    addPatch(channel, 4, {{"res/c.txt", "c"}});
    retryWithRoom(4,
                  "patch 3 was kept to be installed, but the content server no longer publishes its "
                  "patch/3/3_config.json as it was downloaded: patch 3 is deleted");
    EXPECT_FALSE(files().exists("res/b.txt"));
    EXPECT_EQ(files().read("res/c.txt"), "c");
    for (const char* part : {"3.zip", "3_config.json"}) {
        EXPECT_FALSE(files().exists(files().downloadDir() + "patch/3/" + part)) << part;
    }
}

// Downloads that could never fit the disk are not begun, where they filled it: one that the list gives as 100 GiB,
// and one of 8 MiB, of which 2 MiB are on the disk, that with what it inflates to and the 16 MiB kept spare does not
// fit 20 MiB. What was downloaded of it stays and is resumed once there is room.
TEST_F(SmallDiskUpdate, ADownloadThatWouldNotFitTheFreeSpaceIsNotBegunAndWaitsForRoom) {
    const auto console = watchLog();
    addPatch(channel, 2, {{"res/noise.bin", noise(8 << 20)}});
    const std::string assets = files().read(channel + "assets.json").value();
    Json huge = Json::array();
    for (Json entry : Json::load(channel + "assets.json")) {
        if (entry["path"] == Json("patch/2/2.zip")) entry.set("size", std::int64_t{100} << 30);
        huge.push(entry);
    }
    ASSERT_TRUE(files().write(channel + "assets.json", huge.dump()));
    disk.setFree(1 << 30);
    game.expectText("pop_update_notice", kNoRoom);
    EXPECT_THAT(*console, testing::HasSubstr("the patches to download come to 102400 MiB"));

    ASSERT_TRUE(files().write(channel + "assets.json", assets));
    const std::string temporary = files().downloadDir() + "patch/2/2.zip.temp";
    const std::string archive = files().read(channel + "patch/2/2.zip").value();
    const std::string partial = archive.substr(0, 2 << 20);
    // As a download cut short leaves it, with the digest of the file that it is a part of beside it.
    ASSERT_TRUE(files().write(temporary, partial));
    ASSERT_TRUE(files().write(temporary + ".md5", md5Hex(archive)));
    disk.setFree(20 << 20);
    game.tap("pop_update_notice/btnRight");
    game.expectText("pop_update_notice", kNoRoom);
    EXPECT_THAT(*console, testing::HasSubstr("the patches to download come to 6 MiB and with their installs take at "
                                             "least 14 MiB of the disk at once, which with 16 MiB kept spare does not "
                                             "fit the 20 MiB free"));
    EXPECT_TRUE(files().read(temporary) == partial) << "a download that waits for room is resumed";
    EXPECT_EQ(downloads(2), 0u);

    disk.setFree(40 << 20);
    game.tap("pop_update_notice/btnRight");
    expectVersion(2);
    ASSERT_EQ(downloads(2), 1u);
    EXPECT_THAT(game.server().receivedHttp(kArchive).front().headers.at("range"),
                testing::StartsWith(fmt::format("bytes={}-", 2 << 20)));
}

// Patches that wait together are all downloaded and then installed one after another, each one's archive going once
// it is in place, so what they take of the disk at once is at most what is still downloaded, the files in place and
// the patch being written: three that do not compress, of 12 MiB each, take 48 MiB, and five that each bring a new
// 20 MiB res/big.bin take 40 MiB, the file in place and the one being written. Beside the 16 MiB kept spare each
// backlog applies where that fits, and where it does not, the player is asked for room before any archive is
// downloaded.
TEST_F(SmallDiskUpdate, ABacklogOfPatchesIsCountedAtItsHeightAsItInstalls) {
    const auto console = watchLog();
    const auto incompressible = [](int patch) {
        std::string bytes = noise(12 << 20);
        bytes.front() = static_cast<char>(patch);
        return PatchContent{{fmt::format("res/noise/{}.bin", patch), bytes}};
    };
    const auto bigFile = [](int patch) {
        return PatchContent{{"res/big.bin", std::string(size_t{20} << 20, static_cast<char>('a' + patch))}};
    };
    struct Backlog {
        std::function<PatchContent(int)> patch;
        int count;
        std::int64_t tooLittle;
        const char* counted;
        std::int64_t enough;
        bool listsAsked;  // Whether lists must come first to tell what the installs take.
    };
    const Backlog backlogs[] = {
        {incompressible, 3, 60 << 20, "come to 36 MiB and with their installs take at least 48 MiB", 66 << 20, false},
        {bigFile, 5, 54 << 20, "come to 0.09 MiB and with their installs take at least 40.", 60 << 20, true},
    };
    int last = 1;
    for (const auto& [patch, count, tooLittle, counted, enough, listsAsked] : backlogs) {
        const int first = last + 1;
        last += count;
        for (int version = first; version <= last; ++version) addPatch(channel, version, patch(version));
        disk.setFree(tooLittle);
        game.restart();
        game.expectText("pop_update_notice", kNoRoom);
        EXPECT_THAT(*console, testing::HasSubstr(counted));
        EXPECT_THAT(*console, testing::HasSubstr("which with 16 MiB kept spare does not fit the"));
        for (int version = first; version <= last; ++version) {
            EXPECT_EQ(downloads(version), 0u) << version;
            if (!listsAsked) {
                EXPECT_TRUE(
                    game.server().receivedHttp(fmt::format("/content/dev/patch/{0}/{0}_config.json", version)).empty());
            }
        }

        disk.setFree(enough);
        game.tap("pop_update_notice/btnRight");
        expectVersion(last);
        for (int version = first; version <= last; ++version) {
            EXPECT_EQ(downloads(version), 1u) << version;
            for (const auto& [path, bytes] : patch(version)) {
                if (version == last || path != "res/big.bin") {
                    EXPECT_TRUE(files().read(path) == bytes) << path;
                }
            }
            EXPECT_FALSE(files().exists(files().downloadDir() + fmt::format("patch/{0}/{0}.zip", version)));
        }
    }
}

// What a download cut short left that no download due now goes on from is removed before the room is counted: 10 MiB
// of an archive since republished, which took its room a second time, so that a patch that fits once they are gone
// asked for room, and a patch's start that the publisher withdrew since, which stayed for good.
TEST_F(SmallDiskUpdate, WhatADownloadCutShortLeftOfNoDueDownloadGoesBeforeTheRoomIsCounted) {
    const auto console = watchLog();
    addPatch(channel, 2, {{"res/noise.bin", noise(12 << 20)}});
    const std::string download = files().downloadDir();
    ASSERT_TRUE(files().write(download + "patch/2/2.zip.temp", noise(10 << 20)));
    ASSERT_TRUE(files().write(download + "patch/2/2.zip.temp.md5", md5Hex("as published before")));
    ASSERT_TRUE(files().write(download + "patch/9/9.zip.temp", noise(1 << 20)));
    ASSERT_TRUE(files().write(download + "patch/9/9.zip.temp.md5", md5Hex("withdrawn")));
    // The download and its install take 24 MiB beside the 16 MiB kept spare, which 31 MiB free and the 11 MiB of the
    // downloads cut short come to.
    disk.setFree(31 << 20);
    expectVersion(2);
    EXPECT_EQ(downloads(2), 1u);
    EXPECT_THAT(*console, testing::HasSubstr("patch/9/9.zip.temp was left by a download cut short that no download "
                                             "goes on from now: it is removed"));
    for (const auto& [path, bytes] : snapshot(download)) {
        EXPECT_TRUE(path.ends_with('/')) << path << " is left in the download folder";
    }
}

// 3000 files of a byte each: 3 KB of bytes, but 11.7 MiB of the disk's blocks, which their list tells before the
// archive is downloaded.
TEST_F(SmallDiskUpdate, APatchOfManySmallFilesIsCountedByTheBlocksThatTheyTake) {
    const auto console = watchLog();
    disk.setFree(20 << 20);
    PatchContent many;
    for (int file = 0; file < 3000; ++file) many[fmt::format("res/many/{}.txt", file)] = "x";
    addPatch(channel, 2, many);
    game.expectText("pop_update_notice", kNoRoom);
    EXPECT_THAT(*console, testing::HasSubstr("take at least 11.72 MiB of the disk at once, which with 16 MiB kept "
                                             "spare does not fit"));
    EXPECT_EQ(downloads(2), 0u);
    EXPECT_FALSE(files().exists(files().updateDir() + "res"));

    disk.setFree(28 << 20);
    game.tap("pop_update_notice/btnRight");
    expectVersion(2);
    EXPECT_EQ(files().read("res/many/2999.txt"), "x");
    EXPECT_EQ(downloads(2), 1u);
}

// Patches downloaded and waiting to be unpacked, one whose list gives an entry of 600 MiB, more than a file may be, and
// one whose list comes to 100 MiB: each is refused before its bytes are read, where the check read them whole, as a
// phone could not.
TEST_F(Update, WhatNoPatchComesNearIsRefusedBeforeItIsRead) {
    const auto console = watchLog();
    const std::int64_t huge = std::int64_t{600} << 20;
    const std::string downloaded = files().downloadDir() + "patch/2/";
    const auto sparse = [](const std::string& path, std::int64_t size) {
        ASSERT_TRUE(files().write(path, ""));
        std::filesystem::resize_file(path, static_cast<std::uintmax_t>(size));
    };
    const std::pair<std::function<void()>, const char*> patches[] = {
        {[&] {
             const Json entry = Json::object({{"path", "res/big.bin"}, {"size", huge}, {"md5", md5Hex("")}});
             ASSERT_TRUE(files().write(downloaded + "2_config.json", Json::array({entry}).dump()));
             sparse(downloaded + "2.zip", huge);
         },
         "patch 2 names res/big.bin, which inflates to more than 512 MiB: patch 2 is refused"},
        {[&] {
             sparse(downloaded + "2_config.json", std::int64_t{100} << 20);
             ASSERT_TRUE(files().write(downloaded + "2.zip", "x"));
         },
         "patch 2's list comes to 100 MiB, far beyond any patch's: patch 2 is refused"},
    };
    for (const auto& [leave, line] : patches) {
        leave();
        Json assets = Json::array();
        // The list's digest is that of the file, as a kept patch's must be, where it can be read.
        for (const char* part : {"2.zip", "2_config.json"}) {
            const std::string md5 =
                files().size(downloaded + part) < (1 << 20) ? md5OfFile(downloaded + part).value() : md5Hex(part);
            assets.push(Json::object({{"path", fmt::format("patch/2/{}", part)},
                                      {"version", 2},
                                      {"md5", md5},
                                      {"size", files().size(downloaded + part).value()}}));
        }
        ASSERT_TRUE(files().write(files().updateDir() + "update_assets.json", assets.dump()));
        ASSERT_TRUE(files().write(channel + "assets.json", assets.dump()));
        ASSERT_TRUE(files().write(channel + "version.json", R"({"version": 2, "baseVersion": 1})"));

        const bool watched = watchAllocations();
        game.restart();
        game.expectText("pop_update_notice", "文件解压失败");
        EXPECT_THAT(*console, testing::HasSubstr(line));
        if (watched) {
            EXPECT_LT(largestAllocation, size_t{64} << 20) << line;
        }
        EXPECT_FALSE(files().exists(files().updateDir() + "res"));
    }
}

// A list that gives a file more bytes than any disk holds, as the room that its install takes is counted before its
// archive is downloaded: the count holds, and the patch is refused at its install for the size that it gives.
TEST_F(Update, AListThatGivesAFileMoreBytesThanAnyDiskHoldsIsRefused) {
    const auto console = watchLog();
    addPatch(channel, 2, {{"res/a.txt", "a"}, {"res/b.txt", "b"}});
    const std::string archive = files().read(channel + "patch/2/2.zip").value();
    Json list = Json::array();
    for (Json entry : Json::load(channel + "patch/2/2_config.json")) {
        list.push(entry.set("size", std::numeric_limits<std::int64_t>::max()));
    }
    rewritePatch(2, archive, list);
    game.restart();
    game.expectText("pop_update_notice", "文件解压失败");
    EXPECT_THAT(*console, testing::HasSubstr("patch 2 is refused"));
    EXPECT_FALSE(files().exists("res/a.txt"));
}

// A release key made for the test, whose public half the client is given.
struct ReleaseKey {
    SigningKey release = makeSigningKey();
};

struct WindowsUpdate : ReleaseKey, Update {
    WindowsUpdate() : Update(Platform::Windows, {}, {"RELEASE_KEY=" + release.publicHex}) {}

    const std::string library = fmt::format("libs_so/{}", UpdateConst::SO_NAME);
};

TEST_F(WindowsUpdate, ACodeFileIsAppliedOnlyFromAPatchThatTheReleaseKeySigned) {
    addPatch(channel, 2, {{library, "unsigned"}, {"res/a.txt", "a"}});
    const std::vector<std::string> code = {"res/plugin.dll", "res/evil.SO", "res/LIBX.DLL", "res/libx.so.1"};
    PatchContent strangers = {{library, "a stranger's"}, {"res/b.txt", "b"}};
    for (const std::string& path : code) strangers[path] = "code";
    addPatch(channel, 3, strangers, false, makeSigningKey().privatePem);
    expectVersion(3);
    EXPECT_EQ(files().read("res/a.txt"), "a");
    EXPECT_EQ(files().read("res/b.txt"), "b");
    for (const std::string& path : {UpdateConst::SO_DOWN_PATH(), UpdateConst::SO_SAVE_PATH()})
        EXPECT_FALSE(files().exists(path)) << path;
    for (const std::string& path : code) EXPECT_FALSE(files().exists(path)) << path;

    addPatch(channel, 4, {{library, "released"}}, false, release.privatePem);
    game.restart();
    game.expectText("pop_one_btn", "更新成功，需要重新启动游戏");
    EXPECT_EQ(files().read(UpdateConst::SO_SAVE_PATH()), "released");
}

// Only a signed patch brings code, so none other takes away what one brought by putting its own shape in its place.
TEST_F(WindowsUpdate, AnUnsignedPatchTakesNoCodeFileOutOfItsWay) {
    const auto console = watchLog();
    addPatch(channel, 2, {{"res/p.dll", "code"}, {"res/plugins/x.dll", "code"}}, false, release.privatePem);
    expectVersion(2);
    const auto before = snapshot(files().updateDir());
    const std::pair<const char*, const char*> refused[] = {
        {"res/p.dll/x", "which would make a folder of the update folder's file res/p.dll"},
        {"res/plugins", "which would put a file where the update folder has the folder res/plugins"},
    };
    for (const auto& [entry, line] : refused) {
        addPatch(channel, 3, {{entry, "x"}});
        game.restart();
        game.expectText("pop_update_notice", "文件解压失败");
        EXPECT_THAT(*console, testing::HasSubstr(fmt::format("patch 3 names {}, {}: patch 3 is refused", entry, line)));
        EXPECT_EQ(snapshot(files().updateDir()), before) << entry;
    }
}

// Each of these once left a client rebooting for good or refusing every later patch. Served now, it refuses its patch
// and leaves the update folder as it was; left by an older client, it is mended at the next start or update, and the
// release's next patch, the library among it, applies and the client starts once.
TEST_F(WindowsUpdate, NoPatchLeavesTheClientUnableToStartOrUpdate) {
    const auto console = watchLog();
    struct Brick {
        const char* entry;
        const char* refusal;
        const char* spoils;  // What the entry made of the update folder in an older client.
        const char* mending;
    };
    const Brick bricks[] = {
        {"update_version.json/x", "which would make a folder of the updater's record update_version.json",
         "update_version.json", "the updater's record update_version.json is a folder"},
        {"libs_so/libcloudstep.so/x", "which would make a folder of the shell's library libs_so/libcloudstep.so",
         "libs_so/libcloudstep.so", "the shell's library libs_so/libcloudstep.so is a folder"},
        {"res", "which would put a file where the package has the folder res", "res",
         "the update folder's file res stands where the package has a folder"},
        {"libs_so", "which would put a file where the shell's library libs_so/libcloudstep.so needs a folder",
         "libs_so", "the update folder's file libs_so stands where the shell's library libs_so/libcloudstep.so needs"},
    };
    addPatch(channel, 2, {{"res/a.txt", "a"}});
    expectVersion(2);
    int version = 2;
    for (const auto& [entry, refusal, spoils, mending] : bricks) {
        const auto before = snapshot(files().updateDir());
        addPatch(channel, ++version, {{"res/a.txt", entry}, {entry, "x"}});
        game.restart();
        game.expectText("pop_update_notice", "文件解压失败");
        EXPECT_THAT(*console, testing::HasSubstr(fmt::format("patch {0} names {1}, {2}: patch {0} is refused", version,
                                                             entry, refusal)));
        EXPECT_EQ(snapshot(files().updateDir()), before) << entry;

        const std::string spoilt = files().updateDir() + spoils;
        files().remove(spoilt);
        ASSERT_TRUE(files().write(files().updateDir() + entry, "x")) << entry;
        addPatch(channel, version, {{"res/a.txt", entry}, {library, entry}}, false, release.privatePem);
        game.restart();
        game.expectText("pop_one_btn", "更新成功，需要重新启动游戏");
        EXPECT_THAT(*console, testing::HasSubstr(mending));
        EXPECT_EQ(files().read(UpdateConst::SO_SAVE_PATH()), entry);
        game.tap("pop_one_btn/btnMiddle");
        const int boots = game.client().bootCount();
        game.restart();
        expectVersion(version);
        game.wait(3);
        EXPECT_TRUE(game.isShown("sys_login"));
        EXPECT_EQ(game.client().bootCount(), boots + 1) << entry;
        EXPECT_EQ(files().read("res/a.txt"), entry);
    }
}

// A folder beside the data folder, with files of its own, that nothing the client does may change.
struct Outside {
    const std::string folder = files().dataDir().substr(0, files().dataDir().size() - 1) + "-outside/";
    Outside() {
        files().write(folder + "kept.txt", "mine");
        files().write(folder + "deeper/kept.txt", "mine too");
    }
    ~Outside() { files().remove(folder); }
};

// What the start clears beside the update folder is removed as it stands: a link there goes, not what it leads to.
TEST_F(Update, TheStartRemovesALinkBesideTheUpdateFolderAndNothingThatItLeadsTo) {
    namespace fs = std::filesystem;
    const Outside outside;
    const auto before = snapshot(outside.folder);
    const auto updateBefore = snapshot(files().updateDir());
    const std::string data = files().dataDir();
    // Left with a move list, which names what the link leads to, or alone.
    const Json moves = Json::array({Json::object({{"path", "kept.txt"}, {"replaces", true}}),
                                    Json::object({{"path", "deeper/kept.txt"}, {"replaces", false}}),
                                    Json::object({{"path", "deeper"}, {"displaces", true}})});
    for (const bool listed : {false, true}) {
        for (const char* name : {"update_staging", "update_replaced"}) {
            fs::create_directory_symlink(outside.folder, data + name);
            if (listed) {
                ASSERT_TRUE(files().write(data + "update_moving.json", moves.dump()));
            }
            game.restart(true);
            EXPECT_FALSE(fs::exists(fs::symlink_status(data + name))) << name;
            EXPECT_EQ(snapshot(outside.folder), before) << name;
            EXPECT_EQ(snapshot(files().updateDir()), updateBefore) << name;
        }
    }
}

// Every link below the update and download folders goes at the start, with a line in the log, and never what it leads
// to; the patch then applies as on a clean disk. A download through a link at download/patch/2 overwrote and then
// deleted the player's own 2.zip and 2_config.json outside the data folder, one at download/patch left a folder 2/
// there, and one at update/res, or a file link in the update folder, had its patch refused at every start.
TEST_F(Update, TheStartRemovesEveryLinkBelowTheUpdateFoldersAndThePatchThenApplies) {
    namespace fs = std::filesystem;
    const auto console = watchLog();
    const Outside outside;
    ASSERT_TRUE(files().write(outside.folder + "own/2.zip", "the player's own"));
    ASSERT_TRUE(files().write(outside.folder + "own/2_config.json", "the player's own too"));
    const auto before = snapshot(outside.folder);
    const std::string data = files().dataDir();
    // Where a link stands below the data folder, and what of the outside folder it leads to.
    using Links = std::vector<std::pair<std::string, std::string>>;
    const std::pair<int, Links> cases[] = {
        {2, {{"download/patch/2", "own"}}},
        {3, {{"download/patch", "deeper"}}},
        {4, {{"update/res", "deeper"}}},
        {5, {{"update/res/a.txt", "kept.txt"}, {"download/patch/5/5.zip.temp", "kept.txt"}}},
        // In the middle of an entry's way and of a download's, and one that leads nowhere.
        {6,
         {{"update/res/sub/linked", "deeper"},
          {"download/patch/6", "own"},
          {"update/elsewhere/gone", "nothing"},
          {"download/patch/6.zip", "kept.txt"}}},
    };
    for (const auto& [version, links] : cases) {
        addPatch(channel, version, {{"res/a.txt", fmt::format("{}", version)}, {"res/sub/linked/b.txt", "b"}});
        for (const auto& [at, to] : links) {
            std::error_code error;
            fs::remove_all(data + at, error);
            fs::create_directories(fs::path(data + at).parent_path());
            fs::create_symlink(outside.folder + to, data + at);
        }
        game.restart();
        expectVersion(version);
        for (const auto& [at, to] : links) {
            EXPECT_THAT(*console,
                        testing::HasSubstr(fmt::format(
                            "{} is a symbolic link, which the updater never follows: the link is removed", at)));
            EXPECT_FALSE(fs::is_symlink(fs::symlink_status(data + at))) << at;
        }
        EXPECT_EQ(snapshot(outside.folder), before) << version;
        EXPECT_EQ(files().read("res/a.txt"), fmt::format("{}", version));
        EXPECT_EQ(files().read("res/sub/linked/b.txt"), "b");
        for (const char* folder : {"update", "download"}) {
            std::error_code error;
            for (auto entry = fs::recursive_directory_iterator(data + folder, error); !error && entry != fs::end(entry);
                 entry.increment(error)) {
                EXPECT_FALSE(entry->is_symlink()) << entry->path() << " is left at " << version;
            }
        }
    }
}

// A download cut short is gone on from only as a file of the download folder whose digest is as long as a digest:
// one that is a link is not written through, and a digest far longer than any is not read.
TEST_F(Update, ADownloadCutShortIsGoneOnFromOnlyAsAFileOfTheDownloadFolder) {
    namespace fs = std::filesystem;
    const Outside outside;
    addPatch(channel, 2, {{"res/noise.bin", noise(300'000)}});
    const std::string list = files().read(channel + "patch/2/2_config.json").value();
    const std::string download = files().downloadDir();
    ASSERT_TRUE(files().write(outside.folder + "kept.txt", list.substr(0, 10)));
    const auto before = snapshot(outside.folder);
    ASSERT_TRUE(files().write(download + "patch/2/2_config.json.temp.md5", md5Hex(list)));
    fs::create_symlink(outside.folder + "kept.txt", download + "patch/2/2_config.json.temp");
    ASSERT_TRUE(files().write(download + "patch/2/2.zip.temp", "x"));
    ASSERT_TRUE(files().write(download + "patch/2/2.zip.temp.md5", ""));
    fs::resize_file(download + "patch/2/2.zip.temp.md5", std::uintmax_t{256} << 20);
    const bool watched = watchAllocations();
    expectVersion(2);
    EXPECT_EQ(snapshot(outside.folder), before);
    if (watched) {
        EXPECT_LT(largestAllocation.load(), size_t{64} << 20);
    }
    EXPECT_EQ(files().size("res/noise.bin"), 300'000);
}

// A move list that names what no cut-short patch moved, the shell's library or a path through a link in the update
// folder, undoes nothing: the undo takes away only what the staging folder holds, and puts back only what the
// replaced folder holds, and neither through a link. Nor does one that no patch writes: a path that is not plain,
// which would have the update folder itself removed, a flag of another type, which threw at every start, or one of
// the updater's records, which no patch brings and which such a list put in place.
TEST_F(WindowsUpdate, TheUndoOfAMoveTouchesOnlyWhatItsStagingAndReplacedFoldersHold) {
    namespace fs = std::filesystem;
    const Outside outside;
    const auto outsideBefore = snapshot(outside.folder);
    addPatch(channel, 2, {{library, "released"}, {"res/a.txt", "a"}}, false, release.privatePem);
    game.expectText("pop_one_btn", "更新成功，需要重新启动游戏");
    const std::string data = files().dataDir();
    const std::string linked = files().updateDir() + "res/linked";
    const auto before = snapshot(files().updateDir());

    struct Hostile {
        Json move;
        const char* staged;    // What the staging folder holds, if anything.
        const char* replaced;  // What the replaced folder holds, if anything.
    };
    const Hostile lists[] = {
        {Json::object({{"path", library}, {"replaces", false}}), nullptr, nullptr},
        {Json::object({{"path", "res/linked/kept.txt"}, {"replaces", false}}), nullptr, nullptr},
        {Json::object({{"path", "res/linked/kept.txt"}, {"replaces", true}}), nullptr, "res/linked/kept.txt"},
        {Json::object({{"path", "res/linked/kept.txt"}, {"displaces", true}}), nullptr, "res/linked/kept.txt"},
        {Json::object({{"path", "."}, {"displaces", true}}), nullptr, "res/a.txt"},
        {Json::object({{"path", "res/a.txt"}, {"replaces", 1}}), nullptr, "res/a.txt"},
        // What no patch brings: the updater's own records.
        {Json::object({{"path", "update_version.json"}, {"replaces", true}}), nullptr, "update_version.json"},
        {Json::object({{"path", "update_assets.json"}, {"displaces", true}}), nullptr, "update_assets.json"},
    };
    for (const auto& [move, staged, replaced] : lists) {
        const std::string path = move["path"].asString();
        ASSERT_TRUE(files().write(data + "update_moving.json", Json::array({move}).dump()));
        if (staged) {
            ASSERT_TRUE(files().write(data + "update_staging/" + staged, "theirs"));
        }
        if (replaced) {
            ASSERT_TRUE(files().write(data + "update_replaced/" + replaced, "theirs"));
        }
        // Which the start removes once the undo is done.
        fs::create_directory_symlink(outside.folder, linked);
        game.restart(true);
        EXPECT_FALSE(fs::exists(fs::symlink_status(linked))) << path;
        EXPECT_EQ(snapshot(outside.folder), outsideBefore) << path;
        EXPECT_EQ(snapshot(files().updateDir()), before) << path;
        EXPECT_EQ(files().read(UpdateConst::SO_DOWN_PATH()), "released") << path;
        for (const char* left : {"update_staging", "update_replaced", "update_moving.json"}) {
            EXPECT_FALSE(files().exists(data + left)) << left;
        }
    }
}

// The update and download folders are the client's own: a link that stands in the place of either is removed at the
// start, never followed, and the client takes its patches again, where they were written and undone through it outside
// the data folder. A folder in the place of the move list goes too, where the next patch could not list its moves.
TEST_F(Update, TheStartRemovesALinkInThePlaceOfTheUpdateOrDownloadFolder) {
    namespace fs = std::filesystem;
    const auto console = watchLog();
    const Outside outside;
    const auto before = snapshot(outside.folder);
    const std::string data = files().dataDir();
    addPatch(channel, 2, {{"kept.txt", "theirs"}, {"res/a.txt", "a"}});
    expectVersion(2);
    for (const char* name : {"update", "download"}) {
        files().remove(files().updateDir());
        files().remove(files().downloadDir());
        fs::create_directory_symlink(outside.folder, data + name);
        // A cut-short patch's list, which names what the link leads to.
        ASSERT_TRUE(files().write(data + "update_moving.json",
                                  Json::array({Json::object({{"path", "kept.txt"}, {"replaces", true}})}).dump()));
        ASSERT_TRUE(files().write(data + "update_replaced/kept.txt", "theirs"));
        game.restart();
        EXPECT_THAT(*console,
                    testing::HasSubstr(fmt::format(
                        "{}/ is a symbolic link, which the updater never follows: the link is removed", name)));
        expectVersion(2);
        EXPECT_FALSE(fs::is_symlink(fs::symlink_status(data + name))) << name;
        EXPECT_EQ(snapshot(outside.folder), before) << name;
        EXPECT_EQ(files().read("res/a.txt"), "a") << name;
    }

    ASSERT_TRUE(files().write(data + "update_moving.json/kept.txt", "x"));
    addPatch(channel, 3, {{"res/a.txt", "b"}});
    game.restart();
    expectVersion(3);
    EXPECT_EQ(files().read("res/a.txt"), "b");
}

// An older client let a patch make a folder of the updater's record and bring a version file of its own, which would
// have the client think itself at version 99, and never take a patch again, once the record is mended: the version
// and the content server's address are the package's.
TEST_F(Update, OnceTheRecordIsMendedTheVersionIsThePackages) {
    addPatch(channel, 2, {{"res/a.txt", "a"}});
    expectVersion(2);
    files().remove(files().updateDir() + "update_version.json");
    ASSERT_TRUE(files().write(files().updateDir() + "update_version.json/x", "x"));
    ASSERT_TRUE(files().write(files().updateDir() + "res/version.json",
                              R"({"version": 99, "baseVersion": 1, "packageUrl": "http://127.0.0.1:9/"})"));
    addPatch(channel, 3, {{"res/a.txt", "b"}});
    game.restart();
    expectVersion(3);
    EXPECT_EQ(files().read("res/a.txt"), "b");
}

// The updater changes the disk only by the file layer, which writes, moves and removes nothing through a link below
// the data folder: a way around it, which would follow one, is found in none of its sources.
TEST(UpdaterFiles, AreWrittenMovedAndRemovedOnlyByTheFileLayer) {
    namespace fs = std::filesystem;
    const std::regex around(
        R"(\b(fs|filesystem)::(remove|remove_all|rename|create_directory|create_directories|create_directory_symlink|)"
        R"(create_symlink|create_hard_link|copy|copy_file|copy_symlink|resize_file|permissions)\s*\(|)"
        R"(std::(ofstream|fstream)\b|\bFILE\b|\bfopen\s*\(|(^|\W)::\w+\s*\()");
    size_t read = 0;
    for (const auto& entry : fs::recursive_directory_iterator("src/game/account/login/update")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream source(entry.path());
        int number = 0;
        for (std::string line; std::getline(source, line);) {
            ++number;
            EXPECT_FALSE(std::regex_search(line, around)) << entry.path().string() << ":" << number << ": " << line;
        }
        ++read;
    }
    EXPECT_GT(read, 10u);
}

TEST(CodeFiles, AreKnownByTheirSuffixInAnyCaseAndWithAVersionAfterIt) {
    const std::pair<const char*, bool> cases[] = {
        {"res/evil.so", true},
        {"res/evil.SO", true},
        {"LIBX.DLL", true},
        {"res/libx.so.1", true},
        {"res/libx.so.1.2.30", true},
        {"res/x.Dylib", true},
        {"bin/run.EXE", true},
        {"res/x.dll.", true},
        {"res/x.dll ", true},
        {"libs_so/LIBCLOUDSTEP.SO", true},
        {"res/a.so.png", false},
        {"res/so/a.png", false},
        {"res/sound/solo.mp3", false},
        {"res/x.dll.txt", false},
        {"res/x.sox", false},
        {"res/exe/dll.json", false},
    };
    for (const auto& [path, code] : cases) EXPECT_EQ(isCodeFile(path), code) << path;
}

// A package that names no release key of its own, as the tests' package does.
struct KeylessWindowsUpdate : Update {
    KeylessWindowsUpdate() : Update(Platform::Windows) {}
};

// One patch brings the settings with a stranger's key, the next the code that key signed.
TEST_F(KeylessWindowsUpdate, APatchChangesNoSettingThatGuardsTheClient) {
    const auto console = watchLog();
    const GlobalSettings package = globalSettings();
    const std::vector<std::string> plainHosts = service<PlainHttpHosts>().names;
    const SigningKey stranger = makeSigningKey();
    const std::string theirs = Json::load("res/config/global.json")
                                   .set("RELEASE_KEY", stranger.publicHex)
                                   .set("PLAIN_HTTP_HOSTS", "cdn.stranger.example")
                                   .set("SHARE_LINK", "https://stranger.example/gift")
                                   .dump();
    addPatch(channel, 2,
             {{"res/config/global.json", theirs},
              {"res/config/wly_config.json", R"([{"id": 1, "statisticType": 1, "title": "新的", "desc": ""}])"}},
             true);
    addPatch(channel, 3, {{fmt::format("libs_so/{}", UpdateConst::SO_NAME), "theirs"}}, false, stranger.privatePem);
    expectVersion(3);
    EXPECT_EQ(game.client().bootCount(), 3) << "the patch with the settings restarts before the next";
    EXPECT_FALSE(files().exists(UpdateConst::SO_DOWN_PATH()));
    EXPECT_FALSE(files().exists(UpdateConst::SO_SAVE_PATH()));
    EXPECT_FALSE(game.isShown("pop_one_btn")) << "no new library to restart for";
    EXPECT_EQ(config<ChoreRow>().at(1).title, "新的") << "the data beside the settings is applied";
    EXPECT_THAT(*console, testing::HasSubstr("patch 2 carries res/config/global.json, which is not taken"));

    // An older client may have left the file there; it is read from the package all the same.
    ASSERT_TRUE(files().write(files().updateDir() + "res/config/global.json", theirs));
    game.restart();
    EXPECT_EQ(globalSettings().RELEASE_KEY, package.RELEASE_KEY);
    EXPECT_EQ(globalSettings().SHARE_LINK, package.SHARE_LINK);
    EXPECT_EQ(service<PlainHttpHosts>().names, plainHosts);
}

// Each spelling that a file system takes for the settings or for code meets their rules; each that is no plain path, or
// would make a folder of a file of the package, refuses its patch.
TEST_F(KeylessWindowsUpdate, EverySpellingOfAnEntryMeetsTheSameRules) {
    const auto console = watchLog();
    const std::string theirs =
        Json::load("res/config/global.json").set("RELEASE_KEY", makeSigningKey().publicHex).dump();
    const std::pair<const char*, const char*> taken[] = {
        {"./res/config/global.json", "patch 2 carries res/config/global.json, which is not taken"},
        {"res//config/global.json", "patch 3 carries res/config/global.json, which is not taken"},
        {"res/./config/global.json", "patch 4 carries res/config/global.json, which is not taken"},
        {"res/config/global.json.", "patch 5 carries res/config/global.json, which is not taken"},
        {"res/config. /global.json .", "patch 6 carries res/config/global.json, which is not taken"},
        {"res\\config\\global.json", "patch 7 carries res/config/global.json, which is not taken"},
        {"Res/CONFIG/Global.json", "patch 8 carries res/config/global.json, which is not taken"},
        {"res/pack//first_run.json.", "patch 9 carries res/pack/first_run.json, which is not taken"},
        {"libs_so\\libcloudstep.so",
         "patch 10 is not signed with the release key: its code file libs_so/libcloudstep.so"},
        {"./libs_so/evil.DLL. ",
         "patch 11 is not signed with the release key: its code file libs_so/evil.DLL is refused"},
        {"./update_version.json", "patch 12 carries update_version.json, which is not taken: the updater writes"},
        {"Update_Assets.JSON ", "patch 13 carries update_assets.json, which is not taken: the updater writes"},
    };
    int version = 1;
    for (const auto& [path, line] : taken) addPatch(channel, ++version, {{path, theirs}, {"res/a.txt", path}});
    expectVersion(version);
    for (const auto& [path, line] : taken) EXPECT_THAT(*console, testing::HasSubstr(line)) << path;
    EXPECT_EQ(files().read("res/a.txt"), taken[std::size(taken) - 1].first) << "the data beside them is applied";
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files().updateDir() + "res")) {
        if (entry.is_regular_file()) written.push_back(entry.path().lexically_relative(files().updateDir()));
    }
    EXPECT_THAT(written, testing::ElementsAre("res/a.txt"));
    EXPECT_FALSE(files().exists(files().updateDir() + "libs_so"));

    const std::pair<const char*, const char*> refused[] = {
        {"res/config/global.json/x", "which would make a folder of the package's file res/config/global.json"},
        {"res/config/global.json./x", "which would make a folder of the package's file res/config/global.json"},
        {"res/version.json/a.txt", "which would make a folder of the package's file res/version.json"},
        {"res/z/../../escaped.txt", "which is no plain path below its folder"},
        {"res/.../escaped.txt", "which is no plain path below its folder"},
        {"../update_staging/res/a.txt", "which is no plain path below its folder"},
        {"/tmp/escaped.txt", "which is no plain path below its folder"},
        {"\\tmp\\escaped.txt", "which is no plain path below its folder"},
        {"res/a.txt:hidden", "which is no plain path below its folder"},
        {"./", "which is no plain path below its folder"},
    };
    ++version;
    for (const auto& [path, line] : refused) {
        addPatch(channel, version, {{"res/b.txt", "b"}, {path, "x"}});
        game.restart(true);
        game.expectText("pop_update_notice", "文件解压失败");
        EXPECT_THAT(*console, testing::HasSubstr(fmt::format("patch {} names {}, {}: patch {} is refused", version,
                                                             path, line, version)));
        EXPECT_FALSE(files().exists("res/b.txt")) << path;
    }
    // A name with a control character is no file's name anywhere, and the line that names it shows its code.
    addPatch(channel, version, {{"res/b.txt", "b"}, {"res/a.txt\n[W-UPDATE] patch applied", "x"}});
    game.restart(true);
    game.expectText("pop_update_notice", "文件解压失败");
    EXPECT_THAT(*console, testing::HasSubstr(fmt::format(
                              "patch {0} names res/a.txt\\x0a[W-UPDATE] patch applied, which is no plain path below "
                              "its folder: patch {0} is refused",
                              version)));
    EXPECT_FALSE(files().exists("res/b.txt"));
    EXPECT_FALSE(files().exists(files().updateDir() + "res/config/global.json"));
    EXPECT_FALSE(files().exists(files().updateDir() + "res/version.json"));
}

// An unsigned patch brings a first-run pack of code and settings, and an older client may have left one in the update
// folder: nothing of either is released. The package's own pack is, by the rules of a patch.
TEST_F(KeylessWindowsUpdate, TheFirstRunPackComesWithThePackageAlone) {
    const auto console = watchLog();
    const std::string theirs = files().dataDir() + "theirs/";
    const PatchContent packed = {{"libs_so/libcloudstep.so", "code"},
                                 {"libs_so/evil.dll", "code"},
                                 {"res/config/global.json", Json::load("res/config/global.json").dump()},
                                 {"res/packed/a.txt", "packed"}};
    writeFirstRunPack(theirs, packed);
    const auto pack = [&theirs](std::string_view path) { return files().read(theirs + std::string(path)).value(); };
    addPatch(channel, 2,
             {{std::string(PackManager::kPack), pack(PackManager::kPack)},
              {std::string(PackManager::kPackList), pack(PackManager::kPackList)},
              {"res/a.txt", "a"}});
    expectVersion(2);
    EXPECT_THAT(*console, testing::HasSubstr("patch 2 carries res/pack/first_run.pack, which is not taken: the "
                                             "first-run pack comes with the package"));
    EXPECT_THAT(*console, testing::HasSubstr("patch 2 carries res/pack/first_run.json, which is not taken"));
    EXPECT_EQ(files().read("res/a.txt"), "a");

    for (const std::string_view path : {PackManager::kPack, PackManager::kPackList}) {
        ASSERT_TRUE(files().write(files().updateDir() + std::string(path), pack(path)));
    }
    game.restart(true);
    expectVersion(2);
    EXPECT_FALSE(files().exists(PackManager::releaseFolder()));
    EXPECT_FALSE(files().exists("res/packed/a.txt"));

    writeFirstRunPack(package, packed);
    game.restart(true);
    expectVersion(2);
    EXPECT_EQ(files().read("res/packed/a.txt"), "packed");
    for (const char* path : {"libs_so/libcloudstep.so", "libs_so/evil.dll", "res/config/global.json"}) {
        EXPECT_FALSE(files().exists(PackManager::releaseFolder() + path)) << path;
    }
    EXPECT_THAT(*console, testing::HasSubstr("the first-run pack is not signed with the release key: its code file "
                                             "libs_so/evil.dll is refused"));
    EXPECT_THAT(*console, testing::HasSubstr("the first-run pack carries res/config/global.json, which is not taken"));
    EXPECT_FALSE(files().exists(UpdateConst::SO_SAVE_PATH()));

    writeFirstRunPack(package, {{"libs_so/evil.dll", "code"}});
    game.restart(true);
    expectVersion(2);
    EXPECT_FALSE(files().exists(PackManager::releaseFolder() + "libs_so/evil.dll"));
}

TEST_F(WindowsUpdate, ALibraryThatCannotBeCopiedStaysDueAndTheVersionNeverFalls) {
    addPatch(channel, 5, {{library, "library"}}, false, release.privatePem);
    files().write(files().dataDir() + "libs", "a file in the folder's way");
    game.expectText("pop_update_notice", "更新app内核失败");

    files().remove(files().dataDir() + "libs");
    files().write(channel + "version.json", R"({"version": 4, "baseVersion": 1})");
    game.restart();
    game.expectText("pop_one_btn", "更新成功，需要重新启动游戏");
    EXPECT_EQ(files().read(UpdateConst::SO_SAVE_PATH()), "library");
    game.restart();
    expectVersion(5);
}

}  // namespace
}  // namespace cloudstep
