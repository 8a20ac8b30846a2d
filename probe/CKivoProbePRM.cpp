/*
 * Reads one probe's PRM file into memory, hands the tables out through accessors and writes
 * changed values back. A read parses the text and prepares the spline and interpolation tables in
 * local objects, and commits them to the members only once everything has succeeded. A rewrite
 * parses the file on disk again, merges it with the members and replaces the file in one step. The
 * two probe-model flags choose the layout for both, so they must be set before either. Reads and
 * rewrites hold the store's lock; the plain accessors and setters do not, so callers must keep
 * those apart from a read or rewrite on another thread.
 */
#include "CKivoProbePRM.h"

#include "AtomicFileWriter.h"
#include "KVResourceStrings.h"
#include "KVResult.h"
#include "MessageSink.h"
#include "ORVUtil.h"
#include "PrivateProfile.h"
#include "ProbePrmParser.h"
#include "ProbePrmWriter.h"
#include "RegularFile.h"
#include "Utf16Text.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <iterator>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Rewrites of every store in the process run one at a time.
std::mutex& rewriteMutex()
{
    // A function-local static is constructed on first use, even when several threads arrive
    // together, so it does not depend on the initialization order of other globals.
    static std::mutex mutex;
    return mutex;
}

// Reading and rewriting both come through here, so the same size limit and file-type refusal apply
// to each.
bool readWholeFile(const std::string& path, std::string& text)
{
    return RegularFile::readWhole(path, CKivoProbePRM::largestPrmFile, text);
}

// Returns an empty string when the directory cannot be determined; ReadCalibrateFile treats that
// as a file it cannot open.
std::u16string currentDirectory()
{
    char buffer[PATH_MAX];
    if (!::getcwd(buffer, sizeof buffer))
        return {};
    return Utf16Text::fromUtf8(buffer);
}

// Default tip rows are kept in the order of types 0, 2, 1, 3.
int defaultRowSlot(unsigned type)
{
    // Swaps types 1 and 2 and leaves 0 and 3 in place: type 1 goes to slot 2, type 2 to slot 1.
    // The argument indexes the array directly, so callers must have limited it to 0 to 3.
    static const int slots[4] = {0, 2, 1, 3};
    return slots[type];
}

} // namespace

CKivoProbePRM::CKivoProbePRM()
{
    tipRows_.reserve(20);
}

// Memberwise copying duplicates the tables, since they are held in vectors; pointers obtained from
// the source still refer to the source. Neither operation takes prmLock_, so the source must not
// be in the middle of a read or rewrite.
CKivoProbePRM::CKivoProbePRM(const CKivoProbePRM& other) = default;
CKivoProbePRM& CKivoProbePRM::operator=(const CKivoProbePRM& other) = default;
CKivoProbePRM::~CKivoProbePRM() = default;

// ---- Reading ---------------------------------------------------------------------------------

int CKivoProbePRM::ReadCalibrateFile(const char16_t* directory, std::uint32_t id, bool extended, bool lumoProbe, bool)
{
    std::lock_guard<FreshMutex> guard(prmLock_);
    std::u16string folder(directory ? directory : u"", Utf16Text::boundedLength(directory, SIZE_MAX));
    // A null or empty directory means the process's current directory, looked up at each read.
    if (folder.empty())
        folder = currentDirectory();
    // Folder "/data" and id 42 give "/data/42-KivoProbe.prm", or "/data/42-LumoProbe.prm" when
    // lumoProbe is set.
    const std::u16string path = folder + u"/" + Utf16Text::fromUtf8(std::to_string(id)) + (lumoProbe ? u"-LumoProbe.prm" : u"-KivoProbe.prm");
    // The path may have 254 units at most, leaving room for a terminator within pathSize. Testing
    // the folder again catches a failed directory lookup, which would otherwise turn the path into
    // one at the file system's root.
    if (folder.empty() || path.size() >= static_cast<std::size_t>(pathSize))
        return kv::prmCannotOpen;

    std::string text;
    if (!readWholeFile(Utf16Text::toUtf8(path), text))
        return kv::prmCannotOpen;
    ProbePrmContent content;
    ProbePrmParser parser(text, ks3OrLp2());
    if (parser.readForStore(id, extended, content) != kv::ok) {
        // Only a mismatch between the requested id and the one in the file is shown to the user;
        // other layout errors are reported by the return code alone.
        if (parser.idMismatch())
            MessageSink::show(KVResourceStrings::text(KVResourceStrings::caption),
                              "Accessory ID " + std::to_string(id) + " doesn't match PRM ID " + std::to_string(parser.fileId()) + "!",
                              MessageSink::Icon::Error);
        return kv::prmFormatError;
    }
    // Slot 0 holds the level X table and slots 1 to 6 hold levels 1 to 6, so level k of the
    // content goes to slot k + 1. Without either probe-model flag, slots 1 to 6 stay empty.
    std::array<LevelTable, 7> levels;
    if (!prepareLevelTable(content.levelX, levels[0]))
        return kv::prmFormatError;
    for (int k = 0; ks3OrLp2() && k < 6; ++k)
        if (!prepareLevelTable(content.levels[k], levels[k + 1]))
            return kv::prmFormatError;
    Interpolation interpolation;
    if (!prepareInterpolation(content, interpolation))
        return kv::prmFormatError;

    // Nothing below can reject the file, so this is the point where the store starts to change.
    // The directory and id must be set before commit, because commitTipRows builds the name of the
    // stylus INI file from them.
    directory_ = folder;
    path_ = path;
    probeId_ = id;
    // The tail of the file counts as read when the caller asked for the extended form or when a
    // probe-model flag is set, the same condition UpdateCalibrateFile uses for its gate.
    commit(content, levels, interpolation, extended || ks3OrLp2());
    return kv::ok;
}

