#pragma once
#include "CKivoProbePRM.h"
#include "FreshMutex.h"
#include "KVExport.h"
#include "KVProbeRecords.h"
#include "KVTypes.h"

#include <array>
#include <cstdint>
#include <memory>

class ProbePrmReader;

// The measurement and compensation engine of one six-degree-of-freedom probe. It owns the
// probe's parameter store; copies get a deep copy of the store and a lock of their own.
class KV_EXPORT COrvKV {
public:
    COrvKV();
    COrvKV(const COrvKV& other);
    COrvKV& operator=(const COrvKV& other);
    ~COrvKV();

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
    void updateKVData(const KIVOPROBE_RAWINFO& raw, KIVOPROBE_INFO& info);

    // Attitude (degrees) within the probe's range; close-to-limit is true while every angle
    // keeps its margin from its limits.
    bool IsAttitudeInRange(D_VECTOR3 attitude);
    bool IsAttitudeCloseToRangeLimit(D_VECTOR3 attitude);
    int Sign(double v);

    // Camera probe: corrects the tracker position q5..q7 of the probe vector for the reflector.
    int SolidCubeError(double* q, double* P);
    // Lateral and longitudinal ADM offsets at an incidence angle (degrees); prm = (index,
    // selector, thickness).
    int AdmOffsetKV3(double angle, double* prm, double* out);
    // Camera probe: tip position and unit direction of the probe vector q.
    int Cal_TipPosition3(double* q, double* P, D_VECTOR3& tip, D_VECTOR3& dir);

protected:
    bool IsLaserOnKV(const KIVOPROBE_RAWINFO& raw);
    // Signals s and the level value in, a = (pitch, yaw, roll) in rad out.
    void CalcAngles(D_VECTOR4 s, double level, D_VECTOR3& a);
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

private:
    void positionSensorPath(const KIVOPROBE_RAWINFO& raw, KIVOPROBE_INFO& info, const double* sys);
    void cameraPath(const KIVOPROBE_RAWINFO& raw, KIVOPROBE_INFO& info, double* sys);
    void storeMatrices(const double* rotation, const double* position);

    bool dataCollectFile_ = false;
    bool totalCompFlag_ = false;
    ProbePrmReader* probePrmReader_ = nullptr;
    float tipOffsetRows_[4][3] = {};
    D_VECTOR3 tipOffset_{0.0, 0.0, 0.0};
    double sysParam_[20] = {};
    double seriesScratch_[5][2000] = {};
    double sortScratch_[3][1000] = {};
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
