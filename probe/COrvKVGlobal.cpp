// COrvKV: global compensation (the fit of six system parameters), its accuracy check and log.
#include "COrvKV.h"

#include "AtomicFileWriter.h"
#include "GlobalCompLog.h"
#include "KVResult.h"
#include "SinglePrecision.h"
#include "Utf16Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// About 1.5e-8, the square root of the double spacing at 1: closer than this, relative to its
// position, a minimum cannot be told apart by function values.
const double epsilon = std::sqrt(std::ldexp(1.0, -52));
constexpr int setCount = 9;
constexpr float accuracyLimit = 0.1f; // mm, per coordinate

double square(double v) { return v * v; }

// +1 from epsilon on, else -1: a tiny positive value counts as negative.
double sign(double v) { return v >= epsilon ? 1.0 : -1.0; }

} // namespace

bool COrvKV::setsPresent(double** const sets, const int* counts, std::initializer_list<int> used)
{
    if (!sets || !counts)
        return false;
    return std::all_of(used.begin(), used.end(), [sets](int k) { return sets[k] != nullptr; });
}

// Calibrates the tip on set 0 with parameter k at x (single precision), then measures the
// tips of the sets in order (the order matters: each measurement moves the lag estimate) and
// scores them with cost. A failed step scores failedStepCost, the worst fit there is.
double COrvKV::tipSpread(int k, double x, D_VECTOR3 ref, double** const sets, const int* counts, const double* const p,
                         std::initializer_list<int> order, double (*cost)(const double (*tips)[3]))
{
    // Set 0 is needed even when order leaves it out, since the tip is calibrated on it.
    if (!p || !setsPresent(sets, counts, order) || !sets[0])
        return missingSetCost;
    double trial[8];
    std::copy(p, p + 8, trial);
    trial[k] = single(x);
    if (Cal_TipOffset(sets[0], ref, counts[0], trial, true) != kv::ok)
        return failedStepCost;
    // Indexed by set number, so a cost that reads t[4] needs 4 in its order; an unlisted set stays
    // at zero.
    double tips[setCount][3] = {};
    for (int s : order) {
        if (Cal_TipPosition(sets[s], counts[s], tips[s], trial, true) != kv::ok)
            return failedStepCost;
    }
    // A NaN cost would make the minimiser's comparisons false, so it counts as a failure.
    const double score = cost(tips);
    return std::isfinite(score) ? score : failedStepCost;
}

// Squares the x difference of the tips of sets 1 and 4, so the minimum lies where parameter 0
// makes them agree. The engine is an argument because the cost is called through a CostFunction.
double COrvKV::Local_Error_0(COrvKV* engine, double x, D_VECTOR3 ref, double** const sets, const int* counts, const double* const p)
{
    if (!engine)
        return missingSetCost;
    return engine->tipSpread(0, x, ref, sets, counts, p, {1, 4}, [](const double (*t)[3]) { return square(t[4][0] - t[1][0]); });
}

double COrvKV::Local_Error_1(COrvKV* engine, double x, D_VECTOR3 ref, double** const sets, const int* counts, const double* const p)
{
    if (!engine)
        return missingSetCost;
    return engine->tipSpread(1, x, ref, sets, counts, p, {5, 6}, [](const double (*t)[3]) { return square(t[6][1] - t[5][1]); });
}

double COrvKV::Local_Error_2(COrvKV* engine, double x, D_VECTOR3 ref, double** const sets, const int* counts, const double* const p)
{
    if (!engine)
        return missingSetCost;
    return engine->tipSpread(2, x, ref, sets, counts, p, {1, 2, 0, 3, 4}, [](const double (*t)[3]) {
        return square(t[1][0] + t[2][0] + t[3][0] + t[4][0] - 4.0 * t[0][0]);
    });
}

double COrvKV::Local_Error_4(COrvKV* engine, double x, D_VECTOR3 ref, double** const sets, const int* counts, const double* const p)
{
    if (!engine)
        return missingSetCost;
    return engine->tipSpread(4, x, ref, sets, counts, p, {7, 8}, [](const double (*t)[3]) { return square(t[8][0] - t[7][0]); });
}