// Builds the raw and coefficient arrays for one level. With 5 knots and 3 extra values, raw gets 8
// entries, coef gets 20 and CubicSplines receives 4 as its count. An empty table is accepted
// without calling CubicSplines, which would otherwise receive -1.
bool CKivoProbePRM::prepareLevelTable(const PrmLevelTable& source, LevelTable& table)
{
    const int size = static_cast<int>(source.knots.size());
    table.size = size;
    table.raw = source.knots;
    table.raw.insert(table.raw.end(), source.extra.begin(), source.extra.end());
    table.coef.assign(4 * static_cast<std::size_t>(size), 0.0);
    // Knots that do not ascend (a duplicate above all) make the table unusable.
    return size == 0 || CubicSplines(source.knots.data(), source.values.data(), size - 1, table.coef.data());
}

// Runs the scattered-data interpolation once for yaw and once for pitch, to fill the work arrays
// that getWK1, getWK2, getIWK1 and getIWK2 hand out. The single interpolated value zi is
// discarded. The grids need at least one point, since the first one serves as the query position.
bool CKivoProbePRM::prepareInterpolation(const ProbePrmContent& c, Interpolation& out)
{
    // Every grid point takes part, whatever the shape of the table.
    const int points = c.rows * c.cols;
    // The routine needs 17 doubles and 39 integers of workspace per data point: a 10 by 10 grid
    // has 100 points and takes 1700 doubles and 3900 integers for each of the two runs.
    out.wk1.assign(17 * static_cast<std::size_t>(points), 0.0);
    out.wk2.assign(out.wk1.size(), 0.0);
    out.iwk1.assign(39 * static_cast<std::size_t>(points), 0);
    out.iwk2.assign(out.iwk1.size(), 0);
    // Mode 1 makes the routine compute everything from new data instead of reusing earlier work
    // arrays; nip asks for one output point. Both are named constants because the Fortran-style
    // interface takes addresses.
    const int md = 1, nip = 1;
    double xi = c.yawGrid[0], yi = c.pitchGrid[0], zi = 0.0;
    int yawError = 0;
    sdbi3p_(&md, &points, c.yawGrid.data(), c.pitchGrid.data(), c.deltaYaw.data(), &nip, &xi, &yi, &zi, &yawError,
            out.wk1.data(), out.iwk1.data(), &out.outputs.x, &out.outputs.y);
    sdbi3p_(&md, &points, c.yawGrid.data(), c.pitchGrid.data(), c.deltaPitch.data(), &nip, &xi, &yi, &zi, &out.ier,
            out.wk2.data(), out.iwk2.data(), &out.outputs.z, &out.outputs.w);
    // The pitch run's code is kept if it is not zero, otherwise the yaw run's code takes its
    // place. A positive result rejects the file.
    if (out.ier == 0)
        out.ier = yawError;
    return out.ier <= 0;
}

