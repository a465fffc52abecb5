/*
 * Makes Gaussian-filtered random fields that tile. White noise goes through a forward transform,
 * is scaled bin by bin and comes back through the inverse; since the discrete transform treats the
 * image as periodic, the blur wraps around the edges. Octaves of such fields are summed for the
 * fractal version, and both end in normalise.
 */
#include "texturegen/Noise.h"

#include <cmath>

namespace texturegen {

void normalise(cv::Mat& field)
{
    cv::Scalar mean, stddev;
    cv::meanStdDev(field, mean, stddev);
    // The floor on the deviation keeps a constant field from dividing by zero; it comes out as all
    // zeros.
    field = (field - mean[0]) / std::max(stddev[0], 1e-12);
}

cv::Mat periodicNoise(Random& random, cv::Size size, double sigmaX, double sigmaY, double angle)
{
    cv::Mat white(size, CV_32F);
    for (int y = 0; y < size.height; ++y) {
        float* p = white.ptr<float>(y);
        for (int x = 0; x < size.width; ++x)
            p[x] = static_cast<float>(random.normal());
    }
    cv::Mat spectrum;
    cv::dft(white, spectrum, cv::DFT_COMPLEX_OUTPUT);

    // The Gaussian's transform, evaluated at the signed frequency of each bin.
    const double c = std::cos(angle), s = std::sin(angle);
    constexpr double kTwoPiSq = 2.0 * M_PI * M_PI;
    for (int y = 0; y < size.height; ++y) {
        // Bins past the middle stand for negative frequencies: with height 8, y = 3 gives 3/8 and
        // y = 5 gives -3/8.
        const double fy = static_cast<double>(y <= size.height / 2 ? y : y - size.height) / size.height;
        auto* p = spectrum.ptr<cv::Vec2f>(y);
        for (int x = 0; x < size.width; ++x) {
            const double fx = static_cast<double>(x <= size.width / 2 ? x : x - size.width) / size.width;
            const double u = c * fx + s * fy;
            const double v = -s * fx + c * fy;
            const auto gain =
                static_cast<float>(std::exp(-kTwoPiSq * (sigmaX * sigmaX * u * u + sigmaY * sigmaY * v * v)));
            p[x] *= gain;
        }
    }
    cv::Mat field;
    cv::idft(spectrum, field, cv::DFT_REAL_OUTPUT | cv::DFT_SCALE);
    normalise(field);
    return field;
}

cv::Mat fractalNoise(Random& random, cv::Size size, double largestSigma, int octaves, double gain)
{
    cv::Mat sum = cv::Mat::zeros(size, CV_32F);
    double sigma = largestSigma, weight = 1.0;
    // Sigma halves per octave, so 32 with 3 octaves gives 32, 16, 8.
    for (int i = 0; i < octaves; ++i, sigma *= 0.5, weight *= gain)
        sum += weight * periodicNoise(random, size, sigma, sigma);
    normalise(sum);
    return sum;
}

} // namespace texturegen
