#include "PrmFixture.h"

#include <cstdio>
#include <locale>
#include <sstream>

namespace {

class Layout {
public:
    Layout(const PrmFixtureOptions& options) : o(options), state(options.seed * 2654435761u + 12345u)
    {
        out.imbue(std::locale::classic()); // the tests also run under other locales
    }

    std::string text()
    {
        systemInfo();
        compensationTable();
        curveFitting();
        section("[Level Coef]");
        values({0.125, -0.5});
        tipOffset();
        section("[Scale Factor]");
        if (o.knownCalibration)
            values({0, 0, 0, 0, 1, 0, 1, 1});
        else
            values({0.01, -0.02, 0.003, 0.0, 1.0001, 0.25, 0.9999, 1.0002});
        section("[Thermal Compensation]");
        out << "0.5 1.25e-05\n";
        if (o.ks3OrLp2) {
            section("[2D Correction]");
            out << "2 3\n0.1 0.2 0.3\n-0.4 0.5 -0.6\n";
        } else {
            section("[Pitch-Yaw Scale]");
            if (o.knownCalibration)
                values({1, 1});
            else
                values({1.001, 0.999});
        }
        section("[Angle Range]");
        values({45.0, -45.0, 40.0, -40.0, 180.0, -180.0});
        if (o.ks3OrLp2) {
            section("[Gyro Vector]");
            out << "4\n";
            for (int r = 0; r < 4; ++r) {
                for (int c = 0; c < 9; ++c)
                    out << nice(3) << (c < 8 ? "\t" : "\n");
            }
            for (int k = 1; k <= 6; ++k)
                levelTable("[Level" + std::to_string(k) + " Calibration]", k);
        } else {
            levelTable("[Level Calibration]", 0);
        }
        section("[Filter Band]");
        values({0.002, 0.0005});
        section("[ADM Offset]");
        values({-0.75});
        if (o.withAdmLateral) {
            section("[ADM Lateral]");
            values({1.25, 20.5, 11.5, 0.01, -0.02});
        }
        if (o.withTail || o.ks3OrLp2)
            tail();
        if (o.ks3OrLp2) {
            section("[Delta F3]");
            values({0.1, 0.2, 0.3, 0.4, 0.5, 0.6});
            section("[Level Vectors]");
            out << "2\n0.1 0.2 0.3 0.4\n-0.5 0.6 -0.7 0.8\n";
        }
        if (o.withSurfaces) {
            surface("[Compensation_Table_Spline_Surface Yaw]", 1.0);
            surface("[Compensation_Table_Spline_Surface Pitch]", -2.0);
        }
        out << o.trailingText;
        std::string result = out.str();
        if (!o.truncateBefore.empty()) {
            const auto at = result.find(o.truncateBefore);
            if (at != std::string::npos)
                result.resize(at);
        }
        return result;
    }

private:
    // Values on a grid of 1/1000 (or coarser) pass every format of the rewrite unchanged.
    double nice(int digits)
    {
        state = state * 1103515245u + 12345u;
        const int range = 2000;
        const int k = static_cast<int>((state >> 8) % range) - range / 2;
        double scale = 1.0;
        for (int i = 0; i < digits; ++i)
            scale *= 10.0;
        return k / scale;
    }

    void section(const std::string& header)
    {
        std::string h = header;
        if (h == o.misspeltHeader)
            h.insert(1, "X");
        if (o.headersOnTwoLines) {
            const auto blank = h.find(' ');
            if (blank != std::string::npos)
                h[blank] = '\n';
        }
        out << h << "\n";
    }

    void values(std::initializer_list<double> list)
    {
        bool first = true;
        for (double v : list) {
            out << (first ? "" : "  ") << v;
            first = false;
        }
        out << "\n";
    }

    void systemInfo()
    {
        section("[System Info]");
        out << (o.fileId >= 0 ? o.fileId : static_cast<long long>(o.id)) << "\n";
    }

