#pragma once

#include <array>

// The numeric core of the servo auto-tuning: measures one captured step response against the
// commanded step and moves one gain of the loop by one step, or declares the tuning done.
// Works on fixed arrays; nothing is allocated.
class PidStepAnalysis
{
public:
    static constexpr unsigned sampleCount = 1000;
    static constexpr unsigned windowLength = 100;

    enum LoopKind { Servo = 0, Track = 1 };
    enum class Verdict {
        Continue,      // one gain moved; the run goes on
        DoneSettled,   // the response rose into the band and its tail settled
        DonePlain,     // neither overshoot, band nor peak at the end
        Invalid,       // a sample is not a finite number (or too few samples): not rated, gains unchanged
    };

    struct Gains
    {
        float p = 0.0f;
        float i = 0.0f;
        float d = 0.0f;
    };
    struct Range
    {
        float low;
        float high;
    };
    struct Ranges
    {
        Range p;
        Range d;
        Range i;
    };

    static Gains gainSteps(LoopKind kind, bool veltarFamily);
    static Ranges gainRanges(LoopKind kind, bool veltarFamily);

    void setLoop(LoopKind kind, bool veltarFamily);
    LoopKind loopKind() const { return m_kind; }
    void setOvershootFraction(float fraction) { m_overshootFraction = fraction; }
    float overshootFraction() const { return m_overshootFraction; }
    const Gains &steps() const { return m_steps; }

    // Runs the whole analysis on samples[0..n-1] (n <= sampleCount). target is the Servo
    // target carried between forward steps (recomputed here); gains are clamped and adjusted.
    // A response that cannot be rated leaves target and gains as they were.
    Verdict analyse(const double *samples, unsigned n, float stepValue, float &target, Gains &gains);

    // What the last analysis measured.
    float overshootLimit() const { return m_limit; }
    unsigned peakIndex() const { return m_peakIndex; }
    float peakValue() const { return m_peakValue; }
    bool overshoot() const { return m_overshoot; }
    bool inBand() const { return m_band; }
    bool peakAtEnd() const { return m_peakAtEnd; }
    unsigned settlingIndex() const { return m_settlingIndex; }
    float tailRms() const { return m_tailRms; }
    unsigned extremaAfterPeak() const { return m_extrema; }

private:
    static bool allFinite(const double *samples, unsigned n);
    void fillErrors(const double *samples, unsigned n, float target);
    void measure(const double *samples, unsigned n, float stepValue, float target);
    void findSettling(unsigned n, float stepValue);
    void clamp(Gains &gains) const;
    Verdict decide(unsigned n, float stepValue, Gains &gains);
    void countExtrema(const double *samples, unsigned n);

    LoopKind m_kind = Servo;
    bool m_veltarFamily = false;
    float m_overshootFraction = 0.2f;
    Gains m_steps;
    Ranges m_ranges{};
    std::array<float, sampleCount> m_errors{};

    float m_limit = 0.0f;
    unsigned m_peakIndex = 0;
    float m_peakValue = 0.0f;
    bool m_overshoot = false;
    bool m_band = false;
    bool m_peakAtEnd = false;
    unsigned m_settlingIndex = 0;
    float m_tailRms = 0.0f;
    unsigned m_extrema = 0;
};
