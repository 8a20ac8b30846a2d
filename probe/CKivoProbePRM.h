#pragma once
#include "CTipOffset.h"
#include "FreshMutex.h"
#include "GridCellIndex.h"
#include "JSplineBLandform.h"
#include "KVExport.h"
#include "KVTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ProbePrmContent;

// The parameter store of one probe: every calibration table of its PRM file
// "<directory>/<id>-KivoProbe.prm" (or "-LumoProbe.prm"), read, rewritten and handed out
// through the accessors below. Copies are deep and get a lock of their own.
class KV_EXPORT CKivoProbePRM {
public:
    static constexpr int pathSize = 255; // stored directory and path, including the terminator
    // A probe's PRM file holds its tables as text, a few megabytes at the most: a file larger than
    // this was not written for a probe.
    static constexpr std::size_t largestPrmFile = std::size_t(32) << 20;

    CKivoProbePRM();
    CKivoProbePRM(const CKivoProbePRM& other);
    CKivoProbePRM& operator=(const CKivoProbePRM& other);
    ~CKivoProbePRM();

    // Reads the PRM file: 0 done; 512 it cannot be opened or read, its name does not fit, or it is
    // no regular file (a folder, a pipe, a device: refused unread) or larger than largestPrmFile;
    // 513 it does not have the expected layout. A failed read changes nothing in the store.
    int ReadCalibrateFile(const char16_t* directory, std::uint32_t id, bool extended, bool lumoProbe, bool unused = false);
    // Rewrites the PRM file from the old file and the store: 1 done; 0 no such file; 512 the old
    // file cannot be read as ReadCalibrateFile reads it or the new one cannot be written; 513 the
    // old file's layout is broken (or a value to write is not a number). Anything but 1 leaves the
    // file as it was.
    int UpdateCalibrateFile(bool extended);
    int updateTipOffset(D_VECTOR3 tipOffset);
    int updateGlbParam(const double* parameters); // eight values

    bool setKivoscan3(bool on);
    void setLumoprobe2(bool on);

    int getDefTipOffset(D_VECTOR3& out) const;
    int getAttitudeLimits(float* out) const;
    int getFilterBand(F_VECTOR2& out) const;
    int getLevelParam(F_VECTOR2& out) const;
    int getPNYscales(F_VECTOR2& out) const;
    int getPNYOffset(F_VECTOR2& out) const;
    int getThermalParam(F_VECTOR2& out) const;
    int getLateralParam(F_VECTOR3& out) const;
    int getADMOffset(float& out) const;
    int get2DCoef1(LVECTOR4& out) const;
    int getLevelPositiveLimits(float* out) const;
    int getLevelNegativeLimits(float* out) const;
    int getLevelVectors(float* out) const;
    int getGyroVectors(double* out) const;
    int getLevel1CalibTable(double* out) const;
    int getLevel2CalibTable(double* out) const;
    int getLevel3CalibTable(double* out) const;
    int getLevel4CalibTable(double* out) const;
    int getLevel5CalibTable(double* out) const;
    int getLevel6CalibTable(double* out) const;
    int getLevel1RawPointer(float* out) const;
    int getLevel2RawPointer(float* out) const;
    int getLevel3RawPointer(float* out) const;
    int getLevel4RawPointer(float* out) const;
    int getLevel5RawPointer(float* out) const;
    int getLevel6RawPointer(float* out) const;
    int getTipOffset(float* out) const;
    int getTipOffsetOEM(CTipOffset& out, unsigned index) const;

    int setAttitudeLimits(const float* in);
    int setFilterBand(const F_VECTOR2& in);
    int setLevelParam(const F_VECTOR2& in);
    int setPNYscales(const F_VECTOR2& in);
    int setPNYOffset(const F_VECTOR2& in);
    int setThermalParam(const F_VECTOR2& in);
    int setLateralParam(const F_VECTOR3& in);
    int setADMOffset(float in);
    int set2DCoef1(const LVECTOR4& in);
    int setTipOffsetOEM(CTipOffset& in, unsigned index);

    const double* getYawPolynomial() const;
    const double* getPitchPolynomial() const;
    const double* getRollPolynomial() const;
    const double* getYawMatrix() const;
    const double* getPitchMatrix() const;
    const double* getDeltaYawMatrix() const;
    const double* getDeltaPitchMatrix() const;
    const double* getADMLateralPolynomialCoef() const;
    const double* getADMLongitudinalPolynomialCoef() const;
    const double* get2DCorrectionFactors() const;
    const float* getEncoderRollCompTable() const;
    const float* getEncoderYawCompTable() const;
    const float* getLevelXRawPointer() const;
    const double* getLevelXCalibTable() const;
    const double* getWK1() const;
    const double* getWK2() const;
    const int* getIWK1() const;
    const int* getIWK2() const;

