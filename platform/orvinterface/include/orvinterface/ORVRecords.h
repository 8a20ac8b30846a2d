#pragma once

// Records that cross the interface of the device library. Their byte layout is fixed
// (little-endian, the offsets asserted below); fields named reservedXX are gaps that no
// caller reads. Every record is fully initialised by its default constructor.

#include <cstddef>
#include <cstdint>
#include <cstring>

// Task callback given to CORVDevice::Connect: result points to a TASK_RESULT that is valid
// during the call only; context is the pointer given to Connect.
typedef void (*ORVTaskCallback)(void* result, void* context);

// Operation modes reported in REALTIME_INFO::operationMode.
enum ORV_OPERATION_MODE : std::uint32_t {
    ORV_MODE_IDLE = 0,
    ORV_MODE_POSITION = 1,
    ORV_MODE_TRACK = 2,
    ORV_MODE_TRACK_IDLE = 3,
    ORV_MODE_INDEX_SEARCH = 5,
    ORV_MODE_TARGET_SEARCH = 7,
    ORV_MODE_CAMERA_SEARCH = 9,
};

// Task codes reported in TASK_RESULT::taskCode.
enum ORV_TASK_CODE : std::int32_t {
    ORV_TASK_CONNECT = 1,
    ORV_TASK_HOME = 3,
    ORV_TASK_JOG_BY = 4,
    ORV_TASK_JOG_TO = 5,
    ORV_TASK_TARGET_SEARCH = 9,
    ORV_TASK_ACC_SEARCH = 10,
    ORV_TASK_VIRTUAL_LEVEL = 11,
    ORV_TASK_BACKSIGHT_CHECK = 16,
    ORV_TASK_QVC = 17,
    ORV_TASK_PROBE_MEASURE = 28,
};

// The real-time record of the tracker, 368 bytes.
struct REALTIME_INFO {
    bool frontSight;                  // 0x00 the head is in front face
    bool pathError;                   // 0x01 beam path blocked
    bool distanceError;               // 0x02 no valid distance (beam broken)
    bool reserved03;                  // 0x03 always false
    bool reserved04;                  // 0x04 always true
    bool trueIFM;                     // 0x05 the interferometer distance is valid
    bool weatherStation;              // 0x06 air values come from the weather station
    std::uint8_t reserved07;          // 0x07
    std::uint32_t operationMode;      // 0x08 ORV_OPERATION_MODE
    std::int32_t timeStamp;           // 0x0c sample counter
    float laserIntensity;             // 0x10 V
    float distance;                   // 0x14 IFM distance, mm
    float reserved18;                 // 0x18
    float azimuth;                    // 0x1c deg
    float elevation;                  // 0x20 deg
    std::uint8_t reserved24[8];       // 0x24
    float airTemperature;             // 0x2c deg C
    float airPressure;                // 0x30 mmHg
    float humidity;                   // 0x34 %
    std::uint8_t reserved38[8];       // 0x38
    float x;                          // 0x40 mm
    float y;                          // 0x44 mm
    float z;                          // 0x48 mm
    std::uint8_t reserved4c[12];      // 0x4c
    float targetVelocity;             // 0x58 m/s
    float reserved5c;                 // 0x5c
    float reserved60;                 // 0x60
    float materialTemperature;        // 0x64 deg C
    float bodyTemperature;            // 0x68 deg C
    float reserved6c;                 // 0x6c
    float auxLength;                  // 0x70 mm
    float levelX;                     // 0x74 tracker level sensor X
    float levelY;                     // 0x78 tracker level sensor Y
    float reserved7c;                 // 0x7c
    float admIntensity;               // 0x80 V
    float admTemperature1;            // 0x84 V
    float admTemperature2;            // 0x88 V (also the wireless loopback word)
    float tubeIntensity;              // 0x8c V
    float tubeTemperature;            // 0x90 deg C
    float admDistance;                // 0x94 mm
    std::uint8_t reserved98[10];      // 0x98
    std::int16_t drxOperationMode;    // 0xa2
    float accLevelX;                  // 0xa4 deg
    float drxLevelY;                  // 0xa8 deg
    float drxAzimuth;                 // 0xac deg
    float drxElevation;               // 0xb0 deg
    std::uint8_t reservedB4[36];      // 0xb4
    double accPitch;                  // 0xd8 deg
    double accYaw;                    // 0xe0 deg
    double accRoll;                   // 0xe8 deg
    double accValueF0;                // 0xf0
    double accValueF8;                // 0xf8 default 3.0
    double accValue100;               // 0x100
    double accValue108;               // 0x108
    double accLength110;              // 0x110 mm
    double accLength118;              // 0x118 mm
    double accLength120;              // 0x120 mm
    float length128;                  // 0x128 mm
    float length12c;                  // 0x12c mm
    float length130;                  // 0x130 mm
    std::uint32_t word134[3];         // 0x134
    std::uint8_t reserved140[12];     // 0x140
    float accEncoderRoll;             // 0x14c deg
    float accEncoderYaw;              // 0x150 deg
    float centroidX;                  // 0x154 mm
    float centroidY;                  // 0x158 mm
    std::uint8_t reserved15c[8];      // 0x15c
    std::uint8_t probeTrigger;        // 0x164
    std::uint8_t reserved165;         // 0x165 always 1
    std::uint8_t reserved166[7];      // 0x166
    std::uint8_t accIndicator;        // 0x16d
    std::uint8_t reserved16e;         // 0x16e
    std::uint8_t probeStylus;         // 0x16f

