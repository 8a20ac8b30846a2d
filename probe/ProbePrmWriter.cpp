/*
 * Builds the text of a PRM file in memory from three sources: the parsed content of the old file,
 * spans of its raw text, and the values of the parameter store. compose calls the section writers
 * in file order, and they append to the shared buffer out_ through the small formatting helpers. A
 * number that is not finite clears finite_ but does not stop the layout; compose looks at the flag
 * at the end and hands the text over only if it is still set. The gate and probe-type flags of the
 * store decide which sections are composed afresh, copied or left out.
 */
#include "ProbePrmWriter.h"

#include "PrmSectionNames.h"
#include "Utf16Text.h"

#include <cmath>
#include <locale>
#include <sstream>

using S = PrmSectionNames;

namespace {

// A tip name is one token of the file: blanks and control characters would split it.
std::string nameToken(const CTipOffset& tip)
{
    // The length is bounded by the array size, so a name that fills the whole array without a
    // terminator is not read past its end.
    std::string name = Utf16Text::toUtf8(std::u16string_view(tip.name, Utf16Text::boundedLength(tip.name, CTipOffset::nameSize)));
    // The cast to unsigned keeps the bytes of multi-byte UTF-8 characters, which are 0x80 or more,
    // out of the test. "Tip 1" becomes "Tip_1".
    for (char& c : name)
        if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f')
            c = '_';
    // An empty name would leave its row one token short.
    return name.empty() ? std::string("_") : name;
}

// Returns a view into s, not a copy, so the text behind s must outlive the result.
std::string_view trimmedBlanks(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n\v\f");
    // For "\n12 3\n" first is 1 and last is 4, so the length is 4 and the inner blank stays.
    return s.substr(first, last - first + 1);
}

} // namespace

// Keeps a view and two references, no copies: the old text, its content and the store values must
// outlive the writer.
ProbePrmWriter::ProbePrmWriter(std::string_view oldText, const ProbePrmContent& old, const PrmStoreValues& store)
    : oldText_(oldText), old_(old), store_(store)
{
}

bool ProbePrmWriter::compose(std::string& out)
{
    // Both are reset so that a second call starts afresh.
    out_.clear();
    finite_ = true;
    writeHead();
    writeAdmLateral();
    writeGatedSections();
    if (store_.ks3OrLp2)
        writeKs3Tail();
    writeSurfaces();
    if (!store_.gateOpen && old_.remainder.present)
        verbatim(old_.remainder);
    if (!finite_)
        return false;
    // out is touched only here, so after a false return the caller still has its former text.
    out.swap(out_);
    return true;
}

void ProbePrmWriter::header(int section)
{
    text(S::header(section));
    text("\n");
}

void ProbePrmWriter::fixed(double v, int width, int precision, Align align)
{
    // The flag only ever goes from true to false during a layout, so one bad value anywhere is
    // remembered until compose tests it.
    finite_ = finite_ && std::isfinite(v);
    NumberText::appendFixed(out_, v, width, precision, align);
}

template <typename T>
void ProbePrmWriter::row(const T* values, int count, int width, int precision, const char* separator, const char* last, Align align)
{
    for (int i = 0; i < count; ++i) {
        fixed(values[i], width, precision, align);
        text(i + 1 < count ? separator : last);
    }
    // An empty row still gets its closing text, so the next row does not run on in the same line.
    if (count == 0)
        text(last);
}

void ProbePrmWriter::integer(long long v, int width, Align align)
{
    NumberText::appendInt(out_, v, width, align);
}

// Copies the half-open range begin to end of the old text. Outer blanks are cut and one newline
// added, so blank lines do not pile up when a file is rewritten repeatedly.
void ProbePrmWriter::verbatim(const PrmSpan& span)
{
    text(trimmedBlanks(oldText_.substr(span.begin, span.end - span.begin)));
    text("\n");
}