// Moves the validated content into the members. The content, levels and interpolation are left
// hollow afterwards, so the caller must not use them again.
void CKivoProbePRM::commit(ProbePrmContent& c, std::array<LevelTable, 7>& levels, Interpolation& interpolation, bool tailRead)
{
    ClearPrmMem();
    polynomialOrder_ = c.polynomialOrder;
    yawPolynomial_ = std::move(c.yawPolynomial);
    pitchPolynomial_ = std::move(c.pitchPolynomial);
    rollPolynomial_ = std::move(c.rollPolynomial);
    rows_ = c.rows;
    cols_ = c.cols;
    yawGrid_ = std::move(c.yawGrid);
    pitchGrid_ = std::move(c.pitchGrid);
    deltaYaw_ = std::move(c.deltaYaw);
    deltaPitch_ = std::move(c.deltaPitch);
    // Must follow the moves above, since it reads the grids from the members and the content's own
    // vectors have been emptied.
    cellIndex_.build(yawGrid_.data(), pitchGrid_.data(), rows_, cols_);
    levelCoef_ = {c.levelCoef[0], c.levelCoef[1]};
    // Rows beyond the file's count must not keep a previous probe's values.
    for (auto& row : tipOffsetRows_)
        std::fill(std::begin(row), std::end(row), 0.0f);
    // The store has four rows of three offsets; further rows in the content are ignored, and
    // missing ones stay at the zeros just written.
    for (std::size_t r = 0; r < 4 && r < c.tipOffsetRows.size(); ++r)
        std::copy(c.tipOffsetRows[r].begin(), c.tipOffsetRows[r].end(), tipOffsetRows_[r]);
    // The first row is the starting tip offset. commitTipRows runs later and may replace it with
    // the row selected in the INI file, so the order matters.
    tipOffset_ = {tipOffsetRows_[0][0], tipOffsetRows_[0][1], tipOffsetRows_[0][2]};
    std::copy(c.scaleFactor.begin(), c.scaleFactor.end(), sysParam_.begin());
    thermal_ = {c.thermal[0], c.thermal[1]};
    if (ks3OrLp2()) {
        correction2D_ = std::move(c.correction2D);
        correctionCount_ = c.correctionRows * c.correctionCols;
        gyro_ = c.gyro;
        // levels is shifted by one because its slot 0 is level X. The first extra value of each
        // level is its negative limit and the second its positive limit.
        for (int k = 0; k < 6; ++k) {
            levels_[k] = std::move(levels[k + 1]);
            levelNegativeLimits_[k] = c.levels[k].extra[0];
            levelPositiveLimits_[k] = c.levels[k].extra[1];
        }
    } else {
        pnyScales_ = {c.pitchYawScale[0], c.pitchYawScale[1]};
        levelX_ = std::move(levels[0]);
    }
    std::copy(c.angleRange.begin(), c.angleRange.end(), attitudeLimits_.begin());
    filterBand_ = {c.filterBand[0], c.filterBand[1]};
    admOffset_ = c.admOffset;
    // The file's order differs from the member's: {1.515, 20, 11.4, 0, 0} becomes lateral_ {20,
    // 11.4, 1.515} and pnyOffset_ {0, 0}. takeRewriteValues applies the same reordering, so the
    // two must change together.
    lateral_ = {c.admLateral[1], c.admLateral[2], c.admLateral[0]};
    pnyOffset_ = {c.admLateral[3], c.admLateral[4]};

    // A tail block missing from the file leaves its member as it was, apart from the tip rows,
    // which ClearPrmMem has already emptied.
    if (tailRead) {
        if (c.hasScaleFactor2)
            std::copy(c.scaleFactor2.begin(), c.scaleFactor2.end(), sysParam_.begin() + 8);
        if (c.hasRollEncoder)
            rollEncoder_ = std::move(c.rollEncoder);
        if (c.hasYawEncoder)
            yawEncoder_ = std::move(c.yawEncoder);
        if (c.hasAdmCompensation) {
            admOrder_ = c.admOrder;
            admLateral_ = std::move(c.admLateralPolynomial);
            admLongitudinal_ = std::move(c.admLongitudinalPolynomial);
        }
        if (c.hasTipRows)
            commitTipRows(c);
    }
    // These flags describe this read alone. The rewrite needs them because the ADM tables in
    // memory can come from an earlier read.
    tipRowsLoaded_ = tailRead && c.hasTipRows;
    admLoaded_ = tailRead && c.hasAdmCompensation;
    if (c.hasDeltaF3)
        deltaF3_ = c.deltaF3;
    if (c.hasLevelVectors) {
        levelVectors_ = {};
        for (std::size_t r = 0; r < 6 && r < c.levelVectors.size(); ++r)
            levelVectors_[r] = c.levelVectors[r];
        if (!c.levelVectors.empty())
            firstLevelVector_ = {c.levelVectors[0][0], c.levelVectors[0][1], c.levelVectors[0][2]};
    }
    // Unlike the optional blocks above, a surface missing from the file is replaced by an empty
    // one, so no earlier probe's surface remains.
    yawSurface_ = c.hasYawSurface ? std::move(c.yawSurface) : JSplineBLandform();
    pitchSurface_ = c.hasPitchSurface ? std::move(c.pitchSurface) : JSplineBLandform();
    interpolation_ = std::move(interpolation);
    // Keeps the global parameters equal to the first eight system parameters after a read;
    // updateGlbParam sets both for the same reason.
    std::copy(sysParam_.begin(), sysParam_.begin() + 8, globalParams_.begin());
    // Has to come last: commitTipRows chooses the default tips only while this is still false.
    readFlag_ = true;
}

void CKivoProbePRM::commitTipRows(const ProbePrmContent& c)
{
    tipRows_ = c.tipRows;
    tipRowCount_ = static_cast<int>(tipRows_.size());
    double zSum = 0.0;
    int zCount = 0;
    for (std::size_t i = 0; i < tipRows_.size(); ++i) {
        const CTipOffset& row = tipRows_[i];
        if (row.type == 0) {
            zSum += row.z;
            ++zCount;
        }
        // Until the first successful read, the first row of a type whose value is not the
        // placeholder (100 for type 0, 50 for the others) becomes that type's default.
        if (readFlag_ || row.type < 0 || row.type > 3)
            continue;
        // Converted only after the range check, because a negative type would become a huge index.
        const unsigned t = static_cast<unsigned>(row.type);
        const float placeholder = t == 0 ? 100.0f : 50.0f;
        // A default that still holds the placeholder gives way to the next row of its type. Type 0
        // rows with values 100, 3 and 5 settle on the second row; if every row holds 100, the last
        // one remains. A tip defined through a setter before the first read stays unless its value
        // is the placeholder.
        if (!defaultTipDefined_[t] || defaultTips_[t].value == placeholder) {
            defaultTips_[t] = row;
            defaultTipDefined_[t] = true;
            defaultTipMask_ |= static_cast<std::uint8_t>(1u << t);
            defaultTipRows_[defaultRowSlot(t)] = static_cast<int>(i);
        }
    }
    // Without a type 0 row the earlier mean stays, which also avoids dividing by zero. Heights 10
    // and 12 give 11.
    if (zCount > 0)
        meanTipZ_ = static_cast<float>(zSum / zCount);
    // An index outside the rows just read is ignored, leaving both the tip offset from the first
    // offset row and the current stylus unchanged.
    const int stylus = stylusSetting();
    if (stylus >= 0 && stylus < tipRowCount_) {
        const CTipOffset& row = tipRows_[stylus];
        tipOffset_ = {row.x, row.y, row.z};
        currentStylus_ = stylus;
    }
}

