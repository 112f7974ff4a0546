#include "engine/device/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

std::system_error Failure(std::string_view action, const fs::path& file)
{
    const int cause = errno;
    return {cause, std::generic_category(), fmt::format("cannot {} {}", action, file.string())};
}

// What an atomic write leaves when the host dies before its rename: the file's name, a dot and six letters or digits.
bool IsDraft(const fs::path& file)
{
    const std::string suffix = file.extension().string();
    return suffix.size() == 7 &&
           std::all_of(suffix.begin() + 1, suffix.end(), [](unsigned char c) { return std::isalnum(c); }) &&
           file.stem().has_extension();
}

// Another host writing in the same folder finishes its draft within a second; one older than this was abandoned.
constexpr auto kAbandonedAfter = std::chrono::minutes(1);

void RemoveAbandonedDrafts(const fs::path& folder)
{
    const auto now = fs::file_time_type::clock::now();
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored))
        if (entry.is_regular_file(ignored) && IsDraft(entry.path()) &&
            now - entry.last_write_time(ignored) > kAbandonedAfter)
            fs::remove(entry.path(), ignored);
}

}  // namespace

const fs::path& DataFolder::path()
{
    return Engine::config().dataFolder;
}

fs::path DataFolder::DefaultPath()
{
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / "zuplets";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/zuplets";
    throw std::runtime_error("There is no home folder to save in. Set ZUPLETS_DATA_DIR to a folder you can write to.");
}

void DataFolder::Prepare(const fs::path& folder)
{
    try {
        const fs::path probe = folder / fmt::format(".probe-{}", getpid());
        WriteFileAtomically(probe, "");
        fs::remove(probe);
        RemoveAbandonedDrafts(folder);
    } catch (const std::system_error& error) {
        throw std::runtime_error(
            fmt::format("Cannot save in {} ({}). Set ZUPLETS_DATA_DIR to a folder you can write to.", folder.string(),
                        error.code().message()));
    }
}

namespace {

/// A rename lives in the folder, so until the folder is on the disk too a power cut can bring the old file back.
void SyncFolderOf(const fs::path& file)
{
    const int folder = open(fs::absolute(file).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        throw Failure("write", file);
    // Some file systems cannot sync a folder at all, and say so; what they store is as safe as they make it.
    if (fsync(folder) != 0 && errno != EINVAL) {
        const std::system_error failure = Failure("write", file);
        close(folder);
        throw failure;
    }
    close(folder);
}

}  // namespace

void WriteFileAtomically(const fs::path& file, std::string_view bytes)
{
    fs::create_directories(fs::absolute(file).parent_path());
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0)
        throw Failure("write", file);

    const File out(fdopen(descriptor, "wb"), &std::fclose);
    if (!out) {
        const std::system_error failure = Failure("write", file);
        close(descriptor);
        unlink(draft.c_str());
        throw failure;
    }
    const bool isWritten = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, out.get()) == 1) &&
                           std::fflush(out.get()) == 0 && fsync(descriptor) == 0;
    if (!isWritten || std::rename(draft.c_str(), file.c_str()) != 0) {
        const std::system_error failure = Failure("write", file);
        unlink(draft.c_str());
        throw failure;
    }
    SyncFolderOf(file);
}

std::optional<std::string> ReadWholeFile(const fs::path& file)
{
    const File in(std::fopen(file.c_str(), "rbe"), &std::fclose);
    if (!in && errno == ENOENT)
        return std::nullopt;
    if (!in)
        throw Failure("read", file);

    std::string bytes;
    std::array<char, 16384> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), in.get()))
        bytes.append(block.data(), count);
    if (std::ferror(in.get()))
        throw Failure("read", file);
    return bytes;
}