    // Every byte zero, then the double at 0xf8 = 3.0.
    REALTIME_INFO() noexcept
    {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        accValueF8 = 3.0;
    }
};

// Report of a finished task, 36 bytes.
struct TASK_RESULT {
    std::int32_t sequence;            // 0  running number of the task
    std::int32_t taskCode;            // 4  ORV_TASK_CODE
    bool success;                     // 8
    std::uint8_t reserved9[3];        // 9
    std::int32_t errorCode;           // 12 ORV_ERROR_CODE, 0 on success
    std::int32_t param16;             // 16
    std::int32_t param20;             // 20
    std::int32_t param24[2];          // 24
    std::int32_t param32;             // 32

    TASK_RESULT() noexcept { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }
};

// Accessory attached to the tracker (CORVDevice::getModel).
enum ORVDEVICE_MODEL : std::int32_t {
    ORV_MODEL_NONE = 320,
    ORV_MODEL_KIVO_PROBE = 330,
    ORV_MODEL_KV360 = 331,
    ORV_MODEL_DRX = 340,
    ORV_MODEL_KS360 = 350,
    ORV_MODEL_LUMOPROBE = 360,
    ORV_MODEL_DRX2 = 380,
    ORV_MODEL_KIVOSCAN3D = 390,
    ORV_MODEL_LUMOPROBE2 = 400,
};

// Second output of CORVDevice::getTrackerType, beside the model name.
enum TRACKER_TYPE : std::int32_t {
    TRACKER_MORVIK = 0,
    TRACKER_ZANDOR = 1,
    TRACKER_VELTAR = 2,
    TRACKER_MORVIK_PLUS = 3,
    TRACKER_UNKNOWN = 4,
};

// 64-bit field mask of a capture, two 32-bit words, low word first. Bit n set: field n is
// captured, one 4-byte cell per record. Cells follow ascending bit order, except that the
// cell of bit 22 (ADM distance) comes before the cell of bit 21 (ADM intensity).
struct TCKDATAMASK {
    std::uint32_t low;
    std::uint32_t high;

    constexpr TCKDATAMASK(std::uint64_t bits = 0) noexcept
        : low(static_cast<std::uint32_t>(bits)), high(static_cast<std::uint32_t>(bits >> 32))
    {
    }
    constexpr std::uint64_t bits() const noexcept { return (std::uint64_t(high) << 32) | low; }
    constexpr bool test(int bit) const noexcept { return bit >= 0 && bit < 64 && ((bits() >> bit) & 1u); }
    // Cells per record.
    constexpr int fieldCount() const noexcept
    {
        int n = 0;
        for (std::uint64_t b = bits(); b; b &= b - 1)
            ++n;
        return n;
    }
};

