#include "texturegen/Hatching.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include "Source/HatchingLevels.h"
#include "texturegen/Noise.h"
#include "texturegen/Random.h"

namespace texturegen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kLayers = 4;

double smoothstep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

double radians(double degrees) { return degrees * kPi / 180.0; }

// Hatching directions, y pointing down: the first is the right-handed "/"
// diagonal of single hatching, the others cross it as the tone darkens.
constexpr double kLayerAngle[kLayers] = {-58.0, 32.0, 78.0, -14.0};

struct Stroke {
    double x = 0, y = 0; // centre
    double angle = 0;    // radians
    double length = 0;
    double halfWidth = 0;
    double pressure = 0; // 0..1
    double bow = 0;      // sideways bulge at the middle, pixels
    double wobblePhase = 0, wobbleFrequency = 1;
    double pressurePhase[2] = {0, 0};
    double startTaper = 0.1, endTaper = 0.3; // fractions of the length
};

// How one tone level adds its strokes on top of the level before it.
struct LevelPlan {
    std::array<double, kLayers> share; // of the added darkening, per direction
    double pressureLo, pressureHi;
    double halfWidthLo, halfWidthHi;
    double lengthLo, lengthHi;
    int groupMin, groupMax; // strokes laid side by side in one movement
    double tooth;           // how much the grain breaks the strokes
    double angleSpread;     // degrees a group strays from its direction
};

// Each level's target mean is the shared table's (strakel::kLevelMeanGrey).
// The light levels are single hatching, the second direction joins at level
// 4, the third at 6, and level 7 layers all four. Many faint single strokes
// rather than groups of heavy ones: a drawing of a smooth sky stays an even
// tone instead of showing edges the photo does not have. The two darkest
// levels press harder, so that the darkest reaches dense graphite with its
// strokes still visible, and their directions stray further, so that a large
// flat dark area does not show a regular grid.
const LevelPlan kPlans[kLevels] = {
    {{1, 0, 0, 0}, 0.05, 0.09, 0.80, 1.00, 50, 120, 1, 1, 0.4, 2.5},
    {{1, 0, 0, 0}, 0.06, 0.09, 0.80, 1.00, 50, 120, 1, 1, 0.35, 2.5},
    {{1, 0, 0, 0}, 0.06, 0.09, 0.80, 1.05, 50, 120, 1, 1, 0.3, 2.5},
    {{1, 0, 0, 0}, 0.065, 0.095, 0.80, 1.05, 50, 120, 1, 1, 0.25, 2.5},
    {{0.5, 0.5, 0, 0}, 0.065, 0.095, 0.85, 1.10, 50, 120, 1, 1, 0.2, 3.0},
    {{0.35, 0.65, 0, 0}, 0.07, 0.10, 0.85, 1.10, 50, 120, 1, 1, 0.15, 4.0},
    {{0.2, 0.3, 0.5, 0}, 0.09, 0.13, 0.90, 1.15, 50, 120, 1, 1, 0.1, 6.0},
    {{0.22, 0.26, 0.26, 0.26}, 0.13, 0.19, 0.90, 1.20, 40, 110, 1, 1, 0.05, 9.0},
};
static_assert(std::size(strakel::kLevelMeanGrey) == kLevels);

// Graphite never covers completely: even a heavy stroke lets some paper through.
constexpr double kMaxDeposit = 0.74;

// One texture in the making: how much light each pixel still reflects.
class Sheet {
public:
    Sheet(const cv::Mat& paper, const cv::Mat& grain)
        : paper_(paper)
        , grain_(grain)
        , reflect_(paper.size(), CV_32F, cv::Scalar(1.0))
        , greySum_(cv::sum(paper)[0])
        , size_(paper.cols)
    {
    }

    double meanGrey() const { return greySum_ / static_cast<double>(paper_.total()); }

    cv::Mat grey() const
    {
        cv::Mat out;
        cv::Mat(paper_.mul(reflect_)).convertTo(out, CV_8U);
        return out;
    }