void ProbePrmWriter::writeHead()
{
    header(S::SystemInfo);
    integer(old_.probeId, 0, Align::Left);
    text("\n");

    header(S::CompensationTable);
    integer(old_.rows, 2);
    text("\t");
    integer(old_.cols, 2);
    text("\n");
    // The grids are stored row by row: with 5 columns, row 2 starts at index 10. Each grid must
    // hold rows times cols values.
    for (const auto* matrix : {&old_.yawGrid, &old_.pitchGrid, &old_.deltaYaw, &old_.deltaPitch})
        for (int r = 0; r < old_.rows; ++r)
            row(matrix->data() + static_cast<std::size_t>(r) * old_.cols, old_.cols, 12, 7, "\t", "\n");

    header(S::CurveFitting);
    integer(old_.polynomialOrder, 0, Align::Left);
    text("\n");
    for (const auto* polynomial : {&old_.yawPolynomial, &old_.pitchPolynomial, &old_.rollPolynomial})
        row(polynomial->data(), static_cast<int>(polynomial->size()), 12, 7, "\t", "\n");

    header(S::LevelCoef);
    row(old_.levelCoef.data(), 2, 12, 7, "\t", "\n");

    // The first row is the store's tip offset. A file without rows gets that one row, so that
    // the row written is also counted.
    header(S::TipOffset);
    // With 4 old rows the count stays 4 and the first is replaced; with none it is 1.
    const std::size_t tipRows = std::max<std::size_t>(old_.tipOffsetRows.size(), 1);
    integer(static_cast<long long>(tipRows), 0, Align::Left);
    text("\n");
    const float tip[3] = {static_cast<float>(store_.tipOffset.x), static_cast<float>(store_.tipOffset.y), static_cast<float>(store_.tipOffset.z)};
    row(tip, 3, 12, 7, "\t", "\n");
    for (std::size_t i = 1; i < old_.tipOffsetRows.size(); ++i)
        row(old_.tipOffsetRows[i].data(), 3, 12, 7, "\t", "\n");

    header(S::ScaleFactor);
    row(store_.globalParameters.data(), 8, 12, 7, "\t", "\n");

    header(S::ThermalCompensation);
    fixed(old_.thermal[0], 12, 7);
    text("\t");
    // The scientific format does not go through fixed, so the finite test is made here.
    finite_ = finite_ && std::isfinite(old_.thermal[1]);
    NumberText::appendScientific(out_, old_.thermal[1]);
    text("\n");

    // The two probe families differ here: one file carries a 2D correction table, the other a pair
    // of pitch and yaw scales.
    if (store_.ks3OrLp2) {
        header(S::Correction2D);
        integer(old_.correctionRows);
        text(" ");
        integer(old_.correctionCols);
        text("\n");
        for (int r = 0; r < old_.correctionRows; ++r) {
            for (int c = 0; c < old_.correctionCols; ++c) {
                fixed(old_.correction2D[static_cast<std::size_t>(r) * old_.correctionCols + c], 0, 6);
                text(" ");
            }
            text("\n");
        }
    } else {
        header(S::PitchYawScale);
        row(old_.pitchYawScale.data(), 2, 12, 7, "\t", "\n");
    }

    header(S::AngleRange);
    row(old_.angleRange.data(), 6, 12, 7, "\t", "\n");

    if (store_.ks3OrLp2) {
        header(S::GyroVector);
        integer(old_.gyroHeader, 0, Align::Left);
        text("\n");
        for (const auto& gyroRow : old_.gyro) {
            for (double v : gyroRow) {
                fixed(v, 12, 7, Align::Left);
                text("\t");
            }
            text("\n");
        }
        // Relies on the six level sections having consecutive numbers from Level1Calibration on.
        for (int k = 0; k < 6; ++k)
            writeLevelTable(S::Level1Calibration + k, old_.levels[k]);
    } else {
        writeLevelTable(S::LevelCalibration, old_.levelX);
    }

    header(S::FilterBand);
    row(old_.filterBand.data(), 2, 12, 7, "\t", "\n");

    header(S::AdmOffset);
    fixed(old_.admOffset, 0, 6);
    text("\n");
}

// Writes the knot count, one knot and value pair per line, the three extra values and the closing
// token as the old content holds it. table.values must be at least as long as table.knots.
void ProbePrmWriter::writeLevelTable(int section, const PrmLevelTable& table)
{
    header(section);
    integer(static_cast<long long>(table.knots.size()), 0, Align::Left);
    text("\n");
    for (std::size_t i = 0; i < table.knots.size(); ++i) {
        const float knotRow[2] = {table.knots[i], table.values[i]};
        row(knotRow, 2, 12, 7, "\t", "\n", Align::Left);
    }
    row(table.extra.data(), 3, 12, 7, "\t", "\n", Align::Left);
    text(table.closingToken);
    text("\n");
}

void ProbePrmWriter::writeAdmLateral()
{
    header(S::AdmLateral);
    if (old_.hasAdmLateral) {
        row(old_.admLateral.data(), 5, 12, 7, "\t", "\n");
        return;
    }
    // The stored lateral values are rotated: 1, 2, 3 are written as 3, 1, 2, followed by the two
    // offsets.
    const float fromStore[5] = {store_.lateral[2], store_.lateral[0], store_.lateral[1], store_.pitchYawOffset[0], store_.pitchYawOffset[1]};
    row(fromStore, 5, 0, 6, "\t", "\n");
}

