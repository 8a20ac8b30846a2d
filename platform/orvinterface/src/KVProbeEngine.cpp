/*
 * Loads the KVInterface library at run time and drives its COrvKV object through exported symbols.
 * open() builds the object, has the probe's parameter file read into its store, and passes the
 * system parameters and tip offset from there to the engine before the caller gets the probe.
 * update() then hands over one raw reading at a time. The library has to stay loaded for as long
 * as the object exists.
 */
#include "KVProbeEngine.h"

#include "COrvKV.h"

#include <dlfcn.h>

#include <new>

#ifndef VELTAR_KVINTERFACE_PATH
// An empty path is skipped in open(), which leaves only the library beside this one.
#define VELTAR_KVINTERFACE_PATH ""
#endif

namespace orv {
namespace {

constexpr const char* libraryName = "libKVInterface.so";

}  // namespace

// The library's exported members, called with the object as their first argument (the
// platform's calling convention for member functions).
struct KVProbeEngine::Library {
    void* handle = nullptr;
    void (*construct)(void* engine) = nullptr;
    void (*destruct)(void* engine) = nullptr;
    void* (*probePrm)(const void* engine) = nullptr;
    int (*readCalibrateFile)(void* store, const char16_t* directory, std::uint32_t id, bool extended, bool lumoProbe,
                             bool unused) = nullptr;
    int (*getSysParam)(const void* store, double* out) = nullptr;
    // A reference in the library's declaration is a pointer at the call, hence D_VECTOR3* here,
    // while setProbeTipOffset takes its tip by value.
    int (*getDefTipOffset)(const void* store, D_VECTOR3* out) = nullptr;
    int (*setSysParam)(void* engine, const double* parameters) = nullptr;
    void (*setProbeTipOffset)(void* engine, D_VECTOR3 tip) = nullptr;
    void (*updateKVData)(void* engine, const KIVOPROBE_RAWINFO* raw, KIVOPROBE_INFO* info) = nullptr;

    ~Library()
    {
        if (handle)
            ::dlclose(handle);
    }

    template <typename Function>
    bool resolve(Function& function, const char* symbol, QString* error)
    {
        void* address = ::dlsym(handle, symbol);
        if (!address) {
            if (error)
                *error = QStringLiteral("KVInterface lacks %1").arg(QLatin1String(symbol));
            return false;
        }
        // dlsym gives a bare address and nothing checks the signature, so the pointer types above
        // must match the library's own declarations.
        function = reinterpret_cast<Function>(address);
        return true;
    }

    bool open(QString* error)
    {
        // The first path that loads wins. error may still hold the text of a failed first try, so
        // success shows in the return value and not in an empty error.
        for (const QString& path : {besideThisLibrary(), QString::fromUtf8(VELTAR_KVINTERFACE_PATH)}) {
            if (path.isEmpty())
                continue;
            // RTLD_NOW makes a library with unresolved functions fail here and not at a later
            // call.
            handle = ::dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
            if (handle)
                break;
            if (error)
                *error = QString::fromLocal8Bit(::dlerror());
        }
        if (!handle)
            return false;
        // These are mangled C++ names, so a changed parameter type in the library changes the name
        // too. The chain stops at the first one missing, which error then names.
        return resolve(construct, "_ZN6COrvKVC1Ev", error) && resolve(destruct, "_ZN6COrvKVD1Ev", error) &&
               resolve(probePrm, "_ZNK6COrvKV11getProbePRMEv", error) &&
               resolve(readCalibrateFile, "_ZN13CKivoProbePRM17ReadCalibrateFileEPKDsjbbb", error) &&
               resolve(getSysParam, "_ZNK13CKivoProbePRM11getSysParamEPd", error) &&
               resolve(getDefTipOffset, "_ZNK13CKivoProbePRM15getDefTipOffsetER9D_VECTOR3", error) &&
               resolve(setSysParam, "_ZN6COrvKV11setSysParamEPKd", error) &&
               resolve(setProbeTipOffset, "_ZN6COrvKV17SetProbeTipOffsetE9D_VECTOR3", error) &&
               resolve(updateKVData, "_ZN6COrvKV12updateKVDataERK17KIVOPROBE_RAWINFOR14KIVOPROBE_INFO", error);
    }
};

QString KVProbeEngine::besideThisLibrary()
{
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&KVProbeEngine::besideThisLibrary), &info) == 0 || !info.dli_fname)
        return QString();
    const QString self = QString::fromLocal8Bit(info.dli_fname);
    // Without a slash lastIndexOf gives -1, left(0) is empty, and the bare file name is left for
    // dlopen to search for.
    return self.left(self.lastIndexOf(QLatin1Char('/')) + 1) + QLatin1String(libraryName);
}

std::unique_ptr<KVProbeEngine> KVProbeEngine::open(const QString& directory, std::uint32_t probeId, QString* error)
{
    auto library = std::make_unique<Library>();
    if (!library->open(error))
        return nullptr;
    // The library's constructor fills memory allocated here, so the size and alignment from
    // COrvKV.h must agree with the library that was loaded.
    void* engine = ::operator new(sizeof(COrvKV), std::align_val_t(alignof(COrvKV)));
    library->construct(engine);
    // From here the probe owns the object and the library, so the early return below releases
    // both.
    std::unique_ptr<KVProbeEngine> probe(new KVProbeEngine(std::move(library), engine));

    void* store = probe->library_->probePrm(engine);
    const int read = probe->library_->readCalibrateFile(store, reinterpret_cast<const char16_t*>(directory.utf16()), probeId, false,
                                                        false, false);
    double parameters[20] = {};
    D_VECTOR3 tip{0.0, 0.0, 0.0};
    if (read != 0 || probe->library_->getSysParam(store, parameters) != 0 || probe->library_->getDefTipOffset(store, &tip) != 0) {
        if (error)
            *error = QStringLiteral("the probe's parameter file in %1 does not read (code %2)").arg(directory).arg(read);
        return nullptr;
    }
    probe->library_->setSysParam(engine, parameters);
    probe->library_->setProbeTipOffset(engine, tip);
    return probe;
}

KVProbeEngine::KVProbeEngine(std::unique_ptr<Library> library, void* engine) : library_(std::move(library)), engine_(engine) {}

KVProbeEngine::~KVProbeEngine()
{
    // The body of a destructor runs before the members go, so library_ is still loaded for this
    // call.
    library_->destruct(engine_);
    ::operator delete(engine_, std::align_val_t(alignof(COrvKV)));
}

void KVProbeEngine::update(const KIVOPROBE_RAWINFO& raw, KIVOPROBE_INFO& info)
{
    library_->updateKVData(engine_, &raw, &info);
}

}  // namespace orv
