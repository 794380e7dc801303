/*
 * Hands each input from the fuzzing engine to fuzzXlsxReader and always returns 0.
 */
#include "fuzzbodies.h"

using namespace Quillet;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzXlsxReader(data, size);
    return 0;
}
