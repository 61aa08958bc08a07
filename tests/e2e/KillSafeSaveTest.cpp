#include "e2e/AppProcess.h"
#include "engine/storage/Json.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

// The game is killed with SIGKILL at many moments of a start and of its saves; after each kill every
// save still parses, and the next start reaches the equipping scene with everything that had been
// saved before. Run on a disk folder and on one in memory, since a rename's durability is the
// file system's business.

namespace fs = std::filesystem;
using Orvelle::Testing::AppLaunch;
using Orvelle::Testing::AppResult;
using Orvelle::Testing::RunAppBinary;
using namespace std::chrono_literals;

namespace {

constexpr int SavedMoney = 4321;
constexpr int SavedLevelIndex = 2;
const char* const BoughtHero = "Characters/Character_ScoutScout";

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

/// A file the store writes first and renames over the save: a kill may leave one behind.
bool IsTemporary(const fs::path& file) {
    const std::string name = file.filename().string();
    return name.starts_with(".") && name.find(".tmp-") != std::string::npos;
}

/// A fresh folder under `base`, removed with everything in it afterwards.
class ScratchFolder {
public:
    explicit ScratchFolder(const fs::path& base) {
        std::string pattern = (base / "orvelle-kill-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            _path = pattern;
        }
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!_path.empty()) {
            fs::remove_all(_path, ec);
        }
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

/// A short headless start over `data`, with an SDK that is ready at once; run in `work`.
AppResult Start(const fs::path& data, const fs::path& work,
                std::optional<std::chrono::microseconds> killAfter) {
    fs::create_directories(work);
    AppLaunch launch;
    launch.timeout = 60s;
    launch.killAfter = killAfter;
    return RunAppBinary({"--headless", "--frames", "90", "--data-dir", data.string()}, work, launch);
}

/// Why the data folder's saves are not whole (every one parses, none was set aside), or "".
std::string DamagedSaves(const fs::path& data) {
    std::error_code ec;
    if (!fs::exists(data, ec)) {
        return "";
    }
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file() || IsTemporary(file)) {
            continue;
        }
        if (file.filename().string().find(".corrupt-") != std::string::npos) {
            return file.string() + " was set aside";
        }
        if (file.extension() != ".json") {
            continue;
        }
        try {
            Engine::Json::Value json = Engine::Json::Parse(ReadText(file));
            if (file.filename() == "prefs.json") {
                std::map<std::string, std::string> values;
                Engine::Json::FromJson(json, values);
            }
        } catch (const Engine::Json::JsonError& error) {
            return file.string() + " does not parse: " + error.what();
        }
    }
    return "";
}

/// The save files of a folder (temporary files left out), by their path inside it.
std::set<std::string> SaveFiles(const fs::path& data) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json" && !IsTemporary(entry.path())) {
            files.insert(fs::relative(entry.path(), data).string());
        }
    }
    return files;
}

/// Why the played folder lost something it had saved, or "".
std::string LostProgress(const fs::path& data) {
    try {
        const Engine::Json::Value player = Engine::Json::Parse(ReadText(data / "FileData" / "Player.json"));
        if (player["Money"] != SavedMoney || player["LevelIndex"] != SavedLevelIndex) {
            return "the player record went back to " + player.dump();
        }
        const Engine::Json::Value hero =
            Engine::Json::Parse(ReadText(data / "FileData" / (std::string(BoughtHero) + ".json")));
        if (hero["IsBought"] != true) {
            return "the bought hero is no longer bought: " + hero.dump();
        }
    } catch (const Engine::Json::JsonError& error) {
        return std::string("a save cannot be read: ") + error.what();
    }
    return "";
}

/// Records, during one run, when each save's temporary file appears (from the run's start).
class WriteWatch {
public:
    explicit WriteWatch(const fs::path& data) : _fd(inotify_init1(IN_NONBLOCK)) {
        for (const fs::path& folder : {data, data / "FileData", data / "FileData" / "Characters"}) {
            inotify_add_watch(_fd, folder.c_str(), IN_CREATE);
        }
        _thread = std::thread([this] { Watch(); });
    }
    ~WriteWatch() {
        _stop = true;
        _thread.join();
        close(_fd);
    }
    WriteWatch(const WriteWatch&) = delete;
    WriteWatch& operator=(const WriteWatch&) = delete;