// Capture field numbers (bits of TCKDATAMASK).
enum TCK_FIELD : int {
    TCK_FIELD_TIME_STAMP = 0,         // int cell
    TCK_FIELD_OPERATION_MODE = 1,     // int cell
    TCK_FIELD_AZIMUTH = 2,
    TCK_FIELD_ELEVATION = 3,
    TCK_FIELD_DISTANCE = 4,
    TCK_FIELD_PHOTO_X_INT = 5,
    TCK_FIELD_PHOTO_X_DIF = 6,
    TCK_FIELD_PHOTO_Y_INT = 7,
    TCK_FIELD_PHOTO_Y_DIF = 8,
    TCK_FIELD_TILT_X = 9,
    TCK_FIELD_TILT_Y = 10,
    TCK_FIELD_DISTANCE_ERROR = 11,    // int cell, 0 or 1
    TCK_FIELD_PATH_ERROR = 12,        // int cell, 0 or 1
    TCK_FIELD_X = 13,
    TCK_FIELD_Y = 14,
    TCK_FIELD_Z = 15,
    TCK_FIELD_AIR_TEMPERATURE = 16,
    TCK_FIELD_AIR_PRESSURE = 17,
    TCK_FIELD_MATERIAL_TEMPERATURE1 = 18,
    TCK_FIELD_MATERIAL_TEMPERATURE2 = 19,
    TCK_FIELD_MATERIAL_TEMPERATURE3 = 20,
    TCK_FIELD_ADM_INTENSITY = 21,
    TCK_FIELD_ADM_DISTANCE = 22,
    TCK_FIELD_ADM_TEMPERATURE1 = 23,
    TCK_FIELD_ADM_TEMPERATURE2 = 24,
    TCK_FIELD_TUBE_INTENSITY = 25,
    TCK_FIELD_TUBE_TEMPERATURE = 26,
    TCK_FIELD_ACCESSORY_FIRST = 28,   // 28 .. 39: accessory values, float cells
    TCK_FIELD_ACCESSORY_LAST = 39,
};

// Capture modes (first argument of the capture calls).
enum TCK_CAPTUREMODE : std::int32_t {
    TCK_CAPTURE_SERVO_RESPONSE = 1,
    TCK_CAPTURE_TRIGGERED_AVERAGED = 2,  // one record per trigger, averaged over the period (s)
    TCK_CAPTURE_CONTINUOUS = 10,         // records at the rate code's interval after one trigger
    TCK_CAPTURE_TRIGGERED = 11,          // one record per trigger (trackers with the new homing technique)
    TCK_CAPTURE_TTL = 13,                // one record per external TTL pulse
};

// One 4-byte cell of a capture buffer: a float, or an integer for the time stamp, the
// operation mode and the two error flags.
union GDATCAP_TYPE {
    float f;
    std::int32_t i;
};

// Fill state of the capture FIFO.
struct FIFO_INFO {
    std::uint32_t recordsCaptured;    // 0 records written into the buffer so far
    std::uint32_t recordsArmed;       // 4 records the capture was armed for
    std::int32_t captureMode;         // 8 TCK_CAPTUREMODE, 0 when nothing is armed
    std::uint32_t running;            // 12 1 while records are still being written

    FIFO_INFO() noexcept : recordsCaptured(0), recordsArmed(0), captureMode(0), running(0) {}
};

struct D_VECTOR3 {
    double x;
    double y;
    double z;

    D_VECTOR3() noexcept : x(0.0), y(0.0), z(0.0) {}
};

// Geometric checks: the angle pairs of a back-sight check (CORVDevice::getBKCheckingResult).
struct D_VECTOR2 {
    double x;
    double y;

    D_VECTOR2() noexcept : x(0.0), y(0.0) {}
};

struct D_VECTOR4 {
    double x;
    double y;
    double z;
    double w;

    D_VECTOR4() noexcept : x(0.0), y(0.0), z(0.0), w(0.0) {}
};

// Remote home position (CORVDevice::RemoteHome), 28 bytes.
struct RESET_CARTESIAN {
    float x;                          // 0 mm
    float y;                          // 4 mm
    float z;                          // 8 mm
    float azimuth;                    // 12 deg
    float elevation;                  // 16 deg
    bool ifm;                         // 20 re-establish the IFM distance at that position
    std::uint8_t reserved21[3];       // 21
    std::int32_t mode;                // 24 always 1

    RESET_CARTESIAN() noexcept { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }
};

// Incremental jog (CORVDevice::JogBy), 16 bytes.
struct TARGET_JOG {
    std::int32_t reserved0;           // 0
    float azimuth;                    // 4 deg step
    float elevation;                  // 8 deg step
    std::uint8_t relative;            // 12 1
    std::uint8_t reserved13[3];       // 13

    TARGET_JOG() noexcept { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }
};