// Reads the stylus index from the INI file beside the PRM file, for id 42 "ORVInterface-42.INI",
// with 0 as the fallback. The value is not checked here, so each caller has to compare it with the
// number of tip rows.
int CKivoProbePRM::stylusSetting() const
{
    const std::string ini = directoryUtf8() + "/ORVInterface-" + std::to_string(probeId_) + ".INI";
    return PrivateProfile::readInt(ini, "ORVInterface/KV360", "Stylus", 0);
}

std::string CKivoProbePRM::directoryUtf8() const
{
    return Utf16Text::toUtf8(directory_);
}

// Empties the tables that a read is about to replace. Encoder tables, ADM polynomials, surfaces
// and scalar values are not touched, so this does not return the store to its initial state.
// commit calls it only after the new content has passed every check.
void CKivoProbePRM::ClearPrmMem()
{
    yawGrid_.clear();
    pitchGrid_.clear();
    deltaYaw_.clear();
    deltaPitch_.clear();
    yawPolynomial_.clear();
    pitchPolynomial_.clear();
    rollPolynomial_.clear();
    levelX_ = LevelTable();
    for (auto& level : levels_)
        level = LevelTable();
    correction2D_.clear();
    tipRows_.clear();
}

void CKivoProbePRM::DisplayErrMsg(unsigned id, bool show)
{
    if (show)
        MessageSink::show(KVResourceStrings::text(KVResourceStrings::caption), KVResourceStrings::text(id), MessageSink::Icon::Error);
}

// ---- Rewriting -------------------------------------------------------------------------------

int CKivoProbePRM::UpdateCalibrateFile(bool extended)
{
    // The store's lock first, then the process-wide one: the same order for every caller.
    std::lock_guard<FreshMutex> guard(prmLock_);
    // Stores that share a directory also share the temporary file name used below, so the store's
    // own lock would not keep their rewrites apart.
    std::lock_guard<std::mutex> rewriteGuard(rewriteMutex());
    const std::string path = Utf16Text::toUtf8(path_);
    // The status serves twice: it shows that the file exists, and its mode bits are carried over
    // to the new file. An empty path means no read has succeeded yet.
    struct stat status {};
    if (path_.empty() || ::stat(path.c_str(), &status) != 0)
        return 0;
    std::string oldText;
    if (!readWholeFile(path, oldText))
        return kv::prmCannotOpen;
    // Must match the way the file was laid out at reading, since it decides whether the parser and
    // the writer deal with the tail.
    const bool gateOpen = extended || ks3OrLp2();
    ProbePrmContent old;
    ProbePrmParser parser(oldText, ks3OrLp2());
    if (parser.readForRewrite(gateOpen, old) != kv::ok)
        return kv::prmFormatError;

    // Collects the members the writer may put into the new text. The surfaces are passed by
    // address, so they must stay unchanged until compose returns; the lock held here keeps other
    // reads and rewrites away.
    PrmStoreValues store;
    store.gateOpen = gateOpen;
    store.ks3OrLp2 = ks3OrLp2();
    store.globalParameters = globalParams_;
    store.tipOffset = tipOffset_;
    store.lateral = {lateral_.x, lateral_.y, lateral_.z};
    store.pitchYawOffset = {pnyOffset_.x, pnyOffset_.y};
    store.systemParameters = sysParam_;
    store.rollEncoder = rollEncoder_;
    store.yawEncoder = yawEncoder_;
    store.tipRowsLoaded = tipRowsLoaded_;
    store.tipRows = tipRows_;
    store.admLoaded = admLoaded_;
    store.admOrder = admOrder_;
    store.admLateral = admLateral_;
    store.admLongitudinal = admLongitudinal_;
    store.deltaF3 = deltaF3_;
    store.levelVectors = levelVectors_;
    store.yawSurface = &yawSurface_;
    store.pitchSurface = &pitchSurface_;
    std::string newText;
    // The whole text is composed in memory first, so a value that cannot be written is found
    // before anything on disk is touched.
    if (!ProbePrmWriter(oldText, old, store).compose(newText))
        return kv::prmFormatError;
    // Placed in the PRM directory because the final rename has to stay within one file system to
    // replace the target in one step.
    const std::string temporary = directoryUtf8() + "/$tmp.prm";
    // Keeps only the permission bits of the old mode and adds write access for the owner: 0444
    // becomes 0644.
    if (!AtomicFileWriter::replace(path, temporary, newText, (status.st_mode & 0777) | S_IWUSR))
        return kv::prmCannotOpen;
    // Runs only after the file has been replaced, so a failed rewrite leaves these members as they
    // were.
    takeRewriteValues(old, gateOpen);
    return kv::prmRewritten;
}

