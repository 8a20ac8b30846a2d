/*
 * Builds, copies and configures the probe engine: flags, tip offset and system parameters live in
 * the object, while calibration values are handed on to the parameter store it owns. Setters that
 * take Guard change their member under lock_, and the matrix getters copy the last stored result
 * out under the same lock. useDefaultTip joins both halves: it takes a tip from the store, makes
 * it current there, mirrors it into tipOffset_ and then has the calibration file rewritten. Array
 * arguments are checked for null but carry no length, so callers must supply the full number of
 * values.
 */
#include "COrvKV.h"

#include "KVResult.h"

#include <algorithm>
#include <mutex>

using Guard = std::lock_guard<FreshMutex>;

COrvKV::COrvKV() : probePrm_(std::make_unique<CKivoProbePRM>())
{
}

// Members first take their header defaults, which leaves probePrm_ null; the assignment then gives
// this object its store. The assignment must therefore not read the target's own store.
COrvKV::COrvKV(const COrvKV& other)
{
    *this = other;
}

COrvKV& COrvKV::operator=(const COrvKV& other)
{
    // Self-assignment must leave here, since the scoped_lock below would otherwise be given the
    // same mutex twice.
    if (this == &other)
        return *this;
    // The store is cloned before any member changes, so an exception from the allocation or the
    // copy leaves the target as it was.
    std::unique_ptr<CKivoProbePRM> store = std::make_unique<CKivoProbePRM>(*other.probePrm_);
    // scoped_lock takes both mutexes with deadlock avoidance, so a = b and b = a on two threads
    // cannot block each other.
    std::scoped_lock guard(other.lock_, lock_);
    dataCollectFile_ = other.dataCollectFile_;
    totalCompFlag_ = other.totalCompFlag_;
    // Only the pointer is copied: both engines then use the same reader, which neither deletes.
    probePrmReader_ = other.probePrmReader_;
    // Two-dimensional arrays are copied as one flat run, here 4 x 3 = 12 values. The counts are
    // written out by hand and must follow any change of the dimensions in the header.
    std::copy(&other.tipOffsetRows_[0][0], &other.tipOffsetRows_[0][0] + 12, &tipOffsetRows_[0][0]);
    tipOffset_ = other.tipOffset_;
    std::copy(std::begin(other.sysParam_), std::end(other.sysParam_), sysParam_);
    std::copy(&other.seriesScratch_[0][0], &other.seriesScratch_[0][0] + 5 * 2000, &seriesScratch_[0][0]);
    sortScratch_ = other.sortScratch_;
    laserOn_ = other.laserOn_;
    kv3_ = other.kv3_;
    lumoProbe_ = other.lumoProbe_;
    ks3_ = other.ks3_;
    lp2_ = other.lp2_;
    std::copy(std::begin(other.rotation_), std::end(other.rotation_), rotation_);
    std::copy(std::begin(other.transform_), std::end(other.transform_), transform_);
    rollScale_ = other.rollScale_;
    startIndex_ = other.startIndex_;
    kvShift_ = other.kvShift_;
    rollLag_ = other.rollLag_;
    std::copy(&other.offsetSamples_[0][0], &other.offsetSamples_[0][0] + 3 * 1500, &offsetSamples_[0][0]);
    stdDevLimit_ = other.stdDevLimit_;
    std::copy(std::begin(other.offsetSum_), std::end(other.offsetSum_), offsetSum_);
    zeroSignalCount_ = other.zeroSignalCount_;
    psdDivisor_ = other.psdDivisor_;
    tipLengthLimit_ = other.tipLengthLimit_;
    std::copy(&other.glbResult_[0][0], &other.glbResult_[0][0] + 27, &glbResult_[0][0]);
    // Releases the target's old store, so a pointer obtained earlier from getProbePRM() on this
    // object is no longer valid.
    probePrm_ = std::move(store);
    threadId_ = other.threadId_;
    headTipInUse_ = other.headTipInUse_;
    scannerInUse_ = other.scannerInUse_;
    return *this;
}

COrvKV::~COrvKV() = default;

int COrvKV::GetRotationMatrix(double* out)
{
    if (!out)
        return kv::missingParameters;
    {
        Guard guard(lock_);
        std::copy(std::begin(rotation_), std::end(rotation_), out);
    }
    return laserOn_ ? kv::ok : kv::laserOff;
}

int COrvKV::GetTransformMatrix(double* out)
{
    if (!out)
        return kv::missingParameters;
    {
        Guard guard(lock_);
        std::copy(std::begin(transform_), std::end(transform_), out);
    }
    return laserOn_ ? kv::ok : kv::laserOff;
}

void COrvKV::SetKV3(bool on) { kv3_ = on; }
void COrvKV::SetLumoProbe(bool on) { lumoProbe_ = on; }
void COrvKV::SetKS3(bool on) { ks3_ = on; }
void COrvKV::SetLP2(bool on) { lp2_ = on; }
bool COrvKV::IsKV3() { return kv3_; }
bool COrvKV::IsLumoProbe() { return lumoProbe_; }
bool COrvKV::IsKS3() const { return ks3_; }
bool COrvKV::IsLP2() const { return lp2_; }

int COrvKV::setSysParam(const double* parameters)
{
    if (!parameters)
        return kv::missingParameters;
    Guard guard(lock_);
    std::copy(parameters, parameters + 20, sysParam_);
    return kv::ok;
}

