/*
 * Exercises the services that touch the machine: files, settings, text helpers, sound and sockets.
 * The fixture's scope of services comes first, since the calls to files() and wordFilter() look
 * there. Files are written through the service and then read back through search paths or absolute
 * paths, and some tests change the disk behind its back to show what it remembers. Sound and
 * sockets finish their work in the background, so those tests wait in bounded loops.
 */
#include <gmock/gmock.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "platform/audio_device.h"
#include "platform/files.h"
#include "platform/md5.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "platform/tcp_socket.h"
#include "platform/utf8.h"
#include "platform/word_filter.h"
#include "support/unit/descriptors.h"
#include "support/unit/faults.h"

namespace cloudstep {
namespace {

// Each test gets a scope of its own, so search paths and filter words added in one do not reach
// the next.
struct Machine : testing::Test {
    Services services;
};

TEST_F(Machine, ALaterSearchPathWinsAndListsMerge) {
    ASSERT_TRUE(files().write("base/db/a.json", "old") && files().write("base/db/b.json", "b"));
    ASSERT_TRUE(files().write("patch/db/a.json", "new"));
    files().addSearchPath(files().dataDir() + "base");
    files().addSearchPath(files().dataDir() + "patch");
    // Both folders hold db/a.json, and the one added last is asked first. The list below names it
    // once all the same.
    EXPECT_EQ(files().read("db/a.json"), "new");
    EXPECT_THAT(files().list("db", ".json"), testing::ElementsAre("db/a.json", "db/b.json"));
    ASSERT_TRUE(files().write("patch/db/old/c.json", "c"));
    EXPECT_THAT(files().names("db"), testing::Optional(testing::ElementsAre("a.json", "b.json", "old")));
    // A folder that is not there counts as empty. No value at all is kept for a folder that could
    // not be looked into.
    EXPECT_THAT(files().names("nowhere"), testing::Optional(testing::IsEmpty()));
    EXPECT_FALSE(files().read("db"));
    EXPECT_FALSE(files().write("base/db", "a folder is in the way"));
    EXPECT_TRUE(files().list(files().dataDir() + "base").empty());
}

TEST_F(Machine, AFileKnownToBeMissingIsFoundOnceItIsWrittenOrItsFolderSearched) {
    files().addSearchPath(files().dataDir() + "update");
    // Besides answering, this makes the service remember the file as missing, which the write
    // below has to undo.
    EXPECT_FALSE(files().exists("res/new.png"));
    ASSERT_TRUE(files().write("update/res/new.png", "png"));
    EXPECT_EQ(files().read("res/new.png"), "png");

    // A write outside the search paths leaves what is known alone; another search path or a rename finds the file.
    EXPECT_FALSE(files().exists("res/elsewhere.png"));
    ASSERT_TRUE(files().write("patch/res/elsewhere.png", "a"));
    ASSERT_TRUE(files().write("notes.txt", "b"));
    EXPECT_FALSE(files().exists("res/elsewhere.png"));
    files().addSearchPath(files().dataDir() + "patch");
    EXPECT_TRUE(files().exists("res/elsewhere.png"));
    EXPECT_FALSE(files().exists("res/moved.png"));
    ASSERT_TRUE(files().rename("notes.txt", "update/res/moved.png"));
    EXPECT_EQ(files().read("res/moved.png"), "b");
    EXPECT_FALSE(files().exists("res/appended.log"));
    ASSERT_TRUE(files().append("update/res/appended.log", "c"));
    EXPECT_TRUE(files().exists("res/appended.log"));

    // A file that something else put there is found once told.
    EXPECT_FALSE(files().exists("res/edited.xml"));
    // Written past the service, so the remembered absence still holds until forgetMissing.
    std::ofstream(files().dataDir() + "update/res/edited.xml") << "x";
    EXPECT_FALSE(files().exists("res/edited.xml"));
    files().forgetMissing();
    EXPECT_TRUE(files().exists("res/edited.xml"));
}

// A look that fails for want of descriptors says nothing of the file, so the file is found once they are back.
TEST_F(Machine, AFileThatCouldNotBeOpenedForWantOfDescriptorsIsNotRememberedAsMissing) {
    files().addSearchPath(files().dataDir() + "update");
    ASSERT_TRUE(files().write("update/res/known/a.json", "a") && files().write("update/res/unknown/b.json", "b"));
    // Reading one file makes its folder known, which sets up the first of the two cases below.
    ASSERT_EQ(files().read("res/known/a.json"), "a");
    // In a folder already known and in one not looked at yet.
    std::pair<std::optional<std::string>, std::optional<std::string>> whileShort;
    std::optional<std::vector<std::string>> listedWhileShort;
    // The lookups run while no descriptor can be had, and EMFILE confirms that this was the
    // shortage met. The results are only compared afterwards, when files can be opened again.
    ASSERT_EQ(whileDescriptorsRunOut([&] {
                  whileShort = {files().read("res/known/a.json"), files().read("res/unknown/b.json")};
                  listedWhileShort = files().names("res/known");
              }),
              EMFILE);
    EXPECT_EQ(whileShort, std::pair(std::optional<std::string>(), std::optional<std::string>()));
    EXPECT_EQ(listedWhileShort, std::nullopt) << "not an empty folder";
    EXPECT_EQ(files().read("res/known/a.json"), "a");
    EXPECT_EQ(files().read("res/unknown/b.json"), "b");
    EXPECT_TRUE(files().exists("res/unknown/b.json"));
    // What is not there, or has a file on its way, is still remembered as missing.
    EXPECT_FALSE(files().read("res/known/c.json"));
    // A file stands where a folder would have to be, which is a definite absence and not a failure
    // to look.
    EXPECT_FALSE(files().read("res/known/a.json/c.json"));
    std::ofstream(files().dataDir() + "update/res/known/c.json") << "c";
    // The file is on the disk by now, but it was written past the service, so the earlier absence
    // is still believed.
    EXPECT_FALSE(files().read("res/known/c.json"));
}

// Every file and folder below a folder, with the files' bytes.
std::map<std::string, std::string> snapshot(const std::string& folder) {
    std::map<std::string, std::string> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        const std::string path = entry.path().lexically_relative(folder);
        if (entry.is_directory()) {
            // The lookup alone inserts an empty entry. The slash keeps a folder apart from an
            // empty file of the same name.
            found[path + "/"];
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        found[path] = std::string(std::istreambuf_iterator<char>(file), {});
    }
    return found;
}

// Below the data folder nothing is written, moved or removed through a symbolic link, whichever of the ways a caller
// takes: a path with a link on its way is refused and leaves what the link leads to as it was, and a link at a path's
// end is replaced or removed itself, never followed.
TEST_F(Machine, NothingIsWrittenMovedOrRemovedThroughALinkBelowTheDataFolder) {
    namespace fs = std::filesystem;
    const std::string data = files().dataDir();
    // The data folder's path ends in a slash, which is cut off to name a sibling: /x/data/ gives
    // /x/data-outside/. A folder inside it would not show whether a link leads out.
    const std::string outside = data.substr(0, data.size() - 1) + "-outside/";
    ASSERT_TRUE(files().write(outside + "kept.txt", "mine") && files().write(outside + "deeper/kept.txt", "mine too"));
    fs::create_directories(outside + "empty");
    const auto before = snapshot(outside);
    ASSERT_TRUE(files().write("real/ours.txt", "ours"));
    // One link lies directly in the data folder and one a level deeper, so a check of the first
    // part of a path alone would not do.
    fs::create_directory_symlink(outside, data + "linked");
    fs::create_directory_symlink(outside, data + "real/linked");
    fs::create_symlink(outside + "kept.txt", data + "real/kept.txt");

    // Each link is tried by its relative and by its absolute path, as both forms must meet the
    // same refusal.
    for (const std::string& way :
         {std::string("linked/"), std::string("real/linked/"), data + "linked/", data + "real/linked/"}) {
        const std::pair<const char*, std::function<bool()>> steps[] = {
            {"write", [&] { return files().write(way + "kept.txt", "theirs"); }},
            {"write in a new folder", [&] { return files().write(way + "new/kept.txt", "theirs"); }},
            {"append", [&] { return files().append(way + "kept.txt", "theirs"); }},
            {"create a folder", [&] { return files().createFolder(way + "new"); }},
            {"rename from", [&] { return files().rename(way + "kept.txt", "real/moved.txt"); }},
            {"rename to", [&] { return files().rename("real/ours.txt", way + "moved.txt"); }},
            {"link from", [&] { return files().link(way + "kept.txt", "real/second.txt"); }},
            {"link to", [&] { return files().link("real/ours.txt", way + "second.txt"); }},
            {"remove", [&] { return files().remove(way + "kept.txt"); }},
            {"remove a folder", [&] { return files().remove(way + "deeper"); }},
            {"remove an empty folder", [&] { return files().removeEmptyFolder(way + "empty"); }},
        };
        for (const auto& [what, step] : steps) {
            // A refusal is not enough: the folder outside must be unchanged after each step, and
            // our own file must still be in its place, which a half-done rename would break.
            EXPECT_FALSE(step()) << what << " through " << way;
            EXPECT_EQ(snapshot(outside), before) << what << " through " << way;
            EXPECT_EQ(files().read(data + "real/ours.txt"), "ours") << what << " through " << way;
        }
    }
    // A link at the end of a path: a folder is not made of it, nor is it appended to; written, it is replaced by the
    // file, and removed, it goes itself.
    EXPECT_FALSE(files().createFolder("real/linked"));
    EXPECT_FALSE(files().append("real/kept.txt", "theirs"));
    EXPECT_TRUE(files().write("real/kept.txt", "ours"));
    EXPECT_FALSE(fs::is_symlink(data + "real/kept.txt"));
    // Even with a slash at its end the path means the link, not the folder it leads to. The
    // snapshot below shows that folder untouched.
    EXPECT_TRUE(files().remove("real/linked/"));
    EXPECT_TRUE(files().remove(data + "linked"));
    // symlink_status looks at the link itself, so a link left dangling would still be noticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(data + "linked")));
    EXPECT_EQ(snapshot(outside), before);
    // What has no link on its way is as before.
    EXPECT_TRUE(files().createFolder("real/empty"));
    EXPECT_TRUE(files().removeEmptyFolder("real/empty"));
    // The folder still holds files, so it has to stay.
    EXPECT_FALSE(files().removeEmptyFolder("real"));
    EXPECT_TRUE(files().rename("real/ours.txt", "real/moved.txt") && files().link("real/moved.txt", "real/ours.txt"));
    // Both names now lead to one file, so what is appended under one is read under the other. An
    // append that wrote a new file in its place would part them.
    EXPECT_TRUE(files().append("real/ours.txt", "!"));
    EXPECT_EQ(files().read(data + "real/moved.txt"), "ours!");
    // This folder lies beside the data folder, so the test removes it itself.
    files().remove(outside);
}

TEST_F(Machine, PathsThatLeaveTheirFolderAreRecognised) {
    // A path with a .. part is refused even where it would end inside, as res/.. does. Backslashes
    // separate parts too, and a drive letter is no relative path.
    for (const char* path :
         {"", "/etc/passwd", "..", "../x", "res/..", "res//../x", "res/../../x", "res\\..\\x", "c:x"}) {
        EXPECT_FALSE(isContainedPath(path)) << path;
    }
    // Dots matter only where a whole part is exactly two of them, so a..b.png and ... are ordinary
    // names.
    for (const char* path : {"res/a..b.png", "..res/x", "res/.../x", "res/", "a"}) {
        EXPECT_TRUE(isContainedPath(path)) << path;
    }

    // Nor is a relative path that climbs out of the search paths ever found there.
    ASSERT_TRUE(files().write("res/a.txt", "a") && files().write("secret.txt", "s"));
    files().addSearchPath(files().dataDir() + "res");
    EXPECT_EQ(files().read("a.txt"), "a");
    for (const char* path : {"../secret.txt", "x/../../secret.txt", "..\\secret.txt"}) {
        EXPECT_FALSE(files().read(path)) << path;
        EXPECT_FALSE(files().exists(path)) << path;
    }
    EXPECT_TRUE(files().list("..").empty());
}

TEST_F(Machine, SettingsSurviveARestartAndACorruptFileIsSetAside) {
    // Each temporary store reads the file afresh, which stands for a restart.
    SettingsStore().setReal("volume", 0.5);
    EXPECT_EQ(SettingsStore().getReal("volume"), 0.5);

    files().write("settings.json", "{\"volume\": 0.");
    // Must be in place before the next store is made, since that one meets the broken file and
    // reports it.
    ExpectedFaults faults;
    SettingsStore().setBool("fresh", true);
    EXPECT_TRUE(faults.mention("set aside"));
    EXPECT_EQ(files().read(files().dataDir() + "settings.json.corrupt"), "{\"volume\": 0.");
}

TEST_F(Machine, SettingsSetTogetherAreSavedOnceAndOnlyWhenOneChanges) {
    SettingsStore store;
    store.setAll(Json::object({{"music", true}, {"volume", 0.5}}));
    EXPECT_TRUE(SettingsStore().getBool("music"));
    EXPECT_EQ(SettingsStore().getReal("volume"), 0.5);
    // A save would write what the store holds over what was written meanwhile.
    files().write("settings.json", R"({"music": true, "volume": 0.5, "kept": "yes"})");
    // The values are those the store already holds, so nothing is written and the field added
    // behind its back survives.
    store.setAll(Json::object({{"music", true}, {"volume", 0.5}}));
    EXPECT_EQ(SettingsStore().getString("kept"), "yes");
    // One value differs, so the store saves all it holds. It never read the added field, which is
    // therefore gone from the file.
    store.setAll(Json::object({{"music", false}}));
    EXPECT_FALSE(SettingsStore().getBool("music"));
    EXPECT_EQ(SettingsStore().getString("kept"), "");
}

TEST_F(Machine, TextHelpersCountCharactersAndTolerateBadBytes) {
    // One, three and four bytes long, the characters still count as three.
    EXPECT_EQ(utf8::length("a仙😀"), 3U);
    EXPECT_EQ(utf8::substr("修仙之路", 1, 2), "仙之");
    // The cut-off E4 BB becomes one mark and the z after it is kept. C0 80, an overlong form,
    // becomes one mark, and the lone F0 at the end another.
    EXPECT_EQ(utf8::sanitize("a\xE4\xBBz\xC0\x80\xF0"), "a\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");

    for (const char* word : {"外挂", "挂机", "gm", ""}) wordFilter().addWord(word);
    // The two words overlap in their shared character, so both are masked together: three
    // characters give three stars. Gm matches gm whatever its case and gives two.
    EXPECT_EQ(wordFilter().mask("卖外挂机找Gm"), "卖***找**");
    EXPECT_TRUE(wordFilter().accepts("外面*"));
    EXPECT_FALSE(wordFilter().accepts("是GM"));
}

// Eight-bit mono at 8 kHz.
std::string silentWave(std::uint32_t samples) {
    // Copies the number's bytes as they lie in memory, so this relies on a little-endian machine,
    // as the WAVE format is.
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // The size after RIFF counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus the samples. Two of the words pack a pair of 16-bit
    // fields, the lower half first: 0x10001 is PCM with one channel, 0x80001 one byte a frame with
    // eight bits a sample. Such samples are unsigned, so silence is 0x80.
    return "RIFF" + word(36 + samples) + "WAVEfmt " + word(16) + word(0x10001) + word(8000) + word(8000) +
           word(0x80001) + "data" + word(samples) + std::string(samples, '\x80');
}

TEST_F(Machine, ASoundSeeksAndReportsItsEndAndAMissingOneIsSilent) {
    AudioDevice device;
    EXPECT_EQ(device.play("res/voice/none.mp3", false, 1, {}), kNoAudio);

    files().write("minute.wav", silentWave(8000 * 60));
    Owner owner;
    int notices = 0;
    const Callback<> count = owner.guard([&notices] { ++notices; });
    device.preload(files().dataDir() + "minute.wav", count);
    const AudioHandle handle = device.play(files().dataDir() + "minute.wav", false, 1, owner.guard(count));
    device.pause(handle);
    // The sound lasts 60 seconds, so this leaves about 50 ms to play. It is paused first, so the
    // position cannot run on before the state is checked.
    device.seek(handle, 59.95);
    EXPECT_EQ(device.state(handle), AudioState::Paused);
    device.resume(handle);
    // Two notices are due, one for the preload and one for the end of the sound. The device is
    // polled meanwhile, for ten seconds or so at most.
    for (int wait = 0; wait < 2000 && notices < 2; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        device.poll();
    }
    EXPECT_EQ(notices, 2);
    // A sound that has ended is forgotten, and its handle with it.
    EXPECT_EQ(device.state(handle), AudioState::Unknown);
}

// The listener of the platform layer is for the stand-in, on IPv4 only; the game dials out over either family.
int listenOnIpv6Loopback(int& port) {
    const int handle = socket(AF_INET6, SOCK_STREAM, 0);
    sockaddr_in6 address{
        .sin6_family = AF_INET6, .sin6_port = 0, .sin6_flowinfo = 0, .sin6_addr = in6addr_loopback, .sin6_scope_id = 0};
    socklen_t size = sizeof address;
    // Any failure gives -1 and leaves port untouched. The handle is closed only if there was one.
    if (handle < 0 || bind(handle, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(handle, 1) != 0) {
        if (handle >= 0) ::close(handle);
        return -1;
    }
    getsockname(handle, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin6_port);
    return handle;
}

// Connecting goes on in the background, so this waits up to about two seconds for the state to
// change. A refused connection ends the wait early.
bool connects(TcpSocket& socket) {
    for (int wait = 0; wait < 400 && socket.state() == TcpSocket::State::Connecting; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return socket.state() == TcpSocket::State::Connected;
}

// Returns the first bytes to arrive, which TCP may deliver in pieces, so it suits short messages.
// The result is empty if the peer closes or nothing comes in about two seconds.
std::string receiveSome(TcpSocket& socket) {
    std::string bytes;
    for (int wait = 0; wait < 400 && bytes.empty() && socket.receive(bytes); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return bytes;
}

TEST_F(Machine, ASocketCarriesBytesOverBothFamiliesAndSaysWhyItClosed) {
    // Port 0 has the system choose, and listener.port() tells the client which one it was.
    TcpListener listener(0);
    TcpSocket client;
    client.connect("127.0.0.1", listener.port(), false);
    ASSERT_TRUE(connects(client));
    std::optional<TcpSocket> server;
    for (int wait = 0; wait < 400 && !(server = listener.accept()); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(server);
    EXPECT_TRUE(client.send("仙途"));
    EXPECT_EQ(receiveSome(*server), "仙途");
    server->close();
    std::string rest;
    // receive turns false only once the close has been noticed, and the reason can be asked for
    // after that.
    for (int wait = 0; wait < 400 && client.receive(rest); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(client.error(), "closed");

    int port = 0;
    const int v6 = listenOnIpv6Loopback(port);
    // Skipping leaves the test at this point, after the IPv4 half has already run.
    if (v6 < 0) GTEST_SKIP() << "no IPv6 loopback here";
    TcpSocket overV6;
    overV6.connect("::1", port, true);
    // The system completes the connection from the listener's queue, so the client is connected
    // before accept is called, and accept then finds it waiting.
    EXPECT_TRUE(connects(overV6));
    const int accepted = ::accept(v6, nullptr, nullptr);
    ASSERT_GE(accepted, 0);
    EXPECT_EQ(::send(accepted, "ok", 2, 0), 2);
    EXPECT_EQ(receiveSome(overV6), "ok");
    ::close(accepted);
    ::close(v6);
}

}  // namespace
}  // namespace cloudstep
