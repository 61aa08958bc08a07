/*
 * Checks file reading, atomic writing, quarantine and deletion against real files, and then the
 * rule for which data paths are allowed. FilesTest gives each test its own temporary folder, and
 * listing that folder afterwards shows whether an operation left stray files behind. FileSizeLimit
 * makes a write break off midway without needing a full disk.
 */
#include "engine/storage/Files.h"

#include "engine/storage/DataPath.h"
#include "engine/storage/FileError.h"
#include "support/TempDir.h"

#include <csignal>
#include <string>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace Engine;
using Orvelle::Testing::TempDir;

namespace {

class FilesTest : public ::testing::Test {
protected:
    TempDir dir;
};

/// Lowers the largest file this process may write, so a write fails partway (as on a full disk).
class FileSizeLimit {
public:
    // Going over the limit raises SIGXFSZ, which ends the process by default. The signal is
    // ignored before the limit drops, so that a write returns an error instead.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_saved);
        _oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Starts from the saved limits so that only the soft limit changes. A process without
        // privileges could not raise a lowered hard limit again.
        rlimit limit = _saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the steps in reverse: the old limit is back before the signal can end the process
    // again.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _oldHandler);
    }

private:
    rlimit _saved{};
    void (*_oldHandler)(int);
};

} // namespace

TEST_F(FilesTest, ReadTellsMissingFromUnreadable) {
    TempDir::Write(dir / "plain.json", "{}");
    TempDir::Write(dir / "bom.json", "\xEF\xBB\xBF{\"a\":1}");
    TempDir::Write(dir / "empty.json", "");
    std::filesystem::create_directories(dir / "folder.json");
    // An ASSERT, because the pipe.json case below means nothing if the pipe was not made.
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.json");
    // The link itself exists but its target is never created, so following it must report Missing
    // rather than Unreadable.
    std::filesystem::create_symlink(dir / "absent.json", dir / "dangling.json");
    struct Case {
        const char* name;
        ReadStatus status;
        std::string text;
    };
    const Case cases[] = {
        {"plain.json", ReadStatus::Ok, "{}"},
        {"bom.json", ReadStatus::Ok, "{\"a\":1}"},
        {"empty.json", ReadStatus::Ok, ""},
        {"absent.json", ReadStatus::Missing, ""},
        {"no-such-folder/absent.json", ReadStatus::Missing, ""},
        {"plain.json/under-a-file.json", ReadStatus::Missing, ""},
        {"folder.json", ReadStatus::Unreadable, ""},
        // Read as they are, these would wait for a writer forever or never end.
        {"pipe.json", ReadStatus::Unreadable, ""},
        {"zero.json", ReadStatus::Unreadable, ""},
        {"dangling.json", ReadStatus::Missing, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextFile file = Files::ReadText(dir / c.name);
        EXPECT_EQ(file.status, c.status);
        EXPECT_EQ(file.text, c.text);
        // Only Unreadable carries an error text. A missing file is an ordinary result and leaves
        // the error empty.
        EXPECT_EQ(file.error.empty(), c.status != ReadStatus::Unreadable);
    }
}

TEST_F(FilesTest, AFileLargerThanTheLimitIsNotRead) {
    TempDir::Write(dir / "big.json", std::string(100, ' '));
    // The limit is inclusive: 100 bytes pass with a limit of 100 and fail with 99.
    EXPECT_TRUE(Files::ReadText(dir / "big.json", 100).Ok());
    TextFile file = Files::ReadText(dir / "big.json", 99);
    EXPECT_EQ(file.status, ReadStatus::Unreadable);
    EXPECT_EQ(file.error, "it is larger than 99 bytes");
    EXPECT_TRUE(file.text.empty());
}

TEST_F(FilesTest, WriteAtomicReplacesTheFileAndLeavesNothingElse) {
    auto file = dir / "Player.json";
    Files::WriteAtomic(file, "first, and longer than the second");
    // The second text is shorter, so writing over the old bytes without cutting the file would
    // leave the end of the first text behind.
    Files::WriteAtomic(file, "second");
    EXPECT_EQ(TempDir::Read(file), "second");
    EXPECT_EQ(TempDir::List(dir.Path()), std::vector<std::string>{"Player.json"});
}

TEST_F(FilesTest, AWriteThatFailsPartwayKeepsTheOldFile) {
    auto file = dir / "Player.json";
    Files::WriteAtomic(file, "{\"Money\":10}");
    std::string big(64 * 1024, 'x');
    {
        // The 65536 bytes stop at 4096. The limit holds for the whole process, so the block ends
        // it before the checks below run.
        FileSizeLimit limit(4096);
        EXPECT_THROW(Files::WriteAtomic(file, big), FileError);
    }
    EXPECT_EQ(TempDir::Read(file), "{\"Money\":10}");
    EXPECT_EQ(TempDir::List(dir.Path()), std::vector<std::string>{"Player.json"});
}

TEST_F(FilesTest, WriteAtomicFailsClearlyWithoutItsFolderOrOverAFolder) {
    // WriteAtomic does not create the parent folder. It has to fail, name the full path in the
    // error and leave Characters uncreated.
    auto missing = dir / "Characters" / "Character_a.json";
    try {
        Files::WriteAtomic(missing, "{}");
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Path(), missing);
        EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos) << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "Characters"));

    // The folder is given content, so the check below can tell that the failed write neither
    // replaced nor emptied it.
    std::filesystem::create_directories(dir / "taken.json" / "inside");
    EXPECT_THROW(Files::WriteAtomic(dir / "taken.json", "{}"), FileError);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.json" / "inside"));
    EXPECT_EQ(TempDir::List(dir.Path()), std::vector<std::string>{"taken.json"});
}

