// libFuzzer entry points over the player's parse-and-verify path.
#include "FuzzInput.hpp"

#include <QFile>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The root certificate path comes from the build as FUZZ_ROOT_CERTIFICATE; if the file is
    // unreadable, fuzzing aborts before the first input.
    QFile root(QStringLiteral(FUZZ_ROOT_CERTIFICATE));
    if (!root.open(QIODevice::ReadOnly))
    {
        std::fprintf(stderr, "Cannot read the fuzzing root %s\n", FUZZ_ROOT_CERTIFICATE);
        std::abort();
    }
    FuzzInput::initialise(root.readAll());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The returned status is ignored; only failures inside the run matter to the fuzzer.
    FuzzInput::run(data, size);
    return 0;
}
