#pragma once
#include "JStaticOp.h"

namespace KV360Model {

// Solves for the unit quaternion q with R(q)u perpendicular to a and to b and R(q)v . c = s.
class JStaticOpKX360 : public JStaticOp {
public:
    JStaticOpKX360(const double* a, const double* b, const double* c, const double* u, const double* v, double s, const double* q);

    int initialize() override { return 1; }
    int setParameters(void*) override { return 1; }
    int getParameters(void*) override { return 1; }
    int getState(void*) override { return 1; }
    int start() override { return 1; }
    int evaluate() override;
    int solveStep() override;
    int applyStep(double** measures) override;

    const double* quaternion() const { return q_; }

private:
    double a_[3], b_[3], c_[3], u_[3], v_[3];
    double s_;
    double q_[4];
    double r_[4];
    double j_[16];
};

// R(q) of a quaternion (q0 the scalar part), row-major.
void quaternionToRotation(const double* q, double* r);

} // namespace KV360Model
