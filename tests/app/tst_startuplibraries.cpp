// The program opens Qt Multimedia and libcurl, with the many libraries each brings, when it first
// needs them (the first sound cue, the first FTP transfer) rather than at every start, and needs
// no network library at all. This test links every layer of the program, as the program does.

#include <CurlCalls.h>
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

class TestStartupLibraries : public QObject
{
    Q_OBJECT

private slots:
    void notLoadedAtStart_data()
    {
        QTest::addColumn<QByteArray>("library");
        QTest::newRow("Qt Multimedia") << QByteArray("libQt5Multimedia");
        QTest::newRow("libcurl") << QByteArray("libcurl");
        QTest::newRow("Qt Network") << QByteArray("libQt5Network");
    }

    void notLoadedAtStart()
    {
        QFETCH(QByteArray, library);
        QVERIFY2(!loaded(library.constData()), library.constData());
    }

    void soundOutputOpensMultimediaWithTheFirstCue()
    {
        const bool present = SoundOutput::present();
        QVERIFY2(loaded("libVeltarSoundOutput"), "the sound module was not found");
        QVERIFY(loaded("libQt5Multimedia"));
        // Asked once: the answer stays, and playing a file that is not there is no error.
        QCOMPARE(SoundOutput::present(), present);
        SoundOutput::play(QStringLiteral("no such sound.wav"));
    }

    void ftpTransferOpensLibcurl()
    {
        QString error;
        const CurlCalls *calls = CurlCalls::get(&error);
        QVERIFY2(calls, qPrintable(error));
        QVERIFY(loaded("libcurl"));
        QVERIFY(calls->easyStrerror(CURLE_OK) != nullptr);
        QCOMPARE(CurlCalls::get(nullptr), calls);
    }
};

QTEST_GUILESS_MAIN(TestStartupLibraries)
#include "tst_startuplibraries.moc"
