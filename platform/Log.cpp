/*
 * Writes each message to stderr as one flushed line, with embedded line breaks made spaces and a
 * lock keeping parallel callers' lines apart.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace strakel {

void logLine(std::string_view line)
{
    static std::mutex mutex;
    std::string text(line);
    for (char& ch : text) {
        if (ch == '\n' || ch == '\r')
            ch = ' ';
    }
    text.push_back('\n');
    std::lock_guard lock(mutex);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

} // namespace strakel