int COrvKV::ResetCalibParam()
{
    // Neutral values for CrossTalkComp: its angles p0, p2, p3 and p5 are zero and its factors p4,
    // p6 and p7 are one, so pitch and yaw pass unchanged and roll is multiplied by rollScale_
    // alone. Entries 8 to 19 of sysParam_ keep their values.
    static const double neutral[8] = {0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 1.0, 1.0};
    Guard guard(lock_);
    std::copy(std::begin(neutral), std::end(neutral), sysParam_);
    return kv::ok;
}

int COrvKV::setTipOffset(float* rows)
{
    if (!rows)
        return kv::missingArgument;
    std::copy(rows, rows + 12, &tipOffsetRows_[0][0]);
    Guard guard(lock_);
    // Only the first of the four rows becomes the active offset; the others stay in
    // tipOffsetRows_.
    tipOffset_ = {tipOffsetRows_[0][0], tipOffsetRows_[0][1], tipOffsetRows_[0][2]};
    return kv::ok;
}

void COrvKV::SetProbeTipOffset(D_VECTOR3 tip)
{
    Guard guard(lock_);
    tipOffset_ = tip;
}

int COrvKV::setDefTipOffset(const D_VECTOR3& tip)
{
    tipOffset_ = tip;
    return kv::ok;
}

void COrvKV::GetProbeTipOffset(D_VECTOR3& tip)
{
    Guard guard(lock_);
    tip = tipOffset_;
}

void COrvKV::setRollScale(float scale)
{
    Guard guard(lock_);
    rollScale_ = scale;
}

float COrvKV::getRollScale()
{
    Guard guard(lock_);
    return rollScale_;
}

int COrvKV::getKVShift(int& shift)
{
    Guard guard(lock_);
    shift = kvShift_;
    return kv::ok;
}

void COrvKV::setHeadTipInUse(bool on)
{
    Guard guard(lock_);
    headTipInUse_ = on;
}

void COrvKV::setScannerInUse(bool on)
{
    Guard guard(lock_);
    scannerInUse_ = on;
}

bool COrvKV::isHeadTipInUse() { return headTipInUse_; }
bool COrvKV::isScannerInUse() { return scannerInUse_; }
void COrvKV::setTotalCompFlag(bool on) { totalCompFlag_ = on; }
bool COrvKV::getTotalCompFlag() { return totalCompFlag_; }

void COrvKV::setDataCollectFile(bool on)
{
    Guard guard(lock_);
    dataCollectFile_ = on;
}

bool COrvKV::getDataCollectFile() { return dataCollectFile_; }
void COrvKV::setTaskManagerThreadID(std::uint64_t id) { threadId_ = id; }
std::uint64_t COrvKV::getDataSamplerThreadID() { return threadId_; }
void COrvKV::SetProbePrmObject(ProbePrmReader* reader) { probePrmReader_ = reader; }
CKivoProbePRM* COrvKV::getProbePRM() const { return probePrm_.get(); }

// This setter and those down to setAttitudeLimits pass the value to the store without taking
// lock_.
int COrvKV::setADMOffset(const float& value)
{
    probePrm_->setADMOffset(value);
    return kv::ok;
}

int COrvKV::setFilterBand(const F_VECTOR2& value)
{
    probePrm_->setFilterBand(value);
    return kv::ok;
}

int COrvKV::setLateralParam(const F_VECTOR3& value)
{
    probePrm_->setLateralParam(value);
    return kv::ok;
}

int COrvKV::setLevelParam(const F_VECTOR2& value)
{
    probePrm_->setLevelParam(value);
    return kv::ok;
}

int COrvKV::setPNYOffset(const F_VECTOR2& value)
{
    probePrm_->setPNYOffset(value);
    return kv::ok;
}

int COrvKV::setPNYscales(const F_VECTOR2& value)
{
    probePrm_->setPNYscales(value);
    return kv::ok;
}

int COrvKV::setThermalParam(const F_VECTOR2& value)
{
    probePrm_->setThermalParam(value);
    return kv::ok;
}

int COrvKV::setAttitudeLimits(float* limits)
{
    if (!limits)
        return kv::missingArgument;
    probePrm_->setAttitudeLimits(limits);
    return kv::ok;
}

// A failed lookup or an undefined tip returns before the store or the engine is changed.
int COrvKV::useDefaultTip(unsigned type)
{
    CTipOffset tip;
    const int result = probePrm_->getDefaultTip(tip, type);
    if (result != kv::ok)
        return result;
    // A tip with all four values zero counts as not defined; a single non-zero value is enough to
    // accept it.
    if (tip.value == 0.0f && tip.x == 0.0f && tip.y == 0.0f && tip.z == 0.0f)
        return kv::defaultTipUndefined;
    probePrm_->setDefaultTip(tip, true);
    probePrm_->setCurrentStylusIndex(probePrm_->getDefaultTipRow(type));
    // Types 2 and 3 turn the head-tip flag on, types 0 and 1 turn it off. setHeadTipInUse takes
    // lock_ itself, so it is called without a Guard held.
    if (type == 3) {
        setHeadTipInUse(true);
    } else {
        Guard guard(lock_);
        headTipInUse_ = type == 2;
    }
    {
        Guard guard(lock_);
        tipOffset_ = {tip.x, tip.y, tip.z};
    }
    // The engine's lock is not held here: the rewrite takes the store's.
    probePrm_->UpdateCalibrateFile(true);
    return kv::ok;
}
