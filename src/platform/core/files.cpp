#include "platform/core/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace Files {
namespace {

namespace fs = std::filesystem;

struct Closer {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, Closer>;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// A file system that can not flush (EINVAL) has nothing more to give.
bool Flush(int descriptor) {
    return ::fsync(descriptor) == 0 || errno == EINVAL;
}

std::error_code WriteInPlace(const Path& file, std::string_view content) {
    Stream stream(std::fopen(file.c_str(), "wb"));
    if (!stream) return LastError();
    if (!content.empty() && std::fwrite(content.data(), content.size(), 1, stream.get()) != 1) return LastError();
    // A full disk often shows only when the last buffer is flushed. The draft reaches the disk before it takes the
    // old file's name, or a power cut could leave that name on a file with nothing in it.
    if (std::fflush(stream.get()) != 0 || !Flush(fileno(stream.get()))) return LastError();
    if (std::fclose(stream.release()) != 0) return LastError();
    return {};
}

// The rename is an entry of the folder, which reaches the disk only once the folder does.
std::error_code SyncFolder(const Path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return LastError();
    const std::error_code error = Flush(descriptor) ? std::error_code() : LastError();
    ::close(descriptor);
    return error;
}

}  // namespace

bool Exists(const Path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

std::string Read(const Path& file) {
    const Stream stream(std::fopen(file.c_str(), "rb"));
    std::string content;
    if (stream) {
        char block[1 << 14];
        while (const size_t size = std::fread(block, 1, sizeof block, stream.get())) content.append(block, size);
    }
    if (!stream || std::ferror(stream.get())) {
        const std::error_code error = LastError();
        throw std::system_error(error, "Can not read " + file.string());
    }
    return content;
}

void Write(const Path& file, std::string_view content) {
    const Path draft = file.parent_path() / ("." + file.filename().string() + ".tmp");

    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (!error) error = WriteInPlace(draft, content);
    if (!error) fs::rename(draft, file, error);
    if (!error) error = SyncFolder(file.parent_path());
    if (!error) return;

    std::error_code ignored;
    fs::remove(draft, ignored);
    throw std::system_error(error, "Can not write " + file.string());
}

void CreateFolder(const Path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::system_error(error, "Can not create " + folder.string());
}

void Delete(const Path& file) {
    std::error_code error;
    if (Exists(file)) fs::remove(file, error);
    if (error) throw std::system_error(error, "Can not delete " + file.string());
}

std::vector<Path> List(const Path& folder) {
    std::error_code ignored;
    if (!fs::is_directory(folder, ignored)) return {};

    std::vector<Path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file(ignored)) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace Files
