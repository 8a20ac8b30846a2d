#pragma once

// The sound cues of the geometric procedures, played by name from the working directory.
class ProcedureSounds
{
public:
    static constexpr const char *kMeasureDone = "ORV_Sound/MeasureDone";
    static constexpr const char *kBeamBreak = "ORV_Sound/BeamBreak.wav";
    static constexpr const char *kConnected = "ORV_Sound/Connected.wav";

    static void play(const char *name);

private:
    ProcedureSounds() = delete;
};