// Brings values from the old file back into the store. Attitude limits and PNY scales are not
// passed to the writer, so changes made to the limits through setAttitudeLimits, or to the scales
// on a probe without a model flag, are dropped at the next rewrite.
void CKivoProbePRM::takeRewriteValues(const ProbePrmContent& old, bool gateOpen)
{
    if (ks3OrLp2()) {
        correction2D_ = old.correction2D;
        correctionCount_ = old.correctionRows * old.correctionCols;
        gyro_ = old.gyro;
    } else {
        pnyScales_ = {old.pitchYawScale[0], old.pitchYawScale[1]};
    }
    std::copy(old.angleRange.begin(), old.angleRange.end(), attitudeLimits_.begin());
    if (old.hasAdmLateral) {
        lateral_ = {old.admLateral[1], old.admLateral[2], old.admLateral[0]};
        pnyOffset_ = {old.admLateral[3], old.admLateral[4]};
    }
    if (!gateOpen)
        return;
    if (old.hasScaleFactor2)
        std::copy(old.scaleFactor2.begin(), old.scaleFactor2.end(), sysParam_.begin() + 8);
    if (old.hasRollEncoder)
        rollEncoder_ = old.rollEncoder;
    if (old.hasYawEncoder)
        yawEncoder_ = old.yawEncoder;
    if (old.tipRowsSpan.present)
        tipRowCount_ = static_cast<int>(tipRows_.size());
}

int CKivoProbePRM::updateTipOffset(D_VECTOR3 tipOffset)
{
    if (!readFlag_)
        return kv::prmNotLoaded;
    std::lock_guard<FreshMutex> guard(prmLock_);
    // The new offset stays in the store even if the rewrite fails. UpdateCalibrateFile takes the
    // same lock again on this thread, so prmLock_ has to be one that its holder can lock
    // repeatedly.
    tipOffset_ = tipOffset;
    return UpdateCalibrateFile(true);
}

int CKivoProbePRM::updateGlbParam(const double* parameters)
{
    if (!readFlag_)
        return kv::prmNotLoaded;
    if (!parameters)
        return kv::missingParameters;
    {
        // The inner scope releases the lock before the rewrite takes it. Both arrays get the eight
        // values, as both are handed to the writer.
        std::lock_guard<FreshMutex> guard(prmLock_);
        std::copy(parameters, parameters + 8, globalParams_.begin());
        std::copy(parameters, parameters + 8, sysParam_.begin());
    }
    return UpdateCalibrateFile(false);
}

// ---- Probe-model flags -----------------------------------------------------------------------

bool CKivoProbePRM::setKivoscan3(bool on)
{
    // Either model flag selects the same layout, as ks3OrLp2 combines them. Setting one does not
    // convert tables already loaded; it takes effect at the next read or rewrite.
    ks3_ = on;
    return true;
}

void CKivoProbePRM::setLumoprobe2(bool on)
{
    lp2_ = on;
}

// ---- Copy-out accessors ----------------------------------------------------------------------

#define REQUIRE_READ()                 \
    if (!readFlag_)                    \
        return kv::prmNotLoaded;
// The read status is tested before the pointer, so a null pointer on an unread store gives
// prmNotLoaded. Both macros expand to bare statements that return, so they fit only at the top of
// a function body that returns a status.
#define REQUIRE_READ_AND(pointer)      \
    REQUIRE_READ()                     \
    if (!(pointer))                    \
        return kv::missingArgument;

int CKivoProbePRM::getDefTipOffset(D_VECTOR3& out) const
{
    REQUIRE_READ()
    out = tipOffset_;
    return kv::ok;
}

int CKivoProbePRM::getAttitudeLimits(float* out) const
{
    // out must hold six floats; the limits are stored as doubles and lose precision here.
    REQUIRE_READ_AND(out)
    for (int i = 0; i < 6; ++i)
        out[i] = static_cast<float>(attitudeLimits_[i]);
    return kv::ok;
}

int CKivoProbePRM::getFilterBand(F_VECTOR2& out) const
{
    REQUIRE_READ()
    out = filterBand_;
    return kv::ok;
}

int CKivoProbePRM::getLevelParam(F_VECTOR2& out) const
{
    REQUIRE_READ()
    out = levelCoef_;
    return kv::ok;
}

int CKivoProbePRM::getPNYscales(F_VECTOR2& out) const
{
    REQUIRE_READ()
    out = pnyScales_;
    return kv::ok;
}

int CKivoProbePRM::getPNYOffset(F_VECTOR2& out) const
{
    REQUIRE_READ()
    out = pnyOffset_;
    return kv::ok;
}

int CKivoProbePRM::getThermalParam(F_VECTOR2& out) const
{
    REQUIRE_READ()
    out = thermal_;
    return kv::ok;
}

