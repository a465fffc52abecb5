#pragma once

#include <opencv2/core.hpp>

#include "Random.h"

namespace texturegen {

// White noise low-passed by an elliptical Gaussian (sigma across x' and y',
// x' at `angle` radians from the x axis), filtered on the torus so the result
// wraps seamlessly. CV_32F, mean 0, standard deviation 1.
cv::Mat periodicNoise(Random& random, cv::Size size, double sigmaX, double sigmaY, double angle = 0.0);

// Sum of noise octaves, each half the scale and `gain` times the weight of the
// one before; CV_32F, mean 0, standard deviation 1, wraps seamlessly.
cv::Mat fractalNoise(Random& random, cv::Size size, double largestSigma, int octaves, double gain);

// Mean 0, standard deviation 1 in place.
void normalise(cv::Mat& field);

} // namespace texturegen
