/*
 * Sorts capture records by whether both beam flags are zero, and builds the file's cells from the
 * capture's wider records. The constructor works out the cell layout once; scan() then counts new
 * records on each poll, and keptRecords() tests the flags again, independently of those counts.
 */
#include "BeamCheckedRecords.h"

#include "CaptureColumnTable.h"

#include <algorithm>
#include <limits>

// m_fileMask must stay declared before the other members, since their initialisers read it through
// captureMask().
BeamCheckedRecords::BeamCheckedRecords(quint64 fileMask)
    : m_fileMask(fileMask)
    , m_cellOrder(CaptureColumnTable::cellOrder(captureMask()))
    , m_distanceErrorCell(CaptureColumnTable::cellIndex(captureMask(), TCK_FIELD_DISTANCE_ERROR))
    , m_pathErrorCell(CaptureColumnTable::cellIndex(captureMask(), TCK_FIELD_PATH_ERROR))
{
}

// Doubled in 64 bits, then capped: 3,000,000,000 points give 4,294,967,295, not a wrapped number.
unsigned BeamCheckedRecords::roomFor(unsigned points)
{
    return unsigned(std::min<quint64>(2ull * points, std::numeric_limits<unsigned>::max()));
}

unsigned BeamCheckedRecords::fileFields() const
{
    return unsigned(CaptureColumnTable::cellCount(m_fileMask));
}

void BeamCheckedRecords::reset()
{
    m_valid = 0;
    m_invalid = 0;
}

bool BeamCheckedRecords::holdsDistance(const GDATCAP_TYPE *record) const
{
    return record[m_distanceErrorCell].i == 0 && record[m_pathErrorCell].i == 0;
}

bool BeamCheckedRecords::cellInFile(int cell) const
{
    return (m_fileMask >> m_cellOrder[std::size_t(cell)]) & 1u;
}

void BeamCheckedRecords::scan(const GDATCAP_TYPE *records, unsigned count)
{
    if (!records)
        return;
    const unsigned fields = captureFields();
    // Resumes at the sum of both counts, so a new capture needs reset() first or its early records
    // are skipped.
    for (unsigned n = scanned(); n < count; ++n) {
        if (holdsDistance(records + std::size_t(n) * fields))
            ++m_valid;
        else
            ++m_invalid;
    }
}

std::vector<GDATCAP_TYPE> BeamCheckedRecords::keptRecords(const GDATCAP_TYPE *records, unsigned count) const
{
    std::vector<GDATCAP_TYPE> kept;
    if (!records)
        return kept;
    const unsigned fields = captureFields();
    kept.reserve(std::size_t(count) * fileFields());
    for (unsigned n = 0; n < count; ++n) {
        const GDATCAP_TYPE *record = records + std::size_t(n) * fields;
        if (!keepsEveryRecord() && !holdsDistance(record))
            continue;
        // Keeps capture order while leaving out flag cells the file mask lacks.
        for (unsigned cell = 0; cell < fields; ++cell) {
            if (cellInFile(int(cell)))
                kept.push_back(record[cell]);
        }
    }
    return kept;
}