int CKivoProbePRM::getLateralParam(F_VECTOR3& out) const
{
    REQUIRE_READ()
    out = lateral_;
    return kv::ok;
}

int CKivoProbePRM::getADMOffset(float& out) const
{
    REQUIRE_READ()
    out = admOffset_;
    return kv::ok;
}

int CKivoProbePRM::get2DCoef1(LVECTOR4& out) const
{
    REQUIRE_READ()
    out = interpolation_.outputs;
    return kv::ok;
}

int CKivoProbePRM::getLevelPositiveLimits(float* out) const
{
    REQUIRE_READ_AND(out)
    std::copy(levelPositiveLimits_.begin(), levelPositiveLimits_.end(), out);
    return kv::ok;
}

int CKivoProbePRM::getLevelNegativeLimits(float* out) const
{
    REQUIRE_READ_AND(out)
    std::copy(levelNegativeLimits_.begin(), levelNegativeLimits_.end(), out);
    return kv::ok;
}

int CKivoProbePRM::getLevelVectors(float* out) const
{
    // Writes 24 floats, six rows of four, one row after another.
    REQUIRE_READ_AND(out)
    for (const auto& row : levelVectors_)
        out = std::copy(row.begin(), row.end(), out);
    return kv::ok;
}

int CKivoProbePRM::getGyroVectors(double* out) const
{
    // Writes 36 doubles, four rows of nine, one row after another.
    REQUIRE_READ_AND(out)
    for (const auto& row : gyro_)
        out = std::copy(row.begin(), row.end(), out);
    return kv::ok;
}

// Writes four doubles per knot, so the caller must size the buffer from the matching table size: 5
// knots need 20 doubles. An empty level writes nothing and still returns ok. k is not checked and
// must be 0 to 5.
int CKivoProbePRM::copyLevelCalib(int k, double* out) const
{
    REQUIRE_READ_AND(out)
    std::copy(levels_[k].coef.begin(), levels_[k].coef.end(), out);
    return kv::ok;
}

// Writes the knots followed by the further values, so the buffer needs more room than the table
// size alone: 5 knots and 3 further values take 8 floats.
int CKivoProbePRM::copyLevelRaw(int k, float* out) const
{
    REQUIRE_READ_AND(out)
    std::copy(levels_[k].raw.begin(), levels_[k].raw.end(), out);
    return kv::ok;
}

// The public names count levels from 1, the array from 0.
int CKivoProbePRM::getLevel1CalibTable(double* out) const { return copyLevelCalib(0, out); }
int CKivoProbePRM::getLevel2CalibTable(double* out) const { return copyLevelCalib(1, out); }
int CKivoProbePRM::getLevel3CalibTable(double* out) const { return copyLevelCalib(2, out); }
int CKivoProbePRM::getLevel4CalibTable(double* out) const { return copyLevelCalib(3, out); }
int CKivoProbePRM::getLevel5CalibTable(double* out) const { return copyLevelCalib(4, out); }
int CKivoProbePRM::getLevel6CalibTable(double* out) const { return copyLevelCalib(5, out); }
int CKivoProbePRM::getLevel1RawPointer(float* out) const { return copyLevelRaw(0, out); }
int CKivoProbePRM::getLevel2RawPointer(float* out) const { return copyLevelRaw(1, out); }
int CKivoProbePRM::getLevel3RawPointer(float* out) const { return copyLevelRaw(2, out); }
int CKivoProbePRM::getLevel4RawPointer(float* out) const { return copyLevelRaw(3, out); }
int CKivoProbePRM::getLevel5RawPointer(float* out) const { return copyLevelRaw(4, out); }
int CKivoProbePRM::getLevel6RawPointer(float* out) const { return copyLevelRaw(5, out); }

int CKivoProbePRM::getTipOffset(float* out) const
{
    REQUIRE_READ_AND(out)
    for (const auto& row : tipOffsetRows_)
        out = std::copy(std::begin(row), std::end(row), out);
    // The copy loop has moved the pointer past the twelve floats it wrote; this returns it to the
    // first row so that the stylus can overwrite it.
    out -= 12;
    // The device library's stylus choice overrides the first row, read anew at every call.
    const int stylus = stylusSetting();
    // The sign is tested first, because a negative index cast to an unsigned type would become
    // very large. An index without a row leaves the file's first row in place.
    if (stylus >= 0 && static_cast<std::size_t>(stylus) < tipRows_.size()) {
        out[0] = tipRows_[stylus].x;
        out[1] = tipRows_[stylus].y;
        out[2] = tipRows_[stylus].z;
    }
    return kv::ok;
}

int CKivoProbePRM::getTipOffsetOEM(CTipOffset& out, unsigned index) const
{
    // An index past the last row gives the same code as an unread store, so callers cannot tell
    // the two apart from the result.
    REQUIRE_READ()
    if (index >= tipRows_.size())
        return kv::prmNotLoaded;
    out = tipRows_[index];
    return kv::ok;
}

// ---- Setters ---------------------------------------------------------------------------------

