#pragma once

#include <orvinterface/ORVRecords.h>

#include <QtGlobal>

#include <vector>

// The records of a capture that carries the distance-error and path-error flags, sorted into
// those taken with a valid distance and those taken without one (the beam broken, or lost while
// the record was averaged). A file of the page's own mask gets the records it may hold: every
// record when the mask shows the two flags itself, otherwise only those with a valid distance,
// without the flag cells the mask lacks, so that the file keeps its columns.
//
//   BeamCheckedRecords checked(fileMask);
//   arm the capture with checked.captureMask() and checked.captureFields();
//   every poll: checked.scan(buffer, recordsCaptured);   // looks only at the new records
//   on save: write checked.keptRecords(buffer, recordsCaptured) as fileMask records
class BeamCheckedRecords
{
public:
    static constexpr quint64 beamFlagBits =
        (quint64(1) << TCK_FIELD_DISTANCE_ERROR) | (quint64(1) << TCK_FIELD_PATH_ERROR);

    explicit BeamCheckedRecords(quint64 fileMask = 0);

    quint64 captureMask() const { return m_fileMask | beamFlagBits; }
    unsigned captureFields() const { return unsigned(m_cellOrder.size()); }
    quint64 fileMask() const { return m_fileMask; }
    unsigned fileFields() const;
    // The file shows which records hold no valid distance (either flag does): every record is kept.
    bool keepsEveryRecord() const { return (m_fileMask & beamFlagBits) != 0; }

    // A capture that counts only records with a valid distance has room for as many more records
    // as points asked for, and goes on until the points asked for hold a valid distance or that
    // room is full.
    static unsigned roomFor(unsigned points);
    bool holdsEnough(unsigned points, unsigned records, unsigned room) const
    {
        return m_valid >= points || records >= room;
    }

    // Forgets what was scanned: a new capture into the buffer begins.
    void reset();
    // Looks at the records from the last one scanned up to count.
    void scan(const GDATCAP_TYPE *records, unsigned count);
    unsigned scanned() const { return m_valid + m_invalid; }
    unsigned valid() const { return m_valid; }
    unsigned invalid() const { return m_invalid; }
    // The records of those scanned that go to the file.
    unsigned kept() const { return keepsEveryRecord() ? scanned() : m_valid; }

    // The records of the first count that go to the file, as records of the file's mask.
    std::vector<GDATCAP_TYPE> keptRecords(const GDATCAP_TYPE *records, unsigned count) const;

private:
    bool holdsDistance(const GDATCAP_TYPE *record) const;
    bool cellInFile(int cell) const;

    quint64 m_fileMask;
    std::vector<int> m_cellOrder;
    int m_distanceErrorCell = -1;
    int m_pathErrorCell = -1;
    unsigned m_valid = 0;
    unsigned m_invalid = 0;
};