    [[nodiscard]] std::vector<std::chrono::microseconds> Moments() {
        std::lock_guard lock(_mutex);
        return _moments;
    }

private:
    void Watch() {
        alignas(inotify_event) char buffer[4096];
        while (!_stop) {
            pollfd ready{_fd, POLLIN, 0};
            if (poll(&ready, 1, 5) <= 0) {
                continue;
            }
            const auto now = std::chrono::steady_clock::now();
            const ssize_t length = read(_fd, buffer, sizeof buffer);
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && IsTemporary(event->name)) {
                    std::lock_guard lock(_mutex);
                    _moments.push_back(std::chrono::duration_cast<std::chrono::microseconds>(now - _start));
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

    int _fd;
    const std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::atomic<bool> _stop = false;
    std::mutex _mutex;
    std::vector<std::chrono::microseconds> _moments;
    std::thread _thread;
};

struct FileSystemCase {
    const char* name;
    fs::path base;
};

void PrintTo(const FileSystemCase& test, std::ostream* out) {
    *out << test.name << " (" << test.base << ")";
}

std::vector<FileSystemCase> FileSystems() {
    std::vector<FileSystemCase> cases = {{"Disk", fs::temp_directory_path()}};
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec)) {
        cases.push_back({"Memory", "/dev/shm"});
    }
    return cases;
}

class KillSafeSaveTest : public ::testing::TestWithParam<FileSystemCase> {
protected:
    void SetUp() override {
        ASSERT_FALSE(scratch.Path().empty()) << "cannot make a folder under " << GetParam().base;
    }

    /// A data folder of a player who has played: money, a later level and a bought hero, saved by
    /// a run that ended well.
    void MakePlayedFolder(const fs::path& data) {
        AppResult first = Start(data, scratch.Path() / "work-first", std::nullopt);
        ASSERT_EQ(first.exitCode, 0) << first.err;
        const fs::path player = data / "FileData" / "Player.json";
        Engine::Json::Value record = Engine::Json::Parse(ReadText(player));
        record["Money"] = SavedMoney;
        record["LevelIndex"] = SavedLevelIndex;
        WriteText(player, record.dump(2));
        const fs::path heroFile = data / "FileData" / (std::string(BoughtHero) + ".json");
        ASSERT_TRUE(fs::exists(heroFile));
        Engine::Json::Value hero = Engine::Json::Parse(ReadText(heroFile));
        hero["IsBought"] = true;
        WriteText(heroFile, hero.dump(2));
        AppResult second = Start(data, scratch.Path() / "work-second", std::nullopt);
        ASSERT_EQ(second.exitCode, 0) << second.err;
        ASSERT_EQ(LostProgress(data), "");
    }

    /// Kills a start over a copy of `from` (or over an empty folder) after `moment`, checks the
    /// saves, starts again and checks them again; "" when all is well.
    std::string KillAt(const fs::path& from, std::chrono::microseconds moment, int index) {
        const fs::path run = scratch.Path() / ("kill-" + std::to_string(index));
        const fs::path data = run / "data";
        fs::create_directories(run);
        if (!from.empty()) {
            fs::copy(from, data, fs::copy_options::recursive);
        }
        const std::set<std::string> before = from.empty() ? std::set<std::string>{} : SaveFiles(data);
        const std::string at = "killed after " + std::to_string(moment.count()) + " us: ";

        AppResult killed = Start(data, run / "work-killed", moment);
        if (!killed.killed && killed.exitCode != 0) {
            return at + "the run failed by itself: " + killed.err;
        }
        kills += killed.killed ? 1 : 0;
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(data, ec)) {
            if (IsTemporary(entry.path())) {
                ++midWrite;
                break;
            }
        }
        if (std::string damage = DamagedSaves(data); !damage.empty()) {
            return at + damage;
        }
        for (const std::string& file : before) {
            if (!fs::exists(data / file)) {
                return at + file + " is gone";
            }
        }
        if (!from.empty()) {
            if (std::string lost = LostProgress(data); !lost.empty()) {
                return at + lost;
            }
        }