int CKivoProbePRM::setAttitudeLimits(const float* in)
{
    // Like the setters below, this changes memory only; no file is written. Six floats are read
    // from the pointer.
    REQUIRE_READ_AND(in)
    std::copy(in, in + 6, attitudeLimits_.begin());
    return kv::ok;
}

int CKivoProbePRM::setFilterBand(const F_VECTOR2& in)
{
    REQUIRE_READ()
    filterBand_ = in;
    return kv::ok;
}

int CKivoProbePRM::setLevelParam(const F_VECTOR2& in)
{
    REQUIRE_READ()
    levelCoef_ = in;
    return kv::ok;
}

int CKivoProbePRM::setPNYscales(const F_VECTOR2& in)
{
    REQUIRE_READ()
    pnyScales_ = in;
    return kv::ok;
}

int CKivoProbePRM::setPNYOffset(const F_VECTOR2& in)
{
    REQUIRE_READ()
    pnyOffset_ = in;
    return kv::ok;
}

int CKivoProbePRM::setThermalParam(const F_VECTOR2& in)
{
    REQUIRE_READ()
    thermal_ = in;
    return kv::ok;
}

int CKivoProbePRM::setLateralParam(const F_VECTOR3& in)
{
    REQUIRE_READ()
    lateral_ = in;
    return kv::ok;
}

int CKivoProbePRM::setADMOffset(float in)
{
    REQUIRE_READ()
    admOffset_ = in;
    return kv::ok;
}

int CKivoProbePRM::set2DCoef1(const LVECTOR4& in)
{
    REQUIRE_READ()
    interpolation_.outputs = in;
    return kv::ok;
}

// Replaces an existing row but does not add one: an index past the end changes nothing and still
// returns ok.
int CKivoProbePRM::setTipOffsetOEM(CTipOffset& in, unsigned index)
{
    REQUIRE_READ()
    if (index < tipRows_.size())
        tipRows_[index] = in;
    return kv::ok;
}

#undef REQUIRE_READ_AND
#undef REQUIRE_READ

// ---- Tables by pointer and sizes -------------------------------------------------------------

namespace {

template <typename T>
const T* dataOrNull(const std::vector<T>& v)
{
    // An empty vector may return a non-null data pointer, so the test gives callers one dependable
    // sign that there is no table.
    return v.empty() ? nullptr : v.data();
}

} // namespace

// These pointers refer to the store's own vectors and are not copies. A successful read
// invalidates them, and a rewrite can do so for the correction factors and encoder tables, so
// fetch them again after either.
const double* CKivoProbePRM::getYawPolynomial() const { return dataOrNull(yawPolynomial_); }
const double* CKivoProbePRM::getPitchPolynomial() const { return dataOrNull(pitchPolynomial_); }
const double* CKivoProbePRM::getRollPolynomial() const { return dataOrNull(rollPolynomial_); }
const double* CKivoProbePRM::getYawMatrix() const { return dataOrNull(yawGrid_); }
const double* CKivoProbePRM::getPitchMatrix() const { return dataOrNull(pitchGrid_); }
const double* CKivoProbePRM::getDeltaYawMatrix() const { return dataOrNull(deltaYaw_); }
const double* CKivoProbePRM::getDeltaPitchMatrix() const { return dataOrNull(deltaPitch_); }
const double* CKivoProbePRM::getADMLateralPolynomialCoef() const { return dataOrNull(admLateral_); }
const double* CKivoProbePRM::getADMLongitudinalPolynomialCoef() const { return dataOrNull(admLongitudinal_); }
const double* CKivoProbePRM::get2DCorrectionFactors() const { return dataOrNull(correction2D_); }
const float* CKivoProbePRM::getEncoderRollCompTable() const { return dataOrNull(rollEncoder_); }
const float* CKivoProbePRM::getEncoderYawCompTable() const { return dataOrNull(yawEncoder_); }
const float* CKivoProbePRM::getLevelXRawPointer() const { return dataOrNull(levelX_.raw); }
const double* CKivoProbePRM::getLevelXCalibTable() const { return dataOrNull(levelX_.coef); }
const double* CKivoProbePRM::getWK1() const { return dataOrNull(interpolation_.wk1); }
const double* CKivoProbePRM::getWK2() const { return dataOrNull(interpolation_.wk2); }
const int* CKivoProbePRM::getIWK1() const { return dataOrNull(interpolation_.iwk1); }
const int* CKivoProbePRM::getIWK2() const { return dataOrNull(interpolation_.iwk2); }