    // Pressure sets how deep into the paper's tooth the graphite reaches: light
    // strokes mark only the peaks, so the grain breaks them up. `tooth` scales
    // that: layers of graphite fill the tooth as the tone darkens.
    void draw(const Stroke& s, double tooth)
    {
        const int n = std::max(2, static_cast<int>(std::ceil(s.length / 0.35)) + 1);
        px_.resize(n), py_.resize(n), hw_.resize(n), pr_.resize(n);
        const double c = std::cos(s.angle), sn = std::sin(s.angle);
        double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / (n - 1);
            const double along = (t - 0.5) * s.length;
            const double across = s.bow * (1.0 - (2 * t - 1) * (2 * t - 1))
                                  + 0.25 * std::sin(2 * kPi * (s.wobbleFrequency * t + s.wobblePhase));
            const double ends = smoothstep(0.0, s.startTaper, t) * smoothstep(1.0, 1.0 - s.endTaper, t);
            px_[i] = s.x + along * c - across * sn;
            py_[i] = s.y + along * sn + across * c;
            hw_[i] = s.halfWidth * (0.35 + 0.65 * ends);
            pr_[i] = s.pressure * (0.2 + 0.8 * ends)
                     * (1.0 + 0.05 * std::sin(2 * kPi * (1.3 * t + s.pressurePhase[0]))
                        + 0.03 * std::sin(2 * kPi * (3.7 * t + s.pressurePhase[1])));
            minX = std::min(minX, px_[i]), maxX = std::max(maxX, px_[i]);
            minY = std::min(minY, py_[i]), maxY = std::max(maxY, py_[i]);
        }
        const int margin = static_cast<int>(std::ceil(s.halfWidth)) + 2;
        const int x0 = static_cast<int>(std::floor(minX)) - margin;
        const int y0 = static_cast<int>(std::floor(minY)) - margin;
        const int w = static_cast<int>(std::ceil(maxX)) + margin - x0 + 1;
        const int h = static_cast<int>(std::ceil(maxY)) + margin - y0 + 1;
        cover_.assign(static_cast<size_t>(w) * h, 0.0f);

        // The stroke's own coverage first (its samples overlap), then one deposit per pixel.
        for (int i = 0; i < n; ++i) {
            const double reach = hw_[i] + 0.7;
            const int ya = static_cast<int>(std::floor(py_[i] - reach)),
                      yb = static_cast<int>(std::ceil(py_[i] + reach));
            const int xa = static_cast<int>(std::floor(px_[i] - reach)),
                      xb = static_cast<int>(std::ceil(px_[i] + reach));
            for (int y = ya; y <= yb; ++y) {
                float* row = &cover_[static_cast<size_t>(y - y0) * w];
                for (int x = xa; x <= xb; ++x) {
                    const double d = std::hypot(x - px_[i], y - py_[i]);
                    if (d >= reach)
                        continue;
                    const auto v = static_cast<float>(pr_[i] * smoothstep(reach, hw_[i] - 0.7, d));
                    row[x - x0] = std::max(row[x - x0], v);
                }
            }
        }
        for (int y = 0; y < h; ++y) {
            const int gy = wrap(y0 + y);
            const float* cover = &cover_[static_cast<size_t>(y) * w];
            const float* grain = grain_.ptr<float>(gy);
            const float* paper = paper_.ptr<float>(gy);
            float* reflect = reflect_.ptr<float>(gy);
            for (int x = 0; x < w; ++x) {
                const double v = cover[x];
                if (v <= 0.0)
                    continue;
                const int gx = wrap(x0 + x);
                const double before = reflect[gx];
                const double bite = tooth * (0.5 - 0.3 * std::min(v, 1.0));
                const double deposit = kMaxDeposit * std::clamp(v * (1.0 + bite * grain[gx]), 0.0, 1.0);
                const double after = before * (1.0 - deposit);
                reflect[gx] = static_cast<float>(after);
                greySum_ -= paper[gx] * (before - after);
            }
        }
    }

    // Mean reflectance over a rectangle (centre, direction, length, width):
    // where the sheet is still light, a new group of strokes evens the tone.
    double lightness(double x, double y, double angle, double length, double width) const
    {
        const double c = std::cos(angle), sn = std::sin(angle);
        double sum = 0;
        int n = 0;
        for (double along = -0.5 * length; along <= 0.5 * length; along += 5.0) {
            for (double across = -0.5 * width; across <= 0.5 * width; across += 2.5, ++n) {
                const int gx = wrap(static_cast<int>(std::lround(x + along * c - across * sn)));
                const int gy = wrap(static_cast<int>(std::lround(y + along * sn + across * c)));
                sum += reflect_.at<float>(gy, gx);
            }
        }
        return sum / std::max(n, 1);
    }

