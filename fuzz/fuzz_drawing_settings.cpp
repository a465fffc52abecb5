// libFuzzer target; the work is in FuzzEntries.
#include "fuzz/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    strakel::fuzz::readDrawingSettingsText(data, size);
    return 0;
}
