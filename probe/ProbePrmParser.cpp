/*
 * Walks through the PRM text section by section and fills a ProbePrmContent. Each step compares
 * the next two tokens with the expected header and then hands over to readBody, which knows the
 * layout of every section. The two public reads share the first twelve sections and differ
 * afterwards: the store read demands a fixed order, while the rewrite read also notes where
 * sections lie and keeps text it cannot interpret. Both continue from the tokenizer's current
 * position, so one parser object serves one read. After a failure the content may be partly
 * filled.
 */
#include "ProbePrmParser.h"

#include "KVResult.h"
#include "PrmSectionNames.h"
#include "Utf16Text.h"

#include <sstream>
#include <string>

using S = PrmSectionNames;

// The tokenizer holds only a view, so the text must outlive the parser.
ProbePrmParser::ProbePrmParser(std::string_view text, bool ks3OrLp2) : tokens_(text), ks3OrLp2_(ks3OrLp2)
{
}

int ProbePrmParser::readForStore(std::uint32_t expectedId, bool extended, ProbePrmContent& c)
{
    if (!readSectionsOneToTwelve(c, true, expectedId) || !readRequired(S::AdmLateral, c))
        return kv::prmFormatError;
    c.hasAdmLateral = true;
    if (extended || ks3OrLp2_) {
        // The file may end after any of these sections but may not leave one out: once text
        // remains, the next header must be the expected one.
        for (int section = S::ScaleFactor2; section <= S::AdmCompensation; ++section) {
            if (tokens_.atEnd())
                break;
            if (!readRequired(section, c))
                return kv::prmFormatError;
        }
    }
    // A KS3/LP2 file that ended early in the loop above fails here, because readRequired refuses
    // the end of the text.
    if (ks3OrLp2_ && (!readRequired(S::DeltaF3, c) || !readRequired(S::LevelVectors, c)))
        return kv::prmFormatError;
    // The surfaces do not influence the result; whether they loaded shows only in their flags.
    readSurfacesAsStoreDoes(c);
    return kv::ok;
}

int ProbePrmParser::readForRewrite(bool gateOpen, ProbePrmContent& c)
{
    if (!readSectionsOneToTwelve(c, false, 0))
        return kv::prmFormatError;
    // The section may be missing only when nothing follows it; any other header at this place is a
    // format error.
    if (!tokens_.atEnd()) {
        if (!readRequired(S::AdmLateral, c))
            return kv::prmFormatError;
        c.hasAdmLateral = true;
    }
    // Indexed by section - ScaleFactor2, so the order must follow the enum: OemTipOffset is three
    // places on and gets tipRowsSpan.
    PrmSpan* const spans[] = {&c.scaleFactor2Span, &c.rollEncoderSpan, &c.yawEncoderSpan, &c.tipRowsSpan, &c.admCompensationSpan};
    int section = S::ScaleFactor2;
    if (gateOpen) {
        for (; section <= S::OemTipOffset && !tokens_.atEnd(); ++section) {
            const std::size_t begin = tokens_.position();
            std::string joined;
            if (!tokens_.nextHeader(joined) || !headerMatches(section, joined))
                return kv::prmFormatError;
            if (section == S::OemTipOffset) {
                // The old rows are not needed; the parser only looks for where the section ends.
                const std::size_t bodyStart = tokens_.position();
                if (!readBody(section, c)) {
                    tokens_.seek(bodyStart);
                    return kv::ok;
                }
            } else if (!readBody(section, c)) {
                return kv::prmFormatError;
            }
            *spans[section - S::ScaleFactor2] = {begin, tokens_.position(), true};
        }
        // If the loop stopped early, the text has ended, and the optional read below simply finds
        // nothing.
        section = S::AdmCompensation;
    }
    // An absent section leaves the position alone, so the next header is tried at the same place.
    // A broken one ends the read with success, since readOptional has already put the rest into
    // the remainder.
    for (; section <= S::AdmCompensation; ++section) {
        if (readOptional(section, c, spans[section - S::ScaleFactor2]) == Optional::Broken)
            return kv::ok;
    }
    if (ks3OrLp2_) {
        if (readOptional(S::DeltaF3, c, nullptr) == Optional::Broken || readOptional(S::LevelVectors, c, nullptr) == Optional::Broken)
            return kv::ok;
    }
    // A broken yaw surface short-circuits the pitch read, so the position stays in front of the
    // yaw section and the remainder starts there.
    const bool surfacesRead = readOptionalSurface(S::yawSurfaceHeader(), c.yawSurface, c.yawSurfaceSpan) != Optional::Broken &&
                              readOptionalSurface(S::pitchSurfaceHeader(), c.pitchSurface, c.pitchSurfaceSpan) != Optional::Broken;
    c.hasYawSurface = c.yawSurfaceSpan.present;
    c.hasPitchSurface = c.pitchSurfaceSpan.present;
    if (!surfacesRead) {
        // readOptionalSurface does not record the remainder itself, unlike readOptional.
        c.remainder = {tokens_.position(), tokens_.text().size(), true};
        return kv::ok;
    }
    if (!tokens_.atEnd())
        c.remainder = {tokens_.position(), tokens_.text().size(), true};
    return kv::ok;
}

