#pragma once

namespace SecuredPlayer
{
    // The most threads a video decoder of the media back end decodes with. FFmpeg's decoders,
    // which GStreamer plays through, start one thread per core by default, and each thread keeps
    // a decoded picture of its own besides the reference pictures: on eight cores a 1080p stream
    // holds about 60 MiB more than it needs, for a frame rate the screen does not show (measured:
    // 1080p at 8x and 2160p at 4x play as fast with four threads as with eight).
    int videoDecoderThreadLimit();

    // From the first call on, every video decoder the media back end creates in this process
    // decodes with at most videoDecoderThreadLimit() threads, unless its threads were set
    // already. Later calls do nothing.
    void limitVideoDecoderThreads();
}
