#include "SignatureExtractor.hpp"

#include "BoxLookup.hpp"

#include <CERT.hpp>
#include <IPRO.hpp>
#include <ISOBMFF/File.hpp>
#include <ISOBMFF/META.hpp>
#include <SIBO.hpp>

#include <ISOBMFF/Parser.hpp>

#include <QDebug>

namespace OFXParser
{
    namespace
    {
        constexpr int64_t boxHeaderBytes = 8;

        // Where the run of whole sinf boxes that follows signedEnd inside ipro ends, when ipro is
        // meta's last child and the run reaches the end of meta; -1 otherwise. Only the first
        // signing is checked: a later signing that follows it (another whole sinf) is accepted
        // as it stands, since the first signature cannot cover what was added after it; anything
        // else after the signed range makes the file tampered.
        int64_t laterSigningsEnd(ISOBMFF::META& meta, const std::shared_ptr<ISOBMFF::IPRO>& ipro, int64_t signedEnd)
        {
            const auto metaChildren = meta.GetBoxes();
            if (metaChildren.empty() || metaChildren.back() != ipro)
                return -1;

            int64_t next = signedEnd;
            for (const auto& child : ipro->GetBoxes())
            {
                const auto offset = static_cast<int64_t>(child->GetOffset());
                if (offset < signedEnd)
                    continue;
                const auto sinf = std::dynamic_pointer_cast<ISOBMFF::ContainerBox>(child);
                if (offset != next || child->GetName() != "sinf" || !sinf)
                    return -1;
                next = offset + boxHeaderBytes + static_cast<int64_t>(sinf->GetBoxSize());
            }
            const int64_t metaEnd = static_cast<int64_t>(meta.GetOffset()) + boxHeaderBytes + static_cast<int64_t>(meta.GetBoxSize());
            return next == metaEnd ? metaEnd : -1;
        }
    }

    SignatureExtractor::SignatureExtractor(std::shared_ptr<ISOBMFF::Parser> parser, QObject* parent)
        : QObject(parent), parser(std::move(parser))
    {
    }

    SignatureData SignatureExtractor::extract() const
    {
        SignatureData data;
        const auto    file = parser->GetFile();
        if (!file)
        {
            qDebug() << "File does not exist.";
            return data;
        }
        const auto meta = childBox<ISOBMFF::META>(*file, "meta");
        if (!meta)
        {
            qDebug() << "Meta box not found.";
            return data;
        }
        const auto ipro = childBox<ISOBMFF::IPRO>(*meta, "ipro");
        if (!ipro)
        {
            qDebug() << "Ipro box not found.";
            return data;
        }
        const auto sinf = childBox<ISOBMFF::ContainerBox>(ipro, "sinf");
        const auto schi = childBox<ISOBMFF::ContainerBox>(sinf, "schi");
        const auto sibo = childBox<ISOBMFF::SIBO>(schi, "sibo");
        const auto cert = childBox<ISOBMFF::CERT>(schi, "cert");
        if (!sibo || !cert)
            return data;

        data.certificate      = cert->GetCertificate();
        data.signature        = sibo->GetSignature();
        data.iproOffset       = static_cast<int64_t>(ipro->GetOffset());
        data.metaOffset       = static_cast<int64_t>(meta->GetOffset());
        data.siboOffset       = static_cast<int64_t>(sibo->GetOffset());
        data.metaSize         = static_cast<int64_t>(meta->GetBoxSize());
        data.signedEnd        = data.siboOffset + static_cast<int64_t>(schi->GetBoxSize());
        data.laterSigningsEnd = laterSigningsEnd(*meta, ipro, data.signedEnd);
        return data;
    }
}