    void compensationTable()
    {
        section("[Compensation Table]");
        out << o.rows << " " << o.cols << "\n";
        bool first = true;
        for (int m = 0; m < 4; ++m) {
            for (int r = 0; r < o.rows; ++r) {
                for (int c = 0; c < o.cols; ++c) {
                    double v;
                    if (o.knownCalibration) {
                        const double y = c * o.gridStep + o.gridJitter * nice(3), p = r * o.gridStep + o.gridJitter * nice(3);
                        const double* plane = m == 2 ? o.deltaYawPlane : o.deltaPitchPlane;
                        v = m == 0 ? y : m == 1 ? p : plane[0] * y + plane[1] * p + plane[2];
                    } else if (m == 0)
                        v = (c - (o.cols - 1) / 2.0) * 0.125;
                    else if (m == 1)
                        v = o.collinearGrid ? (c - (o.cols - 1) / 2.0) * 0.25 : (r - (o.rows - 1) / 2.0) * 0.125;
                    else
                        v = nice(4);
                    if (first && !o.badFirstGridValue.empty())
                        out << o.badFirstGridValue;
                    else
                        out << v;
                    first = false;
                    out << (c + 1 < o.cols ? " " : "\n");
                }
            }
        }
    }

    void curveFitting()
    {
        section("[Curve Fitting]");
        if (o.knownCalibration) {
            out << "2\n0 1 -10\n0 1 -10\n0 1 0\n";
            return;
        }
        out << o.polynomialOrder << "\n";
        for (int p = 0; p < 3; ++p)
            for (int i = 0; i <= o.polynomialOrder; ++i)
                out << nice(3) << (i < o.polynomialOrder ? " " : "\n");
    }

    void tipOffset()
    {
        section("[Tip Offset]");
        if (!o.tipOffsets.empty()) {
            out << o.tipOffsets.size() << "\n";
            for (const auto& row : o.tipOffsets)
                out << row[0] << " " << row[1] << " " << row[2] << "\n";
            return;
        }
        out << o.tipOffsetRows << "\n";
        for (int r = 0; r < o.tipOffsetRows; ++r)
            out << nice(2) << " " << nice(2) << " " << 100 + r << "\n";
    }

    void levelTable(const std::string& header, int k)
    {
        section(header);
        if (o.knownCalibration) {
            out << "5\n-90 -90\n-45 -45\n0 0\n45 45\n90 90\n-95 95 0\nEND\n";
            return;
        }
        out << o.levelKnots << "\n";
        for (int i = 0; i < o.levelKnots; ++i) {
            const int knot = (o.duplicateLevelKnot && i == 1) ? 0 : i;
            out << -2.0 + knot * 1.0 << "\t" << nice(3) << "\n";
        }
        out << -5.0 - k << "\t" << 5.0 + k << "\t" << 0.5 << "\n";
        out << "END\n";
    }

    void tail()
    {
        section("[Scale Factor2]");
        values({0.5, 1.5, -2.5, 3.25, 4.0, 5.125, 6.0, -7.0, 0.0, 0.0, -1.0, 0.125});
        section("[RollEncoder Compensation]");
        out << "3\n0 0.01\n120 -0.02\n240 0.03\n";
        section("[YawEncoder Compensation]");
        out << "2\n10 0.5\n200 -0.5\n";
        section("[OEM KivoProbe-Offset]");
        out << o.tipRows.size() << "\n";
        for (const PrmTipRow& t : o.tipRows)
            out << t.value << " " << t.type << " " << t.x << " " << t.y << " " << t.z << " " << t.name << "\n";
        section("[ADM Compensation]");
        out << o.admOrder << "\n";
        for (int p = 0; p < 2; ++p)
            for (int i = 0; i <= o.admOrder; ++i)
                out << nice(3) << (i < o.admOrder ? " " : "\n");
    }

    void surface(const std::string& header, double tilt)
    {
        out << "\n" << header << "\n";
        out << "LANDFORM 4 3\n-1 0 1 2\n-1 0.5 1\n";
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                out << tilt * (c - 1) * 0.01 + r * 0.002 << (c < 3 ? " " : "\n");
        out << "END_LANDFORM\n";
    }

    const PrmFixtureOptions& o;
    unsigned state;
    std::ostringstream out;
};

} // namespace

std::string makePrmText(const PrmFixtureOptions& options)
{
    return Layout(options).text();
}

std::string prmFileName(std::uint32_t id, bool lumo)
{
    return std::to_string(id) + (lumo ? "-LumoProbe.prm" : "-KivoProbe.prm");
}