    int getPolynomialSize() const;
    int get2DMatrixSizeRow() const;
    int get2DMatrixSizeCol() const;
    int getADMPolynomialSize() const;
    int getEncoderRollCompTableSize() const;
    int getEncoderYawCompTableSize() const;
    int getLevelXTableSize() const;
    int getLevel1TableSize() const; // 516 before the first successful read
    int getLevel2TableSize() const;
    int getLevel3TableSize() const;
    int getLevel4TableSize() const;
    int getLevel5TableSize() const;
    int getLevel6TableSize() const;
    int getIER() const;

    int getSysParam(double* out) const;
    int getDeltaF3Parameters(D_VECTOR8& out) const;
    // Copies the PRM directory (pathSize UTF-16 units at most, with the terminator).
    int getPRMFilePath(char16_t* buffer) const;
    bool getPrmFileReadStatus() const;
    int updateSysParam(const double* in);

    int getDefaultTip(CTipOffset& out, unsigned type);
    int setDefaultTip(CTipOffset tip, bool unused);
    int setDefaultTipSelectionNum(CTipOffset tip, bool defined, int row);
    // The row of section "[OEM KivoProbe-Offset]" that is the default of type 0 to 3 (-1 none).
    int getDefaultTipRow(unsigned type) const;
    int getCurrentStylusIndex() const;
    void setCurrentStylusIndex(int index);
    float getMeanTipZ() const;
    const JSplineBLandform& getYawSurface() const;
    const JSplineBLandform& getPitchSurface() const;
    // Candidate cells of the compensation grid for a point (built at each successful read).
    const GridCellIndex& getCellIndex() const;

private:
    struct LevelTable {
        int size = 0;
        std::vector<float> raw;    // size knots, then the three further values
        std::vector<double> coef;  // 4 x size spline coefficients
    };
    struct Interpolation {
        std::vector<double> wk1, wk2;
        std::vector<int> iwk1, iwk2;
        LVECTOR4 outputs{};
        int ier = 0;
    };

    void ClearPrmMem();
    void DisplayErrMsg(unsigned id, bool show);

    bool ks3OrLp2() const { return ks3_ || lp2_; }
    std::string directoryUtf8() const;
    int stylusSetting() const;
    static bool prepareLevelTable(const struct PrmLevelTable& source, LevelTable& table);
    static bool prepareInterpolation(const ProbePrmContent& c, Interpolation& out);
    void commit(ProbePrmContent& c, std::array<LevelTable, 7>& levels, Interpolation& interpolation, bool tailRead);
    void commitTipRows(const ProbePrmContent& c);
    void takeRewriteValues(const ProbePrmContent& old, bool gateOpen);
    int copyLevelCalib(int k, double* out) const;
    int copyLevelRaw(int k, float* out) const;
    int levelSize(int k) const;

    int polynomialOrder_ = 0;
    int rows_ = 0, cols_ = 0;
    std::vector<double> yawPolynomial_, pitchPolynomial_, rollPolynomial_;
    std::vector<double> yawGrid_, pitchGrid_, deltaYaw_, deltaPitch_;
    int admOrder_ = 0;
    std::vector<double> admLateral_, admLongitudinal_;
    D_VECTOR3 tipOffset_{};
    float tipOffsetRows_[4][3] = {};
    int tipRowCount_ = 10;
    F_VECTOR2 levelCoef_{};
    std::array<double, 20> sysParam_{};
    F_VECTOR2 thermal_{};
    F_VECTOR2 pnyScales_{};
    std::array<double, 6> attitudeLimits_{};
    LevelTable levelX_;
    Interpolation interpolation_;
    F_VECTOR2 filterBand_{};
    float admOffset_ = 0.0f;
    F_VECTOR3 lateral_{20.0f, 11.4f, 1.515f};
    F_VECTOR2 pnyOffset_{0.0f, 0.0f};
    std::array<double, 8> globalParams_{};
    std::vector<float> rollEncoder_, yawEncoder_;
    bool readFlag_ = false;
    std::u16string directory_, path_;
    std::uint32_t probeId_ = 0;
    bool ks3_ = false, lp2_ = false;
    std::array<LevelTable, 6> levels_;
    std::array<float, 6> deltaF3_{};
    D_VECTOR3 firstLevelVector_{};
    std::array<std::array<float, 4>, 6> levelVectors_{};
    std::array<float, 6> levelPositiveLimits_{}, levelNegativeLimits_{};
    std::vector<double> correction2D_;
    int correctionCount_ = 0;
    std::array<std::array<double, 9>, 4> gyro_{};
    std::vector<CTipOffset> tipRows_;
    int currentStylus_ = 0;
    float meanTipZ_ = 0.0f;
    JSplineBLandform yawSurface_, pitchSurface_;
    mutable FreshMutex prmLock_;
    std::array<CTipOffset, 4> defaultTips_;
    std::array<bool, 4> defaultTipDefined_{};
    std::uint8_t defaultTipMask_ = 0;
    std::array<int, 4> defaultTipRows_{-1, -1, -1, -1}; // types 0, 2, 1, 3
    bool tipRowsLoaded_ = false, admLoaded_ = false;   // read by the last successful read
    GridCellIndex cellIndex_;
};