        AppResult next = Start(data, run / "work-next", std::nullopt);
        const std::string level = from.empty() ? "level 1" : "level " + std::to_string(SavedLevelIndex + 1);
        if (next.exitCode != 0 ||
            next.out.find("gameplay scene: EquipmentStageScene, " + level) == std::string::npos) {
            return at + "the next start did not reach the equipping scene: " + next.out + next.err;
        }
        if (std::string damage = DamagedSaves(data); !damage.empty()) {
            return at + "after the next start, " + damage;
        }
        if (!from.empty()) {
            if (std::string lost = LostProgress(data); !lost.empty()) {
                return at + "after the next start, " + lost;
            }
        }
        fs::remove_all(run, ec);
        return "";
    }

    ScratchFolder scratch{GetParam().base};
    std::atomic<int> kills = 0;
    std::atomic<int> midWrite = 0; // kills that left a temporary file: they landed inside a write
};

TEST_P(KillSafeSaveTest, AKillAtAnyMomentOfAStartOrItsSavesLosesNothingSaved) {
    const fs::path played = scratch.Path() / "played";
    MakePlayedFolder(played);
    if (HasFatalFailure()) {
        return;
    }

    // One whole run over a copy of the played folder, watched: how long it lasts and when it writes.
    const fs::path watched = scratch.Path() / "watched";
    fs::copy(played, watched, fs::copy_options::recursive);
    std::vector<std::chrono::microseconds> writes;
    const auto started = std::chrono::steady_clock::now();
    {
        WriteWatch watch(watched);
        AppResult whole = Start(watched, scratch.Path() / "work-watched", std::nullopt);
        ASSERT_EQ(whole.exitCode, 0) << whole.err;
        writes = watch.Moments();
    }
    const auto length =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    ASSERT_FALSE(writes.empty()) << "a run over a played folder writes its saves";

    // Moments spread over the whole run, and close around each write seen (the store writes and
    // renames in well under a millisecond on a quiet machine, so the steps are fine).
    struct Moment {
        bool fresh;
        std::chrono::microseconds at;
    };
    std::vector<Moment> moments;
    constexpr int Spread = 10;
    for (int i = 1; i <= Spread; ++i) {
        moments.push_back({false, length * i / Spread});
        moments.push_back({true, length * i / Spread});
    }
    std::set<long long> nearWrites;
    for (std::chrono::microseconds write : writes) {
        for (int step = -6; step <= 6; ++step) {
            nearWrites.insert(std::max<long long>(0, write.count() + step * 150));
        }
    }
    // A run writes some files in bursts; a bounded number of moments keeps the test short.
    std::vector<long long> near(nearWrites.begin(), nearWrites.end());
    const size_t keep = std::min<size_t>(near.size(), 48);
    for (size_t i = 0; i < keep; ++i) {
        moments.push_back({false, std::chrono::microseconds(near[i * near.size() / keep])});
    }

    std::vector<std::string> failures(moments.size());
    std::atomic<size_t> next = 0;
    std::vector<std::thread> workers;
    const unsigned parallel = std::clamp(std::thread::hardware_concurrency() / 4, 1u, 4u);
    for (unsigned w = 0; w < parallel; ++w) {
        workers.emplace_back([&] {
            for (size_t i = next++; i < moments.size(); i = next++) {
                failures[i] =
                    KillAt(moments[i].fresh ? fs::path() : played, moments[i].at, static_cast<int>(i));
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    std::cout << GetParam().name << ": " << moments.size() << " moments, " << kills << " kills, " << midWrite
              << " of them inside a write\n";
    for (size_t i = 0; i < moments.size(); ++i) {
        EXPECT_EQ(failures[i], "") << (moments[i].fresh ? "a first start, " : "a played folder, ")
                                   << GetParam().name;
    }
}

INSTANTIATE_TEST_SUITE_P(FileSystems, KillSafeSaveTest, ::testing::ValuesIn(FileSystems()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