int CKivoProbePRM::getPolynomialSize() const { return polynomialOrder_; }
int CKivoProbePRM::get2DMatrixSizeRow() const { return rows_; }
int CKivoProbePRM::get2DMatrixSizeCol() const { return cols_; }
int CKivoProbePRM::getADMPolynomialSize() const { return admOrder_; }
// The encoder tables hold two floats per entry, and the size counts entries: 10 floats give 5.
int CKivoProbePRM::getEncoderRollCompTableSize() const { return static_cast<int>(rollEncoder_.size() / 2); }
int CKivoProbePRM::getEncoderYawCompTableSize() const { return static_cast<int>(yawEncoder_.size() / 2); }
int CKivoProbePRM::getLevelXTableSize() const { return levelX_.size; }
int CKivoProbePRM::levelSize(int k) const { return levels_[k].size; }
// Only level 1 reports an unread store by a code; the other level sizes are simply 0 until a read
// fills them.
int CKivoProbePRM::getLevel1TableSize() const { return readFlag_ ? levelSize(0) : kv::prmNotLoaded; }
int CKivoProbePRM::getLevel2TableSize() const { return levelSize(1); }
int CKivoProbePRM::getLevel3TableSize() const { return levelSize(2); }
int CKivoProbePRM::getLevel4TableSize() const { return levelSize(3); }
int CKivoProbePRM::getLevel5TableSize() const { return levelSize(4); }
int CKivoProbePRM::getLevel6TableSize() const { return levelSize(5); }
// Zero or negative after a successful read, because prepareInterpolation rejects a positive code.
int CKivoProbePRM::getIER() const { return interpolation_.ier; }

// ---- Other accessors -------------------------------------------------------------------------

int CKivoProbePRM::getSysParam(double* out) const
{
    // Works without a successful read, giving zeros if nothing has been set. out must hold 20
    // doubles.
    if (!out)
        return kv::missingParameters;
    std::copy(sysParam_.begin(), sysParam_.end(), out);
    return kv::ok;
}

int CKivoProbePRM::getDeltaF3Parameters(D_VECTOR8& out) const
{
    // Swaps the two halves: stored {1, 2, 3, 4, 5, 6} comes out as {4, 5, 6, 1, 2, 3}. Elements of
    // out past the sixth are left as they were.
    for (int i = 0; i < 3; ++i) {
        out.v[i] = deltaF3_[i + 3];
        out.v[i + 3] = deltaF3_[i];
    }
    return kv::ok;
}

int CKivoProbePRM::getPRMFilePath(char16_t* buffer) const
{
    if (!buffer)
        return kv::missingArgument;
    // Despite its name the method returns the directory without the file name. One unit is
    // reserved for the terminator, so a buffer of pathSize units is enough for any length.
    const std::size_t length = std::min<std::size_t>(directory_.size(), pathSize - 1);
    std::copy(directory_.begin(), directory_.begin() + length, buffer);
    buffer[length] = 0;
    return kv::ok;
}

bool CKivoProbePRM::getPrmFileReadStatus() const
{
    return readFlag_;
}

int CKivoProbePRM::updateSysParam(const double* in)
{
    if (!in)
        return kv::missingParameters;
    // Reads 20 values and, unlike updateGlbParam, writes no file and leaves globalParams_ alone.
    std::copy(in, in + 20, sysParam_.begin());
    return kv::ok;
}

// ---- Default tips ----------------------------------------------------------------------------

int CKivoProbePRM::getDefaultTip(CTipOffset& out, unsigned type)
{
    if (type > 3)
        return kv::ok;
    // One bit per type: type 2 tests the value 4. The bits are set by commitTipRows when it picks
    // a default from the file.
    if (!(defaultTipMask_ & (1u << type)))
        return kv::defaultTipUndefined;
    defaultTipDefined_[type] = true;
    out = defaultTips_[type];
    return kv::ok;
}

int CKivoProbePRM::setDefaultTip(CTipOffset tip, bool)
{
    if (tip.type < 0 || tip.type > 3)
        return kv::ok;
    defaultTipDefined_[tip.type] = true;
    defaultTips_[tip.type] = tip;
    return kv::ok;
}

int CKivoProbePRM::setDefaultTipSelectionNum(CTipOffset tip, bool defined, int row)
{
    if (tip.type < 0 || tip.type > 3)
        return kv::ok;
    // The signed range check has to precede this conversion, since the result indexes the arrays
    // directly.
    const unsigned type = static_cast<unsigned>(tip.type);
    defaultTipDefined_[type] = defined;
    defaultTips_[type] = defined ? tip : CTipOffset();
    defaultTipRows_[defaultRowSlot(type)] = defined ? row : 0;
    return kv::ok;
}

int CKivoProbePRM::getDefaultTipRow(unsigned type) const
{
    // Goes through the same slot mapping as the code that stores the rows, so type 1 reads slot 2.
    // Slots start at -1, meaning that no row has been chosen.
    return type > 3 ? -1 : defaultTipRows_[defaultRowSlot(type)];
}

int CKivoProbePRM::getCurrentStylusIndex() const
{
    return currentStylus_;
}

void CKivoProbePRM::setCurrentStylusIndex(int index)
{
    // Records the index without checking it and leaves tipOffset_ alone. A later read may replace
    // it with the stylus from the INI file.
    currentStylus_ = index;
}

float CKivoProbePRM::getMeanTipZ() const
{
    // Covers type 0 rows only and is computed at reading, so changing a row through
    // setTipOffsetOEM does not alter it.
    return meanTipZ_;
}

const JSplineBLandform& CKivoProbePRM::getYawSurface() const
{
    return yawSurface_;
}

const JSplineBLandform& CKivoProbePRM::getPitchSurface() const
{
    return pitchSurface_;
}

const GridCellIndex& CKivoProbePRM::getCellIndex() const
{
    return cellIndex_;
}
