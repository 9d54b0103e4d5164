// Preloaded into a process, makes the files whose paths match a pattern behave as on a network
// share over its quota: every write is taken, and the error comes back only when the data is
// synced or when the file is closed, as NFS and SMB report it.
//
//   LD_PRELOAD=librefusing_share.so
//   REFUSING_SHARE_PATHS='/mnt/share/*'   paths, as the system names an open file (fnmatch)
//   REFUSING_SHARE_AT=sync                sync (fsync and fdatasync) or close
//   REFUSING_SHARE_ERROR=EDQUOT           EDQUOT, ENOSPC, EIO, EINVAL or ENOTSUP
//
// A refused close still closes the descriptor, as the system's does.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <fnmatch.h>
#include <unistd.h>

namespace
{
    int refusalError()
    {
        const char* name = std::getenv("REFUSING_SHARE_ERROR");
        const struct
        {
            const char* name;
            int         error;
        } errors[] = {{"EDQUOT", EDQUOT}, {"ENOSPC", ENOSPC}, {"EIO", EIO}, {"EINVAL", EINVAL}, {"ENOTSUP", ENOTSUP}};
        for (const auto& entry : errors)
            if (name && std::strcmp(name, entry.name) == 0)
                return entry.error;
        return EDQUOT;
    }

    // Whether the call is refused for this descriptor; errno is left as it was.
    bool refused(int descriptor, const char* call)
    {
        const char* paths = std::getenv("REFUSING_SHARE_PATHS");
        const char* at    = std::getenv("REFUSING_SHARE_AT");
        if (!paths || !at || std::strcmp(at, call) != 0)
            return false;
        const int savedError = errno;
        char      link[40];
        char      target[4096];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
        const ssize_t length = readlink(link, target, sizeof target - 1);
        errno                = savedError;
        if (length < 0)
            return false;
        target[length] = '\0';
        return fnmatch(paths, target, 0) == 0;
    }

    int refuse()
    {
        errno = refusalError();
        return -1;
    }

    template <typename Function> Function systemCall(const char* name)
    {
        return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
    }

    using DescriptorCall = int (*)(int);
}

extern "C" int fsync(int descriptor)
{
    static const auto next = systemCall<DescriptorCall>("fsync");
    return refused(descriptor, "sync") ? refuse() : next(descriptor);
}

extern "C" int fdatasync(int descriptor)
{
    static const auto next = systemCall<DescriptorCall>("fdatasync");
    return refused(descriptor, "sync") ? refuse() : next(descriptor);
}

extern "C" int close(int descriptor)
{
    static const auto next    = systemCall<DescriptorCall>("close");
    const bool        refusal = refused(descriptor, "close");
    const int         result  = next(descriptor);
    return refusal ? refuse() : result;
}