private:
    int wrap(int v) const { return ((v % size_) + size_) % size_; }

    cv::Mat paper_, grain_, reflect_;
    double greySum_;
    int size_;
    std::vector<double> px_, py_, hw_, pr_;
    std::vector<float> cover_;
};

// One hatching direction of one variant: groups of near-parallel strokes (of
// one stroke in the present plans) at evenly spread places, continued from
// level to level.
class Hand {
public:
    Hand(Random random, double angle, int size)
        : random_(random)
        , angle_(angle)
        , size_(size)
    {
    }

    Stroke next(const LevelPlan& plan, const Sheet& sheet)
    {
        if (left_ == 0)
            startGroup(plan, sheet);
        const int i = count_ - left_--;
        Stroke s = group_;
        const double across = (i - (count_ - 1) * 0.5) * spacing_ + random_.normal() * 0.4;
        const double along = i * drift_ + random_.normal() * 0.05 * group_.length;
        const double c = std::cos(group_.angle), sn = std::sin(group_.angle);
        s.x += along * c - across * sn;
        s.y += along * sn + across * c;
        s.angle += radians(random_.normal() * 1.0);
        s.length *= random_.uniform(0.85, 1.1);
        s.pressure *= random_.uniform(0.9, 1.05);
        s.halfWidth *= random_.uniform(0.92, 1.08);
        s.bow += random_.normal() * 0.3;
        s.wobblePhase = random_.uniform();
        s.pressurePhase[0] = random_.uniform();
        s.pressurePhase[1] = random_.uniform();
        s.startTaper = random_.uniform(0.06, 0.14);
        s.endTaper = random_.uniform(0.2, 0.4);
        return s;
    }

private:
    // The group goes to the lightest of a few candidate places, as an artist
    // fills the gaps: the tone stays even at any stroke count.
    void startGroup(const LevelPlan& plan, const Sheet& sheet)
    {
        group_ = Stroke{};
        group_.angle = angle_ + radians(random_.normal() * plan.angleSpread);
        group_.length = random_.uniform(plan.lengthLo, plan.lengthHi);
        group_.halfWidth = random_.uniform(plan.halfWidthLo, plan.halfWidthHi);
        group_.pressure = random_.uniform(plan.pressureLo, plan.pressureHi);
        group_.bow = random_.normal() * 0.02 * group_.length;
        group_.wobbleFrequency = random_.uniform(0.6, 1.6);
        count_ = left_ = plan.groupMin + random_.below(plan.groupMax - plan.groupMin + 1);
        spacing_ = 2.0 * group_.halfWidth * random_.uniform(1.5, 2.3);
        drift_ = random_.normal() * 0.08 * group_.length;

        double best = -1;
        for (int k = 0; k < kCandidates; ++k) {
            const double x = random_.uniform(0, size_), y = random_.uniform(0, size_);
            const double light = sheet.lightness(x, y, group_.angle, group_.length, count_ * spacing_ + 4.0);
            if (light > best)
                best = light, group_.x = x, group_.y = y;
        }
    }

    static constexpr int kCandidates = 96;

    Random random_;
    double angle_;
    int size_;
    Stroke group_;
    int count_ = 0, left_ = 0;
    double spacing_ = 0, drift_ = 0;
};

// The paper's tooth: fine grain with a faint, slightly directional felt.
cv::Mat paperGrain(Random random, cv::Size size)
{
    cv::Mat grain = 0.45 * periodicNoise(random, size, 0.8, 0.8)
                    + 0.7 * periodicNoise(random, size, 1.7, 1.2, radians(20))
                    + 0.15 * periodicNoise(random, size, 4.0, 4.0);
    normalise(grain);
    // No pit so deep that no stroke ever reaches it: those would stay white specks.
    grain.forEach<float>([](float& g, const int*) { g = 2.0f * std::tanh(0.5f * g); });
    return grain;
}

// The strokes one sheet got, level by level, with their hatching direction.
using StrokeLog = std::array<std::vector<std::pair<Stroke, int>>, kLevels>;

// Share of the shared layout's strokes each variant takes at every level:
// enough for strokes to continue across level boundaries, few enough that
// the variants stay distinct layouts.
constexpr double kSharedStrokes = 0.25;

