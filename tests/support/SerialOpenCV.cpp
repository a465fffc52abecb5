// Linked into the test executables of a ThreadSanitizer build only. OpenCV's
// worker pool synchronises inside libraries the sanitizer cannot see, so its
// loops would be reported as races; run them on the calling thread instead,
// where everything our own threads do stays checked. Its matrix
// expressions' singleton is made lazily behind an unsynchronised check, so
// it is made here, before any thread, rather than first by two drawings at
// once.

#include <opencv2/core/mat.hpp>
#include <opencv2/core/utility.hpp>

namespace {

[[maybe_unused]] const bool serial = [] {
    cv::setNumThreads(0);
    const cv::Mat zeros = cv::Mat::zeros(1, 1, CV_8UC1);
    return !zeros.empty();
}();

} // namespace
