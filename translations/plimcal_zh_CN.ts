<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MainWindow</name>
    <message>
        <source>VeltarCAL-Pro-4.21.0.0</source>
        <translation>VeltarCAL-Pro-4.21.0.0</translation>
    </message>
    <message>
        <source>No ORV instrument is connected.</source>
        <translation>未连接 ORV 仪器。</translation>
    </message>
    <message>
        <source>You are about to close VeltarCAL-Pro. Is it Ok?</source>
        <translation>即将关闭 VeltarCAL-Pro。确定吗？</translation>
    </message>
    <message>
        <source>You are about to disconnect ORV Laser Tracker. Do you wish to continue?</source>
        <translation>即将断开 ORV 激光跟踪仪。是否继续？</translation>
    </message>
</context>
<context>
    <name>vdiClass</name>
    <message>
        <source>VeltarCAL-Pro Calibration</source>
        <translation>VeltarCAL-Pro 校准</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>回到原点</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
</TS>
