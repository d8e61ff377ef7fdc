// Makes the disk slow for some files, as a phone's flash under load can take seconds for one sync. Loaded
// into a program with LD_PRELOAD: every fsync or fdatasync of a file whose path holds GUIDE_SLOW_SYNC_FILES
// waits GUIDE_SLOW_SYNC_MS first.

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

void waitIfSlow(int fd)
{
    const char* files = std::getenv("GUIDE_SLOW_SYNC_FILES");
    const char* delay = std::getenv("GUIDE_SLOW_SYNC_MS");
    if (!files || !delay)
        return;
    std::array<char, 4096> path{};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    if (readlink(link.c_str(), path.data(), path.size() - 1) > 0 && std::strstr(path.data(), files))
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(delay)));
}

template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd)
{
    waitIfSlow(fd);
    static const auto real = next<int (*)(int)>("fsync");
    return real(fd);
}

extern "C" int fdatasync(int fd)
{
    waitIfSlow(fd);
    static const auto real = next<int (*)(int)>("fdatasync");
    return real(fd);
}
