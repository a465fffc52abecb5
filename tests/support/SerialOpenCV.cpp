// Linked into the test executables of a ThreadSanitizer build only. OpenCV's
// worker pool synchronises inside libraries the sanitizer cannot see, so its
// loops would be reported as races; run them on the calling thread instead,
// where everything our own threads do stays checked.

#include <opencv2/core/utility.hpp>

namespace {

[[maybe_unused]] const bool serial = [] {
    cv::setNumThreads(0);
    return true;
}();

} // namespace