// Draws one sheet level by level. Each level first takes the leading
// kSharedStrokes of the strokes `shared` got at that level (none when null),
// then adds its own until the level's tone; `log` (when not null) records them.
std::array<cv::Mat, kLevels> drawVariant(Random random, const cv::Mat& paper, const cv::Mat& grain,
                                         const StrokeLog* shared, StrokeLog* log)
{
    Sheet sheet(paper, grain);
    std::vector<Hand> hands;
    for (int layer = 0; layer < kLayers; ++layer)
        hands.emplace_back(random.fork(layer), radians(kLayerAngle[layer] + random.normal() * 3.0), paper.cols);

    std::array<cv::Mat, kLevels> levels;
    for (int level = 0; level < kLevels; ++level) {
        const LevelPlan& plan = kPlans[level];
        const double target = strakel::kLevelMeanGrey[level];
        const double start = sheet.meanGrey();
        const double drop = start - target;
        std::array<double, kLayers> done{};
        auto draw = [&](const Stroke& stroke, int layer) {
            const double before = sheet.meanGrey();
            sheet.draw(stroke, plan.tooth);
            done[layer] += before - sheet.meanGrey();
            if (log)
                (*log)[level].emplace_back(stroke, layer);
        };
        if (shared) {
            const auto& given = (*shared)[level];
            const auto n = static_cast<size_t>(kSharedStrokes * static_cast<double>(given.size()));
            for (size_t i = 0; i < n && sheet.meanGrey() > target; ++i)
                draw(given[i].first, given[i].second);
        }
        // Each stroke goes to the direction furthest behind its share.
        while (sheet.meanGrey() > target) {
            int layer = 0;
            double behind = -1e300;
            for (int k = 0; k < kLayers; ++k) {
                if (plan.share[k] <= 0)
                    continue;
                const double lag = plan.share[k] * drop - done[k];
                if (lag > behind)
                    behind = lag, layer = k;
            }
            draw(hands[layer].next(plan, sheet), layer);
        }
        levels[level] = sheet.grey();
    }
    return levels;
}

// Evening out: where strokes happened to crowd or leave a gap, a level is a
// few pixels darker or lighter than its tone. Drawn over a smooth area,
// those blotches read as edges the photo does not have. Most of each
// level's departure from its mean above this scale is taken out; the
// strokes themselves, being finer, stay.
constexpr double kEvenSigma = 1.5;
constexpr double kEvenAmount = 0.7;

cv::Mat blurWrapped(const cv::Mat& image, double sigma)
{
    const int pad = static_cast<int>(std::ceil(4.0 * sigma));
    cv::Mat padded, blurred;
    cv::copyMakeBorder(image, padded, pad, pad, pad, pad, cv::BORDER_WRAP);
    cv::GaussianBlur(padded, blurred, {0, 0}, sigma);
    return blurred(cv::Rect(pad, pad, image.cols, image.rows)).clone();
}

// One variant's levels, lightest first, evened out in place. Each level stays
// at most as light as the one before, so a darker level still holds every
// stroke of the lighter ones.
void evenOut(std::array<cv::Mat, kLevels>& levels)
{
    cv::Mat lighter;
    for (cv::Mat& level : levels) {
        cv::Mat grey;
        level.convertTo(grey, CV_32F);
        const double mean = cv::mean(grey)[0];
        cv::Mat even = grey - kEvenAmount * (blurWrapped(grey, kEvenSigma) - mean);
        if (!lighter.empty())
            even = cv::min(even, lighter);
        lighter = even;
        even.convertTo(level, CV_8U);
    }
}

} // namespace

TextureSet generateHatching(uint64_t seed, int size)
{
    const Random root(seed);
    const cv::Size area(size, size);
    const cv::Mat grain = paperGrain(root.fork(1), area);
    // Bare paper is nearly white; its tooth shows mostly where graphite catches it.
    cv::Mat paper = 253.4 - 1.3 * grain;
    cv::min(paper, 255.0, paper);

    // A layout of strokes that every variant starts each level with: where a
    // drawing puts two variants side by side, those strokes run on across
    // the boundary instead of stopping at it.
    StrokeLog shared;
    drawVariant(root.fork(99), paper, grain, nullptr, &shared);

    TextureSet set;
    cv::parallel_for_(cv::Range(0, kVariants), [&](const cv::Range& range) {
        for (int variant = range.start; variant < range.end; ++variant) {
            auto levels = drawVariant(root.fork(100 + variant), paper, grain, &shared, nullptr);
            evenOut(levels);
            for (int level = 0; level < kLevels; ++level)
                set[level][variant] = levels[level];
        }
    });
    return set;
}

} // namespace texturegen
