// Draws every picture of the program and writes it under the given resource folder:
//   veltar-imagegen <rsc folder>
// The pictures are committed; run this only to change them (tools/mkimages does).
#include "Catalog.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSet>
#include <QTextStream>

namespace {

bool save(const QImage& image, const QString& file, QTextStream& err)
{
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        err << "cannot create the folder of " << file << '\n';
        return false;
    }
    QImageWriter writer(file, "png");
    writer.setQuality(0);  // for PNG the lowest quality means the strongest lossless compression
    if (!writer.write(image)) {
        err << "cannot write " << file << ": " << writer.errorString() << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: veltar-imagegen <resource folder>\n";
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));

    std::vector<PictureSpec> specs = iconPictures();
    for (auto&& more : {wizardPictures(), brandPictures()})
        specs.insert(specs.end(), more.begin(), more.end());

    QSet<QString> seen;
    int failures = 0;
    for (const PictureSpec& spec : specs) {
        if (seen.contains(spec.path)) {
            err << "drawn twice: " << spec.path << '\n';
            ++failures;
            continue;
        }
        seen.insert(spec.path);
        if (!save(spec.render(), root.filePath(spec.path), err))
            ++failures;
    }
    out << "wrote " << (specs.size() - failures) << " pictures under " << root.absolutePath() << '\n';
    return failures == 0 ? 0 : 1;
}
