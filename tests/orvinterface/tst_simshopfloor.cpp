// What the operator and the shop floor do by hand to the simulated tracker: the beam brought
// back, the target walked, a parameter read that fails once, a parameter write refused once, a
// fresh uncalibrated tracker.
#include "DeviceFixture.h"
#include "FilePermissionsBindRoot.h"

#include <orvinterface/CDevController.h>

#include <QFile>
#include <QFileDevice>
#include <QtTest>

#include <cmath>
#include <functional>

class TestSimShopFloor : public QObject {
    Q_OBJECT

private slots:
    void eachParameterReadFailsOnceWhenAsked();
    void eachParameterWriteIsRefusedOnceWhenAsked();
    void restoredBeamMeasuresTheTargetAfreshWithTheAdm();
    void beamCannotBeRestoredWithoutAConnection();
    void walkingCarriesTheTargetAlongTheBeamUntilHeldStill();
    void freshTrackerForgetsItsCalibrationAndItsFile();
    void freshTrackerKeepsItsCalibrationWhenTheFileCannotBeRemoved();
    void shiftedNestIsAPhysicalErrorThatACalibrationMeasures();
    void homeFindsTheTargetWhereNobodyMovedIt_data();
    void homeFindsTheTargetWhereNobodyMovedIt();
    void remoteHomeFindsTheTargetWhereNobodyMovedIt_data();
    void remoteHomeFindsTheTargetWhereNobodyMovedIt();
};

void TestSimShopFloor::eachParameterReadFailsOnceWhenAsked()
{
    struct Read {
        const char* name;
        std::function<int(CORVDevice&)> call;
    };
    const Read reads[] = {
        {"getAdmUserParam", [](CORVDevice& d) { float p[4]; return CDevController(&d).getAdmUserParam(p); }},
        {"getABCOffset", [](CORVDevice& d) { float o = 0; return CDevController(&d).getABCOffset(o); }},
        {"getNewThermalCompValues",
         [](CORVDevice& d) {
             bool supported = false;
             float t0 = 0, first[2], second[2];
             return CDevController(&d).getNewThermalCompValues(supported, t0, first, second);
         }},
        {"GetSystemParams", [](CORVDevice& d) { PIDBLK b; return CDevController(&d).GetSystemParams(&b, 1); }},
        {"getQVCTolerance", [](CORVDevice& d) { float t[6]; return CDevController(&d).getQVCTolerance(t); }},
        {"getHomePosition", [](CORVDevice& d) { POLAR_REF p; return d.getHomePosition(p, 0); }},
    };
    DeviceFixture f;
    QVERIFY(f.connect());
    for (const Read& read : reads) {
        f.control().failNextRead(ORV_ERR_TIMEOUT);
        QVERIFY2(read.call(f.device()) == ORV_ERR_TIMEOUT, read.name);
        QVERIFY2(read.call(f.device()) == ORV_OK, read.name);   // once only
    }
    // A failure asked for and cleared again fails nothing.
    f.control().failNextRead(ORV_ERR_TIMEOUT);
    f.control().failNextRead(0);
    float params[4];
    QCOMPARE(CDevController(&f.device()).getAdmUserParam(params), int(ORV_OK));
}

