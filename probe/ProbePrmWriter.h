#pragma once
#include "CTipOffset.h"
#include "KVTypes.h"
#include "NumberText.h"
#include "ProbePrmContent.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// What the rewrite takes from the parameter store rather than from the old file.
struct PrmStoreValues {
    bool gateOpen = false; // sections 14 to 18 are written (extended, or a KS3/LP2 probe)
    bool ks3OrLp2 = false;
    std::array<double, 8> globalParameters{};
    D_VECTOR3 tipOffset{};
    std::array<float, 3> lateral{};
    std::array<float, 2> pitchYawOffset{};
    std::array<double, 20> systemParameters{};
    std::vector<float> rollEncoder, yawEncoder;
    bool tipRowsLoaded = false;
    std::vector<CTipOffset> tipRows;
    bool admLoaded = false;
    int admOrder = 0;
    std::vector<double> admLateral, admLongitudinal;
    std::array<float, 6> deltaF3{};
    std::array<std::array<float, 4>, 6> levelVectors{};
    const JSplineBLandform* yawSurface = nullptr;
    const JSplineBLandform* pitchSurface = nullptr;
};

// Lays out the new PRM file from the old file's content and the store's values, in the layout
// and number formats of the rewrite.
class ProbePrmWriter {
public:
    ProbePrmWriter(std::string_view oldText, const ProbePrmContent& old, const PrmStoreValues& store);

    // The whole new file; false when a value to write is not a finite number (such a file
    // could not be read back).
    bool compose(std::string& out);

private:
    using Align = NumberText::Align;

    void header(int section);
    void fixed(double v, int width, int precision, Align align = Align::Right);
    // count values, each formatted "%W.Pf", separated by separator and closed by last.
    template <typename T>
    void row(const T* values, int count, int width, int precision, const char* separator, const char* last, Align align = Align::Right);
    void integer(long long v, int width = 0, Align align = Align::Right);
    void text(std::string_view s) { out_.append(s); }
    void verbatim(const PrmSpan& span);

    void writeHead();
    void writeLevelTable(int section, const PrmLevelTable& table);
    void writeAdmLateral();
    void writeGatedSections();
    void writeEncoderTable(int section, const std::vector<float>& table);
    void writeTipRows(const std::vector<CTipOffset>& rows);
    void writeAdmCompensation();
    void writeKs3Tail();
    void writeSurfaces();
    void writeSurface(std::string_view header, const JSplineBLandform& surface);

    std::string_view oldText_;
    const ProbePrmContent& old_;
    const PrmStoreValues& store_;
    std::string out_;
    bool finite_ = true;
};
