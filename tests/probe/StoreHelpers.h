#pragma once
#include "CKivoProbePRM.h"
#include "PrmFixture.h"
#include "TempDir.h"

#include <string>

// Writes a fixture into dir and reads it into store with the fixture's probe kind.
inline int readFixture(CKivoProbePRM& store, const TempDir& dir, const PrmFixtureOptions& options, bool extended = true, bool lumo = false)
{
    dir.write(prmFileName(options.id, lumo), makePrmText(options));
    store.setKivoscan3(options.ks3OrLp2);
    return store.ReadCalibrateFile(dir.path16().c_str(), options.id, extended, lumo);
}
