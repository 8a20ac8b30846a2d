#pragma once
#include "CKivoProbePRM.h"
#include "FreshMutex.h"
#include "KVExport.h"
#include "KVProbeRecords.h"
#include "KVTypes.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>

class ProbePrmReader;

// The measurement and compensation engine of one six-degree-of-freedom probe. It owns the
// probe's parameter store; copies get a deep copy of the store and a lock of their own.
class KV_EXPORT COrvKV {
public:
    COrvKV();
    COrvKV(const COrvKV& other);
    COrvKV& operator=(const COrvKV& other);

    // Whole-record compensation for single measurements. Camera probe: q is the probe vector
    // (q0..q2 enter as spot x, spot y and level signal), pitchYaw in rad (zeros: computed from q);
    // point, qOut, R0out and R1out may be null. Position-sensor probe: raw = tracker position,
    // the two position signals and the level value; angles out in degrees. Both give the
    // probe's position and rotation; false for a missing pointer, for signals that give no
    // attitude (as the record path refuses them) and (camera probe) when the orientation solve
    // gives no rotation: nothing is measured and no output is written.
    virtual bool TotalComp(double* q, double* pos, double* rot, D_VECTOR3& tip, D_VECTOR2& pitchYaw, double* point, double qa,
                           double qb, double qc, double* qOut, double* R0out, double* R1out);
    virtual bool TotalComp(double* raw, double distance, double* pos, double* rot, D_VECTOR3& angles);
    virtual ~COrvKV();

    // Copies of the last rotation (3 x 3) and transform (4 x 4), row-major: 0, or 519 while the
    // laser is off (the copy is made all the same); 25 for a null pointer.
    int GetRotationMatrix(double* out);
    int GetTransformMatrix(double* out);

    void SetKV3(bool on);
    void SetLumoProbe(bool on);
    void SetKS3(bool on);
    void SetLP2(bool on);
    bool IsKV3();
    bool IsLumoProbe();
    bool IsKS3() const;
    bool IsLP2() const;

    int setSysParam(const double* parameters); // 20 values
    int ResetCalibParam();
    int setTipOffset(float* rows); // four rows of x, y, z
    void SetProbeTipOffset(D_VECTOR3 tip);
    int setDefTipOffset(const D_VECTOR3& tip);
    void GetProbeTipOffset(D_VECTOR3& tip);
    int getKVShift(int& shift);
    void setHeadTipInUse(bool on);
    void setScannerInUse(bool on);
    bool isHeadTipInUse();
    bool isScannerInUse();
    void setTotalCompFlag(bool on);
    bool getTotalCompFlag();
    void setDataCollectFile(bool on);
    bool getDataCollectFile();
    void setTaskManagerThreadID(std::uint64_t id);
    std::uint64_t getDataSamplerThreadID();
    void SetProbePrmObject(ProbePrmReader* reader);
    CKivoProbePRM* getProbePRM() const;

    int setADMOffset(const float& value);
    int setFilterBand(const F_VECTOR2& value);
    int setLateralParam(const F_VECTOR3& value);
    int setLevelParam(const F_VECTOR2& value);
    int setPNYOffset(const F_VECTOR2& value);
    int setPNYscales(const F_VECTOR2& value);
    int setThermalParam(const F_VECTOR2& value);
    int setAttitudeLimits(float* limits);

    // Makes the store's default tip of type 0 to 3 the current tip and rewrites the PRM file.
    int useDefaultTip(unsigned type);

    // One raw probe record in, the probe result out (angles in degrees, tip in mm). Before the
    // PRM file has been read only the limit of the tip calibrations' spread test is refreshed.
    // A record without the beam, or whose signals give no attitude, measures nothing: the
    // matrices answer 519.
    void updateKVData(const KIVOPROBE_RAWINFO& raw, KIVOPROBE_INFO& info);

    // Attitude (degrees) within the probe's range; close-to-limit is true while every angle
    // keeps its margin from its limits.
    bool IsAttitudeInRange(D_VECTOR3 attitude);
    bool IsAttitudeCloseToRangeLimit(D_VECTOR3 attitude);
    int Sign(double v);

