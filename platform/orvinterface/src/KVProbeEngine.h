#pragma once

#include "KVProbeRecords.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>

namespace orv {

// One probe engine of the probe compensation library KVInterface, which is loaded at run
// time the way the device library loads it: the shared library beside this one (else the
// build's own copy), its engine COrvKV created through the library's exported members.
class KVProbeEngine {
public:
    // Loads the library, creates an engine, has its store read "<directory>/<id>-KivoProbe.prm"
    // and hands the file's system parameters and tip offset to the engine. Null, with error
    // telling why, when any step fails.
    static std::unique_ptr<KVProbeEngine> open(const QString& directory, std::uint32_t probeId, QString* error);
    ~KVProbeEngine();
    KVProbeEngine(const KVProbeEngine&) = delete;
    KVProbeEngine& operator=(const KVProbeEngine&) = delete;

    // One raw record through the engine. Not for two threads at once.
    void update(const KIVOPROBE_RAWINFO& raw, KIVOPROBE_INFO& info);

    // Where the library is looked for first: beside the device library.
    static QString besideThisLibrary();

private:
    struct Library;
    KVProbeEngine(std::unique_ptr<Library> library, void* engine);

    std::unique_ptr<Library> library_;
    void* engine_;
};

}  // namespace orv
