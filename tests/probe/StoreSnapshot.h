/*
 * Flattens what a store's getters return into one list of doubles, so that two stores can be
 * compared as vectors. The order of the blocks is fixed, and blocks added through the helper end
 * in a presence mark. Values behind a status getter go in only when it returns 0, so a missing one
 * shortens the list.
 */
#pragma once
#include "CKivoProbePRM.h"

#include <string>
#include <vector>

// Everything a store hands out, flattened for comparisons.
inline std::vector<double> storeSnapshot(CKivoProbePRM& s)
{
    std::vector<double> v;
    // The closing mark tells a null table from an empty one: {3, 4} adds 3, 4, 1, an empty table
    // adds 1 and a null one just 0.
    auto add = [&](const auto* p, int n) {
        for (int i = 0; p && i < n; ++i)
            v.push_back(static_cast<double>(p[i]));
        v.push_back(p ? 1.0 : 0.0);
    };
    const int cells = s.get2DMatrixSizeRow() * s.get2DMatrixSizeCol();
    // Polynomials have one coefficient more than their size says: size 3 reads 4.
    const int terms = s.getPolynomialSize() + 1;
    add(s.getYawMatrix(), cells);
    add(s.getPitchMatrix(), cells);
    add(s.getDeltaYawMatrix(), cells);
    add(s.getDeltaPitchMatrix(), cells);
    add(s.getYawPolynomial(), terms);
    add(s.getPitchPolynomial(), terms);
    add(s.getRollPolynomial(), terms);
    add(s.getADMLateralPolynomialCoef(), s.getADMPolynomialSize() + 1);
    add(s.getADMLongitudinalPolynomialCoef(), s.getADMPolynomialSize() + 1);
    add(s.getEncoderRollCompTable(), 2 * s.getEncoderRollCompTableSize());
    add(s.getEncoderYawCompTable(), 2 * s.getEncoderYawCompTableSize());
    add(s.getLevelXRawPointer(), s.getLevelXTableSize() + 3);
    add(s.getLevelXCalibTable(), 4 * s.getLevelXTableSize());
    add(s.getWK1(), 17 * cells);
    add(s.getIWK2(), 39 * cells);
    double sys[20];
    s.getSysParam(sys);
    add(sys, 20);
    // f and d are reused by several getters, so each block must be added before the next call
    // overwrites it.
    float f[24];
    double d[36];
    F_VECTOR2 v2;
    F_VECTOR3 v3;
    float one;
    D_VECTOR3 tip;
    if (s.getAttitudeLimits(f) == 0)
        add(f, 6);
    if (s.getTipOffset(f) == 0)
        add(f, 12);
    if (s.getLevelVectors(f) == 0)
        add(f, 24);
    if (s.getGyroVectors(d) == 0)
        add(d, 36);
    for (auto get : {&CKivoProbePRM::getFilterBand, &CKivoProbePRM::getLevelParam, &CKivoProbePRM::getPNYscales,
                     &CKivoProbePRM::getPNYOffset, &CKivoProbePRM::getThermalParam})
        if ((s.*get)(v2) == 0)
            add(&v2.x, 2);
    if (s.getLateralParam(v3) == 0)
        add(&v3.x, 3);
    if (s.getADMOffset(one) == 0)
        add(&one, 1);
    if (s.getDefTipOffset(tip) == 0)
        add(&tip.x, 3);
    // Zeroed first because the getter's result is not checked: entries it leaves alone then
    // compare as 0.
    D_VECTOR8 f3{};
    s.getDeltaF3Parameters(f3);
    add(f3.v, 6);
    for (int k = 1; k <= 6; ++k) {
        const int size = k == 1 ? s.getLevel1TableSize() : k == 2 ? s.getLevel2TableSize() : k == 3 ? s.getLevel3TableSize()
                       : k == 4 ? s.getLevel4TableSize() : k == 5 ? s.getLevel5TableSize() : s.getLevel6TableSize();
        v.push_back(size);
    }
    if (s.getLevel3CalibTable(d) == 0)
        add(d, 4 * s.getLevel3TableSize());
    if (s.get2DCorrectionFactors())
        add(s.get2DCorrectionFactors(), 6);
    CTipOffset t;
    // The first index that the getter refuses ends the list.
    for (unsigned i = 0; s.getTipOffsetOEM(t, i) == 0; ++i) {
        add(&t.value, 1);
        add(&t.x, 3);
        v.push_back(t.type);
        for (char16_t c : t.name)
            v.push_back(c);
    }
    v.push_back(s.getYawSurface().IsDefined());
    v.push_back(s.getPitchSurface().IsDefined());
    return v;
}
