#pragma once
#include "PrmTokenReader.h"
#include "ProbePrmContent.h"

#include <cstdint>
#include <string_view>

// Reads the sections of a probe PRM file held in memory into a ProbePrmContent. The probe kind
// (KS3/LP2 or not) chooses the variants of sections 8 and 10 and whether sections 19 and 20
// belong to the file.
class ProbePrmParser {
public:
    ProbePrmParser(std::string_view text, bool ks3OrLp2);

    // As the store reads: sections 1 to 13 required; 14 to 18 read when extended or KS3/LP2, each
    // only while the text has not ended; 19 and 20 required for KS3/LP2; then the two optional
    // spline surfaces. Returns kv::ok or kv::prmFormatError; idMismatch() tells whether the
    // failure was an ID in section 1 that differs from expectedId.
    int readForStore(std::uint32_t expectedId, bool extended, ProbePrmContent& content);

    // As the rewrite reads the old file: sections 1 to 12 required, 13 may be missing at the end.
    // With the gate open, present sections 14 to 17 must come in order (kv::prmFormatError
    // otherwise). Behind them the parser makes out what it can (the rest of 17, 18, 19, 20, the
    // surfaces) and records where each lies; what it cannot make out becomes the remainder.
    int readForRewrite(bool gateOpen, ProbePrmContent& content);

    bool idMismatch() const { return idMismatch_; }
    int fileId() const { return fileId_; }

private:
    bool readSectionsOneToTwelve(ProbePrmContent& c, bool checkId, std::uint32_t expectedId);
    bool readRequired(int section, ProbePrmContent& c);
    bool readBody(int section, ProbePrmContent& c);
    bool headerMatches(int section, const std::string& joined) const;
    // Consumes the next section when its header is the expected one and its body reads; the
    // span covers header and body. Otherwise the position is left where it was.
    enum class Optional { Absent, Read, Broken };
    Optional readOptional(int section, ProbePrmContent& c, PrmSpan* span);
    Optional readOptionalSurface(std::string_view header, JSplineBLandform& surface, PrmSpan& span);
    void readSurfacesAsStoreDoes(ProbePrmContent& c);
    bool loadSurface(JSplineBLandform& surface);

    bool readLevelTable(PrmLevelTable& table);
    bool readFloats(float* out, int count);
    bool readDoubles(double* out, int count);
    bool readFloatVector(std::vector<double>& out, long long count);
    bool readEncoderTable(std::vector<float>& table);
    bool readTipRows(std::vector<CTipOffset>& rows);

    PrmTokenReader tokens_;
    bool ks3OrLp2_;
    bool idMismatch_ = false;
    int fileId_ = 0;
};