// Refused, a write changes nothing; the fault is used by the first write and is then gone.
void TestSimShopFloor::eachParameterWriteIsRefusedOnceWhenAsked()
{
    struct Write {
        const char* name;
        std::function<int(CORVDevice&)> call;
        std::function<double(orv::SimulatorControl&)> written;   // what the write changes
    };
    const auto prm = [](const char* key) {
        return [key](orv::SimulatorControl& c) { return c.prmValue(QString::fromLatin1(key)); };
    };
    const Write writes[] = {
        {"updateAdmUserParam",
         [](CORVDevice& d) {
             float p[4] = {0.5f, 1e-5f, 0.0f, 1000.0f};
             return CDevController(&d).updateAdmUserParam(p);
         },
         prm("ADM.UserParam0")},
        {"instanceABCfromPrm",
         [](CORVDevice& d) {
             const float p[4] = {0.5f, 1e-5f, 0.0f, 1000.0f};
             return CDevController(&d).instanceABCfromPrm(p);
         },
         nullptr},
        {"resetThermalCoef",
         [](CORVDevice& d) {
             float first[2] = {20.0f, 0.0f}, second[2] = {0.0f, 0.0f};
             return CDevController(&d).resetThermalCoef(0.0f, first, second);
         },
         prm("ATC.T0")},
        {"updateThermalCoef",
         [](CORVDevice& d) {
             float first[2] = {20.0f, 0.0f}, second[2] = {0.5f, 0.5f};
             return CDevController(&d).updateThermalCoef(9.0f, first, second);
         },
         prm("ATC.T0")},
        {"updateBirdBathCalib", [](CORVDevice& d) { return CDevController(&d).updateBirdBathCalib(0.25f, 0); },
         prm("BirdBath.Distance0")},
        {"updateQVC",
         [](CORVDevice& d) {
             float results[14] = {0.001f, 0.01f, 0.01f, 0.001f, 0.001f, 0.01f};
             return CDevController(&d).updateQVC(results);
         },
         prm("QVC.Param0")},
        {"updateOnePointQVC",
         [](CORVDevice& d) {
             const float deviations[2] = {0.001f, 0.002f};
             return CDevController(&d).updateOnePointQVC(deviations);
         },
         prm("QVC.Param3")},
        {"SetSystemParams",
         [](CORVDevice& d) {
             PIDBLK block;
             block.proportional = 7.5f;
             return CDevController(&d).SetSystemParams(&block, 1);
         },
         [](orv::SimulatorControl& c) { return double(c.pidBlock(1).proportional); }},
    };
    for (const Write& write : writes) {
        DeviceFixture f;
        QVERIFY(f.connect());
        const double before = write.written ? write.written(f.control()) : 0.0;
        f.control().failNextWrite(ORV_ERR_TIMEOUT);
        QVERIFY2(f.control().shopFloorState().writeFailureWaiting, write.name);
        QVERIFY2(write.call(f.device()) == ORV_ERR_TIMEOUT, write.name);
        QVERIFY2(!f.control().shopFloorState().writeFailureWaiting, write.name);
        if (write.written)
            QVERIFY2(write.written(f.control()) == before, write.name);
        QVERIFY2(write.call(f.device()) == ORV_OK, write.name);   // once only
        if (write.written)
            QVERIFY2(write.written(f.control()) != before, write.name);
    }
    // Reads do not use it up, and a failure asked for and cleared again refuses nothing.
    DeviceFixture f;
    QVERIFY(f.connect());
    f.control().failNextWrite(ORV_ERR_TIMEOUT);
    float params[4];
    QCOMPARE(CDevController(&f.device()).getAdmUserParam(params), int(ORV_OK));
    QVERIFY(f.control().shopFloorState().writeFailureWaiting);
    f.control().failNextWrite(0);
    QCOMPARE(CDevController(&f.device()).updateAdmUserParam(params), int(ORV_OK));
}

void TestSimShopFloor::restoredBeamMeasuresTheTargetAfreshWithTheAdm()
{
    DeviceFixture f;
    f.control().setNoiseEnabled(false);
    QVERIFY(f.connect());
    QVERIFY(f.home());
    const REALTIME_INFO before = f.live();
    QVERIFY(!before.distanceError);
    QVERIFY(before.trueIFM);

    f.control().breakBeam();
    QVERIFY(f.live().distanceError);

    QVERIFY(f.control().restoreBeam());
    const REALTIME_INFO after = f.live();
    QVERIFY(!after.distanceError);
    QVERIFY(!after.trueIFM);   // the interferometer lost its count: the ADM gives the distance
    QCOMPARE(after.operationMode, std::uint32_t(ORV_MODE_TRACK));
    QVERIFY(std::fabs(after.admDistance - before.admDistance) < 0.1f);
    QVERIFY(f.control().restoreBeam());   // on the target already: nothing to do
}

void TestSimShopFloor::beamCannotBeRestoredWithoutAConnection()
{
    DeviceFixture f;
    QVERIFY(!f.control().restoreBeam());
}

void TestSimShopFloor::walkingCarriesTheTargetAlongTheBeamUntilHeldStill()
{
    DeviceFixture f;
    f.control().setNoiseEnabled(false);
    QVERIFY(f.connect());
    QVERIFY(f.home());
    f.control().placeTargetAt(0.0, 0.0, 2000.0);
    const float start = f.live().distance;
    QVERIFY(std::fabs(start - 2000.0f) < 0.1f);

    f.control().setOperatorWalking(true);
    QVERIFY(f.control().operatorWalking());
    f.advance(1000);
    const REALTIME_INFO walked = f.live();
    QVERIFY(!walked.distanceError);   // the head follows the walking target
    QVERIFY2(std::fabs(walked.distance - 2250.0f) < 1.0f, qPrintable(QString::number(walked.distance)));
    QVERIFY(std::fabs(walked.azimuth) < 1e-3f);

    f.control().setOperatorWalking(false);
    f.advance(1000);
    QCOMPARE(f.live().distance, walked.distance);
}

