/*
 * Does whole-file reads, replacements, moves and deletes on POSIX calls and std::filesystem.
 * WriteAtomic fills a temporary sibling whose name carries the process id, then renames it over
 * the target. RemoveStaleTemporaries later parses that name to find leftovers of dead processes,
 * so TemporarySibling and TemporaryOwner must agree on its form. The only static state is the
 * counter behind those names. ReadText reports trouble in its result, while the write, move and
 * delete calls throw FileError.
 */
#include "engine/storage/Files.h"

#include "engine/storage/FileError.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string Reason(int error) {
    return std::strerror(error);
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

/// Closes a descriptor on scope exit unless released.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    [[nodiscard]] int Get() const { return _fd; }
    /// Closes now and reports the result (a failed close can mean lost data).
    int Close() {
        int result = ::close(_fd);
        // Forgotten even when close fails: Linux has freed the number by then, and a second close
        // could hit a file another thread just opened.
        _fd = -1;
        return result;
    }

private:
    int _fd;
};

// One write may take only part of the text: if 4 of 10 bytes go out, the next turn starts at byte
// 4 with 6 left. On false, errno still holds the reason.
bool WriteAll(int fd, std::string_view text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// Staying in the target's folder keeps the later rename within one file system. The process id
// separates processes and the counter separates threads: the first write of "a.json" in process
// 4242 goes to ".a.json.tmp-4242-0".
fs::path TemporarySibling(const fs::path& path) {
    static std::atomic<unsigned> counter{0};
    std::string name = ".";
    name += path.filename().string();
    name += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    return path.parent_path() / name;
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

/// Renames without ever replacing an existing file: false when `to` exists.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
    // The kernel checks and renames in one step, so no file can appear at the target in between.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno == EEXIST) {
        return false;
    }
    // EINVAL comes from a file system without this flag and ENOSYS from a kernel without the call;
    // only these two go on to the fallback.
    if (errno != EINVAL && errno != ENOSYS) {
        throw FileError(from, "Could not move " + Quoted(from) + " aside: " + Reason(errno));
    }
    // The file system cannot refuse to replace; check first (saves are handled on one thread).
    std::error_code ec;
    // The link itself is examined, so even a broken link counts as taken.
    if (fs::exists(fs::symlink_status(to, ec))) {
        return false;
    }
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        throw FileError(from, "Could not move " + Quoted(from) + " aside: " + Reason(errno));
    }
    return true;
}

/// The process in a temporary file's name ".<name>.tmp-<process>-<n>", or 0 when it is not one.
pid_t TemporaryOwner(std::string_view name) {
    // The last mark is used because the file's own name may contain ".tmp-". For
    // ".a.json.tmp-4242-0" the mark is at 7, the rest is "4242-0" and the owner is 4242. A mark
    // below 2 would leave no name after the dot.
    const size_t mark = name.rfind(".tmp-");
    if (!name.starts_with('.') || mark == std::string_view::npos || mark < 2) {
        return 0;
    }
    std::string_view rest = name.substr(mark + 5);
    const size_t dash = rest.find('-');
    auto digits = [](std::string_view text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (dash == std::string_view::npos || !digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1))) {
        return 0;
    }
    int pid = 0;
    auto read = std::from_chars(rest.data(), rest.data() + dash, pid);
    // A number too large for int fails the parse, and 0 is refused because kill would take it as
    // the caller's own process group.
    return read.ec == std::errc() && pid > 0 ? pid : 0;
}

} // namespace

