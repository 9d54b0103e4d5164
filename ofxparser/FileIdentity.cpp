/*
 * Builds a FileIdentity from the results of stat or fstat and compares identities field by field.
 * A failed lookup yields the default identity, whose size of -1 marks it invalid.
 */
#include "FileIdentity.hpp"

#include <sys/stat.h>

#include <tuple>

namespace OFXParser
{
    namespace
    {
        FileIdentity identityOf(const struct stat& status)
        {
            FileIdentity identity;
            identity.device              = status.st_dev;
            identity.inode               = status.st_ino;
            identity.size                = status.st_size;
            // st_mtim carries nanoseconds, so two writes within one second can still show
            // different times.
            identity.modifiedSeconds     = status.st_mtim.tv_sec;
            identity.modifiedNanoseconds = status.st_mtim.tv_nsec;
            return identity;
        }

        auto fields(const FileIdentity& identity)
        {
            // std::tie builds tuples of references, so == compares all five fields in order
            // without copying them.
            return std::tie(identity.device, identity.inode, identity.size, identity.modifiedSeconds, identity.modifiedNanoseconds);
        }
    }

    FileIdentity FileIdentity::ofPath(const QString& path)
    {
        struct stat status = {};
        if (path.isEmpty() || ::stat(path.toStdString().c_str(), &status) != 0)
            return {};
        return identityOf(status);
    }

    FileIdentity FileIdentity::ofDescriptor(int descriptor)
    {
        struct stat status = {};
        if (::fstat(descriptor, &status) != 0)
            return {};
        return identityOf(status);
    }

    bool operator==(const FileIdentity& a, const FileIdentity& b)
    {
        return fields(a) == fields(b);
    }

    bool operator!=(const FileIdentity& a, const FileIdentity& b)
    {
        return !(a == b);
    }
}
