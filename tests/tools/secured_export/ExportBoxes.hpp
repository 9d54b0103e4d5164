#pragma once

#include "SecuredExport.hpp"

#include <vector>

// The boxes that a signed export appends to the input movie.
namespace SecuredExport
{
    // The prft box of one reference point, its media time in the given timescale.
    Bytes PrftBox(const ReferencePoint& point, std::uint32_t timescale);

    struct ExportTail
    {
        Bytes                        bytes;    // prft boxes, the time-zone uuid box, the meta box
        std::vector<SignatureLayout> signers;  // one per sinf, in file order; empty without meta
        ByteRange                    meta;
        ByteRange                    suep;
    };

    // The tail as it lies in the file from tailOffset on, with one sinf per signature, each
    // holding that signature in its sibo and the certificate in its cert.
    ExportTail BuildTail(std::uint64_t tailOffset, std::uint32_t timescale, const ExportOptions& options,
                         const DeviceDescription& description, const std::vector<Bytes>& signatures, const Bytes& certificate);
}