// Same sets as Local_Error_0, but read in y, so parameters 0 and 6 are told apart by the
// coordinate.
double COrvKV::Local_Error_6(COrvKV* engine, double x, D_VECTOR3 ref, double** const sets, const int* counts, const double* const p)
{
    if (!engine)
        return missingSetCost;
    return engine->tipSpread(6, x, ref, sets, counts, p, {1, 4}, [](const double (*t)[3]) { return square(t[4][1] - t[1][1]); });
}

double COrvKV::Local_Error_7(COrvKV* engine, double x, D_VECTOR3 ref, double** const sets, const int* counts, const double* const p)
{
    if (!engine)
        return missingSetCost;
    return engine->tipSpread(7, x, ref, sets, counts, p, {5, 6}, [](const double (*t)[3]) { return square(t[6][0] - t[5][0]); });
}

double COrvKV::FMinBound(double a, double b, D_VECTOR3 ref, double tol, int maxIter, double** const sets, const int* counts,
                         const double* const p, CostFunction cost)
{
    return boundedMinimum(a, b, ref, tol, maxIter, sets, counts, p, cost).x;
}

// Brent's minimisation on [a, b]: golden-section steps, parabolic ones where they are safe.
COrvKV::Minimum COrvKV::boundedMinimum(double a, double b, D_VECTOR3 ref, double tol, int maxIter, double** const sets,
                                       const int* counts, const double* const p, CostFunction cost)
{
    // The NaN cost fails the test in RuledOptimization, so the midpoint is not taken for a fit.
    if (a > b || !cost)
        return {(a + b) / 2.0, std::numeric_limits<double>::quiet_NaN()};
    auto f = [&](double x) { return cost(this, x, ref, sets, counts, p); };
    // About 0.382: on [0, 1] the first point is 0.382, and a golden step from there goes 0.382 of
    // the remaining 0.618, to 0.618.
    const double c = 0.5 * (3.0 - std::sqrt(5.0));
    // xf is the best point so far, w the second best and v the one before; d is the last step, e
    // the one before it.
    double v = a + c * (b - a), w = v, xf = v;
    double d = 0.0, e = 0.0;
    double fx = f(xf), fv = fx, fw = fx;
    int evaluations = 1;
    double xm = 0.5 * (a + b);
    double tol1 = epsilon * std::fabs(xf) + tol / 3.0;
    double tol2 = 2.0 * tol1;
    // Ends when both ends of the interval lie within tol2 of xf.
    while (std::fabs(xf - xm) > tol2 - 0.5 * (b - a)) {
        bool golden = true;
        if (std::fabs(e) > tol1) {
            // The parabola through xf, w and v has its minimum at xf + step / q; q is made
            // positive so the tests below hold without dividing.
            double r = (xf - w) * (fx - fv);
            double q = (xf - v) * (fx - fw);
            double step = (xf - v) * q - (xf - w) * r;
            q = 2.0 * (q - r);
            if (q > 0.0)
                step = -step;
            q = std::fabs(q);
            r = e;
            e = d;
            // Accepts the parabola when its step is under half the step before last and stays
            // within (a, b); the steps must shrink, or golden section takes over.
            if (std::fabs(step) < std::fabs(0.5 * q * r) && step > q * (a - xf) && step < q * (b - xf)) {
                d = step / q;
                const double x = xf + d;
                // Too close to an end: take the smallest step towards the middle instead.
                if (x - a < tol2 || b - x < tol2)
                    d = tol1 * sign(xm - xf);
                golden = false;
            }
        }
        if (golden) {
            // Golden steps go into the longer part of the interval.
            e = xf >= xm ? a - xf : b - xf;
            d = c * e;
        }
        // Moves at least tol1, because nearer points differ by little more than rounding.
        const double x = xf + sign(d) * std::max(std::fabs(d), tol1);
        const double fu = f(x);
        ++evaluations;
        // A better point makes the old best an end of the interval; a worse one becomes the end
        // itself. Either way the interval keeps the best point.
        if (fu <= fx) {
            if (x < xf)
                b = xf;
            else
                a = xf;
            v = w;
            fv = fw;
            w = xf;
            fw = fx;
            xf = x;
            fx = fu;
        } else {
            if (x < xf)
                a = x;
            else
                b = x;
            if (fu < fw || std::fabs(fu - fw) < epsilon || std::fabs(w - xf) < epsilon) {
                v = w;
                fv = fw;
                w = x;
                fw = fu;
            } else if (fu < fv || std::fabs(fu - fv) < epsilon || std::fabs(v - xf) < epsilon || std::fabs(v - w) < epsilon) {
                v = x;
                fv = fu;
            }
        }
        xm = 0.5 * (a + b);
        tol1 = epsilon * std::fabs(xf) + tol / 3.0;
        tol2 = 2.0 * tol1;
        // Counts evaluations, including the one before the loop; checked after a round, so a wide
        // interval gets two even for maxIter 1.
        if (evaluations >= maxIter)
            break;
    }
    return {xf, fx};
}