// Absolute jog (CORVDevice::JogTo), 16 bytes.
struct TARGET_EXTENDED {
    std::uint8_t reserved0;           // 0
    std::uint8_t angular;             // 1 1: the target is given by angles
    std::uint8_t reserved2[2];        // 2
    float azimuth;                    // 4 deg
    float elevation;                  // 8 deg
    std::uint8_t flag12;              // 12 0
    std::uint8_t flag13;              // 13 0
    std::uint8_t reserved14[2];       // 14

    TARGET_EXTENDED() noexcept { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }
};

// Sub-record of REALTIMEINFOINTERNAL, 28 bytes.
struct INTERNAL_SUBRECORD {
    std::uint8_t bytes[28];
};

// Internal real-time record, 500 bytes. Default construction prepares it as the callers of
// CDevController::GetRTDataInternal do: zero bytes, the int at 0x1c4 = -1.
struct REALTIMEINFOINTERNAL {
    std::uint8_t reserved00[0x14];    // 0x00
    float birdbathDistance;           // 0x14 distance to the birdbath reference, mm
    std::uint8_t reserved18[0x68];    // 0x18
    INTERNAL_SUBRECORD sub[4];        // 0x80, 0x9c, 0xb8, 0xd4
    std::uint8_t reservedF0[0xd4];    // 0xf0
    std::int32_t word1c4;             // 0x1c4 -1
    std::int32_t word1c8;             // 0x1c8 0
    std::uint8_t reserved1cc[0x20];   // 0x1cc
    std::int32_t word1ec;             // 0x1ec 0
    std::int32_t word1f0;             // 0x1f0 0

    REALTIMEINFOINTERNAL() noexcept
    {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        word1c4 = -1;
    }
};

// Sub-record of DTCKESSENTIALDATA, 32 bytes.
struct ESSENTIAL_SUBRECORD {
    double value0;                    // 0.0
    double value1;                    // 3.0
    std::uint8_t reserved[16];
};

// Second output of CDevController::GetRTData(REALTIME_INFO&, DTCKESSENTIALDATA&), 144 bytes.
struct DTCKESSENTIALDATA {
    std::uint8_t reserved00[8];       // 0x00
    ESSENTIAL_SUBRECORD sub[3];       // 0x08, 0x28, 0x48
    std::uint8_t reserved68[8];       // 0x68
    std::uint8_t block70[32];         // 0x70

    DTCKESSENTIALDATA() noexcept
    {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        for (ESSENTIAL_SUBRECORD& s : sub)
            s.value1 = 3.0;
    }
};

// Laser HD parameter block, four floats.
struct HDPARAMS {
    float value[4];
};

// Diagnostic record of the tracker (CDevController::GetRTDiagData), 152 bytes.
struct TCKDIAGDATA {
    std::int32_t heartBeat;           // 0x00
    std::int32_t mode;                // 0x04 0 idle, 1 position, 2 track
    float curPosX;                    // 0x08
    float curPosY;                    // 0x0c
    float sensorXIntensity;           // 0x10 bits
    float sensorXDistance;            // 0x14 bits
    float sensorYIntensity;           // 0x18 bits
    float sensorYDistance;            // 0x1c bits
    std::uint8_t elR1Sin;             // 0x20
    std::uint8_t elR1Cos;             // 0x21
    std::uint8_t elR2Sin;             // 0x22
    std::uint8_t elR2Cos;             // 0x23
    std::uint8_t azR1Sin;             // 0x24
    std::uint8_t azR1Cos;             // 0x25
    std::uint8_t azR2Sin;             // 0x26
    std::uint8_t azR2Cos;             // 0x27
    float elDiff;                     // 0x28
    float azDiff;                     // 0x2c
    std::int32_t laserVx;             // 0x30 ADC counts around 32768
    std::int32_t laserVy;             // 0x34
    HDPARAMS hdParams;                // 0x38
    double admDistance;               // 0x48 mm
    double laserDistance;             // 0x50
    std::uint8_t reserved58[8];       // 0x58
    double levelX;                    // 0x60 bits
    double levelY;                    // 0x68 bits
    float tubeIntensity;              // 0x70 V
    float admTemperature;             // 0x74 deg C
    float shaftTemperature;           // 0x78 deg C
    float admIntensity;               // 0x7c V
    float tubeTemperature;            // 0x80 deg C
    std::uint8_t laserFlag1;          // 0x84
    std::uint8_t laserFlag2;          // 0x85
    std::uint8_t reserved86[2];       // 0x86
    float airTemperature;             // 0x88 deg C
    float airPressure;                // 0x8c mmHg
    float humidity;                   // 0x90 %
    float materialTemperature;        // 0x94 deg C