    // Camera probe: corrects the tracker position q5..q7 of the probe vector for the reflector.
    // The camera steps answer 20 for a null q or out, 25 for a null P or prm, and 519 (the record
    // measures nothing, as with the laser off) when the orientation solve gives no rotation:
    // no convergence, or a matrix whose R Rt is not the identity. Nothing is then changed.
    int SolidCubeError(double* q, double* P);
    // Lateral and longitudinal ADM offsets at an incidence angle (degrees); prm = (index,
    // selector, thickness).
    int AdmOffsetKV3(double angle, double* prm, double* out);
    // Camera probe: tip position and unit direction of the probe vector q.
    int Cal_TipPosition3(double* q, double* P, D_VECTOR3& tip, D_VECTOR3& dir);

    // Tip calibration from a sample series: n records of eight doubles (tracker x, y, z in mm;
    // pitch, yaw, roll in rad; the times of the position and of the angle channel), used from
    // startIndex on, the angle channel aligned by the estimated lag; p holds the first eight
    // system parameters. Cal_TipOffset: 0 (tipOffset set), 20 too few samples, 510 a spread above
    // the limit, 511 an offset not shorter than the tip-length limit. Cal_TipPosition: 0 (out =
    // mean tip position) or 518, too few samples or a sample that gives no finite tip.
    int Cal_TipOffset(double* samples, D_VECTOR3 ref, int n, const double* const p, bool crossTalk);
    int Cal_TipPosition(double* samples, int n, double* out, const double* const p, bool crossTalk);
    // Camera probe: the tip offset that maps the probe vector q onto ref; 0, 511 or 519.
    int Cal_TipOffsetKV3(double* q, D_VECTOR3 ref, double* P);
    // Unit direction of the current tip turned by R (3 x 3).
    int Cal_TipVector(D_VECTOR3& dir, double* R);
    // True when the sample standard deviation of v is below limit.
    bool CalStdDeviation(const double* v, int n, double limit);
    // Unwraps the angle channel's 16-bit counter in src, aligns it with the position clock and
    // resamples n source records into m records on a grid of 3 time units; sets startIndex.
    // False, dst untouched, without a regular angle step (25 to 40 units), for fewer than two
    // records, m below 1, more than 2000 angle changes or times that are not finite.
    bool ReSample(double* src, double* dst, int n, int m);

    // Global compensation: nine sample sets of one fixed point ref; set 0 calibrates the tip.
    using CostFunction = double (*)(COrvKV* engine, double x, D_VECTOR3 ref, double** const sets, const int* counts,
                                    const double* const p);
    // What a cost function gives when its sets are missing, and when a calibration step fails.
    static constexpr double missingSetCost = 25.0;
    static constexpr double failedStepCost = 1.0e30;
    // Fits p0, p1, p2, p4, p6 and p7 (each within its value +- g) so that the sets' tip
    // positions agree. False, with p and the tip offset unchanged, when the sets are missing or
    // a fitted value rests on a failed calibration step.
    bool RuledOptimization(D_VECTOR3 ref, double** const sets, const int* counts, double* p, double g, double tol, int maxIter);
    // Bounded one-dimensional minimisation of cost over [a, b].
    double FMinBound(double a, double b, D_VECTOR3 ref, double tol, int maxIter, double** const sets, const int* counts,
                     const double* const p, CostFunction cost);
    static double Local_Error_0(COrvKV* engine, double x, D_VECTOR3 ref, double** const sets, const int* counts, const double* const p);
    static double Local_Error_1(COrvKV* engine, double x, D_VECTOR3 ref, double** const sets, const int* counts, const double* const p);
    static double Local_Error_2(COrvKV* engine, double x, D_VECTOR3 ref, double** const sets, const int* counts, const double* const p);
    static double Local_Error_4(COrvKV* engine, double x, D_VECTOR3 ref, double** const sets, const int* counts, const double* const p);
    static double Local_Error_6(COrvKV* engine, double x, D_VECTOR3 ref, double** const sets, const int* counts, const double* const p);
    static double Local_Error_7(COrvKV* engine, double x, D_VECTOR3 ref, double** const sets, const int* counts, const double* const p);
    // Differences of the nine sets' tip positions from ref (27 values out; 0 for a set that gave
    // no tip position, which the log shows as not measured); true when every set was measured
    // and every difference is within 0.1 mm.
    bool CheckAccuracy(D_VECTOR3 ref, double* values, double** const sets, const int* counts, const double* const p);
    // Writes "Global.log" into directory: system information and the last accuracy check.
    bool GlbLogInfo(const char16_t* directory);