// Fits six parameters one after the other, each within g of its value in p, and later steps build
// on earlier results through fitted. Parameters 3 and 5 are left alone.
bool COrvKV::RuledOptimization(D_VECTOR3 ref, double** const sets, const int* counts, double* p, double g, double tol, int maxIter)
{
    if (!p || !setsPresent(sets, counts, {0, 1, 2, 3, 4, 5, 6, 7, 8}))
        return false;
    struct Step {
        int parameter;
        CostFunction cost;
    };
    static const Step steps[] = {{1, Local_Error_1}, {0, Local_Error_0}, {2, Local_Error_2},
                                 {6, Local_Error_6}, {7, Local_Error_7}, {4, Local_Error_4}};
    D_VECTOR3 tipBefore;
    GetProbeTipOffset(tipBefore);
    double fitted[8];
    std::copy(p, p + 8, fitted);
    for (const Step& step : steps) {
        const double centre = p[step.parameter];
        const Minimum best = boundedMinimum(centre - g, centre + g, ref, tol, maxIter, sets, counts, fitted, step.cost);
        // A value whose calibration failed must not reach the parameters.
        if (!(best.cost < failedStepCost)) {
            // The trials recalibrate the tip, so a failed fit puts the old offset back.
            SetProbeTipOffset(tipBefore);
            return false;
        }
        fitted[step.parameter] = best.x;
    }
    // Written after all steps succeeded, so a failure leaves p whole.
    std::copy(fitted, fitted + 8, p);
    return true;
}

// Calibrates on set 0 and leaves in values the difference from ref, three per set, 27 in all. True
// needs the calibration, all nine sets and each difference within accuracyLimit.
bool COrvKV::CheckAccuracy(D_VECTOR3 ref, double* values, double** const sets, const int* counts, const double* const p)
{
    if (!values)
        return false;
    for (int i = 0; i < setCount; ++i) {
        values[3 * i] = ref.x;
        values[3 * i + 1] = ref.y;
        values[3 * i + 2] = ref.z;
    }
    const bool tipCalibrated = p && sets && counts && sets[0] && Cal_TipOffset(sets[0], ref, counts[0], p, true) == kv::ok;
    bool measured[setCount] = {};
    for (int i = 0; i < setCount && p && sets && counts; ++i)
        measured[i] = sets[i] && Cal_TipPosition(sets[i], counts[i], values + 3 * i, p, true) == kv::ok;
    bool within = true;
    const double nest[3] = {ref.x, ref.y, ref.z};
    for (int i = 0; i < setCount; ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            if (!measured[i]) // a refused set may have left a partial result: its slot keeps ref
                values[3 * i + axis] = nest[axis];
            values[3 * i + axis] -= nest[axis];
            // A set that gave no tip position has no difference: the log says it was not measured.
            glbResult_[i][axis] = measured[i] ? values[3 * i + axis] : std::numeric_limits<double>::quiet_NaN();
            // An unmeasured set has difference 0 and passes here, which is why the return also
            // tests measured.
            within = within && std::fabs(values[3 * i + axis]) <= static_cast<double>(accuracyLimit);
        }
    }
    return tipCalibrated && std::all_of(measured, measured + setCount, [](bool m) { return m; }) && within;
}

bool COrvKV::GlbLogInfo(const char16_t* directory)
{
    if (!directory)
        return false;
    const std::string folder = Utf16Text::toUtf8(std::u16string_view(directory, Utf16Text::boundedLength(directory, SIZE_MAX)));
    const std::optional<GlobalCompLog::SystemInfo> system = GlobalCompLog::querySystem();
    const std::string text = GlobalCompLog::text(GlobalCompLog::timeText(std::time(nullptr)), system, glbResult_);
    if (!AtomicFileWriter::replace(folder + "/Global.log", folder + "/Global.log.tmp", text, 0666))
        return false;
    // False here means the log was written, but without system information.
    return system.has_value();
}