// With the gate open, values of the old file win over the store for the scale factors and both
// encoder tables. For the tip rows and the ADM polynomials it is the other way round: loaded store
// values win.
void ProbePrmWriter::writeGatedSections()
{
    if (!store_.gateOpen) {
        // Sections this rewrite does not handle stay as they are.
        for (const PrmSpan* span : {&old_.scaleFactor2Span, &old_.rollEncoderSpan, &old_.yawEncoderSpan, &old_.tipRowsSpan, &old_.admCompensationSpan})
            if (span->present)
                verbatim(*span);
        return;
    }
    header(S::ScaleFactor2);
    if (old_.hasScaleFactor2) {
        for (double v : old_.scaleFactor2) {
            fixed(v, 12, 7);
            text("\t");
        }
        text("\n");
    } else {
        // Takes slots 8 to 19, which are exactly the rest of the 20 system parameters.
        row(store_.systemParameters.data() + 8, 12, 12, 7, "\t", "\n");
    }
    writeEncoderTable(S::RollEncoderCompensation, old_.hasRollEncoder ? old_.rollEncoder : store_.rollEncoder);
    writeEncoderTable(S::YawEncoderCompensation, old_.hasYawEncoder ? old_.yawEncoder : store_.yawEncoder);

    // If neither side has tip rows, the section is still written, with the count of the store's
    // list.
    if (store_.tipRowsLoaded || !old_.tipRowsSpan.present)
        writeTipRows(store_.tipRows);
    else
        verbatim(old_.tipRowsSpan);

    // Without a usable order in the store and without an old section, this section is left out.
    if (store_.admLoaded && store_.admOrder > 0)
        writeAdmCompensation();
    else if (old_.admCompensationSpan.present)
        verbatim(old_.admCompensationSpan);
}

void ProbePrmWriter::writeEncoderTable(int section, const std::vector<float>& table)
{
    header(section);
    integer(static_cast<long long>(table.size() / 2));
    text("\n");
    // The table is a flat list of pairs. Count and loop agree on an odd size: 7 values give a
    // count of 3 and three rows. Testing i + 1 also keeps an empty table out of the loop.
    for (std::size_t i = 0; i + 1 < table.size(); i += 2)
        row(table.data() + i, 2, 12, 7, "\t", "\n");
}

void ProbePrmWriter::writeTipRows(const std::vector<CTipOffset>& rows)
{
    header(S::OemTipOffset);
    integer(static_cast<long long>(rows.size()));
    text("\n");
    for (const CTipOffset& tip : rows) {
        fixed(tip.value, 5, 6);
        text("\t");
        integer(tip.type);
        text("\t");
        const float xyz[3] = {tip.x, tip.y, tip.z};
        // The row is closed by a tab instead of a newline because the name follows on the same
        // line.
        row(xyz, 3, 5, 6, "\t", "\t");
        text(nameToken(tip));
        text("\n");
    }
}

void ProbePrmWriter::writeAdmCompensation()
{
    header(S::AdmCompensation);
    integer(store_.admOrder);
    text("\n");
    // A polynomial of order 3 has 4 coefficients. The min below shortens the row when the vector
    // holds fewer, so nothing is read past its end.
    const int terms = store_.admOrder + 1;
    for (const auto* polynomial : {&store_.admLateral, &store_.admLongitudinal})
        row(polynomial->data(), std::min<int>(terms, static_cast<int>(polynomial->size())), 6, 15, "\t", "\n");
}

void ProbePrmWriter::writeKs3Tail()
{
    header(S::DeltaF3);
    row(store_.deltaF3.data(), 6, 12, 7, "\t", "\n", Align::Left);
    header(S::LevelVectors);
    integer(6, 0, Align::Left);
    text("\n");
    for (const auto& vector : store_.levelVectors)
        row(vector.data(), 4, 12, 7, "\t", "\n", Align::Left);
}

void ProbePrmWriter::writeSurfaces()
{
    // The store's surfaces are used only as a pair. If either is absent or undefined, both come
    // from the old file, so new and old surfaces are not mixed.
    if (store_.yawSurface && store_.pitchSurface && store_.yawSurface->IsDefined() && store_.pitchSurface->IsDefined()) {
        writeSurface(S::yawSurfaceHeader(), *store_.yawSurface);
        writeSurface(S::pitchSurfaceHeader(), *store_.pitchSurface);
        return;
    }
    for (const PrmSpan* span : {&old_.yawSurfaceSpan, &old_.pitchSurfaceSpan}) {
        if (span->present) {
            // verbatim trims leading blanks, so the empty line before a surface has to be written
            // here.
            text("\n");
            verbatim(*span);
        }
    }
}

void ProbePrmWriter::writeSurface(std::string_view surfaceHeader, const JSplineBLandform& surface)
{
    std::ostringstream stream;
    // The classic locale keeps the decimal point a dot and leaves out digit grouping, whatever the
    // program's global locale is.
    stream.imbue(std::locale::classic());
    surface.WriteBack(stream);
    text("\n");
    text(surfaceHeader);
    text("\n");
    text(stream.str());
}