    // Scale of the roll correction (1.0 unless set).
    void setRollScale(float scale);
    float getRollScale();

protected:
    bool IsLaserOnKV(const KIVOPROBE_RAWINFO& raw);
    // Signals s and the level value in, a = (pitch, yaw, roll) in rad out. False, a untouched,
    // when the signals give no attitude: signals the polynomials do not accept, or a pitch or
    // yaw that is not a finite angle within a half turn.
    bool CalcAngles(D_VECTOR4 s, double level, D_VECTOR3& a);
    bool ErrorCompensation(double* x, double* y);
    double AngleSum(double* x, double* y, int row, int col);
    double CalAngle(double a, double b, double c);
    double PolynomialCurve(double x, int n, const double* c);
    void CalRotationMatrix(bool transposed, D_VECTOR3 position, D_VECTOR3 angles, double* R, double* T);
    void CrossTalkComp(double y, double x, const double* const p, D_VECTOR3& a);
    double IntPolate(double a, double b, int c, int d, int e);
    double CalculateTrackerDistance(double a, double b, double c, double d);

    int getRotationMatrixCameratoMV(double* q, double* P, double* Q, double* R, double* S);
    void angle_rotation_roll(double* q, double* P);
    void angle_compensation(double* q, double* P, double x, double y, double z);
    void rotationmatrix(double* q, double* R);
    void roll_enc_rotation(double e, double* P, double* R);
    void mxrtoz(double x, double y, double z, double* R);

    bool IsStdDevInRange(float* v, int n, double& mean, double limit);
    int CoRelationShift(double* a, double* b, int n);
    void TipMeasFail();
    double Lateral_Error(double alpha, double t, double angle, double n);

private:
    struct SamplePose;
    struct BeamModel;
    union SortScratch {
        double series[3][1000];
        float values[6000];
        std::int32_t integers[6000];
    };
    struct Minimum {
        double x, cost;
    };

    BeamModel beamModel() const;
    SamplePose samplePose(const double* sample, const double* angleSample, const double* rollSample, const double* p,
                          bool crossTalk, const BeamModel& beam);
    int channelLag(const double* samples, int n, double* angleSeries, double* distanceSeries);
    Minimum boundedMinimum(double a, double b, D_VECTOR3 ref, double tol, int maxIter, double** const sets, const int* counts,
                           const double* const p, CostFunction cost);
    void resamplePositions(const double* src, double* dst, int n, int m, long long origin);
    void resampleAngles(const double* src, double* dst, int m, long long origin, long long firstStepTime,
                        const std::int32_t* index, int count);
    static bool setsPresent(double** const sets, const int* counts, std::initializer_list<int> used);
    double tipSpread(int k, double x, D_VECTOR3 ref, double** const sets, const int* counts, const double* const p,
                     std::initializer_list<int> order, double (*cost)(const double (*tips)[3]));

    void positionSensorPath(const KIVOPROBE_RAWINFO& raw, KIVOPROBE_INFO& info, const double* sys);
    void cameraPath(const KIVOPROBE_RAWINFO& raw, KIVOPROBE_INFO& info, double* sys);
    void cameraLevelRoll(const KIVOPROBE_RAWINFO& raw, KIVOPROBE_INFO& info);
    void storeMatrices(const double* rotation, const double* position);

    bool dataCollectFile_ = false;
    bool totalCompFlag_ = false;
    ProbePrmReader* probePrmReader_ = nullptr;
    float tipOffsetRows_[4][3] = {};
    D_VECTOR3 tipOffset_{0.0, 0.0, 0.0};
    double sysParam_[20] = {};
    double seriesScratch_[5][2000] = {};
    SortScratch sortScratch_ = {};
    bool laserOn_ = false;
    bool kv3_ = false, lumoProbe_ = false, ks3_ = false, lp2_ = false;
    double rotation_[9] = {};
    double transform_[16] = {};
    float rollScale_ = 1.0f;
    int startIndex_ = 0;
    int kvShift_ = 20;
    int rollLag_ = 35;
    float offsetSamples_[3][1500] = {};
    double stdDevLimit_ = 0.0;
    double offsetSum_[3] = {};
    int zeroSignalCount_ = 0;
    mutable FreshMutex lock_;
    float psdDivisor_ = 51.0f;
    float tipLengthLimit_ = 2000.0f;
    double glbResult_[9][3] = {};
    std::unique_ptr<CKivoProbePRM> probePrm_;
    std::uint64_t threadId_ = 0;
    bool headTipInUse_ = false, scannerInUse_ = false;
};