bool ProbePrmParser::readSectionsOneToTwelve(ProbePrmContent& c, bool checkId, std::uint32_t expectedId)
{
    if (!readRequired(S::SystemInfo, c))
        return false;
    // Compared in 64 bits so that signs survive: a file ID of -1 would otherwise equal an expected
    // 4294967295.
    if (checkId && static_cast<long long>(c.probeId) != static_cast<long long>(expectedId)) {
        idMismatch_ = true;
        fileId_ = c.probeId;
        return false;
    }
    const int head[] = {S::CompensationTable, S::CurveFitting, S::LevelCoef, S::TipOffset, S::ScaleFactor, S::ThermalCompensation};
    for (int section : head)
        if (!readRequired(section, c))
            return false;
    // Sections are named one by one because the enum does not follow the file here: Correction2D
    // stands near the end of the enum but is read eighth.
    if (!readRequired(ks3OrLp2_ ? S::Correction2D : S::PitchYawScale, c) || !readRequired(S::AngleRange, c))
        return false;
    if (ks3OrLp2_) {
        if (!readRequired(S::GyroVector, c))
            return false;
        for (int k = 0; k < 6; ++k)
            if (!readRequired(S::Level1Calibration + k, c))
                return false;
    } else if (!readRequired(S::LevelCalibration, c)) {
        return false;
    }
    return readRequired(S::FilterBand, c) && readRequired(S::AdmOffset, c);
}

// Does not restore the position on failure, so it suits only callers that then give up the whole
// read.
bool ProbePrmParser::readRequired(int section, ProbePrmContent& c)
{
    std::string joined;
    if (tokens_.atEnd() || !tokens_.nextHeader(joined) || !headerMatches(section, joined))
        return false;
    return readBody(section, c);
}

bool ProbePrmParser::headerMatches(int section, const std::string& joined) const
{
    const std::string_view header = S::header(section);
    // Containment tolerates characters attached to the header, so "[Gyro Vector]:" still matches;
    // the other headers must be equal.
    if (S::matchesByContainment(section))
        return joined.find(header) != std::string::npos;
    return joined == header;
}

ProbePrmParser::Optional ProbePrmParser::readOptional(int section, ProbePrmContent& c, PrmSpan* span)
{
    // Taken before atEnd skips blanks, so the span or remainder also covers blanks in front of the
    // header that were not yet skipped.
    const std::size_t begin = tokens_.position();
    std::string joined;
    if (tokens_.atEnd() || !tokens_.nextHeader(joined) || !headerMatches(section, joined)) {
        tokens_.seek(begin);
        return Optional::Absent;
    }
    // The header was right but the body was not, so everything from the header on is kept as
    // remainder text.
    if (!readBody(section, c)) {
        tokens_.seek(begin);
        c.remainder = {begin, tokens_.text().size(), true};
        return Optional::Broken;
    }
    if (span)
        *span = {begin, tokens_.position(), true};
    return Optional::Read;
}

ProbePrmParser::Optional ProbePrmParser::readOptionalSurface(std::string_view header, JSplineBLandform& surface, PrmSpan& span)
{
    const std::size_t begin = tokens_.position();
    std::string joined;
    if (tokens_.atEnd() || !tokens_.nextHeader(joined) || joined != header) {
        tokens_.seek(begin);
        return Optional::Absent;
    }
    if (!loadSurface(surface)) {
        tokens_.seek(begin);
        return Optional::Broken;
    }
    span = {begin, tokens_.position(), true};
    return Optional::Read;
}

// Tokens that do not match are not put back, unlike in readOptionalSurface, so the pitch header is
// looked for behind whatever the first check consumed.
void ProbePrmParser::readSurfacesAsStoreDoes(ProbePrmContent& c)
{
    std::string joined;
    if (!tokens_.atEnd() && tokens_.nextHeader(joined) && joined == S::yawSurfaceHeader())
        c.hasYawSurface = loadSurface(c.yawSurface);
    if (!tokens_.atEnd() && tokens_.nextHeader(joined) && joined == S::pitchSurfaceHeader())
        c.hasPitchSurface = loadSurface(c.pitchSurface);
}