size_t Files::RemoveStaleTemporaries(const fs::path& folder) {
    size_t removed = 0;
    std::error_code ec;
    // The error_code forms keep the walk from throwing on file system errors; the first such error
    // ends it, and the count so far is returned.
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        const pid_t owner = TemporaryOwner(it->path().filename().string());
        // Kept apart from ec so that a file vanishing during the walk does not end it.
        std::error_code statusError;
        // This process's own temporaries are skipped because another thread may be writing one
        // right now.
        if (owner == 0 || owner == ::getpid() || !it->is_regular_file(statusError)) {
            continue;
        }
        // A process that still runs (or that we may not signal) may still be writing it.
        if (::kill(owner, 0) == 0 || errno != ESRCH) {
            continue;
        }
        if (::unlink(it->path().c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

TextFile Files::ReadText(const fs::path& path, size_t maxBytes) {
    TextFile result;
    // Drops any part already read, so an Unreadable result never carries half a file.
    auto unreadable = [&](std::string why) {
        result.status = ReadStatus::Unreadable;
        result.error = std::move(why);
        result.text.clear();
        return result;
    };
    // Without O_NONBLOCK, opening a pipe that nobody writes to would wait for a writer forever.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        int error = errno;
        // ENOTDIR means a parent in the path is a file, so nothing can exist there.
        if (error == ENOENT || error == ENOTDIR) {
            result.status = ReadStatus::Missing;
            return result;
        }
        return unreadable(Reason(error));
    }
    Descriptor file(fd);
    struct stat info {};
    // Asks about the open descriptor rather than the path, so the checks hold for the very file
    // that is read even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        return unreadable(Reason(errno));
    }
    if (S_ISDIR(info.st_mode)) {
        return unreadable("it is a folder");
    }
    if (!S_ISREG(info.st_mode)) {
        return unreadable("it is not a regular file");
    }
    const std::string tooLarge = "it is larger than " + std::to_string(maxBytes) + " bytes";
    // Refuses by the reported size before reserving memory; the loop below checks again with the
    // bytes really read.
    if (static_cast<uintmax_t>(info.st_size) > maxBytes) {
        return unreadable(tooLarge);
    }
    result.text.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return unreadable(Reason(errno));
        }
        if (count == 0) {
            break;
        }
        // The file may grow while it is read.
        if (result.text.size() + static_cast<size_t>(count) > maxBytes) {
            return unreadable(tooLarge);
        }
        result.text.append(buffer, static_cast<size_t>(count));
    }
    // Removed after the read, so the mark's three bytes count towards maxBytes.
    if (std::string_view(result.text).starts_with(ByteOrderMark)) {
        result.text.erase(0, ByteOrderMark.size());
    }
    result.status = ReadStatus::Ok;
    return result;
}

void Files::WriteAtomic(const fs::path& path, std::string_view text) {
    const fs::path temporary = TemporarySibling(path);
    // Only for failures after the temporary file was created. The error number arrives by value,
    // so the unlink cannot change the reason reported.
    auto fail = [&](const std::string& what, int error) {
        ::unlink(temporary.c_str());
        throw FileError(path, "Could not write " + Quoted(path) + ": " + what + ": " + Reason(error));
    };

    // O_EXCL refuses a name that already exists, so another writer's file is never truncated. For
    // the same reason a failed open throws without unlinking anything.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        int error = errno;
        throw FileError(path, "Could not write " + Quoted(path) + ": " + Reason(error));
    }
    Descriptor file(fd);
    if (!WriteAll(fd, text)) {
        fail("writing", errno);
    }
    // Must come before the rename: otherwise a crash could leave the new name on disk with its
    // content missing.
    if (::fsync(fd) != 0) {
        fail("flushing", errno);
    }
    // Closed by hand because the destructor would drop the error, and the old file must stay in
    // place if closing fails.
    if (file.Close() != 0) {
        fail("closing", errno);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        fail("replacing", errno);
    }
    // The folder is not synced after the rename: that would double the cost of a save, and a crash
    // before the folder reaches the disk leaves the previous file, which is still whole.
}

fs::path Files::QuarantineCorrupt(const fs::path& path) {
    const std::string base = path.filename().string() + ".corrupt-" + UtcStamp();
    // The stamp counts whole seconds, so two files set aside in one second get the same base and
    // the second takes "-2". The loop goes on only while names are taken; other failures throw out
    // of RenameNoReplace.
    for (int attempt = 1;; ++attempt) {
        fs::path target = path.parent_path() / (attempt == 1 ? base : base + "-" + std::to_string(attempt));
        if (RenameNoReplace(path, target)) {
            return target;
        }
    }
}

void Files::CreateDirectories(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) {
        throw FileError(path, "Could not create the folder " + Quoted(path) + ": " + ec.message());
    }
}

bool Files::DeleteFile(const fs::path& path) {
    // Removes a link itself, not what it points to; a folder ends in the FileError below.
    if (::unlink(path.c_str()) == 0) {
        return true;
    }
    if (errno == ENOENT) {
        return false;
    }
    throw FileError(path, "Could not delete " + Quoted(path) + ": " + Reason(errno));
}

bool Files::DeleteTree(const fs::path& path) {
    std::error_code ec;
    auto removed = fs::remove_all(path, ec);
    // Checked before the count is used, since remove_all returns the largest uintmax_t on an
    // error.
    if (ec) {
        throw FileError(path, "Could not delete the folder " + Quoted(path) + ": " + ec.message());
    }
    return removed > 0;
}

bool Files::IsFile(const fs::path& path) {
    std::error_code ec;
    // Follows links, and an error such as a denied parent folder gives false.
    return fs::is_regular_file(path, ec);
}

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

bool Files::IsDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

} // namespace Engine
