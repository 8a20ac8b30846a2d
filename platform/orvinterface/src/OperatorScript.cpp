/*
 * Turns a text scenario into an ordered list of rest positions and steps through it in a circle.
 * parse cuts the text into lines, parseLine checks keyword and coordinates and hands the remaining
 * words to parseOption, and the first fault ends the parse with its line number. Positions collect
 * in a local script that replaces the caller's only once the whole text has passed. The built-in
 * scenario goes through the same parser.
 */
#include "OperatorScript.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace orv {
namespace {

bool lineError(QString* error, int line, const QString& why)
{
    if (error)
        *error = QStringLiteral("line %1: %2").arg(line).arg(why);
    return false;
}

bool parseNumbers(const QStringList& words, double out[3])
{
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        out[i] = words.at(i + 1).toDouble(&ok);
        if (!ok || !std::isfinite(out[i]))
            return false;
    }
    return true;
}

bool parseOption(const QString& word, RestPosition& rest, QString& why)
{
    if (word == QLatin1String("break")) {
        rest.beamBreak = true;
        return true;
    }
    // Without '=' equals is -1 and name holds the whole word; the tests of equals below keep a
    // bare "noise" from passing as an option with a value.
    const int equals = word.indexOf(QLatin1Char('='));
    const QString name = word.left(equals);
    const QString value = word.mid(equals + 1);
    bool ok = false;
    if (equals > 0 && name == QLatin1String("noise")) {
        rest.extraNoiseMm = value.toDouble(&ok);
        // The negated comparison also refuses NaN, which a plain test for less than zero would let
        // through.
        if (!ok || !(rest.extraNoiseMm >= 0.0) || rest.extraNoiseMm > 100.0) {
            why = QStringLiteral("noise must be a number of mm from 0 to 100");
            return false;
        }
        return true;
    }
    if (equals > 0 && name == QLatin1String("fail")) {
        rest.failCode = value.toInt(&ok);
        if (!ok || rest.failCode <= 0) {
            why = QStringLiteral("fail needs a positive error code");
            return false;
        }
        return true;
    }
    why = QStringLiteral("unknown option '%1'").arg(word);
    return false;
}

bool parseLine(const QStringList& words, int line, RestPosition& rest, QString& why)
{
    const QString& keyword = words.first();
    if (keyword != QLatin1String("xyz") && keyword != QLatin1String("polar")) {
        why = QStringLiteral("unknown keyword '%1' (expected xyz or polar)").arg(keyword);
        return false;
    }
    double v[3];
    if (words.size() < 4 || !parseNumbers(words, v)) {
        why = QStringLiteral("%1 needs three numbers").arg(keyword);
        return false;
    }
    if (keyword == QLatin1String("polar")) {
        if (v[1] < -90.0 || v[1] > 90.0) {
            why = QStringLiteral("elevation must lie between -90 and 90 degrees");
            return false;
        }
        rest.position = toCartesian(Polar{v[0], v[1], v[2]});
        // The typed number is tested, because the Cartesian position no longer shows its sign.
        if (!(v[2] > 0.0)) {
            why = QStringLiteral("distance must be positive");
            return false;
        }
    } else {
        rest.position = Vec3{v[0], v[1], v[2]};
    }
    // Both forms meet here: "xyz 60000 60000 0" lies about 84853 mm away and is refused, though
    // each coordinate is below the limit.
    const double distance = toPolar(rest.position).distance;
    if (!(distance > 0.0) || distance > OperatorScript::maxDistanceMm) {
        why = QStringLiteral("distance must lie in 0 .. %1 mm").arg(OperatorScript::maxDistanceMm);
        return false;
    }
    for (int i = 4; i < words.size(); ++i) {
        if (!parseOption(words.at(i), rest, why))
            return false;
    }
    rest.line = line;
    return true;
}

}  // namespace

OperatorScript OperatorScript::builtIn()
{
    static const char* const text =
        "# A walk along the bench for distance work, then round the room.\n"
        "polar 0 0 2000\n"
        "polar 0 0 3000\n"
        "polar 0 0 4000\n"
        "polar 0 0 5000\n"
        "polar 0 0 6000\n"
        "polar 0 0 8000\n"
        "polar 0 0 10000\n"
        "polar 90 0 3000\n"
        "polar 180 10 3500\n"
        "polar -90 0 4500\n"
        "polar 45 30 2500\n"
        "polar -45 -20 1500\n";
    OperatorScript script;
    QString error;
    parse(QString::fromLatin1(text), script, &error);
    // parse numbered these positions 2 to 13, after the comment line.
    for (RestPosition& rest : script.positions_)
        rest.line = 0;
    return script;
}

bool OperatorScript::parse(const QString& text, OperatorScript& out, QString* error)
{
    OperatorScript parsed;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // A line with only a comment becomes empty and is skipped, yet i still counts it, so
        // reported numbers match the text.
        const QString content = lines.at(i).section(QLatin1Char('#'), 0, 0).trimmed();
        if (content.isEmpty())
            continue;
        RestPosition rest;
        QString why;
        if (!parseLine(content.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts), i + 1, rest, why))
            return lineError(error, i + 1, why);
        parsed.positions_.append(rest);
    }
    if (parsed.positions_.isEmpty()) {
        if (error)
            *error = QStringLiteral("the scenario lists no rest position");
        return false;
    }
    out = parsed;
    return true;
}

int OperatorScript::nextIndex(int current) const
{
    if (positions_.isEmpty())
        return -1;
    // With 12 positions, 11 wraps to 0; a current of -1 gives 0, the first position.
    return (current + 1) % positions_.size();
}

}  // namespace orv