bool ProbePrmParser::loadSurface(JSplineBLandform& surface)
{
    const std::size_t start = tokens_.position();
    // The surface loads itself from a stream, so the rest of the text is copied into one, and the
    // position is carried over afterwards.
    std::istringstream in(std::string(tokens_.text().substr(start)));
    const bool loaded = surface.LoadFrom(in) && surface.SetKnot();
    const std::streamoff consumed = in.tellg();
    // tellg gives -1 once the stream has failed, and the position then goes to the end of the
    // text. Otherwise the offset is relative to start: 120 characters read from 500 lead to 620.
    tokens_.seek(consumed < 0 ? tokens_.text().size() : start + static_cast<std::size_t>(consumed));
    return loaded;
}

// Expects the header to be consumed already and leaves the position right behind the last token of
// the body. For most optional sections the result is also stored in the content's flag, so a body
// that fails to read leaves the flag false.
bool ProbePrmParser::readBody(int section, ProbePrmContent& c)
{
    switch (section) {
    case S::SystemInfo:
        return tokens_.readInt(c.probeId);
    case S::CompensationTable: {
        if (!tokens_.readInt(c.rows) || !tokens_.readInt(c.cols) || c.rows < 2 || c.cols < 2)
            return false;
        // Widened before multiplying: 50000 x 50000 is 2.5 billion, too much for an int.
        // readFloatVector then refuses counts larger than the text.
        const long long cells = static_cast<long long>(c.rows) * c.cols;
        return readFloatVector(c.yawGrid, cells) && readFloatVector(c.pitchGrid, cells) &&
               readFloatVector(c.deltaYaw, cells) && readFloatVector(c.deltaPitch, cells);
    }
    case S::CurveFitting: {
        if (!tokens_.readInt(c.polynomialOrder) || c.polynomialOrder < 1)
            return false;
        // A polynomial of order n has n + 1 coefficients; widening first keeps the largest int
        // from overflowing.
        const long long terms = static_cast<long long>(c.polynomialOrder) + 1;
        return readFloatVector(c.yawPolynomial, terms) && readFloatVector(c.pitchPolynomial, terms) &&
               readFloatVector(c.rollPolynomial, terms);
    }
    case S::LevelCoef:
        return readFloats(c.levelCoef.data(), 2);
    case S::TipOffset: {
        int count = 0;
        if (!tokens_.readCount(count, 3))
            return false;
        c.tipOffsetRows.assign(count, {});
        for (auto& row : c.tipOffsetRows)
            if (!readFloats(row.data(), 3))
                return false;
        return true;
    }
    case S::ScaleFactor:
        return readDoubles(c.scaleFactor.data(), 8);
    case S::ThermalCompensation:
        return readFloats(c.thermal.data(), 2);
    case S::PitchYawScale:
        return readFloats(c.pitchYawScale.data(), 2);
    case S::Correction2D: {
        if (!tokens_.readInt(c.correctionRows) || !tokens_.readInt(c.correctionCols) || c.correctionRows < 0 || c.correctionCols < 0)
            return false;
        // Each row ends a line of the rewritten file, so neither count may exceed the text.
        const long long limit = static_cast<long long>(tokens_.text().size());
        const long long count = static_cast<long long>(c.correctionRows) * c.correctionCols;
        // The product alone is not enough: 0 rows of 2000000000 columns give 0 cells but still an
        // absurd column count.
        if (count > limit || c.correctionRows > limit || c.correctionCols > limit)
            return false;
        c.correction2D.clear();
        for (long long i = 0; i < count; ++i) {
            double v;
            if (!tokens_.readDouble(v))
                return false;
            c.correction2D.push_back(v);
        }
        return true;
    }
    case S::AngleRange:
        return readDoubles(c.angleRange.data(), 6);
    case S::LevelCalibration:
        return readLevelTable(c.levelX);
    case S::GyroVector:
        if (!tokens_.readInt(c.gyroHeader))
            return false;
        for (auto& row : c.gyro)
            if (!readDoubles(row.data(), 9))
                return false;
        return true;
    case S::FilterBand:
        return readFloats(c.filterBand.data(), 2);
    case S::AdmOffset:
        return tokens_.readFloat(c.admOffset);
    case S::AdmLateral:
        return readFloats(c.admLateral.data(), 5);
    case S::ScaleFactor2:
        return (c.hasScaleFactor2 = readDoubles(c.scaleFactor2.data(), 12));
    case S::RollEncoderCompensation:
        return (c.hasRollEncoder = readEncoderTable(c.rollEncoder));
    case S::YawEncoderCompensation:
        return (c.hasYawEncoder = readEncoderTable(c.yawEncoder));
    case S::OemTipOffset:
        return (c.hasTipRows = readTipRows(c.tipRows));
    case S::AdmCompensation: {
        if (!tokens_.readInt(c.admOrder) || c.admOrder < 1)
            return false;
        const long long terms = static_cast<long long>(c.admOrder) + 1;
        return (c.hasAdmCompensation = readFloatVector(c.admLateralPolynomial, terms) &&
                                       readFloatVector(c.admLongitudinalPolynomial, terms));
    }
    case S::DeltaF3:
        return (c.hasDeltaF3 = readFloats(c.deltaF3.data(), 6));
    case S::LevelVectors: {
        int count = 0;
        if (!tokens_.readCount(count, 4))
            return false;
        c.levelVectors.assign(count, {});
        for (auto& row : c.levelVectors)
            if (!readFloats(row.data(), 4))
                return false;
        // Set only after every row has been read.
        return (c.hasLevelVectors = true);
    }
    default:
        // The enum names only the first of the six level tables, so they are picked by offset:
        // Level1Calibration + 2 fills levels[2].
        if (section >= S::Level1Calibration && section < S::Level1Calibration + 6)
            return readLevelTable(c.levels[section - S::Level1Calibration]);
        return false;
    }
}