void TestSimShopFloor::freshTrackerForgetsItsCalibrationAndItsFile()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    const double factoryIntercept = f.control().prmValue(QStringLiteral("ADM.UserParam0"));
    const double factoryBirdbath = f.control().birdbathOffset(0);
    f.control().setPrmValue(QStringLiteral("ADM.UserParam0"), 0.5);
    f.control().setPrmValue(QStringLiteral("QVC.Param0"), 0.002);
    f.control().setBirdbathOffset(0, 0.0);
    QCOMPARE(CDevController(&f.device()).uploadPRMFile(), int(ORV_OK));
    QVERIFY(QFile::exists(f.control().prmFilePath()));

    QString error;
    QVERIFY(f.control().resetToFactory(&error));
    QVERIFY(!QFile::exists(f.control().prmFilePath()));
    QCOMPARE(f.control().prmValue(QStringLiteral("ADM.UserParam0")), factoryIntercept);
    QCOMPARE(f.control().prmValue(QStringLiteral("QVC.Param0"), -1.0), -1.0);
    QCOMPARE(f.control().birdbathOffset(0), factoryBirdbath);
    float params[4];
    QCOMPARE(CDevController(&f.device()).getAdmUserParam(params), int(ORV_OK));
    QCOMPARE(double(params[0]), double(float(factoryIntercept)));

    // A new connection finds no file and stays at the factory values.
    QVERIFY(f.connect());
    QCOMPARE(f.control().prmValue(QStringLiteral("ADM.UserParam0")), factoryIntercept);
}