    // Every byte zero, then the floats at 0x14 and 0x8c = 3.0.
    TCKDIAGDATA() noexcept
    {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        sensorXDistance = 3.0f;
        airPressure = 3.0f;
    }
};

#define ORV_ASSERT_FIELD(type, field, offset) \
    static_assert(offsetof(type, field) == (offset), #type "::" #field " must lie at " #offset)

static_assert(sizeof(bool) == 1 && sizeof(float) == 4 && sizeof(double) == 8, "record widths");

static_assert(sizeof(REALTIME_INFO) == 368, "REALTIME_INFO is 368 bytes");
ORV_ASSERT_FIELD(REALTIME_INFO, frontSight, 0x00);
ORV_ASSERT_FIELD(REALTIME_INFO, pathError, 0x01);
ORV_ASSERT_FIELD(REALTIME_INFO, distanceError, 0x02);
ORV_ASSERT_FIELD(REALTIME_INFO, reserved03, 0x03);
ORV_ASSERT_FIELD(REALTIME_INFO, reserved04, 0x04);
ORV_ASSERT_FIELD(REALTIME_INFO, trueIFM, 0x05);
ORV_ASSERT_FIELD(REALTIME_INFO, weatherStation, 0x06);
ORV_ASSERT_FIELD(REALTIME_INFO, operationMode, 0x08);
ORV_ASSERT_FIELD(REALTIME_INFO, timeStamp, 0x0c);
ORV_ASSERT_FIELD(REALTIME_INFO, laserIntensity, 0x10);
ORV_ASSERT_FIELD(REALTIME_INFO, distance, 0x14);
ORV_ASSERT_FIELD(REALTIME_INFO, azimuth, 0x1c);
ORV_ASSERT_FIELD(REALTIME_INFO, elevation, 0x20);
ORV_ASSERT_FIELD(REALTIME_INFO, airTemperature, 0x2c);
ORV_ASSERT_FIELD(REALTIME_INFO, airPressure, 0x30);
ORV_ASSERT_FIELD(REALTIME_INFO, humidity, 0x34);
ORV_ASSERT_FIELD(REALTIME_INFO, x, 0x40);
ORV_ASSERT_FIELD(REALTIME_INFO, y, 0x44);
ORV_ASSERT_FIELD(REALTIME_INFO, z, 0x48);
ORV_ASSERT_FIELD(REALTIME_INFO, targetVelocity, 0x58);
ORV_ASSERT_FIELD(REALTIME_INFO, reserved5c, 0x5c);
ORV_ASSERT_FIELD(REALTIME_INFO, reserved60, 0x60);
ORV_ASSERT_FIELD(REALTIME_INFO, materialTemperature, 0x64);
ORV_ASSERT_FIELD(REALTIME_INFO, bodyTemperature, 0x68);
ORV_ASSERT_FIELD(REALTIME_INFO, auxLength, 0x70);
ORV_ASSERT_FIELD(REALTIME_INFO, levelX, 0x74);
ORV_ASSERT_FIELD(REALTIME_INFO, levelY, 0x78);
ORV_ASSERT_FIELD(REALTIME_INFO, admIntensity, 0x80);
ORV_ASSERT_FIELD(REALTIME_INFO, admTemperature1, 0x84);
ORV_ASSERT_FIELD(REALTIME_INFO, admTemperature2, 0x88);
ORV_ASSERT_FIELD(REALTIME_INFO, tubeIntensity, 0x8c);
ORV_ASSERT_FIELD(REALTIME_INFO, tubeTemperature, 0x90);
ORV_ASSERT_FIELD(REALTIME_INFO, admDistance, 0x94);
ORV_ASSERT_FIELD(REALTIME_INFO, drxOperationMode, 0xa2);
ORV_ASSERT_FIELD(REALTIME_INFO, accLevelX, 0xa4);
ORV_ASSERT_FIELD(REALTIME_INFO, drxLevelY, 0xa8);
ORV_ASSERT_FIELD(REALTIME_INFO, drxAzimuth, 0xac);
ORV_ASSERT_FIELD(REALTIME_INFO, drxElevation, 0xb0);
ORV_ASSERT_FIELD(REALTIME_INFO, accPitch, 0xd8);
ORV_ASSERT_FIELD(REALTIME_INFO, accYaw, 0xe0);
ORV_ASSERT_FIELD(REALTIME_INFO, accRoll, 0xe8);
ORV_ASSERT_FIELD(REALTIME_INFO, accValueF0, 0xf0);
ORV_ASSERT_FIELD(REALTIME_INFO, accValueF8, 0xf8);
ORV_ASSERT_FIELD(REALTIME_INFO, accValue100, 0x100);
ORV_ASSERT_FIELD(REALTIME_INFO, accValue108, 0x108);
ORV_ASSERT_FIELD(REALTIME_INFO, accLength110, 0x110);
ORV_ASSERT_FIELD(REALTIME_INFO, accLength118, 0x118);
ORV_ASSERT_FIELD(REALTIME_INFO, accLength120, 0x120);
ORV_ASSERT_FIELD(REALTIME_INFO, length128, 0x128);
ORV_ASSERT_FIELD(REALTIME_INFO, length12c, 0x12c);
ORV_ASSERT_FIELD(REALTIME_INFO, length130, 0x130);
ORV_ASSERT_FIELD(REALTIME_INFO, word134, 0x134);
ORV_ASSERT_FIELD(REALTIME_INFO, accEncoderRoll, 0x14c);
ORV_ASSERT_FIELD(REALTIME_INFO, accEncoderYaw, 0x150);
ORV_ASSERT_FIELD(REALTIME_INFO, centroidX, 0x154);
ORV_ASSERT_FIELD(REALTIME_INFO, centroidY, 0x158);
ORV_ASSERT_FIELD(REALTIME_INFO, probeTrigger, 0x164);
ORV_ASSERT_FIELD(REALTIME_INFO, reserved165, 0x165);
ORV_ASSERT_FIELD(REALTIME_INFO, accIndicator, 0x16d);
ORV_ASSERT_FIELD(REALTIME_INFO, probeStylus, 0x16f);

static_assert(sizeof(TASK_RESULT) == 36, "TASK_RESULT is 36 bytes");
ORV_ASSERT_FIELD(TASK_RESULT, sequence, 0);
ORV_ASSERT_FIELD(TASK_RESULT, taskCode, 4);
ORV_ASSERT_FIELD(TASK_RESULT, success, 8);
ORV_ASSERT_FIELD(TASK_RESULT, errorCode, 12);
ORV_ASSERT_FIELD(TASK_RESULT, param16, 16);
ORV_ASSERT_FIELD(TASK_RESULT, param20, 20);
ORV_ASSERT_FIELD(TASK_RESULT, param24, 24);
ORV_ASSERT_FIELD(TASK_RESULT, param32, 32);

static_assert(sizeof(ORVDEVICE_MODEL) == 4 && sizeof(TRACKER_TYPE) == 4 && sizeof(TCK_CAPTUREMODE) == 4, "enum widths");
static_assert(sizeof(TCKDATAMASK) == 8, "TCKDATAMASK is two 32-bit words");
ORV_ASSERT_FIELD(TCKDATAMASK, low, 0);
ORV_ASSERT_FIELD(TCKDATAMASK, high, 4);
static_assert(sizeof(GDATCAP_TYPE) == 4, "a capture cell is 4 bytes");
static_assert(sizeof(FIFO_INFO) == 16, "FIFO_INFO");
ORV_ASSERT_FIELD(FIFO_INFO, recordsCaptured, 0);
static_assert(sizeof(D_VECTOR3) == 24, "D_VECTOR3 is three doubles");
ORV_ASSERT_FIELD(D_VECTOR3, y, 8);
ORV_ASSERT_FIELD(D_VECTOR3, z, 16);
static_assert(sizeof(D_VECTOR2) == 16 && sizeof(D_VECTOR4) == 32, "D_VECTOR2 and D_VECTOR4 are doubles");

static_assert(sizeof(RESET_CARTESIAN) == 28, "RESET_CARTESIAN is 28 bytes");
ORV_ASSERT_FIELD(RESET_CARTESIAN, y, 4);
ORV_ASSERT_FIELD(RESET_CARTESIAN, z, 8);
ORV_ASSERT_FIELD(RESET_CARTESIAN, azimuth, 12);
ORV_ASSERT_FIELD(RESET_CARTESIAN, elevation, 16);
ORV_ASSERT_FIELD(RESET_CARTESIAN, ifm, 20);
ORV_ASSERT_FIELD(RESET_CARTESIAN, mode, 24);

static_assert(sizeof(TARGET_JOG) == 16, "TARGET_JOG");
ORV_ASSERT_FIELD(TARGET_JOG, azimuth, 4);
ORV_ASSERT_FIELD(TARGET_JOG, elevation, 8);
ORV_ASSERT_FIELD(TARGET_JOG, relative, 12);

static_assert(sizeof(TARGET_EXTENDED) == 16, "TARGET_EXTENDED");
ORV_ASSERT_FIELD(TARGET_EXTENDED, angular, 1);
ORV_ASSERT_FIELD(TARGET_EXTENDED, azimuth, 4);
ORV_ASSERT_FIELD(TARGET_EXTENDED, elevation, 8);
ORV_ASSERT_FIELD(TARGET_EXTENDED, flag12, 12);
ORV_ASSERT_FIELD(TARGET_EXTENDED, flag13, 13);

static_assert(sizeof(REALTIMEINFOINTERNAL) == 0x1f4, "REALTIMEINFOINTERNAL");
ORV_ASSERT_FIELD(REALTIMEINFOINTERNAL, birdbathDistance, 0x14);
ORV_ASSERT_FIELD(REALTIMEINFOINTERNAL, sub, 0x80);
ORV_ASSERT_FIELD(REALTIMEINFOINTERNAL, word1c4, 0x1c4);
ORV_ASSERT_FIELD(REALTIMEINFOINTERNAL, word1c8, 0x1c8);
ORV_ASSERT_FIELD(REALTIMEINFOINTERNAL, word1ec, 0x1ec);
ORV_ASSERT_FIELD(REALTIMEINFOINTERNAL, word1f0, 0x1f0);
static_assert(sizeof(INTERNAL_SUBRECORD) == 28, "sub-records of 28 bytes");

static_assert(sizeof(DTCKESSENTIALDATA) == 0x90, "DTCKESSENTIALDATA");
ORV_ASSERT_FIELD(DTCKESSENTIALDATA, sub, 0x08);
ORV_ASSERT_FIELD(DTCKESSENTIALDATA, block70, 0x70);
static_assert(sizeof(ESSENTIAL_SUBRECORD) == 32, "essential sub-records of 32 bytes");

static_assert(sizeof(HDPARAMS) == 16, "HDPARAMS");
static_assert(sizeof(TCKDIAGDATA) == 152, "TCKDIAGDATA is 152 bytes");
ORV_ASSERT_FIELD(TCKDIAGDATA, mode, 0x04);
ORV_ASSERT_FIELD(TCKDIAGDATA, curPosX, 0x08);
ORV_ASSERT_FIELD(TCKDIAGDATA, sensorXDistance, 0x14);
ORV_ASSERT_FIELD(TCKDIAGDATA, sensorYDistance, 0x1c);
ORV_ASSERT_FIELD(TCKDIAGDATA, elR1Sin, 0x20);
ORV_ASSERT_FIELD(TCKDIAGDATA, azR2Cos, 0x27);
ORV_ASSERT_FIELD(TCKDIAGDATA, elDiff, 0x28);
ORV_ASSERT_FIELD(TCKDIAGDATA, azDiff, 0x2c);
ORV_ASSERT_FIELD(TCKDIAGDATA, laserVx, 0x30);
ORV_ASSERT_FIELD(TCKDIAGDATA, laserVy, 0x34);
ORV_ASSERT_FIELD(TCKDIAGDATA, hdParams, 0x38);
ORV_ASSERT_FIELD(TCKDIAGDATA, admDistance, 0x48);
ORV_ASSERT_FIELD(TCKDIAGDATA, laserDistance, 0x50);
ORV_ASSERT_FIELD(TCKDIAGDATA, levelX, 0x60);
ORV_ASSERT_FIELD(TCKDIAGDATA, levelY, 0x68);
ORV_ASSERT_FIELD(TCKDIAGDATA, tubeIntensity, 0x70);
ORV_ASSERT_FIELD(TCKDIAGDATA, admTemperature, 0x74);
ORV_ASSERT_FIELD(TCKDIAGDATA, shaftTemperature, 0x78);
ORV_ASSERT_FIELD(TCKDIAGDATA, admIntensity, 0x7c);
ORV_ASSERT_FIELD(TCKDIAGDATA, tubeTemperature, 0x80);
ORV_ASSERT_FIELD(TCKDIAGDATA, laserFlag1, 0x84);
ORV_ASSERT_FIELD(TCKDIAGDATA, laserFlag2, 0x85);
ORV_ASSERT_FIELD(TCKDIAGDATA, airTemperature, 0x88);
ORV_ASSERT_FIELD(TCKDIAGDATA, airPressure, 0x8c);
ORV_ASSERT_FIELD(TCKDIAGDATA, humidity, 0x90);
ORV_ASSERT_FIELD(TCKDIAGDATA, materialTemperature, 0x94);

#undef ORV_ASSERT_FIELD

// ---------------------------------------------------------------------------------------
// Servo loops

// Parameter block of one servo loop (CDevController::GetSystemParams / SetSystemParams),
// four floats. Block ids: 1 Servo azimuth, 2 Servo elevation, 3 Track azimuth, 4 Track
// elevation.
struct PIDBLK {
    float proportional;
    float integral;
    float derivative;
    float windup;

    PIDBLK() noexcept : proportional(0.0f), integral(0.0f), derivative(0.0f), windup(0.0f) {}
    PIDBLK(float p, float i, float d, float w) noexcept : proportional(p), integral(i), derivative(d), windup(w) {}
};
static_assert(sizeof(PIDBLK) == 16, "PIDBLK is four floats");

// Two 32-bit integers (the preload pair of CDevController::SetPreload), first member first.
struct I_VECTOR2 {
    std::int32_t first;
    std::int32_t second;

    I_VECTOR2(std::int32_t a = 0, std::int32_t b = 0) noexcept : first(a), second(b) {}
};
static_assert(sizeof(I_VECTOR2) == 8, "I_VECTOR2 is two ints");

// ---------------------------------------------------------------------------------------
// Birdbath calibration

// A home position in polar form (CORVDevice::getHomePosition), 12 bytes.
struct POLAR_REF {
    float azimuth;                    // 0 deg
    float elevation;                  // 4 deg
    float distance;                   // 8 mm, the birdbath distance the tracker holds

    POLAR_REF() noexcept : azimuth(0.0f), elevation(0.0f), distance(0.0f) {}
};
static_assert(sizeof(POLAR_REF) == 12, "POLAR_REF is 12 bytes");

// ---------------------------------------------------------------------------------------
// Parameter file

// What the tracker found when it read its parameter file at the last connection
// (CDevController::getPRMFileState).
enum PRM_FILE_FAULT : std::int32_t {
    PRM_FILE_WHOLE = 0,            // read whole, or there was none (a tracker never calibrated)
    PRM_FILE_UNREADABLE = 1,       // the file could not be opened or read
    PRM_FILE_EMPTY = 2,            // it holds no parameter
    PRM_FILE_CUT = 3,              // its last line has no line end: the file was cut off
    PRM_FILE_NOT_A_PARAMETER = 4,  // a line is not "name = number"
    PRM_FILE_NOT_FINITE = 5,       // a value is not a number, or infinite
    PRM_FILE_OUT_OF_RANGE = 6,     // a value beyond what the tracker holds (single precision)
    PRM_FILE_MISSING = 7,          // a parameter that every parameter file holds is missing
    PRM_FILE_DUPLICATE_KEY = 8,    // a line gives a parameter that an earlier line gave
    PRM_FILE_NOT_TEXT = 9,         // a line holds a byte that is not text (a NUL byte)
};

// The parameter file as the last connection found it, 1544 bytes. The text fields are UTF-16,
// zero-terminated, cut to 255 units. A fault other than PRM_FILE_WHOLE means that the file
// was set aside: the tracker runs on its factory parameters, and keptAs names the damaged
// file's copy beside it (the file itself renamed, an earlier copy never replaced). An empty
// keptAs means the file could not be moved: it stays as it is and the tracker refuses to
// write its parameter file (CDevController::uploadPRMFile) until a connection finds it
// readable or gone.
struct PRM_FILE_STATE {
    PRM_FILE_FAULT fault;          // 0
    std::int32_t line;             // 4 the line at fault, first line 1; 0 for the file as a whole
    unsigned short file[256];      // 8 the parameter file's path
    unsigned short text[256];      // 520 the line at fault as read, the missing parameter, or
                                   //     why the file could not be read (the system's reason,
                                   //     "not a regular file" or "too large ...")
    unsigned short keptAs[256];    // 1032 file name of the damaged file's copy, in the same folder

    PRM_FILE_STATE() noexcept : fault(PRM_FILE_WHOLE), line(0), file{}, text{}, keptAs{} {}
};
static_assert(sizeof(PRM_FILE_STATE) == 1544, "PRM_FILE_STATE is 1544 bytes");