// Layout: a count, that many knot and value pairs, three further values and one closing token. A
// count of 0 is accepted, but the last four tokens are still needed.
bool ProbePrmParser::readLevelTable(PrmLevelTable& table)
{
    int count = 0;
    if (!tokens_.readCount(count, 2))
        return false;
    table.knots.assign(count, 0.0f);
    table.values.assign(count, 0.0f);
    for (int i = 0; i < count; ++i)
        if (!tokens_.readFloat(table.knots[i]) || !tokens_.readFloat(table.values[i]))
            return false;
    std::string_view closing;
    if (!readFloats(table.extra.data(), 3) || !tokens_.next(closing))
        return false;
    // Kept as text and not checked, so any token can close the table.
    table.closingToken.assign(closing);
    return true;
}

// On failure the entries before the bad token are already overwritten.
bool ProbePrmParser::readFloats(float* out, int count)
{
    for (int i = 0; i < count; ++i)
        if (!tokens_.readFloat(out[i]))
            return false;
    return true;
}

bool ProbePrmParser::readDoubles(double* out, int count)
{
    for (int i = 0; i < count; ++i)
        if (!tokens_.readDouble(out[i]))
            return false;
    return true;
}

// Reads through float although it stores doubles, so 0.1 arrives as about 0.1000000015.
// readDoubles keeps full precision, and exchanging the two would change the stored values.
bool ProbePrmParser::readFloatVector(std::vector<double>& out, long long count)
{
    out.clear();
    // Each value needs at least one character, so a larger count cannot be met and is refused
    // before reading.
    if (count > static_cast<long long>(tokens_.text().size()))
        return false;
    for (long long i = 0; i < count; ++i) {
        float v;
        if (!tokens_.readFloat(v))
            return false;
        out.push_back(v);
    }
    return true;
}

bool ProbePrmParser::readEncoderTable(std::vector<float>& table)
{
    int count = 0;
    if (!tokens_.readCount(count, 2))
        return false;
    // Angle and correction alternate in one array, so a count of 3 gives six floats.
    table.assign(2 * static_cast<std::size_t>(count), 0.0f);
    return readFloats(table.data(), 2 * count);
}

bool ProbePrmParser::readTipRows(std::vector<CTipOffset>& rows)
{
    int count = 0;
    // Six tokens per row: value, type, x, y, z and name. The name is a single token and so cannot
    // contain blanks.
    if (!tokens_.readCount(count, 6))
        return false;
    rows.assign(count, CTipOffset());
    for (auto& row : rows) {
        std::string_view name;
        if (!tokens_.readFloat(row.value) || !tokens_.readInt(row.type) || !tokens_.readFloat(row.x) ||
            !tokens_.readFloat(row.y) || !tokens_.readFloat(row.z) || !tokens_.next(name))
            return false;
        // The file's name is taken as UTF-8 and converted to UTF-16 for the row.
        row.setName(Utf16Text::fromUtf8(name).c_str());
    }
    return true;
}