void TestSimShopFloor::freshTrackerKeepsItsCalibrationWhenTheFileCannotBeRemoved()
{
    DeviceFixture f;
    QVERIFY(f.connect());
    f.control().setPrmValue(QStringLiteral("ADM.UserParam0"), 0.5);
    QCOMPARE(CDevController(&f.device()).uploadPRMFile(), int(ORV_OK));
    QFile folder(f.stateDirectory());
    const QFileDevice::Permissions writable = folder.permissions();
    QVERIFY(folder.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QString error;
    bool reset = true;
    {
        FilePermissionsBindRoot bound;
        reset = f.control().resetToFactory(&error);
    }
    QVERIFY(folder.setPermissions(writable));
    QVERIFY(!reset);
    QVERIFY(error.contains(f.control().prmFilePath()));
    QVERIFY(QFile::exists(f.control().prmFilePath()));
    QCOMPARE(f.control().prmValue(QStringLiteral("ADM.UserParam0")), 0.5);
}

void TestSimShopFloor::homeFindsTheTargetWhereNobodyMovedIt_data()
{
    QTest::addColumn<bool>("scripted");     // the scripted operator moves the target
    QTest::addColumn<bool>("intoNest");     // someone in its stead puts the target into the nest for a home
    QTest::addColumn<int>("leftInNest");    // the nest the user left the target in; -1: 3000 mm in front
    QTest::addColumn<bool>("homes");
    QTest::newRow("scripted operator, target in front") << true << false << -1 << true;
    QTest::newRow("following operator, target in front") << false << true << -1 << true;
    QTest::newRow("nobody, target in the nest") << false << false << 0 << true;
    QTest::newRow("nobody, target in front") << false << false << -1 << false;
    QTest::newRow("nobody, target in the nest of another size") << false << false << 1 << false;
}

// Someone puts the target into the nest for each home; without anyone, a home finds it where the
// user left it and fails unless that is the nest, and a home after the user nests it succeeds.
void TestSimShopFloor::homeFindsTheTargetWhereNobodyMovedIt()
{
    QFETCH(bool, scripted);
    QFETCH(bool, intoNest);
    QFETCH(int, leftInNest);
    QFETCH(bool, homes);
    DeviceFixture f;
    f.control().setNoiseEnabled(false);
    QVERIFY(f.connect());
    QVERIFY(f.home(0));
    f.control().setScriptedOperator(scripted);
    f.control().setPutsTargetIntoNestForHome(intoNest);
    if (leftInNest >= 0)
        f.control().placeTargetInNest(leftInNest);
    else
        f.control().placeTargetAt(0.0, 0.0, 3000.0);
    const orv::ShopFloorState left = f.control().shopFloorState();

    f.clearReports();
    QCOMPARE(f.device().Home(0), int(ORV_OK));
    f.advance(10000);
    QCOMPARE(f.reports().size(), std::size_t(1));
    const TASK_RESULT homed = f.reports().back().result;
    QCOMPARE(homed.taskCode, int(ORV_TASK_HOME));
    QCOMPARE(bool(homed.success), homes);
    const orv::ShopFloorState after = f.control().shopFloorState();
    if (homes) {
        QCOMPARE(after.nest, 0);
        QVERIFY(after.beamOnTarget);
        QCOMPARE(f.live().operationMode, std::uint32_t(ORV_MODE_TRACK));
        return;
    }
    QCOMPARE(homed.errorCode, int(ORV_ERR_NO_TARGET_IN_NEST));
    QVERIFY(!after.beamOnTarget);
    QCOMPARE(after.nest, left.nest);
    QCOMPARE(after.azimuthDeg, left.azimuthDeg);
    QCOMPARE(after.elevationDeg, left.elevationDeg);
    QCOMPARE(after.distanceMm, left.distanceMm);

    f.control().placeTargetInNest(0);
    QVERIFY(f.home(0));
    QCOMPARE(f.control().shopFloorState().nest, 0);
    QVERIFY(f.control().shopFloorState().beamOnTarget);
}

void TestSimShopFloor::remoteHomeFindsTheTargetWhereNobodyMovedIt_data()
{
    QTest::addColumn<bool>("scripted");
    QTest::addColumn<bool>("intoNest");
    QTest::addColumn<double>("leftAtMm");   // the user left the target straight ahead at this distance
    QTest::addColumn<bool>("homes");
    QTest::newRow("scripted operator, target elsewhere") << true << false << 3000.0 << true;
    QTest::newRow("following operator, target elsewhere") << false << true << 3000.0 << true;
    QTest::newRow("nobody, target at the position") << false << false << 2000.0 << true;
    QTest::newRow("nobody, target 2 mm off the position") << false << false << 2002.0 << true;
    QTest::newRow("nobody, target elsewhere") << false << false << 3000.0 << false;
}

// A remote home to a position (2000 mm straight ahead): someone carries the target there, or,
// without anyone, the beam catches it only where the user left it, and the home fails with its
// own error, the target left where it was.
void TestSimShopFloor::remoteHomeFindsTheTargetWhereNobodyMovedIt()
{
    QFETCH(bool, scripted);
    QFETCH(bool, intoNest);
    QFETCH(double, leftAtMm);
    QFETCH(bool, homes);
    DeviceFixture f;
    f.control().setNoiseEnabled(false);
    QVERIFY(f.connect());
    QVERIFY(f.home(0));
    f.control().setScriptedOperator(scripted);
    f.control().setPutsTargetIntoNestForHome(intoNest);
    f.control().placeTargetAt(0.0, 0.0, leftAtMm);

    RESET_CARTESIAN position;
    position.x = 2000.0f;
    position.ifm = true;
    position.mode = 1;
    f.clearReports();
    QCOMPARE(f.device().RemoteHome(position), int(ORV_OK));
    f.advance(10000);
    QCOMPARE(f.reports().size(), std::size_t(1));
    const TASK_RESULT homed = f.reports().back().result;
    QCOMPARE(bool(homed.success), homes);
    const orv::ShopFloorState after = f.control().shopFloorState();
    if (homes) {
        QVERIFY(after.beamOnTarget);
        QCOMPARE(after.distanceMm, scripted || intoNest ? 2000.0 : leftAtMm);
        return;
    }
    QCOMPARE(homed.errorCode, int(ORV_ERR_NO_TARGET_AT_POSITION));
    QVERIFY(!after.beamOnTarget);
    QCOMPARE(after.distanceMm, leftAtMm);
    QCOMPARE(after.nest, -1);
}

QTEST_MAIN(TestSimShopFloor)
#include "tst_simshopfloor.moc"

// A nest that stands off its nominal distance leaves the tracker's parameters alone: the distances
// measured after a home carry the shift until the birdbath calibration takes it off, and setting
// the shift again does not undo that calibration.
void TestSimShopFloor::shiftedNestIsAPhysicalErrorThatACalibrationMeasures()
{
    DeviceFixture f;
    f.control().setNoiseEnabled(false);
    QVERIFY(f.connect());
    const QString key = QStringLiteral("BirdBath.Distance0");
    const double factory = f.control().prmValue(key);
    const double nominal = orv::SimulatorControl::trueBirdbathDistance(0);

    f.control().setBirdbathNestShift(0, 0.05);
    QCOMPARE(f.control().birdbathNestShift(0), 0.05);
    QCOMPARE(f.control().prmValue(key), factory);
    QVERIFY(std::fabs(f.control().birdbathOffset(0) - (factory - nominal - 0.05)) < 1e-9);
    QVERIFY(f.home(0));
    // In the nest the tracker believes its parameter; a target carried to a true 1000 mm shows
    // the parameter's error against where the nest truly stands.
    QVERIFY(std::fabs(f.live().distance - factory) < 1e-3);
    f.control().placeTargetAt(0.0, 0.0, 1000.0);
    QVERIFY2(std::fabs(f.live().distance - (1000.0 + factory - nominal - 0.05)) < 1e-3,
             qPrintable(QString::number(f.live().distance, 'f', 4)));

    QCOMPARE(CDevController(&f.device()).updateBirdBathCalib(float(f.control().birdbathOffset(0)), 0), int(ORV_OK));
    QVERIFY(std::fabs(f.control().prmValue(key) - (nominal + 0.05)) < 1e-6);
    const double calibrated = f.control().prmValue(key);
    f.control().setBirdbathNestShift(0, 0.05);
    QCOMPARE(f.control().prmValue(key), calibrated);
}
