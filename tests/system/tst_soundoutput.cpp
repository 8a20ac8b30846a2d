// The sound output opens Qt Multimedia with the first cue, not at start.

#include <SoundOutput.h>

#include <QtTest>

#include <link.h>

#include <cstring>

namespace {

bool loaded(const char *library)
{
    struct Search
    {
        const char *name;
        bool found;
    } search{library, false};
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            auto *s = static_cast<Search *>(data);
            if (info->dlpi_name && std::strstr(info->dlpi_name, s->name))
                s->found = true;
            return 0;
        },
        &search);
    return search.found;
}

} // namespace

class TestSoundOutput : public QObject
{
    Q_OBJECT

private slots:
    void multimediaOpensWithTheFirstCue()
    {
        QVERIFY2(!loaded("libQt5Multimedia"), "Qt Multimedia is loaded before any sound was asked for");
        const bool present = SoundOutput::present();
        QVERIFY2(loaded("libVeltarSoundOutput"), "the sound module was not found");
        QVERIFY(loaded("libQt5Multimedia"));
        // Asked once: the answer stays, and playing a file that is not there is no error.
        QCOMPARE(SoundOutput::present(), present);
        SoundOutput::play(QStringLiteral("no such sound.wav"));
    }
};

QTEST_GUILESS_MAIN(TestSoundOutput)
#include "tst_soundoutput.moc"