TEST_F(FilesTest, QuarantineNeverReplacesAnEarlierCopy) {
    // Three bad files of the same name are set aside one right after another, so each needs a name
    // of its own. Each call moves the file away, which is why it is written again every time.
    auto file = dir / "Player.json";
    TempDir::Write(file, "bad one");
    auto first = Files::QuarantineCorrupt(file);
    TempDir::Write(file, "bad two");
    auto second = Files::QuarantineCorrupt(file);
    TempDir::Write(file, "bad three");
    auto third = Files::QuarantineCorrupt(file);

    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(TempDir::Read(first), "bad one");
    EXPECT_EQ(TempDir::Read(second), "bad two");
    EXPECT_EQ(TempDir::Read(third), "bad three");
    EXPECT_TRUE(first.filename().string().starts_with("Player.json.corrupt-")) << first;
    EXPECT_EQ(first.parent_path(), dir.Path());
    EXPECT_EQ(TempDir::List(dir.Path()).size(), 3u);

    // With no file to move there is no new path to return, so the call throws.
    EXPECT_THROW(Files::QuarantineCorrupt(dir / "absent.json"), FileError);
}

TEST_F(FilesTest, DeleteReportsWhetherSomethingWasThere) {
    TempDir::Write(dir / "a" / "b" / "c.json", "{}");
    EXPECT_TRUE(Files::DeleteFile(dir / "a" / "b" / "c.json"));
    EXPECT_FALSE(Files::DeleteFile(dir / "a" / "b" / "c.json"));
    TempDir::Write(dir / "a" / "b" / "d.json", "{}");
    EXPECT_TRUE(Files::DeleteTree(dir / "a"));
    EXPECT_FALSE(std::filesystem::exists(dir / "a"));
    // A second delete returns false instead of throwing, for a tree just as for a single file
    // above.
    EXPECT_FALSE(Files::DeleteTree(dir / "a"));
}

TEST(DataPathTest, OnlyRelativePathsInsideTheFolderAreContained) {
    struct Case {
        std::string path;
        bool contained;
    };
    // Two dots count only as a whole path part, so "Ada..Lovelace" passes. "Characters/.." is
    // refused although it does not climb above the data folder. The last string is given its
    // length of 7, since the constructor would otherwise stop at the zero byte and test plain
    // "Play".
    const Case cases[] = {
        {"Player", true},
        {"Characters/Character_Ada", true},
        {"Characters/Ada..Lovelace", true},
        {"./Player", true},
        {"/etc/passwd", false},
        {"../Player", false},
        {"Characters/../../Player", false},
        {"Characters/..", false},
        {std::string("Play\0er", 7), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(DataPath::IsContained(c.path), c.contained);
        // Resolve must agree with IsContained: it accepts exactly the paths that the check allows
        // and throws for the others.
        if (c.contained) {
            EXPECT_NO_THROW((void)DataPath::Resolve(c.path));
        } else {
            EXPECT_THROW((void)DataPath::Resolve(c.path), std::invalid_argument);
        }
    }
}
