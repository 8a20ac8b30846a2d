#include "SoundOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <dlfcn.h>

namespace {

constexpr const char *kModuleFile = "libVeltarSoundOutput.so";

struct Module
{
    bool (*hasOutputDevice)() = nullptr;
    void (*play)(const QString &) = nullptr;
};

// Beside the program, else where the build put it (the tests run from another folder), else
// wherever the system's library path has it.
void *openModule()
{
    const QStringList folders{QCoreApplication::applicationDirPath(), QStringLiteral(VELTAR_SOUND_MODULE_DIR)};
    for (const QString &folder : folders) {
        const QString file = QDir(folder).filePath(QLatin1String(kModuleFile));
        if (QFile::exists(file))
            return dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    }
    return dlopen(kModuleFile, RTLD_NOW | RTLD_LOCAL);
}

Module load()
{
    Module module;
    void *handle = openModule();
    if (!handle) {
        qWarning("No sound cues: %s", dlerror());
        return module;
    }
    module.hasOutputDevice = reinterpret_cast<bool (*)()>(dlsym(handle, "veltarSoundOutputPresent"));
    module.play = reinterpret_cast<void (*)(const QString &)>(dlsym(handle, "veltarSoundOutputPlay"));
    if (!module.hasOutputDevice || !module.play)
        module = Module();
    return module;
}

const Module &module()
{
    static const Module loaded = load();
    return loaded;
}

} // namespace

bool SoundOutput::present()
{
    // Asked once: without an output device the sound system only complains on stderr at every cue.
    static const bool present = module().hasOutputDevice && module().hasOutputDevice();
    return present;
}

void SoundOutput::play(const QString &fileName)
{
    if (present())
        module().play(fileName);
}
