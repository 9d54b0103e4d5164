#include <ISOBMFF/RegularFile.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ISOBMFF
{
    namespace
    {
        // Keeps a descriptor of a regular file; closes any other.
        int KeepIfRegular(int descriptor)
        {
            if (descriptor < 0)
                return -1;
            struct stat status = {};
            if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
            {
                ::close(descriptor);
                return -1;
            }
            return descriptor;
        }
    }

    int OpenRegularFile(const std::string& path)
    {
        // The path is UTF-8, which is what Linux file names are: it is opened as it stands.
        // Without O_NONBLOCK, opening a named pipe would wait for a writer for ever.
        return KeepIfRegular(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    }

    int DuplicateRegularFile(int descriptor)
    {
        return KeepIfRegular(::fcntl(descriptor, F_DUPFD_CLOEXEC, 0));
    }
}
