<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ALCIntroPage</name>
    <message>
        <location filename="../adm/ALCIntroPage.cpp" line="+13"/>
        <source>ADM Calibration Introduction</source>
        <translation>ADM 校准简介</translation>
    </message>
</context>
<context>
    <name>ALCMeasurePage</name>
    <message>
        <source>ADM verification</source>
        <translation type="vanished">ADM 验证</translation>
    </message>
    <message>
        <location filename="../adm/ALCMeasurePage.cpp" line="+65"/>
        <source>%1 Point out of %2</source>
        <translation>第 %1 点，共 %2 点</translation>
    </message>
</context>
<context>
    <name>ALCProcPage</name>
    <message>
        <location filename="../adm/ALCProcPage.cpp" line="+19"/>
        <source>Picked Points</source>
        <translation>已拾取点</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Pick</source>
        <translation>拾取</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Next &gt;</source>
        <translation>下一步 &gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+62"/>
        <source>Picked Points %1</source>
        <translation>已拾取点 %1</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>The tracker gave no valid reading. No point was taken: press Pick again in a moment.</source>
        <translation>跟踪仪未给出有效读数，未采集点：请稍后再按“拾取”。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The beam is not on the target. No point was taken: wait until the tracker tracks the target again, then press Pick.</source>
        <translation>光束不在目标上，未采集点：请等待跟踪仪重新跟踪到目标，然后按“拾取”。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All points have been taken.</source>
        <translation>所有点均已采集。</translation>
    </message>
</context>
<context>
    <name>ALCProcPageClass</name>
    <message>
        <location filename="../adm/forms/alcprocpage.ui" line="+20"/>
        <location line="+22"/>
        <source>color:black;font-weight:bold</source>
        <translation>color:black;font-weight:bold</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>IFM ( mm )</source>
        <translation>IFM ( mm )</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>ADM ( mm )</source>
        <translation>ADM ( mm )</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Click to open window to see IFM distance</source>
        <translation>单击打开窗口查看 IFM 距离</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View Distance</source>
        <translation>查看距离</translation>
    </message>
</context>
<context>
    <name>ALCProcStablePt</name>
    <message>
        <location filename="../adm/ALCProcStablePt.cpp" line="+12"/>
        <source>Measured Points</source>
        <translation>已测点</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Measured Points %1</source>
        <translation>已测点 %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Measure Points %1</source>
        <translation>测量点 %1</translation>
    </message>
</context>
<context>
    <name>ALCResultPage</name>
    <message>
        <location filename="../adm/ALCResultPage.cpp" line="+27"/>
        <source>Bring back the SMR to Birdbath</source>
        <translation>请将 SMR 放回鸟巢</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>ADM Calibration Result</source>
        <translation>ADM 校准结果</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>ADM Calibration was canceled and no points were taken. Please click Cancel button to close the window.</source>
        <translation>ADM 校准已取消，未采集任何点。请单击“取消”按钮关闭窗口。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The points lie at one distance, so no ADM correction can be fitted. Click Cancel and take the points at different distances.</source>
        <translation>所有点都位于同一距离，无法拟合 ADM 修正。请单击“取消”，然后在不同距离处采集点。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>WARNING: ADM Calibration was done at low ADM Intensity.</source>
        <translation>警告：ADM 校准是在 ADM 强度偏低的情况下完成的。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>WARNING: Low ADM Intensity at Birbbath was recorded.</source>
        <translation>警告：在鸟巢处记录到 ADM 强度偏低。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click &apos;Finish&apos; button to update the PRM file with the 2 coefficients below. Or click &apos;Cancel&apos; button to discard this calibration result.</source>
        <translation>单击“完成/更新”按钮，用下面的 2 个系数更新 PRM 文件；或单击“取消”按钮放弃本次校准结果。</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation type="vanished">%2 %1</translation>
    </message>
</context>
<context>
    <name>ALCResultPageClass</name>
    <message>
        <location filename="../adm/forms/alcresultpage.ui" line="+36"/>
        <location line="+26"/>
        <source>color:black;font-weight:bold</source>
        <translation>color:black;font-weight:bold</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Coefficient A</source>
        <translation>系数 A</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Coefficient B</source>
        <translation>系数 B</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Add Notes</source>
        <translation>添加备注</translation>
    </message>
</context>
<context>
    <name>ALCWizard</name>
    <message>
        <location filename="../adm/ALCWizard.cpp" line="+49"/>
        <source>ADM Calibration Wizard</source>
        <translation>ADM 校准向导</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation type="vanished">下一步 &gt;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation type="vanished">&lt; 上一步</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+6"/>
        <source>Finish/Update</source>
        <translation>完成/更新</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>The tracker could not be put into ADM calibration mode: %1</source>
        <translation>无法将跟踪仪置于 ADM 校准模式：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its ADM parameters are put back; the ADM calibration is closed.</source>
        <translation>其 ADM 参数已恢复；ADM 校准已关闭。</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Tracker %1 is connected now, but this ADM calibration was started on tracker %2. The calibration has ended and nothing was changed on tracker %1.

Tracker %2 may still be in ADM calibration mode with its ADM correction zeroed. Its ADM parameters before the calibration were: B = %3 mm, A = %4, third parameter %5, birdbath offset %6 mm.</source>
        <translation>现在连接的是跟踪仪 %1，但此 ADM 校准是在跟踪仪 %2 上开始的。校准已结束，跟踪仪 %1 上没有任何更改。

跟踪仪 %2 可能仍处于 ADM 校准模式，其 ADM 修正已清零。校准前它的 ADM 参数为：B = %3 mm，A = %4，第三参数 %5，鸟巢偏移 %6 mm。</translation>
    </message>
    <message>
        <source>The ADM parameters could not be read from the tracker: %1. Nothing was changed on the tracker; the ADM calibration is closed.</source>
        <translation type="vanished">无法从跟踪仪读取 ADM 参数：%1。跟踪仪上没有任何更改；ADM 校准已关闭。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The ADM parameters could not be read from the tracker: %1 Nothing was changed on the tracker; the ADM calibration is closed.</source>
        <translation>无法从跟踪仪读取 ADM 参数：%1 跟踪仪上没有任何更改；ADM 校准已关闭。</translation>
    </message>
    <message>
        <source>The tracker reports other ADM parameters than those written back.</source>
        <translation type="vanished">跟踪仪报告的 ADM 参数与写回的参数不一致。</translation>
    </message>
    <message>
        <source>ADM parameters that could not be read</source>
        <translation type="vanished">无法读取的 ADM 参数</translation>
    </message>
    <message>
        <source>B = %1 mm, A = %2</source>
        <translation type="vanished">B = %1 mm，A = %2</translation>
    </message>
    <message>
        <source>The ADM parameters could not be put back: %1 The tracker runs on %2 instead of its own %3, and no procedure writes its PRM file until they are back.

Press Cancel to try again, or connect the tracker again: it reloads its PRM file.</source>
        <translation type="vanished">无法恢复 ADM 参数：%1 跟踪仪当前使用 %2，而不是其自身的 %3；在参数恢复之前，任何程序都不会写入其 PRM 文件。

请按“取消”重试，或重新连接跟踪仪：它会重新加载其 PRM 文件。</translation>
    </message>
    <message>
        <source>unknown parameters</source>
        <translation type="vanished">未知参数</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The ADM parameters</source>
        <translation>ADM 参数</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>switch its birdbath calibration back on</source>
        <translation>重新开启其鸟巢校准</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>leave ADM calibration mode</source>
        <translation>退出 ADM 校准模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clear its ADM calibration flag</source>
        <translation>清除其 ADM 校准标志</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>switch its AB calibration back on</source>
        <translation>重新开启其 AB 校准</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write the ADM parameters</source>
        <translation>写入 ADM 参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>take the ADM parameters into its ADM instance</source>
        <translation>将 ADM 参数载入其 ADM 实例</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>B = %1 mm, A = %2, third parameter %3, birdbath offset %4 mm</source>
        <translation>B = %1 mm，A = %2，第三参数 %3，鸟巢偏移 %4 mm</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The ADM calibration closes once the tracker has homed: put the SMR into its birdbath nest, then press Cancel again.</source>
        <translation>跟踪仪回到原点后，ADM 校准才会关闭：请将 SMR 放入其鸟巢座，然后再次按“取消”。</translation>
    </message>
    <message>
        <source>%1

The ADM calibration closes once the tracker has homed: put the SMR into its birdbath nest, then press Cancel again.</source>
        <translation type="vanished">%1

ADM 校准在跟踪仪回到原点后才会关闭：请将 SMR 放入其鸟巢座，然后再次按“取消”。</translation>
    </message>
    <message>
        <source>The tracker&apos;s own ADM parameters are back in force, but it could not leave ADM calibration mode: %1

Retry to try again, or Close: the wizard closes and the tracker stays in ADM calibration mode until it restarts or is connected again (Operations &gt; Disconnect, then Connect).</source>
        <translation type="vanished">跟踪仪自身的 ADM 参数已重新生效，但它无法退出 ADM 校准模式：%1

点击“重试”再试一次，或点击“关闭”：向导将关闭，跟踪仪将保持 ADM 校准模式，直到重新启动或重新连接（操作 &gt; 断开连接，然后连接）。</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>No point was taken.</source>
        <translation>未采集任何点。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tracker has not reached the birdbath yet, so the points have not been fitted.</source>
        <translation>跟踪仪尚未到达鸟巢，因此尚未对这些点进行拟合。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The calibration needs at least %1 points; %2 were taken.</source>
        <translation>校准至少需要 %1 个点；当前只采集了 %2 个。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The points lie at one distance, so no ADM correction could be fitted.</source>
        <translation>所有点都位于同一距离，无法拟合 ADM 修正。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing was written to the tracker.</source>
        <translation>未向跟踪仪写入任何内容。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing was written to the tracker; its previous ADM parameters are restored.</source>
        <translation>未向跟踪仪写入任何内容；已恢复其原有的 ADM 参数。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 failed: %2</source>
        <translation>%1失败：%2</translation>
    </message>
    <message>
        <source>Device error %1.</source>
        <translation type="vanished">设备错误 %1。</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+10"/>
        <source>Homing</source>
        <translation>回原点</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The tracker did not finish homing within %1 seconds.</source>
        <translation>跟踪仪未在 %1 秒内完成回原点。</translation>
    </message>
    <message>
        <source>%1 The calibration was not written. Press Finish/Update to try again, or Cancel to discard the result.</source>
        <translation type="vanished">%1 未写入校准结果。请按“完成/更新”重试，或按“取消”放弃该结果。</translation>
    </message>
    <message>
        <source>The tracker did not finish homing within %1 seconds</source>
        <translation type="vanished">跟踪仪未在 %1 秒内完成回原点</translation>
    </message>
    <message>
        <source>%1, so the calibration was not written. Press Finish/Update to try again, or Cancel to discard the result.</source>
        <translation type="vanished">%1，因此未写入校准结果。请按“完成/更新”重试，或按“取消”放弃该结果。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Reading the ADM parameters</source>
        <translation>读取 ADM 参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reloading the ADM parameters</source>
        <translation>重新加载 ADM 参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading the birdbath offset</source>
        <translation>读取鸟巢偏移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing the ADM parameters</source>
        <translation>写入 ADM 参数</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Reading the distance to the birdbath</source>
        <translation>读取到鸟巢的距离</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Uploading the PRM file</source>
        <translation>正在上传 PRM 文件</translation>
    </message>
    <message>
        <location line="-439"/>
        <source>ADM Calibration</source>
        <translation>ADM 校准</translation>
    </message>
    <message>
        <source>The tracker could not be put into ADM calibration mode: %1 Its ADM parameters are put back; the ADM calibration is closed.</source>
        <translation type="vanished">无法将跟踪仪置于 ADM 校准模式：%1 其 ADM 参数已恢复；ADM 校准已关闭。</translation>
    </message>
    <message>
        <location line="+445"/>
        <source>Writing the new coefficients</source>
        <translation>写入新系数</translation>
    </message>
    <message>
        <source>The tracker did not finish homing within %1 seconds, so the calibration was not written. Press Finish/Update to try again, or Cancel to discard the result.</source>
        <translation type="vanished">跟踪仪未在 %1 秒内完成回原点，因此未写入校准结果。请按“完成/更新”重试，或按“取消”放弃该结果。</translation>
    </message>
</context>
<context>
    <name>AboutDlgClass</name>
    <message>
        <location filename="../common/forms/AboutDlg.ui" line="+20"/>
        <source>About ORV Laser Tracker</source>
        <translation>关于 ORV 激光跟踪仪</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>ORV Laser Tracker Calibration Software</source>
        <translation>ORV 激光跟踪仪校准软件</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>System Information</source>
        <translation>系统信息</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Licensee Name:</source>
        <translation>授权用户：</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Device ID:</source>
        <translation>设备 ID：</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Accessory Name:</source>
        <translation>附件名称：</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Accessory ID:</source>
        <translation>附件 ID：</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Device Firmware:</source>
        <translation>设备固件：</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Device Working Days:</source>
        <translation>设备工作天数：</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>© Quorvane, Inc. All rights reserved.</source>
        <translation>© Quorvane, Inc. 保留所有权利。</translation>
    </message>
</context>
<context>
    <name>AcFormatLabel</name>
    <message>
        <location filename="../common/AcFormatLabel.cpp" line="+14"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>AcLabel</name>
    <message>
        <location filename="../common/AcLabel.cpp" line="+10"/>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>font-size:%1px;font-weight:normal</source>
        <translation>font-size:%1px;font-weight:normal</translation>
    </message>
</context>
<context>
    <name>AdmMeasureDisplay</name>
    <message>
        <source>The %1 has started a capture of its own, which ended the capture of this procedure: no more points are collected here. Go back to start again, or Cancel.</source>
        <translation type="vanished">%1已自行启动采集，本过程的采集因此结束：此处不再采集任何点。请返回重新开始，或单击“取消”。</translation>
    </message>
    <message>
        <location filename="../adm/AdmMeasureDisplay.cpp" line="+110"/>
        <source>Another procedure has started a capture of its own, which ended the capture of this procedure: no more points are collected here. Go back to start again, or Cancel.</source>
        <translation>另一个程序启动了自己的采集，本程序的采集因此结束：这里不再采集点。请返回重新开始，或取消。</translation>
    </message>
</context>
<context>
    <name>AdmMeasurePage</name>
    <message>
        <location filename="../adm/AdmMeasurePage.cpp" line="+93"/>
        <source>IFM (%1)</source>
        <translation>IFM (%1)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ADM (%1)</source>
        <translation>ADM (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IFM-ADM (%1)</source>
        <translation>IFM-ADM (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ADM(%1)</source>
        <translation>ADM(%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IFM(%1)</source>
        <translation>IFM(%1)</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>Press Pick again.</source>
        <translation>请再按“拾取”。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the target on: a point is taken again where it comes to rest.</source>
        <translation>请继续移动靶球：它停稳的位置将重新采集一个点。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The beam left the target while the point was measured, so the tracker gave no distance for it: no point was taken. %1</source>
        <translation>测量该点时光束离开了靶球，跟踪仪未给出其距离：未采集点。%1</translation>
    </message>
    <message>
        <location filename="../adm/AdmVrfMeasurePage.cpp" line="+28"/>
        <source>ADM Intensity (V)</source>
        <translation>ADM 光强 (V)</translation>
    </message>
    <message>
        <location filename="../adm/ALCMeasurePage.cpp" line="-33"/>
        <source>ADM Intensity (v)</source>
        <translation>ADM 强度 (v)</translation>
    </message>
</context>
<context>
    <name>AdmPickOption</name>
    <message>
        <location filename="../adm/AdmPickOption.cpp" line="+15"/>
        <source>Choose how the points are taken, &quot;%1&quot; or &quot;%2&quot;, then click Next.</source>
        <translation>请选择取点方式：“%1”或“%2”，然后单击“下一步”。</translation>
    </message>
</context>
<context>
    <name>AdmVrfMeasurePage</name>
    <message>
        <location filename="../adm/AdmVrfMeasurePage.cpp" line="+11"/>
        <source>ADM Verification Procedure</source>
        <translation>ADM 验证过程</translation>
    </message>
    <message>
        <source>ADM calibration</source>
        <translation type="vanished">ADM 校准</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Collected Points: %1</source>
        <translation>已采集点数：%1</translation>
    </message>
</context>
<context>
    <name>AdmVrfProc</name>
    <message>
        <location filename="../adm/AdmVrfProc.cpp" line="+22"/>
        <location line="+31"/>
        <source>Picked Points %1</source>
        <translation>已拾取点 %1</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Pick</source>
        <translation>拾取</translation>
    </message>
</context>
<context>
    <name>AdmVrfProcClass</name>
    <message>
        <location filename="../adm/forms/admvrfproc.ui" line="+8"/>
        <source>ADM Verification Procedure</source>
        <translation>ADM 验证过程</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to open window to see IFM distance</source>
        <translation>单击打开窗口查看 IFM 距离</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+25"/>
        <source>color:black;font-weight:bold</source>
        <translation>color:black;font-weight:bold</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>IFM (mm)</source>
        <translation>IFM (mm)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>ADM (mm)</source>
        <translation>ADM (mm)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>View Distance</source>
        <translation>查看距离</translation>
    </message>
</context>
<context>
    <name>AdmVrfResult</name>
    <message>
        <location filename="../adm/AdmVrfResult.cpp" line="+79"/>
        <source>ADM Verification Result</source>
        <translation>ADM 验证结果</translation>
    </message>
    <message>
        <location line="+34"/>
        <source> ADM Verification Plot </source>
        <translation> ADM 验证曲线图 </translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;font size=&quot;5&quot; face=&quot;MS Shell Dlg 2&quot; color=&quot;red&quot;&gt;ADM Verification Procedure Canceled.&lt;/font&gt;&lt;/p&gt;</source>
        <translation type="vanished">&lt;p&gt;&lt;font size=&quot;5&quot; face=&quot;MS Shell Dlg 2&quot; color=&quot;red&quot;&gt;ADM 验证过程已取消。&lt;/font&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>&lt;p&gt;&lt;font size=&quot;5&quot; face=&quot;MS Shell Dlg 2&quot; color=&quot;red&quot;&gt;No point was taken, so there is nothing to report. Click Cancel to close the window.&lt;/font&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;font size=&quot;5&quot; face=&quot;MS Shell Dlg 2&quot; color=&quot;red&quot;&gt;未采集任何点，因此没有可报告的内容。请单击“取消”关闭窗口。&lt;/font&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;p&gt;&lt;font size=&quot;5&quot; face=&quot;MS Shell Dlg 2&quot; color=&quot;black&quot;&gt;ADM Verification Procedure completed.&lt;/font&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;font size=&quot;5&quot; face=&quot;MS Shell Dlg 2&quot; color=&quot;black&quot;&gt;ADM 验证过程已完成。&lt;/font&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;p&gt;&lt;font size=&quot;5&quot; face=&quot;MS Shell Dlg 2&quot; color=&quot;black&quot;&gt;ADM Verification Procedure is stopped. Total of %1 points are collected in the process.&lt;/font&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;font size=&quot;5&quot; face=&quot;MS Shell Dlg 2&quot; color=&quot;black&quot;&gt;ADM 验证过程已停止。本次共采集 %1 个点。&lt;/font&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Upper Limit </source>
        <translation>上限 </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lower Limit </source>
        <translation>下限 </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>IFM-ADM </source>
        <translation>IFM-ADM </translation>
    </message>
    <message>
        <location line="+60"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;b&gt;Tracker System Check : ADM Verification&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;b&gt;跟踪仪系统检查：ADM 验证&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>AdmVrfResultClass</name>
    <message>
        <location filename="../adm/forms/admvrfresult.ui" line="+8"/>
        <source>ADM Verification Result</source>
        <translation>ADM 验证结果</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Add Notes</source>
        <translation>添加备注</translation>
    </message>
</context>
<context>
    <name>AdmVrfStablePt</name>
    <message>
        <location filename="../adm/AdmVrfStablePt.cpp" line="+26"/>
        <location line="+9"/>
        <source>Measured Points %1</source>
        <translation>已测点 %1</translation>
    </message>
</context>
<context>
    <name>AdmVrfWzd</name>
    <message>
        <location filename="../adm/AdmVrfWzd.cpp" line="+20"/>
        <source>ADM Verification Wizard</source>
        <translation>ADM 验证向导</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation type="vanished">&lt; 上一步</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation type="vanished">下一步 &gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Finish/Report</source>
        <translation>完成/报告</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">取消</translation>
    </message>
</context>
<context>
    <name>AdminCredentials</name>
    <message>
        <location filename="../common/AdminCredentials.cpp" line="+70"/>
        <source>Enter a new username. The username and password were not changed.</source>
        <translation>请输入新用户名。用户名和密码均未更改。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter a new password. The username and password were not changed.</source>
        <translation>请输入新密码。用户名和密码均未更改。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The new password may hold only Western European (Latin-1) characters. The username and password were not changed.</source>
        <translation>新密码只能包含西欧 (Latin-1) 字符。用户名和密码均未更改。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The new password may have at most %1 characters. The username and password were not changed.</source>
        <translation>新密码最多只能有 %1 个字符。用户名和密码均未更改。</translation>
    </message>
</context>
<context>
    <name>BackSightPage</name>
    <message>
        <location filename="../geometry/BackSightPage.cpp" line="+64"/>
        <source>The tracker did not end the check in time: there was no SMR at the position, or the tracker took too long to lock on.</source>
        <translation>跟踪仪未能按时结束检查：该位置没有 SMR，或跟踪仪锁定目标耗时过长。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The tracker lost the beam during the check.</source>
        <translation>检查期间跟踪仪丢失了光束。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The tracker could not complete the check: %1</source>
        <translation>跟踪仪无法完成检查：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tracker ended the check, but its result could not be read: %1</source>
        <translation>跟踪仪已结束检查，但无法读取其结果：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The tracker&apos;s result of the check lies outside any angle it can measure.</source>
        <translation>跟踪仪的检查结果超出其可测量的任何角度。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The check gave no result.</source>
        <translation>检查没有得出结果。</translation>
    </message>
</context>
<context>
    <name>BackgroundSave</name>
    <message>
        <location filename="../common/BackgroundSave.cpp" line="+41"/>
        <source>Writing %1 ...</source>
        <translation>正在写入 %1 ...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving</source>
        <translation>正在保存</translation>
    </message>
</context>
<context>
    <name>BirdbathAlignPage</name>
    <message>
        <location filename="../geometry/BirdbathAlignPage.cpp" line="+43"/>
        <source>Coordinate X(%1)</source>
        <translation>坐标 X(%1)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Coordinate Y(%1)</source>
        <translation>坐标 Y(%1)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Coordinate Z(%1)</source>
        <translation>坐标 Z(%1)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Target 1</source>
        <translation>目标 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Target 2</source>
        <translation>目标 2</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+22"/>
        <location line="+46"/>
        <source>Pick</source>
        <translation>拾取</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+1"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The alignment is not verified yet: pick Target 1, then Target 2. Next goes on once both directions are verified.</source>
        <translation>对准尚未验证：请先拾取目标 1，再拾取目标 2。两个方向都验证后，才能单击“下一步”继续。</translation>
    </message>
    <message>
        <location filename="../geometry/bbtrkaligninsidewzd.cpp" line="+13"/>
        <source>Birdbath Tracker Inside Alignment</source>
        <translation>鸟巢跟踪仪内侧对准</translation>
    </message>
    <message>
        <location filename="../geometry/bbtrkalignsbarwzd.cpp" line="+29"/>
        <source>ORV Laser Tracker and Scalebar Alignment</source>
        <translation>ORV 激光跟踪仪与标准尺对准</translation>
    </message>
    <message>
        <location filename="../geometry/bbtrkalignwzd.cpp" line="+13"/>
        <source>Birdbath Tracker Outside Alignment</source>
        <translation>鸟巢跟踪仪外侧对准</translation>
    </message>
</context>
<context>
    <name>BirdbathDistancePage</name>
    <message>
        <location filename="../geometry/BirdbathDistancePage.cpp" line="+59"/>
        <source>Target 1</source>
        <translation>目标 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Target 2</source>
        <translation>目标 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Coordinate X(%1)</source>
        <translation>坐标 X(%1)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Coordinate Y(%1)</source>
        <translation>坐标 Y(%1)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Coordinate Z(%1)</source>
        <translation>坐标 Z(%1)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Pick</source>
        <translation>拾取</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Pick 1 %1</source>
        <translation>拾取第 1 点 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TARGET #1</source>
        <translation>目标 #1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TARGET #2</source>
        <translation>目标 #2</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+8"/>
        <source>Pick %1 %2</source>
        <translation>拾取第 %1 点 %2</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>RMS Value</source>
        <translation>RMS 值</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 Done</source>
        <translation>%1 完成</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <location filename="../geometry/bbMeasOut.cpp" line="+9"/>
        <source>Take Outside Measurement</source>
        <translation>进行外侧测量</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outside Distance Measurement</source>
        <translation>外侧距离测量</translation>
    </message>
    <message>
        <location filename="../geometry/bbtrkinsidewzd.cpp" line="+9"/>
        <source>Take Measurement Inside</source>
        <translation>进行内侧测量</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inside Distance Measurement</source>
        <translation>内侧距离测量</translation>
    </message>
</context>
<context>
    <name>BirdbathSize</name>
    <message>
        <location filename="../geometry/BirdbathSize.cpp" line="+14"/>
        <source>(1.5&quot;)</source>
        <translation>(1.5&quot;)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(0.5&quot;)</source>
        <translation>(0.5&quot;)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(7/8&quot;)</source>
        <translation>(7/8&quot;)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start Over 1.5&quot; SMR</source>
        <translation>重新开始 1.5&quot; SMR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Over 0.5&quot; SMR</source>
        <translation>重新开始 0.5&quot; SMR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Over 7/8&quot; SMR</source>
        <translation>重新开始 7/8&quot; SMR</translation>
    </message>
</context>
<context>
    <name>CaptureBuffer</name>
    <message>
        <location filename="../common/CaptureBuffer.cpp" line="+97"/>
        <source>the capture before could not be stopped (device error %1)</source>
        <translation>无法停止上一次采集（设备错误 %1）</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>%1 bytes are needed for %2 records of %3 values, more than 4 GiB</source>
        <translation>%2 条记录（每条 %3 个值）需要 %1 字节，超过 4 GiB</translation>
    </message>
</context>
<context>
    <name>CoordinateDisplay</name>
    <message>
        <location filename="../common/CoordinateDisplay.cpp" line="+14"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Azimuth (deg)</source>
        <translation>方位角 (deg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elevation (deg)</source>
        <translation>俯仰角 (deg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>DataFileSaver</name>
    <message>
        <source>Save File</source>
        <translation type="vanished">保存文件</translation>
    </message>
    <message>
        <source>The data could not be saved as %1: %2
The data are kept; please try another file.</source>
        <translation type="vanished">无法将数据保存为 %1：%2
数据仍然保留，请尝试其他文件。</translation>
    </message>
</context>
<context>
    <name>DataLoggingClass</name>
    <message>
        <location filename="../service/DataLoggingClass.cpp" line="+24"/>
        <source>@ Default 1Hz</source>
        <translation>@ 默认 1Hz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>@ 1000Hz</source>
        <translation>@ 1000Hz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>@ 100Hz</source>
        <translation>@ 100Hz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>@ 10Hz</source>
        <translation>@ 10Hz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>@ 1Hz</source>
        <translation>@ 1Hz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>@ 0.1Hz</source>
        <translation>@ 0.1Hz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>@ 0.01Hz</source>
        <translation>@ 0.01Hz</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+63"/>
        <location line="+14"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>START</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>You cannot choose both realtime instantaneous and averaged data at the same time! Please select one.</source>
        <translation>不能同时选择实时瞬时数据和实时平均数据！请只选择其中一种。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Enter sample period between 1 and 10.</source>
        <translation>请输入 1 到 10 之间的采样周期。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter number of points to collect.</source>
        <translation>请输入要采集的点数。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot allocate memory: %1</source>
        <translation>无法分配内存：%1</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Collected points
(records without a valid distance: %1)</source>
        <translation>已采集点
（没有有效距离的记录：%1）</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="vanished">保存文件</translation>
    </message>
    <message>
        <source>Records captured and not saved: %1. Without a file name they are discarded.
Discard them anyway?</source>
        <translation type="vanished">已采集但未保存的记录：%1 条。没有文件名时，这些记录将被丢弃。
仍要丢弃吗？</translation>
    </message>
    <message>
        <source>The data could not be saved to %1: %2
The records are kept: press %3 to save them to another file.</source>
        <translation type="vanished">数据无法保存到 %1：%2
记录已保留：按 %3 将其保存到另一个文件。</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Records captured and not saved: %1. Closing the window discards them.
Close anyway?</source>
        <translation>已采集但未保存的记录：%1 条。关闭窗口将丢弃这些记录。
仍要关闭吗？</translation>
    </message>
    <message>
        <source>The data could not be saved to %1: %2</source>
        <translation type="vanished">无法将数据保存到 %1：%2</translation>
    </message>
</context>
<context>
    <name>DataMeasurePage</name>
    <message>
        <location filename="../diagnostics/DataMeasurePage.cpp" line="+73"/>
        <source>Cannot allocate memory: %1</source>
        <translation>无法分配内存：%1</translation>
    </message>
    <message>
        <location line="+174"/>
        <source>The beam was lost: %1 records without a valid distance are left out.</source>
        <translation>光束曾丢失：%1 条没有有效距离的记录已被剔除。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The beam was lost: %1 records hold no valid distance; the file keeps them, marked in its error columns.</source>
        <translation>光束曾丢失：%1 条记录没有有效距离；文件保留这些记录，并在其错误列中标出。</translation>
    </message>
</context>
<context>
    <name>DataWizard</name>
    <message>
        <source>&lt; Back</source>
        <translation type="vanished">&lt; 上一步</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation type="vanished">下一步 &gt;</translation>
    </message>
    <message>
        <location filename="../diagnostics/DataWizard.cpp" line="+22"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">取消</translation>
    </message>
    <message>
        <source>Records collected and not saved: %1. Closing the wizard discards them.
Close anyway?</source>
        <translation type="vanished">已采集但未保存的记录：%1 条。关闭向导将丢弃这些记录。
仍要关闭吗？</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnosticDataWzd.cpp" line="+11"/>
        <location filename="../diagnostics/dynamicWzd.cpp" line="+9"/>
        <source>Dynamic Data Collection Wizard</source>
        <translation>动态数据采集向导</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diagnostic Data Collection Wizard</source>
        <translation>诊断数据采集向导</translation>
    </message>
    <message>
        <location filename="../diagnostics/sigmaWzd.cpp" line="+9"/>
        <source>Sigma Measurement Wizard</source>
        <translation>Sigma 测量向导</translation>
    </message>
    <message>
        <location filename="../diagnostics/staticWzd.cpp" line="+9"/>
        <location line="+1"/>
        <source>Static Measurement Wizard</source>
        <translation>静态测量向导</translation>
    </message>
    <message>
        <location filename="../diagnostics/ttlWzd.cpp" line="+9"/>
        <source>TTL Measurement Wizard</source>
        <translation>TTL 测量向导</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TTL Data Collection Wizard</source>
        <translation>TTL 数据采集向导</translation>
    </message>
</context>
<context>
    <name>DeviceNames</name>
    <message>
        <location filename="../common/DeviceNames.cpp" line="+13"/>
        <source>No accessory</source>
        <translation>无附件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No Accessory</source>
        <translation>无附件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kivo-Probe</source>
        <translation>Kivo-Probe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KV-360</source>
        <translation>KV-360</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>DRX</source>
        <translation>DRX</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KS-360</source>
        <translation>KS-360</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>lumoProbe</source>
        <translation>lumoProbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KivoScan3D</source>
        <translation>KivoScan3D</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Morvik</source>
        <translation>Morvik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zandor-Tracker</source>
        <translation>Zandor-Tracker</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Veltar</source>
        <translation>Veltar</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>DeviceReason</name>
    <message>
        <location filename="../common/DeviceReason.cpp" line="+15"/>
        <source>Device error %1.</source>
        <translation>设备错误 %1。</translation>
    </message>
</context>
<context>
    <name>DiagnosisWnd</name>
    <message>
        <location filename="../diagnostics/DiagnosisRowTable.cpp" line="+55"/>
        <source>Position</source>
        <translation>定位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Track</source>
        <translation>跟踪</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TrackIdle</source>
        <translation>跟踪空闲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Index Search</source>
        <translation>索引搜索</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target Search</source>
        <translation>目标搜索</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera Search</source>
        <translation>相机搜索</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Level X :</source>
        <translation>水平 X：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Indicator :</source>
        <translation>指示器：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pitch (deg) :</source>
        <translation>俯仰 (度)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+9"/>
        <source>Yaw (deg) :</source>
        <translation>偏航角 (度)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+114"/>
        <location line="+16"/>
        <location line="+6"/>
        <source>Roll (deg) :</source>
        <translation>横滚角 (度)：</translation>
    </message>
    <message>
        <location line="-130"/>
        <source>Centriod X :</source>
        <translation>质心 X：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Centriod Y :</source>
        <translation>质心 Y：</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Time Stamp :</source>
        <translation>时间戳：</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+89"/>
        <source>Operation Mode :</source>
        <translation>工作模式：</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Distance Error :</source>
        <translation>距离错误：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Path Error :</source>
        <translation>光路错误：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Target Velocity: </source>
        <translation>目标速度： </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distance (%1) :</source>
        <translation>距离 (%1)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Azimuth (deg) :</source>
        <translation>方位角 (度)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Elevation (deg) :</source>
        <translation>俯仰角 (度)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>X (%1):</source>
        <translation>X 坐标 (%1)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Y (%1):</source>
        <translation>Y 坐标 (%1)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Z (%1):</source>
        <translation>Z 坐标 (%1)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ADM Distance (%1) :</source>
        <translation>ADM 距离 (%1)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ADM Intensity (V) :</source>
        <translation>ADM 强度 (V)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Laser Intensity (V) :</source>
        <translation>激光强度 (V)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>True IFM :</source>
        <translation>IFM 有效：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ADM Temp1 (V) :</source>
        <translation>ADM 温度1 (V)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ADM Temp2 (V) :</source>
        <translation>ADM 温度2 (V)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tube Intensity (V) :</source>
        <translation>光管强度 (V)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tube Temperature (%1) :</source>
        <translation>光管温度 (%1)：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tube Temp (%1) :</source>
        <translation>光管温度 (%1)：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>LevelX :</source>
        <translation>水平X：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LevelY :</source>
        <translation>水平Y：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Air Temperature (%1) :</source>
        <translation>空气温度 (%1)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Air Pressure (%1) :</source>
        <translation>气压 (%1)：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Air Pressure (%0) :</source>
        <translation>气压 (%0)：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Air Humidity (%) :</source>
        <translation>空气湿度 (%)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mat Temperature (%1) :</source>
        <translation>材料温度 (%1)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Body Temperature (%1) :</source>
        <translation>机身温度 (%1)：</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+5"/>
        <source>IRoll (deg) :</source>
        <translation>内横滚角 (度)：</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>DRX LevelX (deg) :</source>
        <translation>DRX 水平 X (度)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DRX LevelY (deg) :</source>
        <translation>DRX 水平 Y (度)：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DRX AZ (deg) :</source>
        <translation>DRX 方位角 (度)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DRX EL (deg) :</source>
        <translation>DRX 俯仰角 (度)：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Probe Trigger :</source>
        <translation>测头触发：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Probe Stylus :</source>
        <translation>测针：</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OIdle</source>
        <translation>OIdle</translation>
    </message>
</context>
<context>
    <name>DiagnosisWndClass</name>
    <message>
        <location filename="../diagnostics/forms/DiagnosisWnd.ui" line="+15"/>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Device List</source>
        <translation>设备列表</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tracker</source>
        <translation>跟踪仪</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>General Info</source>
        <translation>常规信息</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spherical</source>
        <translation>球坐标</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cartesian</source>
        <translation>直角坐标</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ADM IFM Diagnosis</source>
        <translation>ADM IFM 诊断</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Level</source>
        <translation>水平仪</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Environmental</source>
        <translation>环境</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>KV-360</source>
        <translation>KV-360</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Kv360_Status</source>
        <translation>Kv360_状态</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Kv360_Encoders</source>
        <translation>Kv360_编码器</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Kv360_Angles</source>
        <translation>Kv360_角度</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Kv360_Optics</source>
        <translation>Kv360_光学</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Kivo-Probe</source>
        <translation>Kivo-Probe</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Kv_Status</source>
        <translation>Kv_状态</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Kv_Encoders</source>
        <translation>Kv_编码器</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Kv_Angles</source>
        <translation>Kv_角度</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Kv_Optics</source>
        <translation>Kv_光学</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>DRX</source>
        <translation>DRX</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Drx_Level</source>
        <translation>Drx_水平仪</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Drx_Encoders</source>
        <translation>Drx_编码器</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Drx_Angles</source>
        <translation>Drx_角度</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Drx_Status</source>
        <translation>Drx_状态</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>lumoProbe</source>
        <translation>lumoProbe</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>lumoProbe_Status</source>
        <translation>lumoProbe_状态</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>lumoProbe_Encoder</source>
        <translation>lumoProbe_编码器</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>lumoProbe_Angles</source>
        <translation>lumoProbe_角度</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>lumoProbe_Optics</source>
        <translation>lumoProbe_光学</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>lumoProbe2</source>
        <translation>lumoProbe2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Probe_Status</source>
        <translation>Probe_状态</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Probe_Encoders</source>
        <translation>Probe_编码器</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Probe_Angles</source>
        <translation>Probe_角度</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Probe_Optics</source>
        <translation>Probe_光学</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Pause &lt; &gt; Resume</source>
        <translation>暂停 &lt; &gt; 继续</translation>
    </message>
</context>
<context>
    <name>DiagnosticDataFile</name>
    <message>
        <source>The data could not be encrypted.</source>
        <translation type="vanished">无法加密数据。</translation>
    </message>
</context>
<context>
    <name>FbCheck</name>
    <message>
        <location filename="../geometry/FbCheck.cpp" line="+21"/>
        <source>Front-Back Sight Check Wizard</source>
        <translation>正倒镜检查向导</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Home</source>
        <translation>回到原点</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation type="vanished">&lt; 上一步</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation type="vanished">下一步 &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finish/Report</source>
        <translation>完成/报告</translation>
    </message>
</context>
<context>
    <name>FbIntro</name>
    <message>
        <location filename="../geometry/FbIntro.cpp" line="+10"/>
        <source>Front-Back Sight Check Introduction</source>
        <translation>正倒镜检查简介</translation>
    </message>
</context>
<context>
    <name>FbIntroClass</name>
    <message>
        <location filename="../geometry/forms/fbintro.ui" line="+14"/>
        <source>Front-Back Sight Check Introduction</source>
        <translation>正倒镜检查简介</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;font-size:16pt; color:#000000;&quot;&gt;Front-Back Sight Check operation is used to check the QVC result. If the angle difference between the front and back sight of either axis is greater than 0.003 degree, the user will need to redo the QVC to guarantee the accuracy of the system.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;font-size:16pt; color:#000000;&quot;&gt;正倒镜检查用于检验 QVC 结果。如果任一轴的正镜与倒镜角度差大于 0.003 度，则需要重新进行 QVC，以确保系统精度。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>FbMeasure</name>
    <message>
        <location filename="../geometry/FbMeasure.cpp" line="+23"/>
        <source>Front-Back Sight Check Procedure</source>
        <translation>正倒镜检查过程</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Home</source>
        <translation>回到原点</translation>
    </message>
</context>
<context>
    <name>FbMeasureClass</name>
    <message>
        <location filename="../geometry/forms/fbmeasure.ui" line="+14"/>
        <source>Front-Back Sight Check Procedure</source>
        <translation>正倒镜检查过程</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>background-color:qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(87, 0, 0, 255), stop:1 rgba(150, 0, 10, 255))</source>
        <translation>background-color:qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(87, 0, 0, 255), stop:1 rgba(150, 0, 10, 255))</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Measurement Taken</source>
        <translation>已完成测量</translation>
    </message>
</context>
<context>
    <name>FbResult</name>
    <message>
        <location filename="../geometry/FbResult.cpp" line="+31"/>
        <source>Front-Back Sight Check Result</source>
        <translation>正倒镜检查结果</translation>
    </message>
    <message>
        <source>There was no SMR at the position. Redo Front-Back Sight Check.</source>
        <translation type="vanished">该位置上没有 SMR。请重新进行正倒镜检查。</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Redo Front-Back Sight Check.</source>
        <translation>请重新进行前后视检查。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not measured</source>
        <translation>未测量</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The result is within spec.&lt;br&gt; You can continue to do the measurement. &lt;/br&gt;</source>
        <translation>结果在规格范围内。&lt;br&gt;可以继续进行测量。&lt;/br&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The result is out of spec.&lt;br&gt;Please do the full QVC.&lt;/br&gt;</source>
        <translation>结果超出规格范围。&lt;br&gt;请进行完整 QVC。&lt;/br&gt;</translation>
    </message>
</context>
<context>
    <name>FbResultClass</name>
    <message>
        <location filename="../geometry/forms/fbresult.ui" line="+14"/>
        <source>Front-Back Sight Check Result</source>
        <translation>正倒镜检查结果</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+46"/>
        <location line="+10"/>
        <location line="+10"/>
        <location line="+24"/>
        <location line="+24"/>
        <source>color:black;font-weight:bold</source>
        <translation>color:black;font-weight:bold</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Measurement Result</source>
        <translation>测量结果</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;font-size:16pt; color:#000000;&quot;&gt;The result is within spec. The device is ready for measurement.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;font-size:16pt; color:#000000;&quot;&gt;结果在规格范围内，设备可以进行测量。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Azimuth (Deg)</source>
        <translation>方位角 (Deg)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Elevation (Deg)</source>
        <translation>俯仰角 (Deg)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>FrontSight</source>
        <translation>正镜</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>BackSight</source>
        <translation>倒镜</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Difference</source>
        <translation>差值</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Add Notes</source>
        <translation>添加备注</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <location filename="../platform/system/FileDialog.cpp" line="+90"/>
        <source>untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <location filename="../platform/system/TypedNameFileDialog.cpp" line="+14"/>
        <source>The name %1 holds a double quotation mark (&quot;), which this dialog would read as a list of other names. Type the name without quotation marks.</source>
        <translation>名称 %1 中含有双引号 (&quot;)，本对话框会将其读作由其他名称组成的列表。请输入不含引号的名称。</translation>
    </message>
</context>
<context>
    <name>FrontBackReport</name>
    <message>
        <location filename="../geometry/FrontBackReport.cpp" line="+29"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;table border=&quot;1&quot;&gt;&lt;tr&gt;&lt;th&gt;Front Azimuth(deg)&lt;/th&gt;&lt;td&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table border=&quot;1&quot;&gt;&lt;tr&gt;&lt;th&gt;正镜方位角(deg)&lt;/th&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;tr&gt;&lt;th&gt;Front Elevation(deg)&lt;/th&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;正镜俯仰角(deg)&lt;/th&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;tr&gt;&lt;th&gt;Back Azimuth(deg)&lt;/th&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;倒镜方位角(deg)&lt;/th&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;tr&gt;&lt;th&gt;Back Elevation(deg)&lt;/th&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;倒镜俯仰角(deg)&lt;/th&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;tr&gt;&lt;th&gt;Azimuth Difference(deg)&lt;/th&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;方位角差值(deg)&lt;/th&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;tr&gt;&lt;th&gt;Elevation Difference(deg)&lt;/th&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;俯仰角差值(deg)&lt;/th&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;b&gt;Tracker System Check : Front-Back Sight Check.&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;b&gt;跟踪仪系统检查：正倒镜检查。&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;font color = red&gt; %1 &lt;/font&gt;</source>
        <translation>&lt;font color = red&gt; %1 &lt;/font&gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;b&gt;Remark:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt; The front-back check result is good.</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;b&gt;备注：&lt;/b&gt;&lt;/body&gt;&lt;/html&gt; 正倒镜检查结果良好。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;b&gt;Remark:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt; Elevation is out of specification. Do Full QVC.</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;b&gt;备注：&lt;/b&gt;&lt;/body&gt;&lt;/html&gt; 俯仰角超出规格，请进行完整 QVC。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;b&gt;Remark:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt; Azimuth is out of specification. Do Full QVC.</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;b&gt;备注：&lt;/b&gt;&lt;/body&gt;&lt;/html&gt; 方位角超出规格，请进行完整 QVC。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source><byte value="xd"/>
</source>
        <translation><byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;html&gt;&lt;br/&gt;&lt;b&gt;Notes:&lt;/b&gt; </source>
        <translation>&lt;html&gt;&lt;br/&gt;&lt;b&gt;备注：&lt;/b&gt; </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&lt;/html&gt;</source>
        <translation>&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;html&gt;&lt;br&gt;&lt;br&gt;&lt;/br&gt;&lt;/br&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;br&gt;&lt;br&gt;&lt;/br&gt;&lt;/br&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>FtpStore</name>
    <message>
        <location filename="../service/FtpStore.cpp" line="+222"/>
        <source>No FTP service answered at the tracker&apos;s address.</source>
        <translation>跟踪仪地址上没有 FTP 服务响应。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tracker refused the FTP login.</source>
        <translation>跟踪仪拒绝了 FTP 登录。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tracker refused to store the file.</source>
        <translation>跟踪仪拒绝保存该文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The transfer did not end in time.</source>
        <translation>传输未在规定时间内完成。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tracker&apos;s FTP service refused the data connection: %1</source>
        <translation>跟踪仪的 FTP 服务拒绝了数据连接：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The transfer was cancelled; the tracker may hold an incomplete file.</source>
        <translation>传输已取消；跟踪仪上可能留有不完整的文件。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The transfer failed: %1</source>
        <translation>传输失败：%1</translation>
    </message>
</context>
<context>
    <name>LowLevelDataLog</name>
    <message>
        <location filename="../service/forms/LowLevelDataLog.ui" line="+6"/>
        <source>Data Logging</source>
        <translation>数据记录</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Raw data from firmware :</source>
        <translation>固件原始数据：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ADM Comp data(without QVC) :</source>
        <translation>ADM 补偿数据(不含 QVC)：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Log ADM thermal comp data separately</source>
        <translation>单独记录 ADM 温度补偿数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>margin-left:20px</source>
        <translation>margin-left:20px</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>During regular data collection</source>
        <translation>在常规数据采集期间</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Probe data</source>
        <translation>测头数据</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>REALTIME DATA</source>
        <translation>实时数据</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Realtime data(instantaneous) :</source>
        <translation>实时数据(瞬时值)：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Realtime averaged data </source>
        <translation>实时平均数据 </translation>
    </message>
    <message>
        <location line="+6"/>
        <source># of points to collect  :</source>
        <translation>采集点数：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Avg period(in sec) :</source>
        <translation>平均周期(秒)：</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../service/DataLoggingClass.cpp" line="-53"/>
        <source>Collected points</source>
        <translation>已采集点数</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>START</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>VeltarCAL-Pro-4.21.0.0</source>
        <translation type="vanished">VeltarCAL-Pro-4.21.0.0</translation>
    </message>
    <message>
        <location filename="../app/MainWindowConnection.cpp" line="+567"/>
        <source>No ORV instrument is connected.</source>
        <translation>未连接 ORV 仪器。</translation>
    </message>
    <message>
        <location filename="../app/MainWindowShell.cpp" line="+177"/>
        <source>You are about to close VeltarCAL-Pro. Is it Ok?</source>
        <translation>即将关闭 VeltarCAL-Pro。确定吗？</translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="+291"/>
        <source>Simulated tracker clock x%1</source>
        <translation>模拟跟踪仪时钟 x%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Simulated tracker</source>
        <translation>模拟跟踪仪</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the simulated tracker&apos;s window</source>
        <translation>打开模拟跟踪仪窗口</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The tracker stays as it is: the %1 could not put the tracker&apos;s own values back yet, and would put the old values onto the fresh tracker when it tries again. Close the %1 first.</source>
        <translation>跟踪仪保持不变：%1 尚未能恢复跟踪仪自身的数值，再次尝试时会把原来的数值写到全新的跟踪仪上。请先关闭 %1。</translation>
    </message>
    <message>
        <source>The tracker stays as it is: the %1 could not put the tracker&apos;s own values back, and they would go onto the fresh tracker when it tries again. Connect the tracker again first (it reloads its PRM file).</source>
        <translation type="vanished">跟踪仪保持不变：%1 未能恢复跟踪仪自身的数值，再次尝试时这些数值会被写到全新的跟踪仪上。请先重新连接跟踪仪（它会重新加载其 PRM 文件）。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The tracker stays as it is: the %1 holds values in force for its own run only, and would put the tracker&apos;s old values back onto the fresh tracker when it ends. Finish or cancel the %1 first.</source>
        <translation>跟踪仪保持不变：%1 正在使仅供其本次运行使用的数值生效，结束时会把跟踪仪原来的数值恢复到全新的跟踪仪上。请先完成或取消 %1。</translation>
    </message>
    <message>
        <location filename="../app/MainWindowConnection.cpp" line="-350"/>
        <location line="+1"/>
        <location filename="../app/MainWindowShell.cpp" line="-137"/>
        <source>Connect to any ORV tracking device</source>
        <translation>连接任一 ORV 跟踪设备</translation>
    </message>
    <message>
        <location filename="../app/MainWindowShell.cpp" line="+1"/>
        <source>Bring the tracking device to its Home position</source>
        <translation>使跟踪设备回到原点位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit the application</source>
        <translation>退出应用程序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide VeltarCAL-Pro application window</source>
        <translation>隐藏 VeltarCAL-Pro 应用程序窗口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show VeltarCAL-Pro application window</source>
        <translation>显示 VeltarCAL-Pro 应用程序窗口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Home Manager</source>
        <translation>打开原点管理器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switch Coordinates</source>
        <translation>切换坐标</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Diagnosis window</source>
        <translation>打开诊断窗口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System and Configuration</source>
        <translation>系统与配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About the ORV tracking device</source>
        <translation>关于 ORV 跟踪设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start ADM Calibration</source>
        <translation>开始 ADM 校准</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <source>Start ADM Calibration Verification</source>
        <translation>开始 ADM 校准验证</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+11"/>
        <source>Start One Point QVC</source>
        <translation>开始单点 QVC</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+11"/>
        <source>Start Front-Back Sight Check</source>
        <translation>开始正倒镜检查</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Start Quick Volumentric Calibration</source>
        <translation>开始快速体积校准</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take Sigma Measurement</source>
        <translation>进行 Sigma 测量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take Dynamic Measurement</source>
        <translation>进行动态测量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start TTL Data Collection</source>
        <translation>开始 TTL 数据采集</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generate Report</source>
        <translation>生成报告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Birdbath Calibration</source>
        <translation>开始鸟巢校准</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take Static Measurement</source>
        <translation>进行静态测量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About VeltarCAL-Pro Software</source>
        <translation>关于 VeltarCAL-Pro 软件</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Operate as a Normal User</source>
        <translation>以普通用户身份操作</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose options to enable or disable for the normal user</source>
        <translation>选择对普通用户启用或禁用的功能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logon to access administrator previlages</source>
        <translation>登录以获取管理员权限</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Probe Tip-offset calibration dialog</source>
        <translation>打开测头针尖偏置校准对话框</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perform Virtual Level</source>
        <translation>执行虚拟调平</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encoder Calibration</source>
        <translation>编码器校准</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PID Calibration</source>
        <translation>PID 校准</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Realtime Data</source>
        <translation>实时数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Laser Alignment</source>
        <translation>激光对准</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic Data</source>
        <translation>动态数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature Comp</source>
        <translation>温度补偿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take Diagnostic Data</source>
        <translation>采集诊断数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take Dynamic Diagnostic Measurement</source>
        <translation>进行动态诊断测量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About PRM Recovery</source>
        <translation>关于 PRM 恢复</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Probe Scanning</source>
        <translation>开始测头扫描</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abort On-going Task</source>
        <translation>中止正在进行的任务</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Language Settings</source>
        <translation>打开语言设置</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>The records of the data capture in the Dynamic Data window are offered for saving. Save them or let them go there before you close VeltarCAL-Pro.</source>
        <translation>动态数据窗口中的数据采集记录正等待保存。请先在该窗口中保存或放弃这些记录，然后再关闭 VeltarCAL-Pro。</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>the values of its run</source>
        <translation>其本次运行的数值</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The tracker keeps what these procedures could not put back, until it restarts or is connected again (%1); its PRM file still holds its own values.
%2</source>
        <translation>在跟踪仪重新启动或重新连接（%1）之前，它将保留这些程序未能恢复的数值；其 PRM 文件仍保存其自身的数值。
%2</translation>
    </message>
    <message>
        <location filename="../app/MainWindowConnection.cpp" line="+211"/>
        <location filename="../app/MainWindowShell.cpp" line="-5"/>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>The tracker runs on values that these procedures could not put back, until it restarts or is connected again; its PRM file still holds its own values.
%1</source>
        <translation type="vanished">跟踪仪正在使用以下程序未能恢复的数值，直到重新启动或重新连接；其 PRM 文件中仍保存着自身的数值。
%1</translation>
    </message>
    <message>
        <source>These values could not be put back, and the tracker runs on them until it restarts or is connected again; its PRM file still holds its own values.
%1</source>
        <translation type="vanished">以下数值未能恢复，跟踪仪将一直使用它们，直到重新启动或重新连接；其 PRM 文件中仍保存着自身的数值。
%1</translation>
    </message>
    <message>
        <location line="-350"/>
        <source>It cannot be read: %1.</source>
        <translation>无法读取：%1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It holds no parameter.</source>
        <translation>文件中没有任何参数。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line %1 is cut off: &quot;%2&quot;.</source>
        <translation>第 %1 行被截断：“%2”。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line %1 is not &quot;name = number&quot;: &quot;%2&quot;.</source>
        <translation>第 %1 行不是“名称 = 数值”格式：“%2”。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line %1 holds a value that is not a finite number: &quot;%2&quot;.</source>
        <translation>第 %1 行的值不是有限数值：“%2”。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line %1 holds a value too large for the tracker: &quot;%2&quot;.</source>
        <translation>第 %1 行的值对跟踪仪来说过大：“%2”。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The parameter %1 is missing.</source>
        <translation>缺少参数 %1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line %1 gives a parameter a second time: &quot;%2&quot;.</source>
        <translation>第 %1 行再次给出了同一参数：“%2”。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line %1 holds a byte that is not text: &quot;%2&quot;.</source>
        <translation>第 %1 行含有非文本字节：“%2”。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is damaged.</source>
        <translation>文件已损坏。</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Trying to connect tracker with last used IP</source>
        <translation>正在使用上次的 IP 地址连接跟踪仪</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1"/>
        <source>Disconnect connected ORV tracking device</source>
        <translation>断开已连接的 ORV 跟踪设备</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> (ID %1)</source>
        <translation> (ID %1)</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>%1: Job finished successfully.</source>
        <translation>%1：任务已成功完成。</translation>
    </message>
    <message>
        <source>The tracker log %1 cannot be opened in %2: nothing is logged.</source>
        <translation type="vanished">无法在 %2 中打开跟踪仪日志 %1：不会记录任何日志。</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>The tracker log %1 cannot be opened in %2 (%3): nothing is logged.</source>
        <translation>无法在 %2 中打开跟踪仪日志 %1（%3）：不会记录任何日志。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The tracker log %1 could not be written (%2): nothing more is logged until the tracker is connected again.</source>
        <translation>无法写入跟踪仪日志 %1（%2）：在重新连接跟踪仪之前，不再记录任何日志。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source> Utility</source>
        <translation> 实用工具</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You are about to disconnect ORV Laser Tracker. Do you wish to continue?</source>
        <translation>即将断开 ORV 激光跟踪仪。是否继续？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Disconnecting ends it; the records taken so far are kept for saving.
Disconnect anyway?</source>
        <translation>%1 断开连接将结束采集；已采集的记录会保留以供保存。
仍要断开连接吗？</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> (%0)</source>
        <translation> (%0)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <source>No Device Connected</source>
        <translation>未连接设备</translation>
    </message>
    <message>
        <source>Job finished successfully.</source>
        <translation type="vanished">任务已成功完成。</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>KV single measure failed.</source>
        <translation>KV 单次测量失败。</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Last used IP invalid. Please connect again!</source>
        <translation>上次使用的 IP 地址无效，请重新连接！</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Job failed.</source>
        <translation>任务失败。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Job failed: %1</source>
        <translation>任务失败：%1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The tracker&apos;s parameter file %1 could not be read whole. %2

The tracker works with its factory parameters now.</source>
        <translation>无法完整读取跟踪仪的参数文件 %1。%2

跟踪仪现在使用出厂参数工作。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The damaged file could not be moved aside, so the tracker keeps no calibration values until the file is repaired or removed.</source>
        <translation>无法将损坏的文件移到一旁，因此在修复或删除该文件之前，跟踪仪不会保存任何校准值。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The damaged file was kept as %1 in the same folder; the next calibration values written start a new parameter file from the factory parameters.</source>
        <translation>损坏的文件已以 %1 保留在同一文件夹中；下次写入的校准值将以出厂参数为基础新建参数文件。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The tracker still runs on what these procedures could not put back:
%1

No procedure starts and no PRM file is written until other values are in force. %2</source>
        <translation>跟踪仪仍在使用以下程序未能恢复的值：
%1

在其他值生效之前，不会启动任何程序，也不会写入 PRM 文件。%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>After connecting, the values the tracker runs on could not be read: %1 Whether it still runs on what these procedures could not put back is not known:
%2

No procedure starts and no PRM file is written until they are read as gone. %3</source>
        <translation>连接后，无法读取跟踪仪正在使用的值：%1 无法确定它是否仍在使用以下程序未能恢复的值：
%2

在读出这些值已不再生效之前，不会启动任何程序，也不会写入 PRM 文件。%3</translation>
    </message>
    <message>
        <source>The tracker still runs on what these procedures could not put back: connecting again did not bring back values of its PRM file.
%1

No procedure starts and no PRM file is written until other values are in force: restart the tracker, or connect it again (%2) once its PRM file is there.</source>
        <translation type="vanished">跟踪仪仍在使用这些程序未能恢复的数值：重新连接并未恢复其 PRM 文件中的数值。
%1

在其他数值生效之前，任何程序都不会启动，也不会写入 PRM 文件：请重新启动跟踪仪，或在其 PRM 文件就位后重新连接（%2）。</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The virtual level frame is in force, but it could not be stored for the next run.</source>
        <translation>虚拟调平坐标系已生效，但无法保存供下次运行使用。</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Morvik</source>
        <translation>Morvik</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ZandorTracker</source>
        <translation>ZandorTracker</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Veltar Tracker</source>
        <translation>Veltar Tracker</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Morvik Plus</source>
        <translation>Morvik Plus</translation>
    </message>
    <message>
        <location filename="../app/MainWindowAdm.cpp" line="+43"/>
        <source>Cannot perform ADM Calibration for an Zandor-Tracker.</source>
        <translation>无法对 Zandor-Tracker 执行 ADM 校准。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cannot perform ADM Verification for an Zandor-Tracker.</source>
        <translation>无法对 Zandor 跟踪仪执行 ADM 验证。</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>ADM Calibration</source>
        <translation>ADM 校准</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>ADM Verification</source>
        <translation>ADM 验证</translation>
    </message>
    <message>
        <source>The %1 is running and works on the tracker.</source>
        <translation type="vanished">%1 正在运行并占用跟踪仪。</translation>
    </message>
    <message>
        <source>%1 runs on the tracker until %2 ends it.</source>
        <translation type="vanished">%1 在跟踪仪上运行，直到 %2 将其结束。</translation>
    </message>
    <message>
        <source>The tracker is running a task (%1).</source>
        <translation type="vanished">跟踪仪正在执行任务（%1）。</translation>
    </message>
    <message>
        <location filename="../app/MainWindowConnection.cpp" line="-286"/>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Back-sight check</source>
        <translation>倒镜检查</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QVC</source>
        <translation>QVC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Probe Measurement</source>
        <translation>测头测量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>task %1</source>
        <translation>任务 %1</translation>
    </message>
    <message>
        <source>The %1 is open. Finish or cancel it before you start another procedure.</source>
        <translation type="vanished">%1 已打开。请先完成或取消它，再开始其他程序。</translation>
    </message>
    <message>
        <source>%1 Stop the capture there (the records taken are kept for saving) or let it end before you start a procedure.</source>
        <translation type="vanished">%1 请先在该窗口停止采集（已采集的记录会保留以供保存），或等待其结束，然后再启动程序。</translation>
    </message>
    <message>
        <source>%1 Start the procedure once it has ended.</source>
        <translation type="vanished">%1 请在其结束后再启动该程序。</translation>
    </message>
    <message>
        <source>The tracker still runs on what the %1 could not put back (%2): what it measures now would be off, and no result could be stored. %3 Then start the procedure again.</source>
        <translation type="vanished">跟踪仪仍在使用 %1 未能恢复的数值（%2）：现在的测量结果会有偏差，任何结果也无法保存。%3 然后重新启动该程序。</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>The tracker is not homed while it runs.</source>
        <translation>在其运行期间跟踪仪不会回原点。</translation>
    </message>
    <message>
        <source>The tracker still runs on values that the %1 could not put back (%2): what it measures now would be off, and no result could be stored. Disconnect and connect the tracker again (Operations &gt; Disconnect, then Connect): it reloads its PRM file. Then start the procedure again.</source>
        <translation type="vanished">跟踪仪仍在使用 %1 未能恢复的数值（%2）：现在的测量结果会有偏差，任何结果也无法保存。请断开并重新连接跟踪仪（操作 &gt; 断开连接，然后连接）：它会重新加载其 PRM 文件。然后重新启动该程序。</translation>
    </message>
    <message>
        <location filename="../app/MainWindowLiveDisplay.cpp" line="+95"/>
        <source>Wireless loopback: PRESENT</source>
        <translation>无线回环：已检测到</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wireless loopback: NOT PRESENT<byte value="xd"/>
</source>
        <translation>无线回环：未检测到<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="vanished">保存文件</translation>
    </message>
    <message>
        <source>Nothing was saved: no file was chosen. The captured data are kept.</source>
        <translation type="vanished">未保存任何内容：未选择文件。采集的数据仍然保留。</translation>
    </message>
    <message>
        <source>Nothing was saved: the save was cancelled. The captured data are kept.</source>
        <translation type="vanished">未保存任何内容：保存已取消。采集的数据已保留。</translation>
    </message>
    <message>
        <source>The captured data could not be saved to %1:
%2
The data are kept; please try another file.</source>
        <translation type="vanished">无法将采集的数据保存到 %1：
%2
数据仍然保留，请尝试其他文件。</translation>
    </message>
    <message>
        <location filename="../app/MainWindowSettings.cpp" line="+151"/>
        <source>The settings could not be saved: %1</source>
        <translation>无法保存设置：%1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>You are already running in Administrator mode.</source>
        <translation>当前已处于管理员模式。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Authentication failure. Try again with correct Username and Password.</source>
        <translation>身份验证失败。请使用正确的用户名和密码重试。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You should be an administrator to choose custom actions.</source>
        <translation>只有管理员才能选择自定义功能。</translation>
    </message>
    <message>
        <location filename="../app/MainWindowDialogs.cpp" line="+104"/>
        <location line="+104"/>
        <source>The working directory could not be stored.</source>
        <translation>无法保存工作目录。</translation>
    </message>
    <message>
        <source>The tracker&apos;s mode and power are not changed while it runs; the other settings are applied.</source>
        <translation type="vanished">在其运行期间不会更改跟踪仪的模式和电源；其他设置已应用。</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>These settings are not applied while it runs: %1. The other settings are applied.</source>
        <translation>在其运行期间，以下设置不会应用：%1。其他设置已应用。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the tracker&apos;s mode and power</source>
        <translation>跟踪仪的模式和电源</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the home SMR size</source>
        <translation>原点 SMR 尺寸</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the ADM offset</source>
        <translation>ADM 偏移量</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the IFM-only mode</source>
        <translation>仅 IFM 模式</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Unknown issue with setting only IFM mode. Please try again later.</source>
        <translation>设置仅 IFM 模式时出现未知问题，请稍后重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Only IFM Mode Enabled.</source>
        <translation>已启用仅 IFM 模式。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>QFileDialog::getExistingDirectory()</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <location filename="../app/MainWindowAccessories.cpp" line="+48"/>
        <source>Persistent level frame has been identified. Would you like to apply this history frame? Choose &apos;Cancel&apos; if ORV Laser Tracker has been physically moved!</source>
        <translation>检测到已保存的调平坐标系。是否应用此历史坐标系？如果 ORV 激光跟踪仪已被移动过，请选择“取消”！</translation>
    </message>
    <message>
        <location filename="../core/CaptureColumnTable.cpp" line="+17"/>
        <source>Idle</source>
        <translation>Idle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Track_Idle</source>
        <translation>Track_Idle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tach_Tune</source>
        <translation>Tach_Tune</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Index_Search</source>
        <translation>Index_Search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Init_Position</source>
        <translation>Init_Position</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Spiral_Search</source>
        <translation>Spiral_Search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADM_Search</source>
        <translation>ADM_Search</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pitch(deg),</source>
        <translation>Pitch(deg),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yaw(deg),</source>
        <translation>Yaw(deg),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll(deg),</source>
        <translation>Roll(deg),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elevation(deg),</source>
        <translation>Elevation(deg),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Azimuth(deg),</source>
        <translation>Azimuth(deg),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level_X,</source>
        <translation>Level_X,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level_Y,</source>
        <translation>Level_Y,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DRXPsdX,</source>
        <translation>DRXPsdX,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DRXPsdY,</source>
        <translation>DRXPsdY,</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Time_Stamp,</source>
        <translation>Time_Stamp,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation_Mode,</source>
        <translation>Operation_Mode,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Azimuth(Deg),</source>
        <translation>Azimuth(Deg),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elevation(Deg),</source>
        <translation>Elevation(Deg),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Laser_Distance(%1),</source>
        <translation>Laser_Distance(%1),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photo_XInt,</source>
        <translation>Photo_XInt,</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Photo_YInt,</source>
        <translation>Photo_YInt,</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Photo_XDif,</source>
        <translation>Photo_XDif,</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Photo_YDif,</source>
        <translation>Photo_YDif,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TiltX,</source>
        <translation>TiltX,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TiltY,</source>
        <translation>TiltY,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance_Error,</source>
        <translation>Distance_Error,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path_Error,</source>
        <translation>Path_Error,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X-axis(%1),</source>
        <translation>X-axis(%1),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-axis(%1),</source>
        <translation>Y-axis(%1),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Z-axis(%1),</source>
        <translation>Z-axis(%1),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air_Temp(%1),</source>
        <translation>Air_Temp(%1),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air_Pressure(mmHg),</source>
        <translation>Air_Pressure(mmHg),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Material_Temp1(%1),</source>
        <translation>Material_Temp1(%1),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Material_Temp2(%1),</source>
        <translation>Material_Temp2(%1),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Material_Temp3(%1),</source>
        <translation>Material_Temp3(%1),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADM_Distance(%1),</source>
        <translation>ADM_Distance(%1),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADM_Intensity(V),</source>
        <translation>ADM_Intensity(V),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADM_Temp1(V),</source>
        <translation>ADM_Temp1(V),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADM_Temp2(V),</source>
        <translation>ADM_Temp2(V),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tube_Intensity(V),</source>
        <translation>Tube_Intensity(V),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tube_Temperature(%1),</source>
        <translation>Tube_Temperature(%1),</translation>
    </message>
    <message>
        <location filename="../core/CaptureCsvWriter.cpp" line="+129"/>
        <source>The captured records hold %1 values each, but the capture mask selects %2 fields.</source>
        <translation>每条采集记录包含 %1 个值，但采集掩码选择了 %2 个字段。</translation>
    </message>
    <message>
        <location filename="../app/ProcedureStartLog.cpp" line="+22"/>
        <source>Home Position AZ = %1deg,  EL = %2deg and Laser Distance = %3mm
</source>
        <translation>Home Position AZ = %1deg,  EL = %2deg and Laser Distance = %3mm
</translation>
    </message>
    <message>
        <location filename="../app/MainWindowGeometry.cpp" line="+34"/>
        <source>Birdbath Calibration started at: </source>
        <translation>Birdbath Calibration started at: </translation>
    </message>
    <message>
        <location line="+29"/>
        <source>


 Full QVC started at: </source>
        <translation>


 Full QVC started at: </translation>
    </message>
    <message>
        <location line="+32"/>
        <source>One Point QVC started at: </source>
        <translation>One Point QVC started at: </translation>
    </message>
    <message>
        <source>A data capture is running in the Dynamic Data window (%1 of %2 records taken).</source>
        <translation type="vanished">动态数据窗口中正在进行数据采集（已采集 %1 / %2 条记录）。</translation>
    </message>
    <message>
        <location filename="../app/MainWindowService.cpp" line="+123"/>
        <source>The Laser Alignment window is open: it switches the tracker&apos;s mode and motor power as its user asks. Close it before you start a procedure.</source>
        <translation>激光对准窗口已打开：它会按用户的操作切换跟踪仪的模式和电机电源。请先关闭它，再启动程序。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Please disconnect ORV Laser Tracker to perform PRM recovery operation!</source>
        <translation>请先断开 ORV 激光跟踪仪，再执行 PRM 恢复操作！</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select stored PRM file of ORV Laser Tracker. It will be in the USB memory stick provided by ORV. This PRM file alone should be used for recovery process!</source>
        <translation>请选择 ORV 激光跟踪仪已保存的 PRM 文件，该文件位于 ORV 提供的 U 盘中。恢复过程只能使用此 PRM 文件！</translation>
    </message>
</context>
<context>
    <name>NestWaitNote</name>
    <message>
        <location filename="../common/NestWaitNote.cpp" line="+20"/>
        <source>Home</source>
        <translation>回到原点</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>The tracker lost the SMR after it had homed.</source>
        <translation>跟踪仪回原点后丢失了 SMR。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The page waits for the SMR in its birdbath nest: put it there, then press Home.</source>
        <translation>页面正在等待 SMR 放回其鸟巢座：请将其放入，然后按“回到原点”。</translation>
    </message>
    <message>
        <source>The home found no SMR in its birdbath nest: the page waits for it there. Put the SMR into its birdbath nest, then press Home.</source>
        <translation type="vanished">回原点时在鸟巢座中未找到 SMR：页面正在等待 SMR 放回该处。请将 SMR 放入其鸟巢座，然后按“回到原点”。</translation>
    </message>
    <message>
        <source>The tracker lost the SMR after it had homed: the page waits for the SMR in its birdbath nest. Put the SMR into its birdbath nest, then press Home.</source>
        <translation type="vanished">跟踪仪回原点后丢失了 SMR：页面正在等待 SMR 放回其鸟巢座。请将 SMR 放入其鸟巢座，然后按“回到原点”。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The tracker homes to the birdbath nest.</source>
        <translation>跟踪仪正在回到鸟巢座。</translation>
    </message>
</context>
<context>
    <name>ORVInterface</name>
    <message>
        <location filename="../platform/orvinterface/src/ErrorCatalog.cpp" line="+13"/>
        <source>The operation completed successfully.</source>
        <translation>操作已成功完成。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No tracker is connected.</source>
        <translation>未连接跟踪仪。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The tracker is busy with another task. Wait until it ends or abort it.</source>
        <translation>跟踪仪正在执行其他任务。请等待其结束或中止该任务。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The task was aborted.</source>
        <translation>任务已中止。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The tracker does not answer at this address. Check the address and the network cable.</source>
        <translation>该地址上的跟踪仪没有响应。请检查地址和网线。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The tracker address is not a valid IPv4 address.</source>
        <translation>跟踪仪地址不是有效的 IPv4 地址。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The tracker refused the command: an argument is missing or out of range.</source>
        <translation>跟踪仪拒绝了该命令：缺少参数或参数超出范围。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The laser beam is broken. Bring the target back into the beam or home the tracker.</source>
        <translation>激光光束已中断。请将靶球移回光束中或使跟踪仪回原点。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No target was found in the search area.</source>
        <translation>在搜索区域内未找到靶球。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The operation needs an accessory that is not attached to the tracker.</source>
        <translation>该操作需要一个未连接到跟踪仪的附件。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No data capture is armed.</source>
        <translation>没有已准备好的数据采集。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The tracker does not support this capture mode here.</source>
        <translation>跟踪仪在此不支持该采集模式。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The data capture already holds every record it was armed for.</source>
        <translation>数据采集已包含设定的全部记录。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The motor power of the tracker is disabled.</source>
        <translation>跟踪仪的电机电源已关闭。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The parameter file could not be written to the tracker.</source>
        <translation>无法将参数文件写入跟踪仪。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This tracker does not support the operation.</source>
        <translation>此跟踪仪不支持该操作。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The tracker did not answer in time.</source>
        <translation>跟踪仪未能及时响应。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The requested position lies outside the angle range of the tracker head.</source>
        <translation>请求的位置超出跟踪仪头部的角度范围。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No virtual level frame has been measured.</source>
        <translation>尚未测量虚拟水平坐标系。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No accessory measurement is available yet.</source>
        <translation>尚无附件测量结果。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The tracker could not complete the task.</source>
        <translation>跟踪仪无法完成该任务。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The probe compensation library KVInterface could not be loaded, or it cannot read the probe&apos;s parameter file.</source>
        <translation>无法加载测头补偿库 KVInterface，或它无法读取测头的参数文件。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The ADM spline file was not found on the tracker. ADM distances cannot be verified.</source>
        <translation>在跟踪仪上未找到 ADM 样条文件。无法验证 ADM 距离。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The home found no target in the birdbath nest. Put the target into the nest and home again.</source>
        <translation>回原点时未在鸟巢靶座中找到靶球。请将靶球放入靶座后重新回原点。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The encoder read head has not been calibrated yet, so it has no correction to switch. Calibrate the read head first.</source>
        <translation>编码器读数头尚未校准，因此没有可切换的修正。请先校准该读数头。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The remote home found no target at its position. Put the target at the remote home position and home again.</source>
        <translation>远程原点位置处未找到靶球。请将靶球放到远程原点位置，然后重新回原点。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The tracker refused the parameter write and kept the values it had.</source>
        <translation>跟踪仪拒绝了参数写入，并保留了原有的值。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No new sigma measurement result is available yet.</source>
        <translation>尚无新的 Sigma 测量结果。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sigma measurement has not been started.</source>
        <translation>Sigma 测量尚未开始。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unknown tracker error (code %1).</source>
        <translation>未知的跟踪仪错误（代码 %1）。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ORV Tracker</source>
        <translation>ORV 跟踪仪</translation>
    </message>
    <message>
        <location filename="../platform/orvinterface/src/SimInformation.cpp" line="+237"/>
        <source>Accessory attitudes</source>
        <translation>附件姿态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitch %1 deg, yaw %2 deg, roll %3 deg</source>
        <translation>俯仰 %1 度，偏航 %2 度，横滚 %3 度</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Probe tip offsets</source>
        <translation>测头针尖偏置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The probe&apos;s tip offsets are the factory values; no calibration is needed on the simulated probe.</source>
        <translation>测头的针尖偏置为出厂值；模拟测头无需校准。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Wireless signal strength</source>
        <translation>无线信号强度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wireless signal strength of the probe: 87 %</source>
        <translation>测头的无线信号强度：87 %</translation>
    </message>
</context>
<context>
    <name>OnePointQvcReport</name>
    <message>
        <location filename="../geometry/OnePointQvcReport.cpp" line="+19"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;b&gt;&lt;br/&gt;Tracker System Check : &lt;/b&gt;&lt;/body&gt;&lt;/html&gt;One Point QVC</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;b&gt;&lt;br/&gt;跟踪仪系统检查：&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;单点 QVC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;table border=&quot;1&quot;&gt;&lt;tr&gt;&lt;th&gt;Parameter&lt;/th&gt;&lt;td&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table border=&quot;1&quot;&gt;&lt;tr&gt;&lt;th&gt;参数&lt;/th&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Calibration Result</source>
        <translation>校准结果</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+2"/>
        <source>&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>&lt;tr&gt;&lt;th&gt;T-axis Beam Deviation(deg)&lt;/th&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;T 轴光束偏差(deg)&lt;/th&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&lt;tr&gt;&lt;th&gt;Z-axis Beam Deviation(deg)&lt;/th&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;Z 轴光束偏差(deg)&lt;/th&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;/table&gt;&lt;br&gt;&lt;/br&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;/table&gt;&lt;br&gt;&lt;/br&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&lt;html&gt;&lt;b&gt;Notes:&lt;/b&gt; </source>
        <translation>&lt;html&gt;&lt;b&gt;备注：&lt;/b&gt; </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;br&gt;&lt;br&gt;&lt;/br&gt;&lt;/br&gt;&lt;/html&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;/br&gt;&lt;/br&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>OnePtQvcWzd</name>
    <message>
        <location filename="../geometry/OnePtQvcWzd.cpp" line="+22"/>
        <source>One Point QVC Wizard</source>
        <translation>单点 QVC 向导</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation type="vanished">下一步 &gt;</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation type="vanished">&lt; 上一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">取消</translation>
    </message>
</context>
<context>
    <name>PIDTuningDlg</name>
    <message>
        <location filename="../service/forms/PIDTuningDlg.ui" line="+6"/>
        <source>PID Auto-Tuning</source>
        <translation>PID 自动整定</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tuning Options</source>
        <translation>整定选项</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save and Exit</source>
        <translation>保存并退出</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tuning Status</source>
        <translation>整定状态</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plot</source>
        <translation>曲线图</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Trigger</source>
        <translation>触发</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tracker Mode</source>
        <translation>跟踪仪模式</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Initial Values </source>
        <translation>初始值 </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Set my overshoot limit to:</source>
        <translation>将超调限值设为：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>More &gt;&gt;</source>
        <translation>更多 &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>PID_tuning</name>
    <message>
        <location filename="../service/PID_tuning.cpp" line="+41"/>
        <source>Servo Azimuth</source>
        <translation>伺服方位角</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Servo Elevation</source>
        <translation>伺服俯仰角</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Track Azimuth</source>
        <translation>跟踪方位角</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Track Elevation</source>
        <translation>跟踪俯仰角</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Servo</source>
        <translation>伺服</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+247"/>
        <source>Track</source>
        <translation>跟踪</translation>
    </message>
    <message>
        <location line="-246"/>
        <source>Azimuth</source>
        <translation>方位角</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Elevation</source>
        <translation>俯仰角</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>20 Percent</source>
        <translation>20%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>30 Percent</source>
        <translation>30%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>40 Percent</source>
        <translation>40%</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update the configuration file</source>
        <translation>更新配置文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save any changes made and exit</source>
        <translation>保存所做的更改并退出</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PID Response Curve</source>
        <translation>PID 响应曲线</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Duration----&gt;</source>
        <translation>时长----&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Response----&gt;</source>
        <translation>响应----&gt;</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click start to begin PID tuning of the option chosen.</source>
        <translation>单击“开始”，对所选选项进行 PID 整定。</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Less &lt;&lt;</source>
        <translation>收起 &lt;&lt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>More &gt;&gt;</source>
        <translation>更多 &gt;&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uncheck to minimize the view</source>
        <translation>取消勾选以收起视图</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check to view the PID response curve</source>
        <translation>勾选以查看 PID 响应曲线</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click Stop to end tuning and not update the configuration.</source>
        <translation>单击“停止”结束整定，不更新配置。</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>A parameter value is not a number: nothing is written.</source>
        <translation>有参数值不是数字：未写入任何内容。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>STOPPED</source>
        <translation>已停止</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The gains of %1 cannot be read.</source>
        <translation>无法读取%1的增益。</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Cannot allocate memory: %1</source>
        <translation>无法分配内存：%1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Position</source>
        <translation>定位</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TrackIdle</source>
        <translation>跟踪空闲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Index Search</source>
        <translation>索引搜索</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Target Search</source>
        <translation>目标搜索</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Tuning in progress... Wait!</source>
        <translation>正在整定...请稍候！</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The capture holds %1 of the %2 samples of the response: the run ends.</source>
        <translation>采集只包含响应的 %2 个样本中的 %1 个：运行结束。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Invalid response: a sample is not a number. The gains stay as they are.</source>
        <translation>响应无效：有样本不是数字。增益保持不变。</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+4"/>
        <source>Tuning Done</source>
        <translation>整定完成</translation>
    </message>
    <message>
        <location line="-201"/>
        <location line="+221"/>
        <source>No parameter value can be zero</source>
        <translation>参数值均不能为零</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Do you want to update the parameters?</source>
        <translation>是否更新参数？</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>PID Tuning done at: </source>
        <translation>PID Tuning done at: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuning type: </source>
        <translation>Tuning type: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial values</source>
        <translation>Initial values</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>P: </source>
        <translation>P: </translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>I: </source>
        <translation>I: </translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>D: </source>
        <translation>D: </translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Ending values</source>
        <translation>Ending values</translation>
    </message>
</context>
<context>
    <name>PRMRecoveryClass</name>
    <message>
        <location filename="../service/forms/PRMRecoveryDlg.ui" line="+9"/>
        <source>PRM Recovery</source>
        <translation>PRM 恢复</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Recovery File:</source>
        <translation>恢复文件：</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tracker Serial Num:</source>
        <translation>跟踪仪序列号：</translation>
    </message>
    <message>
        <source>99999; </source>
        <translation type="vanished">99999; </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Tracker IP Address:</source>
        <translation>跟踪仪 IP 地址：</translation>
    </message>
    <message>
        <source>999; </source>
        <translation type="vanished">999; </translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>PRMRecoveryDlg</name>
    <message>
        <location filename="../service/PRMRecoveryDlg.cpp" line="+118"/>
        <source>Failed to roll back factory settings. Make sure serial number and IP address match. Otherwise contact ORV Support!</source>
        <translation>恢复出厂设置失败。请确认序列号和 IP 地址匹配，否则请联系 ORV 技术支持！</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select PRM file</source>
        <translation>选择 PRM 文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You should select a PRM file to be used as a recovery PRM file!</source>
        <translation>请选择一个 PRM 文件作为恢复用 PRM 文件！</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PRM file extension does not match!</source>
        <translation>PRM 文件扩展名不匹配！</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Ping command to ORV Laser Tracker failed. It is not reachable. Check your device connection and IP address!</source>
        <translation>对 ORV 激光跟踪仪执行 ping 命令失败，无法访问该设备。请检查设备连接和 IP 地址！</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This operation will roll back the ORV Laser Tracker PRM file to factory settings. Do you want to continue?</source>
        <translation>此操作会将 ORV 激光跟踪仪的 PRM 文件恢复为出厂设置。是否继续？</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+13"/>
        <source>The recovery file cannot be read: %1</source>
        <translation>无法读取恢复文件：%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Successfully rolled back to factory settings!</source>
        <translation>已成功恢复出厂设置！</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Storing the PRM file on the tracker...
%1 s left</source>
        <translation>正在将 PRM 文件存储到跟踪仪...
剩余 %1 秒</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <location filename="../common/PdfExport.cpp" line="+40"/>
        <source>The document could not be printed.</source>
        <translation>无法打印该文档。</translation>
    </message>
</context>
<context>
    <name>PickRefusal</name>
    <message>
        <location filename="../geometry/PickRefusal.cpp" line="+21"/>
        <source>No point was taken: the tracker has no valid distance to the target (the beam is broken or its path is blocked). Bring the target back into the beam until the tracker follows it again, then pick this point again.</source>
        <translation>未采集点：跟踪仪没有到靶球的有效距离（光束中断或光路被遮挡）。请将靶球移回光束中，直到跟踪仪重新跟踪它，然后重新拾取该点。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No point was taken: the beam left the target while the tracker measured the point. Bring the target back into the beam until the tracker follows it again, then pick this point again.</source>
        <translation>未采集点：跟踪仪测量该点时光束离开了靶球。请将靶球移回光束中，直到跟踪仪重新跟踪它，然后重新拾取该点。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No point was taken: the tracker did not deliver the point it measured. Pick this point again.</source>
        <translation>未采集点：跟踪仪未交回其测得的点。请重新拾取该点。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The check was not started: the tracker does not follow the target with a valid distance (the beam is broken or its path is blocked). Bring the target back into the beam until the tracker follows it again, then press Measure again.</source>
        <translation>检查未开始：跟踪仪未以有效距离跟踪靶球（光束中断或光路被遮挡）。请将靶球移回光束中，直到跟踪仪重新跟踪它，然后再按“测量”。</translation>
    </message>
</context>
<context>
    <name>PidCaliUi</name>
    <message>
        <location filename="../service/forms/PidCaliUi.ui" line="+6"/>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mode :</source>
        <translation>模式：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Axis</source>
        <translation>轴</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AZ</source>
        <translation>方位角</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EL</source>
        <translation>俯仰角</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Values</source>
        <translation> 数值</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Range</source>
        <translation>范围</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proportional</source>
        <translation>比例</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Integral</source>
        <translation>积分</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Derivative</source>
        <translation>微分</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Windup</source>
        <translation>积分饱和</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Damping</source>
        <translation>阻尼</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tachometer Gain</source>
        <translation>测速增益</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preload</source>
        <translation>预载</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-10</source>
        <translation>-10</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Power Enabled</source>
        <translation>电源使能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw Resp</source>
        <translation>绘制响应</translation>
    </message>
</context>
<context>
    <name>PrmRecoveryInput</name>
    <message>
        <location filename="../service/PrmRecoveryInput.cpp" line="+80"/>
        <source>You should select a PRM file to be used as a recovery PRM file!</source>
        <translation>请选择一个 PRM 文件作为恢复用 PRM 文件！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter a valid ORV Laser Tracker serial number!</source>
        <translation>请输入有效的 ORV 激光跟踪仪序列号！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter a valid IP address!</source>
        <translation>请输入有效的 IP 地址！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ORV Laser Tracker IP address is not correct!</source>
        <translation>ORV 激光跟踪仪 IP 地址不正确！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The recovery file must be named after the ORV Laser Tracker serial number (for example 305.prm)!</source>
        <translation>恢复文件必须以 ORV 激光跟踪仪序列号命名（例如 305.prm）！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ORV Laser Tracker serial number does not match with the recovery file chosen!</source>
        <translation>ORV 激光跟踪仪序列号与所选恢复文件不匹配！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The recovery file does not exist:
%1</source>
        <translation>恢复文件不存在：
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The recovery file is not a regular file:
%1</source>
        <translation>恢复文件不是普通文件：
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The recovery file cannot be read:
%1</source>
        <translation>无法读取恢复文件：
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The recovery file is empty:
%1</source>
        <translation>恢复文件为空：
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The recovery file is too large for a PRM file:
%1</source>
        <translation>恢复文件过大，不可能是 PRM 文件：
%1</translation>
    </message>
</context>
<context>
    <name>PrmWriteBack</name>
    <message>
        <location filename="../common/PrmWriteBack.cpp" line="+26"/>
        <source>Updating PRM file</source>
        <translation>正在更新 PRM 文件</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The result was not written. Press %1 to try again, or %2 to discard it.</source>
        <translation>结果未写入。请按“%1”重试，或按“%2”放弃该结果。</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>The PRM file was not written, and the correction could not be taken back (error %1): the tracker now holds the corrected parameters, not stored in its PRM file.</source>
        <translation>PRM 文件未写入，且修正无法撤销（错误 %1）：跟踪仪现在保存的是已修正的参数，但未存入其 PRM 文件。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The PRM file was not written: the %1 is open and holds values in force for its own run only, which the PRM file would store too. Finish or cancel the %1, then try again.</source>
        <translation>未写入 PRM 文件：%1 已打开，并使仅供其本次运行使用的数值生效，PRM 文件会把这些数值一并保存。请先完成或取消 %1，然后重试。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The PRM file was not written: the %1 could not wholly put back what it changed on the tracker, which runs on %2; the PRM file would store that too.</source>
        <translation>未写入 PRM 文件：%1 未能完全恢复其在跟踪仪上更改的内容，跟踪仪正在使用 %2；PRM 文件也会保存这些数值。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close this window. %1 Then try again.</source>
        <translation>请关闭此窗口。%1 然后重试。</translation>
    </message>
    <message>
        <source>The PRM file was not written: the %1 could not put the tracker&apos;s own values back, and the tracker runs on %2, which the PRM file would store too.</source>
        <translation type="vanished">未写入 PRM 文件：%1 未能恢复跟踪仪自身的数值，跟踪仪正在使用 %2，PRM 文件会把这些数值一并保存。</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Close the %1: it tries again to put them back.</source>
        <translation>请关闭 %1：它会再次尝试恢复这些数值。</translation>
    </message>
    <message>
        <source>Close this window, disconnect and connect the tracker again (Operations &gt; Disconnect, then Connect: it reloads its PRM file), then try again.</source>
        <translation type="vanished">请关闭此窗口，断开并重新连接跟踪仪（操作 &gt; 断开连接，然后连接：它会重新加载其 PRM 文件），然后重试。</translation>
    </message>
    <message>
        <source>The PRM file was not written: the %1 could not put the tracker&apos;s own values back, and the tracker runs on values meant for that run only (%2), which the PRM file would store too.</source>
        <translation type="vanished">未写入 PRM 文件：%1 未能恢复跟踪仪自身的数值，跟踪仪正在使用仅供该次运行的数值（%2），PRM 文件会把这些数值一并保存。</translation>
    </message>
    <message>
        <source>Cancel the %1 again to put them back, or connect the tracker again (it reloads its PRM file); then try again.</source>
        <translation type="vanished">请再次取消 %1 以恢复这些数值，或重新连接跟踪仪（它会重新加载其 PRM 文件），然后重试。</translation>
    </message>
    <message>
        <source>Connect the tracker again (it reloads its PRM file), then try again.</source>
        <translation type="vanished">请重新连接跟踪仪（它会重新加载其 PRM 文件），然后重试。</translation>
    </message>
</context>
<context>
    <name>ProcedureWizard</name>
    <message>
        <location filename="../common/ProcedureWizard.cpp" line="+44"/>
        <source>&lt; Back</source>
        <translation>&lt; 上一步</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next &gt;</source>
        <translation>下一步 &gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Records collected and not saved: %1. Starting again discards them.
Start anyway?</source>
        <translation>已采集但未保存的记录：%1 条。重新开始将丢弃这些记录。
仍要开始吗？</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Records collected and not saved: %1. Closing the wizard discards them.
Close anyway?</source>
        <translation>已采集但未保存的记录：%1 条。关闭向导将丢弃这些记录。
仍要关闭吗？</translation>
    </message>
</context>
<context>
    <name>ProgramLock</name>
    <message>
        <location filename="../app/ProgramLock.cpp" line="+50"/>
        <source>Another VeltarCAL-Pro is already working in the folder %1.

Two programs in one folder would write their settings and logs over each other&apos;s. Use the program that is open, or close it before starting this one.</source>
        <translation>另一个 VeltarCAL-Pro 已在文件夹 %1 中工作。

两个程序使用同一文件夹会相互覆盖对方的设置和日志。请使用已打开的程序，或先将其关闭再启动本程序。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Another VeltarCAL-Pro is already using the simulated tracker&apos;s files in %1.

Two programs on one tracker would write its parameters over each other&apos;s calibrations. Use the program that is open, or close it before starting this one.</source>
        <translation>另一个 VeltarCAL-Pro 已在使用 %1 中的模拟跟踪仪文件。

两个程序同时使用一台跟踪仪会互相覆盖其校准参数。请使用已打开的程序，或先将其关闭再启动本程序。</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>a program</source>
        <translation>某个程序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder %1 is marked as in use by %2 on the machine %3: its lock file %4 was written there.

Whether that program still works in the folder cannot be told from this machine. If it does, use it, or close it before starting this one. If it does not (that machine was switched off or the program ended without removing the file), delete %4 and start this program again.</source>
        <translation>文件夹 %1 被标记为正由计算机 %3 上的 %2 使用：其锁定文件 %4 是在那里写入的。

本机无法判断该程序是否仍在使用此文件夹。如果仍在使用，请使用该程序，或先将其关闭再启动本程序。如果没有（那台计算机已关机，或该程序结束时未删除该文件），请删除 %4，然后重新启动本程序。</translation>
    </message>
    <message>
        <source>Another VeltarCAL-Pro is already connected to the tracker whose files are kept in %1.

Two programs on one tracker would write its parameters over each other&apos;s calibrations. Use the program that is open, or close it before starting this one.</source>
        <translation type="vanished">另一个 VeltarCAL-Pro 已连接到文件保存在 %1 中的跟踪仪。

两个程序连接同一台跟踪仪会用各自的参数覆盖对方的校准。请使用已打开的程序，或先将其关闭再启动本程序。</translation>
    </message>
</context>
<context>
    <name>ProvisionalValues</name>
    <message>
        <location filename="../common/ProvisionalValues.cpp" line="+145"/>
        <source>values that could not be read</source>
        <translation>无法读取的数值</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Operations &gt; Disconnect, then Connect</source>
        <translation>操作 &gt; 断开连接，然后连接</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Disconnect and connect the tracker again (%1): it reloads its PRM file.</source>
        <translation>请断开并重新连接跟踪仪（%1）：它会重新加载其 PRM 文件。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disconnect and connect the tracker again (%1): the values in force are read again.</source>
        <translation>请断开并重新连接跟踪仪（%1）：将重新读取正在生效的值。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Connecting again did not bring back the values of its PRM file: put its PRM file back and connect it again (%1), or start it as a fresh tracker on its factory values.</source>
        <translation>重新连接未能恢复其 PRM 文件中的值：请放回其 PRM 文件并重新连接（%1），或将其作为使用出厂值的全新跟踪仪启动。</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Enter the scale bar&apos;s length in millimetres as a positive number, for example 1000.5.</source>
        <translation type="vanished">请以毫米为单位输入标准尺长度，须为正数，例如 1000.5。</translation>
    </message>
    <message>
        <source>1 Point QVC is adviced to be conducted when the SMR is beyond 2m from the tracker at +/- 5deg elevation.</source>
        <translation type="vanished">建议在 SMR 距跟踪仪 2m 以上、俯仰角在 +/- 5deg 以内时进行单点 QVC。</translation>
    </message>
    <message>
        <source>The scale bar length %1 mm cannot be right: its ends were measured at %2 mm and %3 mm, so the bar is between %4 mm and %5 mm long. Go back and enter the bar&apos;s length.</source>
        <translation type="vanished">标尺长度 %1 mm 不可能正确：其两端测得 %2 mm 和 %3 mm，因此标尺长度在 %4 mm 与 %5 mm 之间。请返回并输入标尺的长度。</translation>
    </message>
    <message>
        <source>The alignment is not verified yet: pick Target 1, then Target 2. Next goes on once both directions are verified.</source>
        <translation type="vanished">对准尚未验证：请先拾取目标 1，再拾取目标 2。两个方向都验证后，才能单击“下一步”继续。</translation>
    </message>
    <message>
        <source>The two ends measured do not fit a scale bar of %1 mm: they were measured at %2 mm and %3 mm from the tracker, which only a bar between %4 mm and %5 mm long can join. Put the SMR into the bar&apos;s nests and pick both ends again. If the scale bar length %1 mm is not the bar&apos;s, go back and enter its length.</source>
        <translation type="vanished">测得的两端与 %1 mm 的标准尺不符：它们距跟踪仪分别为 %2 mm 和 %3 mm，只有长度在 %4 mm 到 %5 mm 之间的标准尺才能连接它们。请将 SMR 放入标准尺的靶座，重新拾取两端。如果 %1 mm 不是该标准尺的长度，请返回并输入其长度。</translation>
    </message>
    <message>
        <source>Collected points
(records without a valid distance: %1)</source>
        <translation type="vanished">已采集点
（没有有效距离的记录：%1）</translation>
    </message>
</context>
<context>
    <name>QJogDlg</name>
    <message>
        <location filename="../common/QJogDlg.cpp" line="+69"/>
        <source>&quot;%1&quot; is not a value between %2 and %3. Nothing was sent to the tracker.</source>
        <translation>“%1”不是介于 %2 和 %3 之间的数值。未向跟踪仪发送任何指令。</translation>
    </message>
</context>
<context>
    <name>QJogDlgClass</name>
    <message>
        <location filename="../common/forms/QJogDlg.ui" line="+12"/>
        <source>Jogging &amp; Target Search</source>
        <translation>点动与目标搜索</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Target Position (deg)</source>
        <translation>目标位置 (deg)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Azimuth:</source>
        <translation>方位角：</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Elevation:</source>
        <translation>俯仰角：</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Absolute</source>
        <translation>绝对</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Incremental</source>
        <translation>增量</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Incremental Size (deg)</source>
        <translation>增量步长 (deg)</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Estimate Distance (m)</source>
        <translation>估计距离 (m)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Estimate Radius (mm)</source>
        <translation>估计半径 (mm)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Jog</source>
        <translation>点动</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>QWizardPage</name>
    <message>
        <location filename="../geometry/CompletionField.cpp" line="+33"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>QvcIntro</name>
    <message>
        <location filename="../geometry/QvcIntro.cpp" line="+10"/>
        <source>Full QVC Introduction</source>
        <translation>完整 QVC 简介</translation>
    </message>
</context>
<context>
    <name>QvcIntroClass</name>
    <message>
        <location filename="../geometry/forms/qvcintro.ui" line="+14"/>
        <source>Full QVC Introduction</source>
        <translation>完整 QVC 简介</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;font-size:16pt; color:#000000;&quot;&gt;During the Full QVC process, you are going to place the SMR at four different positions, A, B, C and D. This wizard will guide you through the procedure. Please follow the instructions for the exact location of these points.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;font-size:16pt; color:#000000;&quot;&gt;在完整 QVC 过程中，需要将 SMR 依次放置在 A、B、C、D 四个不同位置。本向导将引导您完成整个过程。请按照说明将 SMR 放到各点的准确位置。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>QvcPointPage</name>
    <message>
        <source>The tracker lost the beam. Bring the target back into the beam until the tracker tracks it again, then take this point again with Pick; or press Abort to end the check.</source>
        <translation type="vanished">跟踪仪丢失了光束。请将靶球移回光束中，直到跟踪仪重新跟踪，然后用“拾取”重新测量此点；或按“中止”结束检查。</translation>
    </message>
    <message>
        <location filename="../geometry/QvcPointPage.cpp" line="+128"/>
        <source>Pick</source>
        <translation>拾取</translation>
    </message>
    <message>
        <location line="+89"/>
        <location line="+1"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&lt;font color=black&gt;Distance (%1)</source>
        <translation>&lt;font color=black&gt;距离 (%1)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&lt;/font&gt;</source>
        <translation>&lt;/font&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;font color=black&gt;Elevation (deg) &lt;/font&gt;</source>
        <translation>&lt;font color=black&gt;俯仰角 (deg) &lt;/font&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;font color=black&gt;%1&lt;/font&gt;</source>
        <translation>&lt;font color=black&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&lt;font color=red&gt;%1&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;font color=black&gt;%2&lt;/font&gt;</source>
        <translation>&lt;font color=black&gt;%2&lt;/font&gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&lt;font color=red&gt;%2&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;%2&lt;/font&gt;</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The tracker lost the beam while it measured this point: the check cannot use it, and the tracker cannot take it again in this check. Press Abort to end the check, then start the QVC again.</source>
        <translation>跟踪仪测量该点时丢失了光束：检查无法使用该点，且跟踪仪在本次检查中无法重新测量它。请按“中止”结束检查，然后重新开始 QVC。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The tracker lost the beam. Bring the target back into the beam until the tracker tracks it again, then take this point with Pick; or press Abort to end the check.</source>
        <translation>跟踪仪丢失了光束。请将靶球移回光束中，直到跟踪仪重新跟踪它，然后按“拾取”采集该点；或按“中止”结束检查。</translation>
    </message>
    <message>
        <location filename="../geometry/QvcPosA.cpp" line="+7"/>
        <source>Full QVC : Point A</source>
        <translation>完整 QVC：A 点</translation>
    </message>
    <message>
        <location filename="../geometry/QvcPosB.cpp" line="+7"/>
        <source>Full QVC : Point B</source>
        <translation>完整 QVC：B 点</translation>
    </message>
    <message>
        <location filename="../geometry/QvcPosC.cpp" line="+7"/>
        <source>Full QVC : Point C</source>
        <translation>完整 QVC：C 点</translation>
    </message>
    <message>
        <location filename="../geometry/QvcPosD.cpp" line="+11"/>
        <source>Full QVC : Point D</source>
        <translation>完整 QVC：D 点</translation>
    </message>
</context>
<context>
    <name>QvcPosClass</name>
    <message>
        <location filename="../geometry/forms/qvcpos.ui" line="+14"/>
        <source>Full QVC Position</source>
        <translation>完整 QVC 位置</translation>
    </message>
</context>
<context>
    <name>QvcReport</name>
    <message>
        <location filename="../geometry/QvcReport.cpp" line="+15"/>
        <source>The QVC is good. You can safely apply the result to PRM files.</source>
        <translation>QVC 结果良好，可以放心地将结果应用到 PRM 文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Some parameters are out of tolerance. 								Please do the following:</source>
        <translation>部分参数超出公差。								请执行以下操作：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Apply QVC Result to the current PRM file.</source>
        <translation>1. 将 QVC 结果应用到当前 PRM 文件。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Run front- back sight check.</source>
        <translation>2. 进行正倒镜检查。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Run front-back sight check.</source>
        <translation>2. 进行正倒镜检查。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. If the result is within tolerance,</source>
        <translation>3. 如果结果在公差范围内，</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>this QVC is good.</source>
        <translation>则本次 QVC 合格。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4. Otherwise, check setup, redo QVC or</source>
        <translation>4. 否则，请检查架设、重新进行 QVC，或</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>contact ORV technical support.</source>
        <translation>联系 ORV 技术支持。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Target repeatability error! Please do the following:</source>
        <translation> 目标重复性误差！请执行以下操作：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target repeatability error! Please do the following:</source>
        <translation>目标重复性误差！请执行以下操作：</translation>
    </message>
    <message>
        <source>3. If the result is not within tolerance,</source>
        <translation type="vanished">3. 如果结果不在公差范围内，</translation>
    </message>
    <message>
        <source>run QVC again.</source>
        <translation type="vanished">请重新进行 QVC。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The tracker gave no QVC result: nothing can be applied to the PRM file.</source>
        <translation>跟踪仪未给出 QVC 结果：没有可应用到 PRM 文件的内容。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Check that the target stays in the beam at every point.</source>
        <translation>1. 检查靶球在每个点都保持在光束中。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Run QVC again.</source>
        <translation>2. 重新运行 QVC。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
</source>
        <translation>
</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+7"/>
        <location line="+27"/>
        <location line="+6"/>
        <source><byte value="xd"/>
</source>
        <translation><byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>&lt;font color=black&gt;%1&lt;/font&gt;</source>
        <translation>&lt;font color=black&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;font color=red&gt;%1&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;%1&lt;/font&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;table border=&quot;1&quot;&gt;&lt;tr&gt;&lt;th&gt;T-Axis Offset(mm)&lt;/th&gt;&lt;td&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table border=&quot;1&quot;&gt;&lt;tr&gt;&lt;th&gt;T 轴偏移(mm)&lt;/th&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;tr&gt;&lt;th&gt;Z-Axis Offset(mm)&lt;/th&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;Z 轴偏移(mm)&lt;/th&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;tr&gt;&lt;th&gt;T-Axis Beam Deviation(deg)&lt;/th&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;T 轴光束偏差(deg)&lt;/th&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;tr&gt;&lt;th&gt;Z-Axis Beam Deviation(deg)&lt;/th&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;Z 轴光束偏差(deg)&lt;/th&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;tr&gt;&lt;th&gt;Squareness(deg)&lt;/th&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;垂直度(deg)&lt;/th&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;tr&gt;&lt;th&gt;T-V Distance(mm)&lt;/th&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;T-V 距离(mm)&lt;/th&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;b&gt;Operation : Full QVC&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;b&gt;操作：完整 QVC&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not measured</source>
        <translation>未测量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;b&gt;Remark:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;b&gt;备注：&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;br&gt;&lt;br&gt;&lt;/br&gt;&lt;/br&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;br&gt;&lt;br&gt;&lt;/br&gt;&lt;/br&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;b&gt;PRM file was updated with full QVC result&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;b&gt;已使用完整 QVC 结果更新 PRM 文件&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>QvcResult</name>
    <message>
        <location filename="../geometry/QvcResult.cpp" line="+34"/>
        <source>Full QVC Result</source>
        <translation>完整 QVC 结果</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+21"/>
        <source>Finish/Update</source>
        <translation>完成/更新</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+22"/>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QvcResultClass</name>
    <message>
        <location filename="../geometry/forms/qvcresult.ui" line="+14"/>
        <source>Full QVC Result</source>
        <translation>完整 QVC 结果</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;font-size:18pt; color:#000000;&quot;&gt;The QVC is good. You can safely apply the result to PRM files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;font-size:18pt; color:#000000;&quot;&gt;QVC 结果良好，可以放心地将结果应用到 PRM 文件。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Add Notes</source>
        <translation>添加备注</translation>
    </message>
</context>
<context>
    <name>QvcWizard</name>
    <message>
        <location filename="../geometry/QvcWizard.cpp" line="+32"/>
        <source>Full QVC Wizard</source>
        <translation>完整 QVC 向导</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick</source>
        <translation>拾取</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation type="vanished">下一步 &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">取消</translation>
    </message>
</context>
<context>
    <name>RecordSaver</name>
    <message>
        <location filename="../common/RecordSaver.cpp" line="+18"/>
        <source>Records captured and not saved: %1. Without a file name they are discarded.
Discard them anyway?</source>
        <translation>已采集但未保存的记录：%1 条。没有文件名时，这些记录将被丢弃。
仍要丢弃吗？</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The records could not be saved as %1: %2
The records are kept: please choose another name.</source>
        <translation>无法将记录保存为 %1：%2
记录已保留：请选择其他名称。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
</context>
<context>
    <name>ReportHtml</name>
    <message>
        <location filename="../common/ReportHtml.cpp" line="+23"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;br/&gt;&lt;br/&gt;&lt;b&gt;DEVICE INFORMATION&lt;/b&gt;&lt;br/&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;br/&gt;&lt;br/&gt;&lt;b&gt;设备信息&lt;/b&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Type - %1&lt;br/&gt;</source>
        <translation>设备类型 - %1&lt;br/&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device ID - %1</source>
        <translation>设备 ID - %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+18"/>
        <location line="+1"/>
        <location line="+3"/>
        <location line="+1"/>
        <source>&lt;br/&gt;</source>
        <translation>&lt;br/&gt;</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Accessory - %1&lt;br/&gt;</source>
        <translation>附件 - %1&lt;br/&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Accessory Serial No. - %1</source>
        <translation>附件序列号 - %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware Version - %1.%2</source>
        <translation>固件版本 - %1.%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Owner Name - %1</source>
        <translation>所有者 - %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plimcal Version - %1.%2.%3.%4</source>
        <translation>Plimcal 版本 - %1.%2.%3.%4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDK Version - %1.%2.%3.%4</source>
        <translation>SDK 版本 - %1.%2.%3.%4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;</source>
        <translation>&lt;br/&gt;&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;b&gt;REALTIME INFORMATION&lt;/b&gt; &lt;br/&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;b&gt;实时信息&lt;/b&gt; &lt;br/&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Air Temperature(C)</source>
        <translation>气温(C)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Air Pressure(%0)</source>
        <translation>气压(%0)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air Humidity(%)</source>
        <translation>空气湿度(%)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <source>&lt;br/&gt;&lt;br/&gt;</source>
        <translation>&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Air Temperature - No Weather Station Attached</source>
        <translation>气温 - 未连接气象站</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air Pressure - No Weather Station Attached</source>
        <translation>气压 - 未连接气象站</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air Humidity - No Weather Station Attached</source>
        <translation>空气湿度 - 未连接气象站</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;b&gt;&lt;br/&gt;&lt;br/&gt;QUICK CHECK&lt;/b&gt;&lt;br/&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;b&gt;&lt;br/&gt;&lt;br/&gt;快速检查&lt;/b&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1. Make sure the instrument has enough time to warm up.&lt;br/&gt;</source>
        <translation>1. 确保仪器有足够的预热时间。&lt;br/&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2. Fixture for SMR should be clean and stable.&lt;br/&gt;</source>
        <translation>2. SMR 靶座应清洁、稳固。&lt;br/&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Temperature and pressure sensors should be in an open area free from heat sources.&lt;br/&gt;</source>
        <translation>3. 温度和气压传感器应放置在开阔且远离热源的位置。&lt;br/&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;br/&gt;If you are not sure of these items, please verify and do the system check.&lt;br/&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;br/&gt;如果不能确定以上各项，请先核实并进行系统检查。&lt;br/&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SMRCheckBB</name>
    <message>
        <location filename="../geometry/SMRCheckBB.cpp" line="+16"/>
        <source>0°</source>
        <translation>0°</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>90°</source>
        <translation>90°</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>270°</source>
        <translation>270°</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>20° (L)</source>
        <translation>20° (左)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>20° (R)</source>
        <translation>20° (右)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Pick at %1</source>
        <translation>在 %1 处拾取</translation>
    </message>
</context>
<context>
    <name>SMRCheckBBAway</name>
    <message>
        <location filename="../geometry/SMRCheckBBAway.cpp" line="+21"/>
        <source>Pick at 3 Meter</source>
        <translation>在 3 米处拾取</translation>
    </message>
</context>
<context>
    <name>SMRCheckInputInfo</name>
    <message>
        <location filename="../geometry/SMRCheckInputInfo.cpp" line="+18"/>
        <source>1.5 Inch</source>
        <translation>1.5 英寸</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>0.5 Inch</source>
        <translation>0.5 英寸</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>7/8 Inch</source>
        <translation>7/8 英寸</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SMR Check Input Information - Step 1/4.</source>
        <translation>SMR 检查输入信息 - 第 1/4 步。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Pick</source>
        <translation>拾取</translation>
    </message>
</context>
<context>
    <name>SMRCheckResult</name>
    <message>
        <location filename="../geometry/SMRCheckResult.cpp" line="+16"/>
        <source>SMR Check Result - Step 4/4</source>
        <translation>SMR 检查结果 - 第 4/4 步</translation>
    </message>
</context>
<context>
    <name>SMRCheckWzd</name>
    <message>
        <location filename="../geometry/SMRCheckWzd.cpp" line="+18"/>
        <source>SMR Chacking Wizard</source>
        <translation>SMR 检查向导</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finish/Report</source>
        <translation>完成/报告</translation>
    </message>
</context>
<context>
    <name>SafeFileWriter</name>
    <message>
        <source>%1 is not a regular file; please choose another name.</source>
        <translation type="vanished">%1 不是普通文件；请选择其他名称。</translation>
    </message>
    <message>
        <location filename="../core/SafeFileWriter.cpp" line="+41"/>
        <source>%1 is not a regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>%1 could not be written.</source>
        <translation type="vanished">无法写入 %1。</translation>
    </message>
    <message>
        <location filename="../app/SettingsStore.cpp" line="+40"/>
        <source>the file could not be replaced</source>
        <translation>无法替换该文件</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>%1 could not be written (%2).</source>
        <translation>无法写入 %1（%2）。</translation>
    </message>
</context>
<context>
    <name>SigmaIntroClass</name>
    <message>
        <location filename="../diagnostics/forms/sigmaIntro.ui" line="+13"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;&lt;span style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;Sigma Measurement is for Static Data Collection.&lt;/span&gt;&lt;/p&gt;
&lt;p&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p&gt;&lt;span style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;Enter the Sigma Band value in the range 1 to 5.&lt;/span&gt;&lt;/p&gt;
&lt;p&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p&gt;&lt;span style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;Enter the average time for each measurement in seconds. Valid range is 1 to 10 seconds. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;&lt;span style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;Sigma 测量用于静态数据采集。&lt;/span&gt;&lt;/p&gt;
&lt;p&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p&gt;&lt;span style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;请输入 Sigma 带值，范围为 1 到 5。&lt;/span&gt;&lt;/p&gt;
&lt;p&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p&gt;&lt;span style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;请输入每次测量的平均时间（秒），有效范围为 1 到 10 秒。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Input data</source>
        <translation>输入数据</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sigma Band</source>
        <translation>Sigma 带</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Average Period (s)</source>
        <translation>平均周期 (s)</translation>
    </message>
</context>
<context>
    <name>SimulatedOperator</name>
    <message>
        <location filename="../platform/simtracker/SimulatedOperator.cpp" line="+125"/>
        <source>SMR into the birdbath nest</source>
        <translation>将 SMR 放入鸟巢靶座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMR onto outside target %1</source>
        <translation>将 SMR 放到外侧目标 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMR onto inside target %1</source>
        <translation>将 SMR 放到内侧目标 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMR onto scale-bar end %1 (bar %2 mm)</source>
        <translation>将 SMR 放到标准尺端点 %1（标准尺 %2 mm）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMR to QVC position %1</source>
        <translation>将 SMR 移到 QVC 位置 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMR beyond 2 m</source>
        <translation>将 SMR 移到 2 m 以外</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMR %1 mm in front of the tracker, level, for the thermal run</source>
        <translation>将 SMR 水平放在跟踪仪正前方 %1 mm 处，用于温度补偿运行</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SMR to the next position, then hold it still until its distance scatters less than the error band, %1 mm</source>
        <translation>将 SMR 移到下一个位置，然后保持静止，直到其距离的离散小于误差带 %1 mm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SMR to the next position, then hold it still</source>
        <translation>将 SMR 移到下一个位置，然后保持静止</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SMR on to the next station of the ADM line, then hold it still until its distance scatters less than the error band, %1 mm</source>
        <translation>将 SMR 沿 ADM 线移到下一站，然后保持静止，直到其距离的离散小于误差带 %1 mm</translation>
    </message>
    <message>
        <source>Hold the SMR still</source>
        <translation type="vanished">保持 SMR 静止</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SMR on to the next station of the ADM line</source>
        <translation>将 SMR 移到 ADM 测线的下一个测站</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send %1 trigger pulses</source>
        <translation>发送 %1 个触发脉冲</translation>
    </message>
</context>
<context>
    <name>SimulatorWindow</name>
    <message>
        <location filename="../platform/simtracker/SimulatorWindow.cpp" line="+52"/>
        <source>No accessory (SMR)</source>
        <translation>无附件 (SMR)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kivo-Probe</source>
        <translation>Kivo-Probe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KV-360</source>
        <translation>KV-360</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DRX</source>
        <translation>DRX</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DRX 2</source>
        <translation>DRX 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KS-360</source>
        <translation>KS-360</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lumoProbe</source>
        <translation>lumoProbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lumoProbe 2</source>
        <translation>lumoProbe 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KivoScan3D</source>
        <translation>KivoScan3D</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Simulated tracker</source>
        <translation>模拟跟踪仪</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shop floor</source>
        <translation>车间现场</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tracker errors</source>
        <translation>跟踪仪误差</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faults and clock</source>
        <translation>故障与时钟</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Follow the procedure</source>
        <translation>按过程操作</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Place where the page asks</source>
        <translation>放到页面要求的位置</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Place the target</source>
        <translation>放置目标</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1.5&quot; nest</source>
        <translation>1.5&quot; 靶座</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>0.5&quot; nest</source>
        <translation>0.5&quot; 靶座</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>7/8&quot; nest</source>
        <translation>7/8&quot; 靶座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Into the nest</source>
        <translation>放入靶座</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Azimuth, degrees</source>
        <translation>方位角，度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elevation, degrees</source>
        <translation>俯仰角，度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance, mm</source>
        <translation>距离，mm</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Place</source>
        <translation>放置</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+41"/>
        <source>Azimuth (deg)</source>
        <translation>方位角 (deg)</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+40"/>
        <source>Elevation (deg)</source>
        <translation>俯仰角 (deg)</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+39"/>
        <source>Distance (mm)</source>
        <translation>距离 (mm)</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Target in hand</source>
        <translation>手持目标</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hold still</source>
        <translation>保持静止</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Walk along the beam</source>
        <translation>沿光束移动</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Break the beam</source>
        <translation>遮断光束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore the beam</source>
        <translation>恢复光束</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Scale bar</source>
        <translation>标准尺</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+312"/>
        <source>End %1</source>
        <translation>端点 %1</translation>
    </message>
    <message>
        <location line="-305"/>
        <source>Place the scale bar</source>
        <translation>放置标准尺</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Trigger pulses (TTL)</source>
        <translation>触发脉冲 (TTL)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pulses</source>
        <translation>脉冲数</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Equipment</source>
        <translation>设备</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Weather station attached</source>
        <translation>已连接气象站</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Accessory</source>
        <translation>附件</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Faults</source>
        <translation>故障</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fail the next task</source>
        <translation>使下一个任务失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fail the next PRM upload</source>
        <translation>使下一次 PRM 上传失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fail the next parameter read</source>
        <translation>使下一次参数读取失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refuse the next parameter write</source>
        <translation>拒绝下一次参数写入</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simulated ms per real ms</source>
        <translation>每实际 ms 对应的模拟 ms</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set the speed</source>
        <translation>设置速度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed x</source>
        <translation>速度 x</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tracker</source>
        <translation>跟踪仪</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fresh uncalibrated tracker</source>
        <translation>全新的未校准跟踪仪</translation>
    </message>
    <message numerus="yes">
        <location line="+263"/>
        <source>%n pulse sent</source>
        <translation>
            <numerusform>已发送 %n 个脉冲</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n pulses sent</source>
        <translation>
            <numerusform>已发送 %n 个脉冲</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n record taken</source>
        <translation>
            <numerusform>已记录 %n 条</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n records taken</source>
        <translation>
            <numerusform>已记录 %n 条</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2.</source>
        <comment>pulses sent, records taken</comment>
        <translation>%1，%2。</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Replace the tracker&apos;s calibration with its factory values, give it the errors of a new tracker and remove its parameter file and the file of its errors?</source>
        <translation>用出厂值替换跟踪仪的校准，赋予其新跟踪仪的误差，并删除其参数文件和误差文件吗？</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The tracker keeps its calibration and its errors: a file of them cannot be removed (%1).</source>
        <translation>跟踪仪保留其校准和误差：无法删除相应文件（%1）。</translation>
    </message>
    <message>
        <location line="-491"/>
        <location line="+192"/>
        <source>The page asks for nothing.</source>
        <translation>页面没有任何要求。</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+190"/>
        <source>The page asks: %1</source>
        <translation>页面要求：%1</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>The target rests in the %1.</source>
        <translation>目标放在 %1 中。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The operator walks the target along the beam, now at azimuth %1 deg, elevation %2 deg, %3 mm.</source>
        <translation>操作员正沿光束移动目标，当前位于方位角 %1 deg、俯仰角 %2 deg、距离 %3 mm 处。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The target rests at azimuth %1 deg, elevation %2 deg, %3 mm.</source>
        <translation>目标静止于方位角 %1 deg、俯仰角 %2 deg、距离 %3 mm 处。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The beam holds it.</source>
        <translation>光束已锁定目标。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The beam is broken.</source>
        <translation>光束已中断。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The next task will fail.</source>
        <translation>下一个任务将失败。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The next PRM upload will fail.</source>
        <translation>下一次 PRM 上传将失败。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The next parameter read will fail.</source>
        <translation>下一次参数读取将失败。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The next parameter write will be refused.</source>
        <translation>下一次参数写入将被拒绝。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No fault is waiting.</source>
        <translation>没有待触发的故障。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Azimuth</source>
        <translation>方位角</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elevation</source>
        <translation>俯仰角</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The beam cannot be restored: the tracker is not connected, has no motor power or is turning.</source>
        <translation>无法恢复光束：跟踪仪未连接、电机未通电或正在转动。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, azimuth</source>
        <translation>%1，方位角</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, elevation</source>
        <translation>%1，俯仰角</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, distance</source>
        <translation>%1，距离</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A scale bar %1 mm long is placed.</source>
        <translation>已放置长 %1 mm 的标准尺。</translation>
    </message>
    <message>
        <source>%1 pulses sent, %2 records taken.</source>
        <translation type="vanished">已发送 %1 个脉冲，已采集 %2 条记录。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Accessory: %1.</source>
        <translation>附件：%1。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The weather station is attached.</source>
        <translation>气象站已连接。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The weather station is removed.</source>
        <translation>气象站已移除。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Clock speed</source>
        <translation>时钟速度</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The simulated clock runs x%1.</source>
        <translation>模拟时钟以 x%1 速度运行。</translation>
    </message>
    <message>
        <source>Replace the tracker&apos;s calibration with its factory values and remove its parameter file?</source>
        <translation type="vanished">要用出厂值替换跟踪仪的校准并删除其参数文件吗？</translation>
    </message>
    <message>
        <source>The tracker keeps its calibration: its parameter file cannot be removed (%1).</source>
        <translation type="vanished">跟踪仪保留原有校准：无法删除其参数文件（%1）。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The tracker is fresh and uncalibrated.</source>
        <translation>跟踪仪已恢复为全新的未校准状态。</translation>
    </message>
</context>
<context>
    <name>SmrCapturePage</name>
    <message>
        <location filename="../geometry/SmrCapturePage.cpp" line="+28"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ADM Intensity</source>
        <translation>ADM 强度</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Pick</source>
        <translation>拾取</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Pick Done</source>
        <translation>拾取完成</translation>
    </message>
    <message>
        <location filename="../geometry/SMRCheckBB.cpp" line="-27"/>
        <source>SMR Check at BirdBath Position - Step 2/4</source>
        <translation>在鸟巢位置进行 SMR 检查 - 第 2/4 步</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tilting SMR Degree:</source>
        <translation>SMR 倾斜角度：</translation>
    </message>
    <message>
        <location filename="../geometry/SMRCheckBBAway.cpp" line="-13"/>
        <source>SMR Check at 3 Meter from BirdBath Position - Step 3/4</source>
        <translation>在距鸟巢位置 3 米处进行 SMR 检查 - 第 3/4 步</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMR at 3 Meter </source>
        <translation>SMR 位于 3 米处 </translation>
    </message>
</context>
<context>
    <name>SmrCheckReport</name>
    <message>
        <location filename="../geometry/SmrCheckReport.cpp" line="+68"/>
        <source>&lt;tr&gt;&lt;th&gt;0 degrees (x, y, z)&lt;/th&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;0 度 (x, y, z)&lt;/th&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&lt;tr&gt;&lt;th&gt;90 degrees (x, y, z)&lt;/th&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;90 度 (x, y, z)&lt;/th&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;tr&gt;&lt;th&gt;180 degrees (x, y, z)&lt;/th&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;180 度 (x, y, z)&lt;/th&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&lt;tr&gt;&lt;th&gt;270 degrees (x, y, z)&lt;/th&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;270 度 (x, y, z)&lt;/th&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;tr&gt;&lt;th&gt;20 Left degrees (x, y, z)&lt;/th&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;左 20 度 (x, y, z)&lt;/th&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&lt;tr&gt;&lt;th&gt;20 Right degrees (x, y, z)&lt;/th&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;右 20 度 (x, y, z)&lt;/th&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;b&gt;Tracker System Check : SMR Quality Check.&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;b&gt;跟踪仪系统检查：SMR 质量检查。&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;table border=&quot;1&quot;&gt;&lt;tr&gt;&lt;th&gt;SMR SN/Size&lt;/th&gt;&lt;td&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table border=&quot;1&quot;&gt;&lt;tr&gt;&lt;th&gt;SMR 序列号/尺寸&lt;/th&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <location line="+4"/>
        <source>&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>&lt;tr&gt;&lt;th&gt;ADM Intensity (6 points) at BB&lt;/th&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;鸟巢处 ADM 强度 (6 点)&lt;/th&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TaskName</name>
    <message>
        <source>Connect</source>
        <translation type="vanished">连接</translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="vanished">回原点</translation>
    </message>
    <message>
        <source>Jog</source>
        <translation type="vanished">点动</translation>
    </message>
    <message>
        <source>Target search</source>
        <translation type="vanished">目标搜索</translation>
    </message>
    <message>
        <source>Accessory search</source>
        <translation type="vanished">附件搜索</translation>
    </message>
    <message>
        <source>Virtual level</source>
        <translation type="vanished">虚拟调平</translation>
    </message>
    <message>
        <source>Back-sight check</source>
        <translation type="vanished">倒镜检查</translation>
    </message>
    <message>
        <source>QVC</source>
        <translation type="vanished">QVC</translation>
    </message>
    <message>
        <source>Probe measurement</source>
        <translation type="vanished">测头测量</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation type="vanished">任务 %1</translation>
    </message>
</context>
<context>
    <name>TempCompStart</name>
    <message>
        <location filename="../adm/AtcDataFile.cpp" line="+11"/>
        <source>Time_Stamp,</source>
        <translation>Time_Stamp,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Operation_Mode,</source>
        <translation>Operation_Mode,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Azimuth(Deg),</source>
        <translation>Azimuth(Deg),</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Elevation(Deg),</source>
        <translation>Elevation(Deg),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Laser_Distance(mm),</source>
        <translation>Laser_Distance(mm),</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Photo_YInt,</source>
        <translation>Photo_YInt,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Photo_XDif,</source>
        <translation>Photo_XDif,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photo_YDif,</source>
        <translation>Photo_YDif,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TiltX,</source>
        <translation>TiltX,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TiltY,</source>
        <translation>TiltY,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance_Error,</source>
        <translation>Distance_Error,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path_Error,</source>
        <translation>Path_Error,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>X-axis(mm),</source>
        <translation>X-axis(mm),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-axis(mm),</source>
        <translation>Y-axis(mm),</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Z-axis(mm),</source>
        <translation>Z-axis(mm),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air_Temp(C),</source>
        <translation>Air_Temp(C),</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Air_Pressure(mmHg),</source>
        <translation>Air_Pressure(mmHg),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Material_Temp1(C),</source>
        <translation>Material_Temp1(C),</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Material_Temp2(C),</source>
        <translation>Material_Temp2(C),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Material_Temp3(C),</source>
        <translation>Material_Temp3(C),</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ADM_Distance(mm),</source>
        <translation>ADM_Distance(mm),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADM_Intensity(V),</source>
        <translation>ADM_Intensity(V),</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ADM_Temp1(V),</source>
        <translation>ADM_Temp1(V),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADM_Temp2,</source>
        <translation>ADM_Temp2,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tube_Intensity(V),</source>
        <translation>Tube_Intensity(V),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tube_Temperature(C)</source>
        <translation>Tube_Temperature(C)</translation>
    </message>
    <message>
        <location filename="../adm/TempCompStart.cpp" line="+31"/>
        <source>Stop Data Collection</source>
        <translation>停止数据采集</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>ADM Temperature Compensation</source>
        <translation>ADM 温度补偿</translation>
    </message>
    <message>
        <location line="+65"/>
        <location line="+23"/>
        <source>Start Data Collection</source>
        <translation>开始数据采集</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>ORV WARNING!</source>
        <translation>ORV 警告！</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>A data collection is running (%1 of %2 records taken). Closing the window stops it and the records taken so far are not used.
Close anyway?</source>
        <translation>数据采集正在进行（已采集 %1 / %2 条记录）。关闭窗口将停止采集，已采集的记录不会被使用。
仍要关闭吗？</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>ORV Error!</source>
        <translation>ORV 错误！</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>This Procedure is not Supported! Check .prm File Settings!</source>
        <translation>不支持此过程！请检查 .prm 文件设置！</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>The ATC parameters could not be set for the run: %1</source>
        <translation>无法为本次运行设置 ATC 参数：%1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No weather station is attached: the air temperatures of the run would be measured by nothing. Attach the weather station and start again.</source>
        <translation>未连接气象站：本次运行的空气温度将无从测量。请连接气象站后重新开始。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ADM distance is larger than 1 meter!</source>
        <translation>ADM 距离大于 1 米！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EL is out of range!</source>
        <translation>俯仰角超出范围！</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>The beam is off the target: the run waits for it (%p%)</source>
        <translation>光束不在靶球上：运行正在等待光束（%p%）</translation>
    </message>
    <message>
        <source>The ATC data could not be saved in %1: %2
The results are computed from the captured data all the same.</source>
        <translation type="vanished">ATC 数据无法保存到 %1：%2
结果仍将根据已采集的数据计算。</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>The data are encrypted and saved in </source>
        <translation>数据已加密并保存到 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> at the default application&apos;s folder. For decrypting the file please contact to the ORV application engineer.</source>
        <translation> （位于应用程序默认文件夹）。如需解密该文件，请联系 ORV 应用工程师。</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The ATC data were saved in %1 but could not be encrypted; the file holds them as plain text.</source>
        <translation>ATC 数据已保存到 %1，但无法加密；文件中为明文数据。</translation>
    </message>
    <message>
        <location line="-151"/>
        <source>No weather station is attached: the run waits for it (%p%)</source>
        <translation>未连接气象站：运行正在等待（%p%）</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>The data are encrypted and saved in %1. For decrypting the file please contact to the ORV application engineer.</source>
        <translation>数据已加密并保存到 %1。如需解密该文件，请联系 ORV 应用工程师。</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Only %1 of the %2 records of this run hold a distance taken while the weather station was attached: the others are left out of the fit. The fit needs at least %3 such records before record %4 and %3 from there on, so nothing can be written to the tracker. Start a new run with the weather station attached and the target resting in the beam.</source>
        <translation>本次运行的 %2 条记录中只有 %1 条含有在连接气象站时测得的距离：其余记录未参与拟合。拟合需要在第 %4 条记录之前至少 %3 条、从该条起也至少 %3 条这样的记录，因此无法向跟踪仪写入任何内容。请在连接气象站且靶球静置于光束中的情况下重新开始运行。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Only %1 of the %2 records of this run hold a distance: the beam was off the target for the others, which are left out of the fit. The fit needs at least %3 records with a distance before record %4 and %3 from there on, so nothing can be written to the tracker. Start a new run with the target resting in the beam.</source>
        <translation>本次运行的 %2 条记录中只有 %1 条含有距离：其余记录测量时光束不在靶球上，已从拟合中剔除。拟合需要第 %4 条记录之前至少 %3 条、从该条起至少 %3 条含距离的记录，因此无法向跟踪仪写入任何内容。请让靶球静置在光束中，开始新的运行。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This run gave no usable ATC result (no data, too few records or a temperature that did not change), so nothing can be written to the tracker. Start a new run.</source>
        <translation>本次运行未得到可用的 ATC 结果（无数据、记录过少或温度没有变化），因此无法写入跟踪仪。请重新开始运行。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The ATC Parameters could not be stored in the PRM file: %1</source>
        <translation>ATC 参数无法保存到 PRM 文件：%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is no ATC result of a completed run to write.</source>
        <translation>没有可写入的已完成运行的 ATC 结果。</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Unable to update ATC Parameters! %1</source>
        <translation>无法更新 ATC 参数！%1</translation>
    </message>
    <message>
        <source>Unable to update ATC Parameters!</source>
        <translation type="vanished">无法更新 ATC 参数！</translation>
    </message>
    <message>
        <source>The ATC Parameters could not be stored in the PRM file: %1
Press Update PRM File to try again.</source>
        <translation type="vanished">ATC 参数无法保存到 PRM 文件：%1
请按“更新 PRM 文件”重试。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Updating ATC Parameters in the PRM file was successful!</source>
        <translation>已成功更新 PRM 文件中的 ATC 参数！</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The temperature compensation</source>
        <translation>温度补偿</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>write the temperature compensation</source>
        <translation>写入温度补偿</translation>
    </message>
    <message>
        <source>The tracker reports other values than those written back.</source>
        <translation type="vanished">跟踪仪报告的数值与写回的数值不一致。</translation>
    </message>
    <message>
        <source>values that could not be read</source>
        <translation type="vanished">无法读取的数值</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>T0 = %1, first slopes %2 and %3, second slopes %4 and %5</source>
        <translation>T0 = %1，第一组斜率 %2 和 %3，第二组斜率 %4 和 %5</translation>
    </message>
    <message>
        <source>The temperature compensation could not be put back: %1
The tracker runs on %2, values for this run only, instead of its own %3, and no procedure writes its PRM file until they are back.</source>
        <translation type="vanished">无法恢复温度补偿：%1
跟踪仪当前使用 %2（仅供本次运行的数值），而不是其自身的 %3；在数值恢复之前，任何程序都不会写入其 PRM 文件。</translation>
    </message>
    <message>
        <source>

Retry to try again, or Close: the tracker then keeps these values until it is connected again or restarts.</source>
        <translation type="vanished">

按“重试”再试一次，或按“关闭”：跟踪仪随后将保留这些数值，直到重新连接或重新启动。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>

Close the window or start a new run to try again.</source>
        <translation>

关闭窗口或开始新的运行以重试。</translation>
    </message>
</context>
<context>
    <name>TemperatureComp</name>
    <message>
        <location filename="../adm/forms/tempcompstart.ui" line="+8"/>
        <source>ADM Temperature Compensation</source>
        <translation>ADM 温度补偿</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Starting from Bird Bath drag the Target and place it between [500,1000] mm, EL [-1,+1] </source>
        <translation>从鸟巢开始拖动目标，将其放置在 [500,1000] mm、俯仰角 [-1,+1] 范围内 </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3 Hours</source>
        <translation>3 小时</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Hours</source>
        <translation>2 小时</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Hour</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Averaging</source>
        <translation>平均</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 Second</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Seconds</source>
        <translation>2 秒</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Start Data Collction</source>
        <translation>开始数据采集(&amp;S)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show Results</source>
        <translation>显示结果</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>ATC Results </source>
        <translation>ATC 结果 </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>T0</source>
        <translation>T0</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>S1</source>
        <translation>S1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>S2</source>
        <translation>S2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Update PRM File</source>
        <translation>更新 PRM 文件</translation>
    </message>
</context>
<context>
    <name>TrackerErrorsTab</name>
    <message>
        <location filename="../platform/simtracker/TrackerErrorsTab.cpp" line="+26"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Geometric errors</source>
        <translation>几何误差</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Squareness (deg)</source>
        <translation>垂直度 (deg)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Squareness</source>
        <translation>垂直度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T-axis offset (mm)</source>
        <translation>T 轴偏移 (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>T-axis offset</source>
        <translation>T 轴偏移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Z-axis offset (mm)</source>
        <translation>Z 轴偏移 (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Z-axis offset</source>
        <translation>Z 轴偏移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T-axis beam deviation (deg)</source>
        <translation>T 轴光束偏差 (deg)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>T-axis beam deviation</source>
        <translation>T 轴光束偏差</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Z-axis beam deviation (deg)</source>
        <translation>Z 轴光束偏差 (deg)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Z-axis beam deviation</source>
        <translation>Z 轴光束偏差</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T-V distance (mm)</source>
        <translation>T-V 距离 (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>T-V distance</source>
        <translation>T-V 距离</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>ADM and birdbath</source>
        <translation>ADM 与鸟巢</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ADM scale error (ppm)</source>
        <translation>ADM 比例误差 (ppm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ADM scale error, ppm</source>
        <translation>ADM 比例误差，ppm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADM scale error</source>
        <translation>ADM 比例误差</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ADM offset error (mm)</source>
        <translation>ADM 偏移误差 (mm)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ADM offset error, mm</source>
        <translation>ADM 偏移误差，mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADM offset error</source>
        <translation>ADM 偏移误差</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1.5&quot;</source>
        <translation>1.5&quot;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>0.5&quot;</source>
        <translation>0.5&quot;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>7/8&quot;</source>
        <translation>7/8&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Birdbath offset %1</source>
        <translation>鸟巢偏移 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (mm)</source>
        <translation>%1 (mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How far the birdbath nest truly stands beyond its nominal distance, mm</source>
        <translation>鸟巢靶座实际位置超出其标称距离的量，mm</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The tracker&apos;s errors are set, but they could not be kept for its next start: %1</source>
        <translation>跟踪仪的误差已设置，但无法保留到下次启动：%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The file of the tracker&apos;s own errors could not be read whole: %1.

The tracker has the errors of a new tracker now.</source>
        <translation>无法完整读取跟踪仪自身误差的文件：%1。

跟踪仪现在使用新跟踪仪的误差。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The damaged file could not be moved aside, so the errors set from now on are not kept until it is repaired or removed.</source>
        <translation>无法移开损坏的文件，因此在修复或删除该文件之前，此后设置的误差不会被保留。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The damaged file was kept as %1 in the same folder.</source>
        <translation>损坏的文件已在同一文件夹中保存为 %1。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No error was edited: the tracker&apos;s errors are as they were.</source>
        <translation>未编辑任何误差：跟踪仪的误差保持不变。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The tracker&apos;s errors are set, but not kept for its next start.</source>
        <translation>跟踪仪的误差已设置，但不会保留到下次启动。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file of the tracker&apos;s errors was damaged: a new tracker&apos;s errors are used.</source>
        <translation>跟踪仪的误差文件已损坏：使用新跟踪仪的误差。</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>The tracker&apos;s errors are set.</source>
        <translation>已设置跟踪仪的误差。</translation>
    </message>
</context>
<context>
    <name>TrackerHold</name>
    <message>
        <location filename="../common/TrackerHold.cpp" line="+80"/>
        <source>%1 runs on the tracker until %2 ends it.</source>
        <translation>%1 在跟踪仪上运行，直到 %2 将其结束。</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>The %1 is running and works on the tracker.</source>
        <translation>%1 正在运行并占用跟踪仪。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A data capture is running in the Dynamic Data window (%1 of %2 records taken).</source>
        <translation>动态数据窗口中正在进行数据采集（已采集 %1 / %2 条记录）。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The tracker is running a task (%1).</source>
        <translation>跟踪仪正在执行任务（%1）。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>task %1</source>
        <translation>任务 %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The %1 is open. Finish or cancel it before you start another procedure.</source>
        <translation>%1 已打开。请先完成或取消它，再开始其他程序。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Stop the capture there (the records taken are kept for saving) or let it end before you start a procedure.</source>
        <translation>%1 请先在该窗口停止采集（已采集的记录会保留以供保存），或等待其结束，然后再启动程序。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Start the procedure once it has ended.</source>
        <translation>%1 请在其结束后再启动该程序。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The tracker still runs on what the %1 could not put back (%2): what it measures now would be off, and no result could be stored. %3 Then start the procedure again.</source>
        <translation>跟踪仪仍在使用 %1 未能恢复的数值（%2）：现在的测量结果会有偏差，任何结果也无法保存。%3 然后重新启动该程序。</translation>
    </message>
</context>
<context>
    <name>TrackerInUse</name>
    <message>
        <source>The %1 is running and works on the tracker: this window does not move the tracker, change its mode or power, start a task or keep a reading until it has closed.</source>
        <translation type="vanished">%1 正在运行并使用跟踪仪：在其关闭之前，本窗口不会移动跟踪仪、切换其模式或电源、启动任务或保留读数。</translation>
    </message>
    <message>
        <source>%1 While it runs, this window does not move the tracker, change its mode or power, start a task or keep a reading.</source>
        <translation type="vanished">%1 在其运行期间，本窗口不会移动跟踪仪、更改其模式或电源、启动任务或保存读数。</translation>
    </message>
    <message>
        <location filename="../common/TrackerInUse.cpp" line="+7"/>
        <source>While it runs, this window does not move the tracker, change its mode or power, start a task or keep a reading.</source>
        <translation>在其运行期间，本窗口不会移动跟踪仪、更改其模式或电源、启动任务或保存读数。</translation>
    </message>
</context>
<context>
    <name>TypedNumber</name>
    <message>
        <location filename="../platform/simtracker/TypedNumber.cpp" line="+32"/>
        <source>%1: &quot;%2&quot; is not a number from %3 to %4. Nothing was changed.</source>
        <translation>%1：“%2”不是 %3 到 %4 之间的数字。未作任何更改。</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <location filename="../common/Units.cpp" line="+26"/>
        <source>Languages</source>
        <translation>语言</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Millimeter</source>
        <translation>毫米</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inch</source>
        <translation>英寸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mmHg</source>
        <translation>mmHg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pascal</source>
        <translation>帕斯卡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese</source>
        <translation>简体中文</translation>
    </message>
</context>
<context>
    <name>UnitsClass</name>
    <message>
        <location filename="../common/forms/Units.ui" line="+9"/>
        <source>Units and Language</source>
        <translation>单位与语言</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Pressure</source>
        <translation>气压</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Centigrade</source>
        <translation>摄氏度</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fahrenheit</source>
        <translation>华氏度</translation>
    </message>
</context>
<context>
    <name>ValuesPutBack</name>
    <message>
        <source>values that could not be read</source>
        <translation type="vanished">无法读取的数值</translation>
    </message>
    <message>
        <location filename="../common/ValuesPutBack.cpp" line="+49"/>
        <source>The tracker reports other values than those written back.</source>
        <translation>跟踪仪报告的数值与写回的数值不一致。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its own values, though it refused to %1</source>
        <translation>其自身的数值，但它拒绝%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 could not be put back: %2 The tracker runs on %3 instead of its own %4, and no procedure writes its PRM file until they are back.</source>
        <translation>无法恢复 %1：%2 跟踪仪当前使用 %3，而不是其自身的 %4；在这些数值恢复之前，任何程序都不会写入其 PRM 文件。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 could not be put back: %2 Which values the tracker runs on could not be read (its own are %3), and no procedure writes its PRM file until they are confirmed back.</source>
        <translation>无法恢复 %1：%2 无法读取跟踪仪当前使用的数值（其自身的数值为 %3）；在确认这些数值恢复之前，任何程序都不会写入其 PRM 文件。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 are back in force, but the tracker refused to %2: %3 No procedure writes its PRM file until the put-back has gone through.</source>
        <translation>%1 已重新生效，但跟踪仪拒绝%2：%3 在恢复完成之前，任何程序都不会写入其 PRM 文件。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Retry to try again, or Close: the window closes and the tracker keeps what is in force until it restarts or is connected again (%1), which reloads its PRM file.</source>
        <translation>点击“重试”再试一次，或点击“关闭”：窗口将关闭，跟踪仪将继续使用当前生效的数值，直到重新启动或重新连接（%1），重新连接时会重新加载其 PRM 文件。</translation>
    </message>
    <message>
        <source>Retry to try again, or Close: the window closes and the tracker keeps the values in force until it restarts or is connected again (Operations &gt; Disconnect, then Connect), which reloads its PRM file.</source>
        <translation type="vanished">点击“重试”再试一次，或点击“关闭”：窗口将关闭，跟踪仪将继续使用当前生效的数值，直到重新启动或重新连接（操作 &gt; 断开连接，然后连接），重新连接时会重新加载其 PRM 文件。</translation>
    </message>
</context>
<context>
    <name>WaitDlg</name>
    <message>
        <location filename="../app/WaitDlg.cpp" line="+44"/>
        <source>Please Wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Press to abort</source>
        <translation>按此中止</translation>
    </message>
</context>
<context>
    <name>WaitDlgClass</name>
    <message>
        <location line="-173"/>
        <source>Wait Window</source>
        <translation>等待窗口</translation>
    </message>
</context>
<context>
    <name>WorkingFolder</name>
    <message>
        <location filename="../core/WorkingFolder.cpp" line="+31"/>
        <source>the folder no longer exists</source>
        <translation>该文件夹已不存在</translation>
    </message>
</context>
<context>
    <name>WriteProgress</name>
    <message>
        <location filename="../core/WriteProgress.cpp" line="+34"/>
        <source>The save was cancelled.</source>
        <translation>保存已取消。</translation>
    </message>
</context>
<context>
    <name>aboutPlimSW</name>
    <message>
        <location filename="../common/forms/aboutPlim.ui" line="+18"/>
        <source>About VeltarCal-Pro Application</source>
        <translation>关于 VeltarCAL-Pro 应用程序</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>ORV Laser Tracker Calibration Software</source>
        <translation>ORV 激光跟踪仪校准软件</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Version Information</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>VetlarCAL-Pro Version:</source>
        <translation>VeltarCAL-Pro 版本：</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>SDK Version:</source>
        <translation>SDK 版本：</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>© Quorvane, Inc. All rights reserved.</source>
        <translation>© Quorvane, Inc. 保留所有权利。</translation>
    </message>
</context>
<context>
    <name>adminSelectClass</name>
    <message>
        <location filename="../common/forms/customAdminSelection.ui" line="+9"/>
        <source>Custom Selection</source>
        <translation>自定义选择</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ADM Calibration</source>
        <translation>ADM 校准</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Full QVC</source>
        <translation>完整 QVC</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Birdbath Calibration</source>
        <translation>鸟巢校准</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Birdbath Calibration using Scalebar</source>
        <translation>使用标准尺的鸟巢校准</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PID Auto Tuning</source>
        <translation>PID 自动整定</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>admvfrintro</name>
    <message>
        <location filename="../adm/admvfrintro.cpp" line="+12"/>
        <source>ADM Verification Introduction</source>
        <translation>ADM 验证简介</translation>
    </message>
</context>
<context>
    <name>admvfrintroClass</name>
    <message>
        <location filename="../adm/forms/admvfrintro.ui" line="+8"/>
        <source>ADM Verification Introduction</source>
        <translation>ADM 验证简介</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&lt;html&gt;&lt;body style=&quot;font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt;&quot;&gt;&lt;p style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;This procedure checks ADM Calibration result.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;Collect points at different distances from the Tracker and observe the difference between ADM distance and IFM distance.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body style=&quot;font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt;&quot;&gt;&lt;p style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;此过程检查 ADM 校准结果。&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;在距跟踪仪不同距离处采集点，观察 ADM 距离与 IFM 距离之间的差值。&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>color:black;font-weight:bold</source>
        <translation>color:black;font-weight:bold</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To take a point when the target is stationary</source>
        <translation>在目标静止时采集点</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>font-weight:bold</source>
        <translation>font-weight:bold</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Pick Stable Point</source>
        <translation>拾取稳定点</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pick Manually</source>
        <translation>手动拾取</translation>
    </message>
</context>
<context>
    <name>bbMeasOutClass</name>
    <message>
        <location filename="../geometry/forms/bbmeasout.ui" line="+4"/>
        <source>Birdbath Outside Distance Measurement</source>
        <translation>鸟巢外侧距离测量</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>color:black;font-weight:bold</source>
        <translation>color:black;font-weight:bold</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TARGET #1</source>
        <translation>目标 #1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TARGET #2</source>
        <translation>目标 #2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>REALTIME INFO</source>
        <translation>实时信息</translation>
    </message>
</context>
<context>
    <name>bbPreintrowzd</name>
    <message>
        <location filename="../geometry/bbPreintrowzd.cpp" line="+24"/>
        <source>Tracker Birdbath Calibration</source>
        <translation>跟踪仪鸟巢校准</translation>
    </message>
</context>
<context>
    <name>bbPreintrowzdClass</name>
    <message>
        <location filename="../geometry/forms/bbpreintrowzd.ui" line="+4"/>
        <source>Birdbath Calibration</source>
        <translation>鸟巢校准</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;Tracker Birdbath Calibration can be done in two methods.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;1. Use the conventional way of setting up the Tracker along with two stable nests.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;2. Use the ORV standard Scalebar  and the nests at a known distance.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;Choose either Conventional or Scalebar method to proceed. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;跟踪仪鸟巢校准可采用两种方法进行。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;1. 常规方法：架设跟踪仪并配合两个稳固的靶座。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;2. 使用 ORV 标准尺及其上已知间距的靶座。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;请选择常规方法或标准尺方法以继续。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conventional Method</source>
        <translation>常规方法</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scale Bar Method</source>
        <translation>标准尺方法</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1.5 Inch SMR</source>
        <translation>1.5 英寸 SMR</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>0.5 Inch SMR</source>
        <translation>0.5 英寸 SMR</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>0.875 Inch SMR</source>
        <translation>0.875 英寸 SMR</translation>
    </message>
</context>
<context>
    <name>bbaligncommentsClass</name>
    <message>
        <location filename="../geometry/forms/bbaligncomments.ui" line="+4"/>
        <source>Birdbath SetUp</source>
        <translation>鸟巢设置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;Now you are now going to do the Tracker inside alignment. Please follow the steps below: &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;1. Turn OFF the servo.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;2. Move Tracker insde the target nests, as shown in Tracker Position 2.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;3. Align the tracker with the targets.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;4. Once the mechanical alignment is done, turn ON the servo.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;5. To proceed with alignment, click &apos;Next&apos;.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;现在将进行跟踪仪内侧对准。请按以下步骤操作：&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;1. 关闭伺服。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;2. 将跟踪仪移到两个目标靶座之间，如“跟踪仪位置 2”所示。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;3. 将跟踪仪与目标对准。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;4. 机械对准完成后，打开伺服。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;5. 单击“下一步”继续对准。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>bbcomments</name>
    <message>
        <location filename="../geometry/BirdbathSetupPage.cpp" line="+14"/>
        <source>Birdbath Inside Alignment</source>
        <translation>鸟巢内侧对准</translation>
    </message>
</context>
<context>
    <name>bbinputdist</name>
    <message>
        <location filename="../geometry/bbinputdist.cpp" line="+19"/>
        <source>Enter Scalebar Length</source>
        <translation>输入标准尺长度</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>No scale bar is %1 mm long: the tracker measures no farther than %2 mm. Enter the scale bar&apos;s length in millimetres.</source>
        <translation>标准尺不可能长 %1 mm：跟踪仪的测量距离不超过 %2 mm。请以毫米为单位输入标准尺长度。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter the scale bar&apos;s length in millimetres as a positive number, for example 1000.5.</source>
        <translation>请以毫米为单位输入标准尺长度，须为正数，例如 1000.5。</translation>
    </message>
</context>
<context>
    <name>bbinputdistClass</name>
    <message>
        <location filename="../geometry/forms/bbinputdist.ui" line="+4"/>
        <source>Birdbath Outside Distance</source>
        <translation>鸟巢外侧距离</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;You have chosen to do the Birdbath calibration using scale bar. Enter the known length of scale bar in the below provided edit box. Make sure the value is in millimeter. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;您已选择使用标准尺进行鸟巢校准。请在下方编辑框中输入标准尺的已知长度，数值单位须为毫米。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>color:black;font-weight:bold</source>
        <translation>color:black;font-weight:bold</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter Scalebar Length(mm)</source>
        <translation>输入标准尺长度(mm)</translation>
    </message>
</context>
<context>
    <name>bbintropageClass</name>
    <message>
        <location filename="../geometry/forms/bbintropage.ui" line="+4"/>
        <source>Birdbath SetUp</source>
        <translation>鸟巢设置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;During Birdbath Calibration, you will move the tracker in two different positions. Please follow the instructions below:&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;1. Turn OFF the servo.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;2. Move Tracker outside the target nests, as shown in Tracker Position 1.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;3. Align the tracker with the targets.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;4. Once the mechanical alignment is done, turn ON the servo.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;5. To proceed with alignment, click &apos;Next&apos;.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;鸟巢校准过程中需要将跟踪仪先后放在两个不同位置。请按以下说明操作：&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;1. 关闭伺服。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;2. 将跟踪仪移到两个目标靶座外侧，如“跟踪仪位置 1”所示。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;3. 将跟踪仪与目标对准。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;4. 机械对准完成后，打开伺服。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;5. 单击“下一步”继续对准。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>bbintropagewzd</name>
    <message>
        <location filename="../geometry/bbintropagewzd.cpp" line="+15"/>
        <source>Birdbath Setup Introduction</source>
        <translation>鸟巢设置简介</translation>
    </message>
</context>
<context>
    <name>bbresultwzd</name>
    <message>
        <location filename="../geometry/forms/bbresultwzd.ui" line="+4"/>
        <source>Birdbath Result</source>
        <translation>鸟巢结果</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:600;&quot;&gt;Click the &apos;Finish&apos; button to update the PRM file with Birdbath coefficient. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:600;&quot;&gt;Or click &apos;Cancel&apos; button to discard this calibration result.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:600;&quot;&gt;单击“完成”按钮，用鸟巢系数更新 PRM 文件。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:600;&quot;&gt;或单击“取消”按钮放弃本次校准结果。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>color:black;font-weight:bold</source>
        <translation>color:black;font-weight:bold</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1.5&quot; SMR Outside Distance</source>
        <translation>1.5&quot; SMR 外侧距离</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1.5&quot; SMR Inside Distance</source>
        <translation>1.5&quot; SMR 内侧距离</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Difference</source>
        <translation>差值</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>0.5&quot; SMR Outside Distance</source>
        <translation>0.5&quot; SMR 外侧距离</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>0.5&quot; SMR Inside Distance</source>
        <translation>0.5&quot; SMR 内侧距离</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>7/8&quot; SMR Outside Distance</source>
        <translation>7/8&quot; SMR 外侧距离</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>7/8&quot; SMR Inside Distance</source>
        <translation>7/8&quot; SMR 内侧距离</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add Notes</source>
        <translation>添加备注</translation>
    </message>
    <message>
        <location filename="../geometry/bbresultwzd.cpp" line="+24"/>
        <source>If the user clicked Finish Button to rewrite PRM file, in order to apply this reference value, the user has to close VeltarCAL-Pro and relaunch again.</source>
        <translation>如果已单击“完成”按钮改写 PRM 文件，则须关闭 VeltarCAL-Pro 并重新启动，新的参考值才会生效。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Birdbath Calibration Result</source>
        <translation>鸟巢校准结果</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Error</source>
        <translation>误差</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>%1 Current BB Distance</source>
        <translation>%1 当前鸟巢距离</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Estimated BB Distance</source>
        <translation>%1 估算鸟巢距离</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>&lt;p&gt;1. Make sure the scale bar is placed and its ends are sighted properly.&lt;/p&gt;</source>
        <translation>&lt;p&gt;1. 确保标准尺已放好，且其两端已正确瞄准。&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;p&gt;2. Measure both ends of the scale bar once again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;2. 重新测量标准尺的两端。&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;html&gt;&lt;font size=&quot;5&quot; face=&quot;MS Shell Dlg 2&quot; color=&quot;black&quot;&gt;&lt;p&gt;Birdbath Calibration result is within tolerance.&lt;/p&gt;&lt;/br&gt;</source>
        <translation>&lt;html&gt;&lt;font size=&quot;5&quot; face=&quot;MS Shell Dlg 2&quot; color=&quot;black&quot;&gt;&lt;p&gt;鸟巢校准结果在公差范围内。&lt;/p&gt;&lt;/br&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;p&gt;%1&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;html&gt;&lt;font size=&quot;5&quot; face=&quot;MS Shell Dlg 2&quot; color=&quot;red&quot;&gt;&lt;p&gt;Birdbath Calibration result is not within tolerance.&lt;/p&gt;&lt;/br&gt;</source>
        <translation>&lt;html&gt;&lt;font size=&quot;5&quot; face=&quot;MS Shell Dlg 2&quot; color=&quot;red&quot;&gt;&lt;p&gt;鸟巢校准结果超出公差范围。&lt;/p&gt;&lt;/br&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt;p&gt;Click &apos;Finish&apos; to write the ticked corrections to the PRM file or click &apos;Cancel&apos; to discard the result&lt;/p&gt;&lt;/br&gt;&lt;/font&gt;&lt;/html&gt;</source>
        <translation>&lt;p&gt;单击“完成”将已勾选的修正写入 PRM 文件，或单击“取消”放弃该结果&lt;/p&gt;&lt;/br&gt;&lt;/font&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;p&gt;No correction is ticked under Apply: &apos;Finish&apos; writes no correction to the PRM file and only records the result in the report. Tick Apply to write a correction, or click &apos;Cancel&apos; to discard the result&lt;/p&gt;&lt;/br&gt;&lt;/font&gt;&lt;/html&gt;</source>
        <translation>&lt;p&gt;“应用”下未勾选任何修正：“完成”不会向 PRM 文件写入任何修正，只会将结果记入报告。请勾选“应用”以写入修正，或单击“取消”放弃该结果&lt;/p&gt;&lt;/br&gt;&lt;/font&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>&lt;p&gt;1. Make sure the targets are aligned properly and within the Azimuth and Elevation tolerance range.&lt;/p&gt;</source>
        <translation>&lt;p&gt;1. 确保目标已正确对准，且在方位角和俯仰角公差范围内。&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;p&gt;2. Take inside and outside distance measurement once again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;2. 重新进行内侧和外侧距离测量。&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;p&gt;3. %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;3. %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Click &apos;Finish&apos; to apply the result to the PRM file or click &apos;Cancel&apos; to discard the result&lt;/p&gt;&lt;/br&gt;&lt;/font&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;p&gt;单击“完成”将结果写入 PRM 文件，或单击“取消”放弃该结果&lt;/p&gt;&lt;/br&gt;&lt;/font&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>bbsbarcomments</name>
    <message>
        <location filename="../geometry/BirdbathSetupPage.cpp" line="+4"/>
        <source>Birdbath Scalebar Alignment</source>
        <translation>鸟巢标准尺对准</translation>
    </message>
</context>
<context>
    <name>bbsbarcommentsClass</name>
    <message>
        <location filename="../geometry/forms/bbsbarcomments.ui" line="+4"/>
        <source>Birdbath Scale Bar Setup</source>
        <translation>鸟巢标准尺设置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;1. Picture on your left depicts the way in which Tracker should be aligned in front of ORV standard Scalebar. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;2. The two SMR nests at each end of the Scalebar are used to take the point measurement for calibration.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;3. Align the Tracker such that the angle between two SMR nests and the birdbath position is about 120 degree.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;1. 左侧图片说明了跟踪仪应如何在 ORV 标准尺前方对准。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;2. 标准尺两端的两个 SMR 靶座用于采集校准所需的点测量。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;span style=&quot;font-size:12pt; font-weight:400;&quot;&gt;3. 对准跟踪仪，使两个 SMR 靶座与鸟巢位置之间的夹角约为 120 度。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>bbscalebar</name>
    <message>
        <location filename="../geometry/bbscalebar.cpp" line="+41"/>
        <source>Target 1</source>
        <translation>目标 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Target 2</source>
        <translation>目标 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Azimuth(deg)</source>
        <translation>方位角(deg)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Elevation(deg)</source>
        <translation>俯仰角(deg)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance (%1)</source>
        <translation>距离 (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take Scale Bar Measurement</source>
        <translation>进行标准尺测量</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>TARGET #1</source>
        <translation>目标 #1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TARGET #2</source>
        <translation>目标 #2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick</source>
        <translation>拾取</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+33"/>
        <source>Pick %1</source>
        <translation>拾取 %1</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The two ends measured do not fit a scale bar of %1 mm: they were measured at %2 mm and %3 mm from the tracker, which only a bar between %4 mm and %5 mm long can join. Put the SMR into the bar&apos;s nests and pick both ends again. If the scale bar length %1 mm is not the bar&apos;s, go back and enter its length.</source>
        <translation>测得的两端与 %1 mm 的标准尺不符：它们距跟踪仪分别为 %2 mm 和 %3 mm，只有长度在 %4 mm 到 %5 mm 之间的标准尺才能连接它们。请将 SMR 放入标准尺的靶座，重新拾取两端。如果 %1 mm 不是该标准尺的长度，请返回并输入其长度。</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 Done</source>
        <translation>%1 完成</translation>
    </message>
</context>
<context>
    <name>bbscalebarClass</name>
    <message>
        <location filename="../geometry/forms/bbscalebar.ui" line="+4"/>
        <source>Birdbath Scale Bar Measurement</source>
        <translation>鸟巢标准尺测量</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>color:black;font-weight:bold</source>
        <translation>color:black;font-weight:bold</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TARGET #1</source>
        <translation>目标 #1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TARGET #2</source>
        <translation>目标 #2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>REALTIME INFO</source>
        <translation>实时信息</translation>
    </message>
</context>
<context>
    <name>bbtrkaligninsideClass</name>
    <message>
        <location filename="../geometry/forms/bbtrkaligninside.ui" line="+4"/>
        <source>Birdbath Tracker Inside Distance Alignment</source>
        <translation>鸟巢跟踪仪内侧距离对准</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>color:black;font-weight:bold</source>
        <translation>color:black;font-weight:bold</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TARGET #1</source>
        <translation>目标 #1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TARGET #2</source>
        <translation>目标 #2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>REALTIME INFO</source>
        <translation>实时信息</translation>
    </message>
</context>
<context>
    <name>bbtrkalignsbarwzd</name>
    <message>
        <location filename="../geometry/bbtrkalignsbarwzd.cpp" line="-9"/>
        <source>Azimuth(deg)</source>
        <translation>方位角(deg)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Elevation(deg)</source>
        <translation>俯仰角(deg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance(%1)</source>
        <translation>距离(%1)</translation>
    </message>
</context>
<context>
    <name>bbtrkalignsbarwzdClass</name>
    <message>
        <location filename="../geometry/forms/bbtrkalignsbarwzd.ui" line="+4"/>
        <source>Birdbath Tracker Scalebar Alignment</source>
        <translation>鸟巢跟踪仪标准尺对准</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>color:black;font-weight:bold</source>
        <translation>color:black;font-weight:bold</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TARGET #1</source>
        <translation>目标 #1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TARGET #2</source>
        <translation>目标 #2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>REALTIME INFO</source>
        <translation>实时信息</translation>
    </message>
</context>
<context>
    <name>bbtrkalignwzdClass</name>
    <message>
        <location filename="../geometry/forms/bbtrkalignwzd.ui" line="+4"/>
        <source>Birdbath Tracker Outside Distance Alignment</source>
        <translation>鸟巢跟踪仪外侧距离对准</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>color:black;font-weight:bold</source>
        <translation>color:black;font-weight:bold</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TARGET #1</source>
        <translation>目标 #1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TARGET #2</source>
        <translation>目标 #2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>REALTIME INFO</source>
        <translation>实时信息</translation>
    </message>
</context>
<context>
    <name>bbtrkinsidewzdClass</name>
    <message>
        <location filename="../geometry/forms/bbtrkinsidewzd.ui" line="+4"/>
        <source>Birdbath Inside Measurement</source>
        <translation>鸟巢内侧测量</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>color:black;font-weight:bold</source>
        <translation>color:black;font-weight:bold</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TARGET #1</source>
        <translation>目标 #1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TARGET #2</source>
        <translation>目标 #2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>REALTIME INFO</source>
        <translation>实时信息</translation>
    </message>
</context>
<context>
    <name>birdbathwzd</name>
    <message>
        <location filename="../geometry/birdbathwzd.cpp" line="+49"/>
        <source>Birdbath Calibration Wizard</source>
        <translation>鸟巢校准向导</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;b&gt;Operation : Birdbath Calibration.&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;b&gt;操作：鸟巢校准。&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SMR</source>
        <translation>SMR</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scalebar Length(%1)</source>
        <translation>标准尺长度(%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measured Length(%1)</source>
        <translation>测得长度(%1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Difference%1(%2) : %3</source>
        <translation>差值%1(%2) : %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+8"/>
        <source>&lt;/table&gt;&lt;/br&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;/table&gt;&lt;/br&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Targets Outside Distance(%1)</source>
        <translation>目标外侧距离(%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Targets Inside Distance(%1)</source>
        <translation>目标内侧距离(%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Difference: (Outside Dist - Inside Dist)(%1) : %2</source>
        <translation>差值：(外侧距离 - 内侧距离)(%1) : %2</translation>
    </message>
</context>
<context>
    <name>conclude1PQVC</name>
    <message>
        <location filename="../geometry/conclude1PQVC.cpp" line="+25"/>
        <source>One Point QVC Result</source>
        <translation>单点 QVC 结果</translation>
    </message>
    <message>
        <source>There was no SMR or tracker took too long to lock on. Please cancel and redo One Point QVC.</source>
        <translation type="vanished">没有 SMR，或跟踪仪锁定目标耗时过长。请取消并重新进行单点 QVC。</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Please cancel and redo One Point QVC.</source>
        <translation>请取消并重新进行单点 QVC。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid value</source>
        <translation>无效值</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+60"/>
        <source>Finish/Update</source>
        <translation>完成/更新</translation>
    </message>
    <message>
        <location line="-60"/>
        <location line="+61"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>conclude1PQVCClass</name>
    <message>
        <location filename="../geometry/forms/conclude1pqvc.ui" line="+14"/>
        <source>1 Point QVC Result</source>
        <translation>单点 QVC 结果</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;Click the &apos;Finish/Report&apos; button to update the PRM file and send data to report file. Or click the &apos;Cancel&apos; button to discard the calibration result.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;body&gt;&lt;p style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;单击“完成/报告”按钮，更新 PRM 文件并将数据写入报告文件；或单击“取消”按钮放弃本次校准结果。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;Click the &apos;Finish/Update&apos; button to update the PRM file and send data to report file. Or click the &apos;Cancel&apos; button to discard the calibration result.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;单击“完成/更新”按钮以更新 PRM 文件并将数据发送到报告文件。或单击“取消”按钮放弃校准结果。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+27"/>
        <location line="+10"/>
        <location line="+10"/>
        <location line="+24"/>
        <location line="+24"/>
        <source>color:black;font-weight:bold</source>
        <translation>color:black;font-weight:bold</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>Measurement Result</source>
        <translation>测量结果</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Azimuth (Deg)</source>
        <translation>方位角 (Deg)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Elevation (Deg)</source>
        <translation>俯仰角 (Deg)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>FrontSight</source>
        <translation>正镜</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>BackSight</source>
        <translation>倒镜</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Difference</source>
        <translation>差值</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Add Notes</source>
        <translation>添加备注</translation>
    </message>
</context>
<context>
    <name>configuration</name>
    <message>
        <location filename="../common/configuration.cpp" line="+69"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>configurationClass</name>
    <message>
        <location filename="../common/forms/configuration.ui" line="+15"/>
        <source>Plimcal - 4 Configuration</source>
        <translation>Plimcal - 4 配置</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>IFM Only</source>
        <translation>仅 IFM</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Default Tracker IP for Connection</source>
        <translation>默认连接的跟踪仪 IP</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>convert_unit</name>
    <message>
        <location filename="../core/convert_unit.cpp" line="+30"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>inch</source>
        <translation>inch</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>mmHg</source>
        <translation>mmHg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pa</source>
        <translation>Pa</translation>
    </message>
</context>
<context>
    <name>customAdminSelection</name>
    <message>
        <location filename="../common/customAdminSelection.cpp" line="+50"/>
        <source>The selection could not be stored; it holds only until the program ends.</source>
        <translation>无法保存该选择；它只在程序退出前有效。</translation>
    </message>
</context>
<context>
    <name>dataSelectionClass</name>
    <message>
        <location filename="../diagnostics/forms/dataselection.ui" line="+7"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Choose from the options(Disabled)</source>
        <translation>从选项中选择(已禁用)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select parameters for data collection</source>
        <translation>选择要采集的参数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>color:red</source>
        <translation>color:red</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>color:black</source>
        <translation>color:black</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Op Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Base El</source>
        <translation>基座俯仰角</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Base Az</source>
        <translation>基座方位角</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Laser Dist</source>
        <translation>激光距离</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>BasePhotoXInt</source>
        <translation>BasePhotoXInt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>BasePhototXDist</source>
        <translation>BasePhototXDist</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>BasePhotoYInt</source>
        <translation>BasePhotoYInt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>BasePhotoYDist</source>
        <translation>BasePhotoYDist</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>BaseTiltX</source>
        <translation>BaseTiltX</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>BaseTiltY</source>
        <translation>BaseTiltY</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dist Error</source>
        <translation>距离误差</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Path Error</source>
        <translation>路径误差</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current X</source>
        <translation>当前 X</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current Y</source>
        <translation>当前 Y</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current Z</source>
        <translation>当前 Z</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Air Temp</source>
        <translation>气温</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Air Pressure</source>
        <translation>气压</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mat Temp1</source>
        <translation>材料温度1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mat Temp2</source>
        <translation>材料温度2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mat Temp3</source>
        <translation>材料温度3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ADM Intensity</source>
        <translation>ADM 强度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ADM Dist</source>
        <translation>ADM 距离</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ADM Temp1</source>
        <translation>ADM 温度1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ADM Temp2</source>
        <translation>ADM 温度2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tube Intensity</source>
        <translation>激光管强度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tube Temp</source>
        <translation>激光管温度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Target Veclocity</source>
        <translation>目标速度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>KV3 Pitch</source>
        <translation>KV3 俯仰</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>KV3 Yaw</source>
        <translation>KV3 偏航</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>KV3 Roll</source>
        <translation>KV3 横滚</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>KV3 Enc Roll</source>
        <translation>KV3 编码器横滚</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>KV3 Enc Yaw</source>
        <translation>KV3 编码器偏航</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>KV3 Tip X</source>
        <translation>KV3 针尖 X</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>KV3 Tip Y</source>
        <translation>KV3 针尖 Y</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>KV3 Tip Z</source>
        <translation>KV3 针尖 Z</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tg Roll</source>
        <translation>Tg 横滚</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tg Yaw</source>
        <translation>Tg 偏航</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tg Pitch</source>
        <translation>Tg 俯仰</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tg El</source>
        <translation>Tg 俯仰角</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tg Az</source>
        <translation>Tg 方位角</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tg Tilt X</source>
        <translation>Tg 倾斜 X</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tg Tilt Y</source>
        <translation>Tg 倾斜 Y</translation>
    </message>
</context>
<context>
    <name>defaultHome</name>
    <message>
        <location filename="../common/defaultHome.cpp" line="+67"/>
        <source>MV/Veltar</source>
        <translation>MV/Veltar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ZT</source>
        <translation>ZT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1.5 Inch</source>
        <translation>1.5 英寸</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>0.5 Inch</source>
        <translation>0.5 英寸</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>0.875 Inch</source>
        <translation>0.875 英寸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Track</source>
        <translation>跟踪</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Position</source>
        <translation>定位</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Power Enable</source>
        <translation>电源使能</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Power Disable</source>
        <translation>电源禁用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Index Search</source>
        <translation>索引搜索</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Accessory Search</source>
        <translation>附件搜索</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+5"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>QFileDialog::getExistingDirectory()</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The error band &quot;%1&quot; cannot be used: type a number of millimetres, at least %2.</source>
        <translation>误差带“%1”无法使用：请输入以毫米为单位的数值，至少为 %2。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The error band &quot;%1&quot; cannot be used: a target at rest scatters more than that, so the measuring pages that wait for it to rest would wait for ever. Type at least %2 mm.</source>
        <translation>误差带“%1”无法使用：静止目标的离散大于该值，等待目标静止的测量页面将永远等待下去。请输入至少 %2 mm。</translation>
    </message>
    <message>
        <source>The error band &quot;%1&quot; cannot be used: type a number of millimetres above 0.</source>
        <translation type="vanished">误差带“%1”无法使用：请输入大于 0 的毫米数。</translation>
    </message>
    <message>
        <source>The error band &quot;%1&quot; cannot be used: type a number of millimetres, 0 or more.</source>
        <translation type="vanished">误差带“%1”无法使用：请输入以毫米为单位、不小于 0 的数值。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The ADM offset &quot;%1&quot; cannot be used: type a number of millimetres from %2 to %3.</source>
        <translation>ADM 偏移“%1”无法使用：请输入 %2 到 %3 之间的毫米数值。</translation>
    </message>
</context>
<context>
    <name>defaultHomeClass</name>
    <message>
        <location filename="../common/forms/defaultHome.ui" line="+14"/>
        <location line="+60"/>
        <source>Default Home</source>
        <translation>默认原点</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Open Tesmo Camera</source>
        <translation>打开 Tesmo 相机</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Enable/Disable Camera</source>
        <translation>启用/禁用相机</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Error Band (mm)</source>
        <translation>误差带 (mm)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>ADM Offset (mm)</source>
        <translation>ADM 偏移 (mm)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Set Directory Path</source>
        <translation>设置目录路径</translation>
    </message>
</context>
<context>
    <name>diagnosticDataIntro</name>
    <message>
        <location filename="../core/CaptureRateCodes.cpp" line="+24"/>
        <source>Choose</source>
        <translation>请选择</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnosticDataIntro.cpp" line="+28"/>
        <source>Diagnostic data will be encrypted and saved. Users have to contact ORV Support for decrypting.</source>
        <translation>诊断数据将加密保存。如需解密，请联系 ORV 技术支持。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>diagnosticDataIntroClass</name>
    <message>
        <location filename="../diagnostics/forms/diagnosticdataintro.ui" line="+7"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; color:#000000;&quot;&gt;Diagnostic Data Collection. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; color:#000000;&quot;&gt;Enter the number of points(greater than 0) you wish to collect. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; color:#000000;&quot;&gt;Choose the rate of data collection from the drop down box. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; color:#000000;&quot;&gt;诊断数据采集。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; color:#000000;&quot;&gt;请输入要采集的点数（大于 0）。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; color:#000000;&quot;&gt;请从下拉框中选择数据采集速率。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Input data</source>
        <translation>输入数据</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>color:black;font-weight:bold</source>
        <translation>color:black;font-weight:bold</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter Number of Points to Measure</source>
        <translation>输入要测量的点数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number of Points Required per Second</source>
        <translation>每秒采集点数</translation>
    </message>
</context>
<context>
    <name>diagnosticDataMeasure</name>
    <message>
        <location filename="../core/CaptureColumnTable.cpp" line="+42"/>
        <source>Laser_Distance(mm),</source>
        <translation>Laser_Distance(mm),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X-axis(mm),</source>
        <translation>X-axis(mm),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y-axis(mm),</source>
        <translation>Y-axis(mm),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Z-axis(mm),</source>
        <translation>Z-axis(mm),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air_Temp(C),</source>
        <translation>Air_Temp(C),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Material_Temp1(C),</source>
        <translation>Material_Temp1(C),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Material_Temp2(C),</source>
        <translation>Material_Temp2(C),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Material_Temp3(C),</source>
        <translation>Material_Temp3(C),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADM_Distance(mm),</source>
        <translation>ADM_Distance(mm),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADM_Temp2,</source>
        <translation>ADM_Temp2,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tube_Temperature(C),</source>
        <translation>Tube_Temperature(C),</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>DRX_Pitch(deg),</source>
        <translation>DRX_Pitch(deg),</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pitch(deg),</source>
        <translation>Pitch(deg),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DRX_Yaw(deg),</source>
        <translation>DRX_Yaw(deg),</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yaw(deg),</source>
        <translation>Yaw(deg),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DRX_Roll(deg),</source>
        <translation>DRX_Roll(deg),</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Roll(deg),</source>
        <translation>Roll(deg),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DRX_El(deg),</source>
        <translation>DRX_El(deg),</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EncRoll(deg),</source>
        <translation>EncRoll(deg),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DRX_Az(deg),</source>
        <translation>DRX_Az(deg),</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EncYaw(deg),</source>
        <translation>EncYaw(deg),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DRX_LevelX(deg),</source>
        <translation>DRX_LevelX(deg),</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tip_X(mm),</source>
        <translation>Tip_X(mm),</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DRX_LevelY(deg),</source>
        <translation>DRX_LevelY(deg),</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tip_Y(mm),</source>
        <translation>Tip_Y(mm),</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unused</source>
        <translation>Unused</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tip_Z(mm)</source>
        <translation>Tip_Z(mm)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Target_Velocity(mps),</source>
        <translation>Target_Velocity(mps),</translation>
    </message>
    <message>
        <location filename="../diagnostics/diagnosticDataMeasure.cpp" line="+58"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Cannot allocate memory: %1</source>
        <translation type="vanished">无法分配内存：%1</translation>
    </message>
    <message>
        <source>The beam was lost: %1 records without a valid distance are left out.</source>
        <translation type="vanished">光束曾丢失：%1 条没有有效距离的记录已被剔除。</translation>
    </message>
    <message>
        <location line="+176"/>
        <source>No record holds a valid distance: the beam was lost. Nothing is saved.</source>
        <translation>没有记录含有有效距离：光束已丢失。未保存任何内容。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="vanished">保存文件</translation>
    </message>
    <message>
        <source>The diagnostic data could not be saved as %1: %2
The data are kept; please try another file.</source>
        <translation type="vanished">无法将诊断数据保存为 %1：%2
数据仍然保留，请尝试其他文件。</translation>
    </message>
</context>
<context>
    <name>diagnosticDatalMeasureClass</name>
    <message>
        <location filename="../diagnostics/forms/diagnosticdatameasure.ui" line="+7"/>
        <source>Data Count</source>
        <translation>数据计数</translation>
    </message>
</context>
<context>
    <name>dynamicDataCapt</name>
    <message>
        <location filename="../service/forms/dynamicDataCapt.ui" line="+6"/>
        <source>Data capture parameter dialog</source>
        <translation>数据采集参数对话框</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select parameters for data collection</source>
        <translation>选择要采集的参数</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>color:black</source>
        <translation>color:black</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BasePhotoXInt</source>
        <translation>BasePhotoXInt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADM Intensity</source>
        <translation>ADM 强度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air Temp</source>
        <translation>气温</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Op Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BasePhototXDist</source>
        <translation>BasePhototXDist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADM Dist</source>
        <translation>ADM 距离</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air Pressure</source>
        <translation>气压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Base El</source>
        <translation>基座俯仰角</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BasePhotoYInt</source>
        <translation>BasePhotoYInt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tube Intensity</source>
        <translation>激光管强度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air Humidity</source>
        <translation>空气湿度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Base Az</source>
        <translation>基座方位角</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BasePhotoYDist</source>
        <translation>BasePhotoYDist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADM Temp1</source>
        <translation>ADM 温度1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mat Temp1</source>
        <translation>材料温度1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Laser Dist</source>
        <translation>激光距离</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BaseTiltX</source>
        <translation>BaseTiltX</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADM Temp2</source>
        <translation>ADM 温度2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BaseTiltY</source>
        <translation>BaseTiltY</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unselect All</source>
        <translation>全部取消选择</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Points:</source>
        <translation>点数：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rate:</source>
        <translation>速率：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../core/CaptureColumnTable.cpp" line="+84"/>
        <source>TIME </source>
        <translation>TIME </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation_Mode </source>
        <translation>Operation_Mode </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>EL </source>
        <translation>EL </translation>
    </message>
    <message>
        <location line="-1"/>
        <source>AZ </source>
        <translation>AZ </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PHOTOX-DISP </source>
        <translation>PHOTOX-DISP </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PHOTOX-INT </source>
        <translation>PHOTOX-INT </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PHOTOY-DISP </source>
        <translation>PHOTOY-DISP </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PHOTOY-INT </source>
        <translation>PHOTOY-INT </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TiltX </source>
        <translation>TiltX </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TiltY </source>
        <translation>TiltY </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Laser_Distance </source>
        <translation>Laser_Distance </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Distance_Error </source>
        <translation>Distance_Error </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path_Error </source>
        <translation>Path_Error </translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Air_Temp(C) </source>
        <translation>Air_Temp(C) </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air_Pressure(mmHg) </source>
        <translation>Air_Pressure(mmHg) </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Material_Temp1(C) </source>
        <translation>Material_Temp1(C) </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADM_Distance(mm) </source>
        <translation>ADM_Distance(mm) </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADM_Intensity(V) </source>
        <translation>ADM_Intensity(V) </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADM_Temp1(V) </source>
        <translation>ADM_Temp1(V) </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADM_Temp2 </source>
        <translation>ADM_Temp2 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LASERTube_Int </source>
        <translation>LASERTube_Int </translation>
    </message>
    <message>
        <location filename="../service/dynamicDataCapt.cpp" line="+82"/>
        <source>Choose Rate</source>
        <translation>选择速率</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>167</source>
        <translation>167</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>333</source>
        <translation>333</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Please check input point number is correct.</source>
        <translation>请检查输入的点数是否正确。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please check the parameter number /or rate input is correct.</source>
        <translation>请检查参数个数和/或速率输入是否正确。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The memory allocation failed.</source>
        <translation>内存分配失败。</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The data capture could not start: %1</source>
        <translation>数据采集无法启动：%1</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>A data capture is running (%1 of %2 records taken). Closing the window stops it and the records taken so far are not saved.
Close anyway?</source>
        <translation>数据采集正在进行（已采集 %1 / %2 条记录）。关闭窗口将停止采集，已采集的记录不会保存。
仍要关闭吗？</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Records without a valid distance: %1</source>
        <translation>没有有效距离的记录：%1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The data capture has ended: another capture took the tracker&apos;s data collection.</source>
        <translation>数据采集已结束：另一采集占用了跟踪仪的数据采集。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The data capture has ended: the tracker is no longer connected.</source>
        <translation>数据采集已结束：跟踪仪已不再连接。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The data capture has ended: the tracker holds it no longer (it was restarted, or a fault ended it).</source>
        <translation>数据采集已结束：跟踪仪已不再保持该采集（跟踪仪已重新启动，或因故障而结束）。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No record came.</source>
        <translation>没有收到任何记录。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Records that came: %1 of %2. They are offered for saving.</source>
        <translation>已收到的记录：%1 / %2 条。可以保存这些记录。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Pathmor Data Log</source>
        <translation>Pathmor Data Log</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tracker S/N: %1</source>
        <translation>Tracker S/N: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PacketSize: %1, Record: %2</source>
        <translation>PacketSize: %1, Record: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created: %1</source>
        <translation>Created: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duration: %1s, Period: %2ms, DataSet: %3</source>
        <translation>Duration: %1s, Period: %2ms, DataSet: %3</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="vanished">保存文件</translation>
    </message>
    <message>
        <source>The data log could not be saved to %1: %2
The records are kept: please choose another name.</source>
        <translation type="vanished">无法将数据日志保存到 %1：%2
记录已保留：请选择其他名称。</translation>
    </message>
    <message>
        <source>Records captured and not saved: %1. Without a file name they are discarded.
Discard them anyway?</source>
        <translation type="vanished">已采集但未保存的记录：%1 条。没有文件名时，这些记录将被丢弃。
仍要丢弃吗？</translation>
    </message>
    <message>
        <source>The data log could not be saved to %1: %2</source>
        <translation type="vanished">无法将数据日志保存到 %1：%2</translation>
    </message>
</context>
<context>
    <name>dynamicDataDialog</name>
    <message>
        <location filename="../service/forms/dynamicDataDialog.ui" line="+7"/>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tracking Sensor</source>
        <translation>跟踪传感器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>X-Intensity(bit):</source>
        <translation>X 强度(bit)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>X-Distance(bit):</source>
        <translation>X 距离(bit)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Y-Intensity(bit):</source>
        <translation>Y 强度(bit)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Y-Distance(bit):</source>
        <translation>Y 距离(bit)：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>environment Sensor</source>
        <translation>环境传感器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Air Temp(c):</source>
        <translation>气温(c)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Humidity(%):</source>
        <translation>湿度(%)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pressure(mmHg):</source>
        <translation>气压(mmHg)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Material Temp(c):</source>
        <translation>材料温度(c)：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Shaft Data</source>
        <translation>轴系数据</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ADM Intensity(v):</source>
        <translation>ADM 强度(v)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tube Intensity(v):</source>
        <translation>激光管强度(v)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ADM Temp(c):</source>
        <translation>ADM 温度(c)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shaft Temp(c):</source>
        <translation>轴系温度(c)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tube Temp(c):</source>
        <translation>激光管温度(c)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ADM Distance(mm):</source>
        <translation>ADM 距离(mm)：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Level Sensor</source>
        <translation>水平传感器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>X Level(bit):</source>
        <translation>X 水平(bit)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Y Level(bit):</source>
        <translation>Y 水平(bit)：</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <source>Capture Data</source>
        <translation>采集数据</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No tracker answers: no values are shown.</source>
        <translation>没有跟踪仪应答：不显示任何值。</translation>
    </message>
</context>
<context>
    <name>dynamicDataDlg</name>
    <message>
        <location filename="../service/dynamicDataDlg.cpp" line="+105"/>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Air Temp(%1):</source>
        <translation>气温(%1)：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Material Temp(%1):</source>
        <translation>材料温度(%1)：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADM Temp(%1):</source>
        <translation>ADM 温度(%1)：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shaft Temp(%1):</source>
        <translation>轴系温度(%1)：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tube Temp(%1):</source>
        <translation>激光管温度(%1)：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADM Distance(%1):</source>
        <translation>ADM 距离(%1)：</translation>
    </message>
</context>
<context>
    <name>dynamicIntro</name>
    <message>
        <location filename="../diagnostics/dynamicIntro.cpp" line="+32"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>dynamicIntroClass</name>
    <message>
        <location filename="../diagnostics/forms/dynamicIntro.ui" line="+13"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;&lt;span style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;Dynamic Data Collection. &lt;/span&gt;&lt;/p&gt;
&lt;p&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p&gt;&lt;span style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;Enter total number of points to be collected.&lt;/span&gt;&lt;/p&gt;
&lt;p&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p&gt;&lt;span style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;Enter the number of points to be collected per second, maximum value is 1000.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;&lt;span style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;动态数据采集。&lt;/span&gt;&lt;/p&gt;
&lt;p&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p&gt;&lt;span style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;请输入要采集的总点数。&lt;/span&gt;&lt;/p&gt;
&lt;p&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p&gt;&lt;span style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;请输入每秒采集的点数，最大值为 1000。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Input data</source>
        <translation>输入数据</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter Number of Points </source>
        <translation>输入点数 </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sampling Frequency (Points per second)  </source>
        <translation>采样频率 (每秒点数)  </translation>
    </message>
</context>
<context>
    <name>dynamicMeasure</name>
    <message>
        <location filename="../diagnostics/dynamicMeasure.cpp" line="+53"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Cannot  allocate memory: %1, Please enter less number of points</source>
        <translation>无法分配内存：%1，请输入较少的点数</translation>
    </message>
    <message>
        <source>The beam was lost: %1 records without a valid distance are left out.</source>
        <translation type="vanished">光束曾丢失：%1 条没有有效距离的记录已被剔除。</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>No record holds a valid distance: the beam was lost. Nothing is saved.</source>
        <translation>没有记录含有有效距离：光束已丢失。未保存任何内容。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Dynamic_Data (*.csv)</source>
        <translation>动态数据 (*.csv)</translation>
    </message>
</context>
<context>
    <name>dynamiclMeasureClass</name>
    <message>
        <location filename="../diagnostics/forms/dynamicMeasure.ui" line="+12"/>
        <source>Data Count</source>
        <translation>数据计数</translation>
    </message>
</context>
<context>
    <name>homeManager</name>
    <message>
        <location filename="../common/homeManager.cpp" line="+79"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Az</source>
        <translation>方位角</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>El</source>
        <translation>俯仰角</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IFM</source>
        <translation>IFM</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bird Bath</source>
        <translation>鸟巢</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DefaultHome_3(7/8 inch)</source>
        <translation>默认原点_3 (7/8 inch)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DefaultHome_2(0.5 inch)</source>
        <translation>默认原点_2 (0.5 inch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DefaultHome_1(1.5 inch)</source>
        <translation>默认原点_1 (1.5 inch)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remote Home</source>
        <translation>远程原点</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>RemoteHome_%1</source>
        <translation>远程原点_%1</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Error: Could not create a registry key. 
Please run as administrator if you want to save the position.</source>
        <translation>错误：无法创建注册表项。
如需保存该位置，请以管理员身份运行。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remote Home Position Saved</source>
        <translation>远程原点位置已保存</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Remote Home Position Deleted</source>
        <translation>远程原点位置已删除</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The stored remote home position could not be removed.</source>
        <translation>无法删除已保存的远程原点位置。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The tracker is not in tracking mode or the distance is not good.</source>
        <translation>跟踪仪未处于跟踪模式，或距离读数不可靠。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please check.</source>
        <translation>请检查。</translation>
    </message>
</context>
<context>
    <name>homeManagerClass</name>
    <message>
        <location filename="../common/forms/homeManager.ui" line="+12"/>
        <source>Home Manager</source>
        <translation>原点管理器</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Go Home</source>
        <translation>回到原点</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Position</source>
        <translation>保存位置</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auto Home</source>
        <translation>自动回原点</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>intro1PQVC</name>
    <message>
        <location filename="../geometry/intro1PQVC.cpp" line="+14"/>
        <source>One Point QVC Introduction</source>
        <translation>单点 QVC 简介</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 Point QVC is adviced to be conducted when the SMR is beyond 2m from the tracker at +/- 5deg elevation.</source>
        <translation>建议在 SMR 距跟踪仪 2m 以上、俯仰角在 +/- 5deg 以内时进行单点 QVC。</translation>
    </message>
</context>
<context>
    <name>intro1PQVCClass</name>
    <message>
        <location filename="../geometry/forms/intro1pqvc.ui" line="+14"/>
        <source>1 Point QVC Wizard</source>
        <translation>单点 QVC 向导</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;1 Point QVC is adviced to be conducted when the SMR is beyond 2 meters from the tracker. However, the distance has to be valid and tracker has to be in tracking mode. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;建议在 SMR 距跟踪仪 2 米以上时进行单点 QVC。同时，距离读数必须有效，且跟踪仪须处于跟踪模式。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>introPage</name>
    <message>
        <location filename="../adm/forms/alcintropage.ui" line="+23"/>
        <source>&lt;p style=&quot;font-family:&apos;MS Shell Dlg 2&apos;; font-size:12pt; font-weight:600; color:#000000;&quot;&gt;If you are calibrating a 50m or 80m Veltar Pro Tracker, take 10 calibration point locations as recommended at a distance of 2.5m, 5m, 10m, 15m, 20m, 25m, 30m, 35m, 40m, and 45m if the space permits.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-family:&apos;MS Shell Dlg 2&apos;; font-size:12pt; font-weight:600; color:#000000;&quot;&gt;校准 50m 或 80m 的 Veltar Pro Tracker 时，如场地允许，建议在 2.5m、5m、10m、15m、20m、25m、30m、35m、40m 和 45m 距离处采集 10 个校准点。&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+10"/>
        <location line="+19"/>
        <location line="+8"/>
        <location line="+6"/>
        <source>color:black;font-weight:bold</source>
        <translation>color:black;font-weight:bold</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Number of Points to Collect:</source>
        <translation>采集点数：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>font-weight:bold</source>
        <translation>font-weight:bold</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To take a point when the target is stationary</source>
        <translation>在目标静止时采集点</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pick Stable Point</source>
        <translation>拾取稳定点</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pick Manually</source>
        <translation>手动拾取</translation>
    </message>
</context>
<context>
    <name>laseralignDialog</name>
    <message>
        <location filename="../service/forms/laseraligndlg.ui" line="+9"/>
        <source>Laser Alignment</source>
        <translation>激光对准</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Track</source>
        <translation>跟踪</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Position</source>
        <translation>定位</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Power Off</source>
        <translation>电源关</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Realtime Data</source>
        <translation>实时数据</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Laser Distance:</source>
        <translation>激光距离：</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Shaft Temperature:</source>
        <translation>轴系温度：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vx (b):</source>
        <translation>Vx (b)：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vx (v):</source>
        <translation>Vx (v)：</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Vx Offset:</source>
        <translation>Vx 偏移：</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+44"/>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+44"/>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Vy (b):</source>
        <translation>Vy (b)：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vy (v):</source>
        <translation>Vy (v)：</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Vy Offset:</source>
        <translation>Vy 偏移：</translation>
    </message>
</context>
<context>
    <name>laseraligndlg</name>
    <message>
        <location filename="../service/laseraligndlg.cpp" line="+74"/>
        <source>Error: Didn&apos;t connect tarcker!</source>
        <translation>错误：未连接跟踪仪！</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Lissajous curve for Laser Alignment</source>
        <translation>激光对准的李萨如曲线</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cosine</source>
        <translation>余弦</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sine</source>
        <translation>正弦</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Error: Set Mode to Idle Failed! Error : %1</source>
        <translation>错误：设置为空闲模式失败！错误：%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error: Set Mode to Position Failed! Error : %1</source>
        <translation>错误：设置为定位模式失败！错误：%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error: Set Mode to Track Failed! Error : %1</source>
        <translation>错误：设置为跟踪模式失败！错误：%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error: Power Enable Failed! Error : %1</source>
        <translation>错误：电源使能失败！错误：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Power On</source>
        <translation>电源开</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error: Power Disable Failed! Error : %1</source>
        <translation>错误：电源禁用失败！错误：%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Power Off</source>
        <translation>电源关</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error: The laser parameters have not been read from the tracker yet!</source>
        <translation>错误：尚未从跟踪仪读取激光参数！</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error: %1 is not a number !</source>
        <translation>错误：%1 不是数字！</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error: %1 &lt; 0 !</source>
        <translation>错误：%1 &lt; 0！</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error: %1 &gt; 3.3 !</source>
        <translation>错误：%1 &gt; 3.3！</translation>
    </message>
</context>
<context>
    <name>loginDlg</name>
    <message>
        <location filename="../common/loginDlg.cpp" line="+61"/>
        <source>Enter correct old username and old password. Try again.</source>
        <translation>请输入正确的旧用户名和旧密码，然后重试。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The new username and password could not be stored. The old ones are still in force.</source>
        <translation>无法保存新的用户名和密码，原用户名和密码仍然有效。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password reset successful.</source>
        <translation>密码重置成功。</translation>
    </message>
</context>
<context>
    <name>loginDlgClass</name>
    <message>
        <location filename="../common/forms/loginDlg.ui" line="+9"/>
        <location line="+41"/>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Login for Administrator privileges</source>
        <translation>登录以获取管理员权限</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Reset Username/Password</source>
        <translation>重置用户名/密码</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Old Username</source>
        <translation>旧用户名</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Old Password</source>
        <translation>旧密码</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>New Username</source>
        <translation>新用户名</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
</context>
<context>
    <name>measure1PQVC</name>
    <message>
        <location filename="../geometry/measure1PQVC.cpp" line="+16"/>
        <source>One Point QVC Procedure</source>
        <translation>单点 QVC 过程</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Measure</source>
        <translation>测量</translation>
    </message>
</context>
<context>
    <name>measure1PQVCClass</name>
    <message>
        <location filename="../geometry/forms/measure1pqvc.ui" line="+14"/>
        <source>1 Point QVC Procedure</source>
        <translation>单点 QVC 过程</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>background-color:qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(87, 0, 0, 255), stop:1 rgba(150, 0, 10, 255))</source>
        <translation>background-color:qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(87, 0, 0, 255), stop:1 rgba(150, 0, 10, 255))</translation>
    </message>
</context>
<context>
    <name>memFile</name>
    <message>
        <location filename="../core/memFile.cpp" line="+17"/>
        <source><byte value="xd"/>
</source>
        <translation><byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 on %2</source>
        <translation>%2 %1</translation>
    </message>
</context>
<context>
    <name>newreport</name>
    <message>
        <location filename="../common/newreport.cpp" line="+19"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>nv_encoder_calib</name>
    <message>
        <location filename="../service/nv_encoder_calib.cpp" line="+68"/>
        <source>Lissajous curve for Encoder Calibration</source>
        <translation>编码器校准的李萨如曲线</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cosine</source>
        <translation>余弦</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sine</source>
        <translation>正弦</translation>
    </message>
</context>
<context>
    <name>nv_encodercal</name>
    <message>
        <location filename="../service/forms/nv_encoder_calib.ui" line="+9"/>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ENCODER CALIBRATION</source>
        <translation>编码器校准</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>AZ</source>
        <translation>方位角</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>EL</source>
        <translation>俯仰角</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>AZ - DIFF</source>
        <translation>方位角 - 差值</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>EL - DIFF</source>
        <translation>俯仰角 - 差值</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Az - R1</source>
        <translation>方位角 - R1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>AZ - R2</source>
        <translation>方位角 - R2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>EL - R1</source>
        <translation>俯仰角 - R1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>EL - R2</source>
        <translation>俯仰角 - R2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enable_R1</source>
        <translation>启用_R1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Dual Enable</source>
        <translation>双读头启用</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Toggle Mode</source>
        <translation>切换模式</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CAL</source>
        <translation>校准</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>font: bold 8pt;</source>
        <translation>font: bold 8pt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>pidcalidlg</name>
    <message>
        <location filename="../service/pidcalidlg.cpp" line="+45"/>
        <source>Proportional</source>
        <translation>比例</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Integral</source>
        <translation>积分</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Derivative</source>
        <translation>微分</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Windup</source>
        <translation>积分饱和</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Damping</source>
        <translation>阻尼</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tachometer Gain</source>
        <translation>测速增益</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Tracking</source>
        <translation>跟踪</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Servo</source>
        <translation>伺服</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preload</source>
        <translation>预载</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The tracker reported a gain that is not a number.</source>
        <translation>跟踪仪报告的增益不是数字。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The gains in force of the selected loop could not be read from the tracker. %1

Update stays unavailable for this loop until they are read: select the loop again to read them, or write the defaults with Default.</source>
        <translation>无法从跟踪仪读取所选回路当前生效的增益。%1

在读取这些增益之前，此回路无法“更新”：请重新选择该回路以读取增益，或用“默认”写入默认值。</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>%1 must be a number from %2 to %3.</source>
        <translation>%1必须是 %2 到 %3 之间的数值。</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Error: Power Enable Failed!</source>
        <translation>错误：电源使能失败！</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error: Power Disable Failed!</source>
        <translation>错误：电源禁用失败！</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>ViewXY</source>
        <translation>XY 视图</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AZ</source>
        <translation>方位角</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EL</source>
        <translation>俯仰角</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Response Curve</source>
        <translation>响应曲线</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Response</source>
        <translation>响应</translation>
    </message>
</context>
<context>
    <name>realtimedatadlg</name>
    <message>
        <location filename="../diagnostics/realtimedatadlg.cpp" line="+29"/>
        <source>AZDiff:	%1
</source>
        <translation>AZDiff:	%1
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ELDiff:	%1
</source>
        <translation>ELDiff:	%1
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AZR1Cos:	%1
</source>
        <translation>AZR1Cos:	%1
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AZR1Sin:	%1
</source>
        <translation>AZR1Sin:	%1
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AZR2Cos:	%1
</source>
        <translation>AZR2Cos:	%1
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AZR2Sin:	%1
</source>
        <translation>AZR2Sin:	%1
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ELR1Cos:	%1
</source>
        <translation>ELR1Cos:	%1
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ELR1Sin:	%1
</source>
        <translation>ELR1Sin:	%1
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ELR2Cos:	%1
</source>
        <translation>ELR2Cos:	%1
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ELR2Sin:	%1
</source>
        <translation>ELR2Sin:	%1
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BasePhotoX:	%1
</source>
        <translation>BasePhotoX:	%1
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BasePhotoY:	%1
</source>
        <translation>BasePhotoY:	%1
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CurPosX:	%1
</source>
        <translation>CurPosX:	%1
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CurPosY:	%1
</source>
        <translation>CurPosY:	%1
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HeartBeat:	%1
</source>
        <translation>心跳:	%1
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode:	%1
</source>
        <translation>模式:	%1
</translation>
    </message>
</context>
<context>
    <name>reportClass</name>
    <message>
        <location filename="../common/forms/newreport.ui" line="+18"/>
        <source>Report</source>
        <translation>报告</translation>
    </message>
</context>
<context>
    <name>reportpage</name>
    <message>
        <location filename="../common/reportpage.cpp" line="+72"/>
        <source>ORV Tracker Report</source>
        <translation>ORV 跟踪仪报告</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+5"/>
        <source>Export to PDF</source>
        <translation>导出为 PDF</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>*.pdf</source>
        <translation>*.pdf</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否要替换它？</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The report could not be saved as &quot;%1&quot;:
%2
Please choose another file.</source>
        <translation>无法将报告保存为“%1”：
%2
请选择其他文件。</translation>
    </message>
</context>
<context>
    <name>reportpageClass</name>
    <message>
        <location filename="../common/forms/reportpage.ui" line="+15"/>
        <source>View Report</source>
        <translation>查看报告</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>rtdataDialog</name>
    <message>
        <location filename="../diagnostics/forms/rtdatadialog.ui" line="+6"/>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>sigmaIntro</name>
    <message>
        <location filename="../diagnostics/sigmaIntro.cpp" line="+36"/>
        <source>The input value should be between 1 to 10 second.</source>
        <translation>输入值应在 1 到 10 秒之间。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Trigger</source>
        <translation>触发</translation>
    </message>
</context>
<context>
    <name>sigmaMeasure</name>
    <message>
        <location filename="../diagnostics/sigmaMeasure.cpp" line="+66"/>
        <source>Trigger</source>
        <translation>触发</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>The beam was broken while the result was measured: it is not counted. Trigger again.</source>
        <translation>测量该结果时光束中断：该结果不计入。请再次触发。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Average Error(%1)</source>
        <translation>平均误差(%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum Error(%1)</source>
        <translation>最大误差(%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RMS Error(%1)</source>
        <translation>RMS 误差(%1)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No Sigma Measurement Data Collected.</source>
        <translation>未采集到 Sigma 测量数据。</translation>
    </message>
</context>
<context>
    <name>sigmaMeasureClass</name>
    <message>
        <location filename="../diagnostics/forms/sigmaMeasure.ui" line="+8"/>
        <source>Sigma Measurement Procedure</source>
        <translation>Sigma 测量过程</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Data Count</source>
        <translation>数据计数</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Sigma Error</source>
        <translation>Sigma 误差</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Average Error</source>
        <translation>平均误差</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Maximum Error</source>
        <translation>最大误差</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>RMS Error</source>
        <translation>RMS 误差</translation>
    </message>
</context>
<context>
    <name>smrCheckBB</name>
    <message>
        <location filename="../geometry/forms/smrcheckbb.ui" line="+14"/>
        <source>SMR Check at BirdBath Position</source>
        <translation>在鸟巢位置进行 SMR 检查</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+43"/>
        <source>color:black;font-weight:bold</source>
        <translation>color:black;font-weight:bold</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Tilting SMR Degree:</source>
        <translation>SMR 倾斜角度：</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>REALTIME INFO</source>
        <translation>实时信息</translation>
    </message>
</context>
<context>
    <name>smrCheckInput</name>
    <message>
        <location filename="../geometry/forms/smrcheckinput.ui" line="+14"/>
        <source>SMR Check Input Information</source>
        <translation>SMR 检查输入信息</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;You have to enter SMR serial number and chose the SRM size before do SMR check. &lt;/p&gt;&lt;p&gt;&lt;img src=&quot;:/rsc/image/smrCheckIntro.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;进行 SMR 检查前，须输入 SMR 序列号并选择 SMR 尺寸。&lt;/p&gt;&lt;p&gt;&lt;img src=&quot;:/rsc/image/smrCheckIntro.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>color:black;font-weight:bold</source>
        <translation>color:black;font-weight:bold</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter SMR Serial Number and Choose the size</source>
        <translation>输入 SMR 序列号并选择尺寸</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>1.5 Inch SMR</source>
        <translation>1.5 英寸 SMR</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>0.5 Inch SMR</source>
        <translation>0.5 英寸 SMR</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>7/8 Inch SMR</source>
        <translation>7/8 英寸 SMR</translation>
    </message>
</context>
<context>
    <name>smrCheckResult</name>
    <message>
        <location filename="../geometry/forms/smrcheckresult.ui" line="+14"/>
        <source>SMR Check Result</source>
        <translation>SMR 检查结果</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;Result:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;font-size:12pt; font-weight:600; color:#000000;&quot;&gt;结果：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>staticIntro</name>
    <message>
        <location filename="../diagnostics/staticIntro.cpp" line="+29"/>
        <source>Trigger</source>
        <translation>触发</translation>
    </message>
</context>
<context>
    <name>staticIntroClass</name>
    <message>
        <location filename="../diagnostics/forms/staticintro.ui" line="+7"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; color:#000000;&quot;&gt;Static Data Collection.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; color:#000000;&quot;&gt;Enter number of points you wish to collect and average period of data collection(both numbers should be greater than 0). &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; color:#000000;&quot;&gt;Click &apos;Next&apos; if you choose to keep default values. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; color:#000000;&quot;&gt;静态数据采集。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; color:#000000;&quot;&gt;请输入要采集的点数和数据采集的平均周期（两者均须大于 0）。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; color:#000000;&quot;&gt;如保留默认值，请直接单击“下一步”。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Input data</source>
        <translation>输入数据</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>color:black;font-weight:bold</source>
        <translation>color:black;font-weight:bold</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sample Points</source>
        <translation>采样点数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average Period (s)</source>
        <translation>平均周期 (s)</translation>
    </message>
</context>
<context>
    <name>staticMeasure</name>
    <message>
        <location filename="../diagnostics/staticMeasure.cpp" line="+60"/>
        <source>Trigger</source>
        <translation>触发</translation>
    </message>
    <message>
        <source>Cannot allocate memory: %1</source>
        <translation type="vanished">无法分配内存：%1</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>The automatic point was refused: %1</source>
        <translation>自动采点被拒绝：%1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Points not counted, the beam having left the target while they were averaged: %1</source>
        <translation>因平均期间光束离开靶球而未计入的点：%1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Static data collection complete</source>
        <translation>静态数据采集完成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Static data collection complete: %1 points</source>
        <translation>静态数据采集完成：%1 个点</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No Static Measurement Data Collected.</source>
        <translation>未采集到静态测量数据。</translation>
    </message>
</context>
<context>
    <name>staticMeasureClass</name>
    <message>
        <location filename="../diagnostics/forms/staticmeasure.ui" line="+7"/>
        <source>Data Count</source>
        <translation>数据计数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>background-color:qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(87, 0, 0, 255), stop:1 rgba(150, 0, 10, 255))</source>
        <translation>background-color:qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(87, 0, 0, 255), stop:1 rgba(150, 0, 10, 255))</translation>
    </message>
</context>
<context>
    <name>trkDialog</name>
    <message>
        <location filename="../adm/trkDialog.cpp" line="+34"/>
        <source>IFM Distance</source>
        <translation>IFM 距离</translation>
    </message>
</context>
<context>
    <name>ttlIntro</name>
    <message>
        <location filename="../diagnostics/ttlIntro.cpp" line="+9"/>
        <source>TTL Measurement Introduction</source>
        <translation>TTL 测量简介</translation>
    </message>
</context>
<context>
    <name>ttlIntroClass</name>
    <message>
        <location filename="../diagnostics/forms/ttlintro.ui" line="+7"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; color:#000000;&quot;&gt;TTL Data Collection. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; color:#000000;&quot;&gt;Enter the number of points you wish to collect(greater than 0). &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; color:#000000;&quot;&gt;Make sure the TTL signal generator output is connected to the Trigger outlet port of the Tracker/Zandrix controller.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; color:#000000;&quot;&gt;TTL 数据采集。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; color:#000000;&quot;&gt;请输入要采集的点数（大于 0）。&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p style=&quot;margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; color:#000000;&quot;&gt;确保 TTL 信号发生器的输出已连接到跟踪仪/Zandrix 控制器的触发输出端口。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Input data</source>
        <translation>输入数据</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>color:black;font-weight:bold</source>
        <translation>color:black;font-weight:bold</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter Number of Points to Measure</source>
        <translation>输入要测量的点数</translation>
    </message>
</context>
<context>
    <name>ttlMeasure</name>
    <message>
        <location filename="../diagnostics/ttlMeasure.cpp" line="+22"/>
        <source>TTL Data Measurement</source>
        <translation>TTL 数据测量</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Cannot allocate memory: %1</source>
        <translation type="vanished">无法分配内存：%1</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>No TTL Measurement Data Collected.</source>
        <translation>未采集到 TTL 测量数据。</translation>
    </message>
</context>
<context>
    <name>ttlMeasureClass</name>
    <message>
        <location filename="../diagnostics/forms/ttlmeasure.ui" line="+7"/>
        <source>Trigger Count</source>
        <translation>触发计数</translation>
    </message>
</context>
<context>
    <name>vdiClass</name>
    <message>
        <location filename="../app/forms/mainwindow.ui" line="+8"/>
        <source>VeltarCAL-Pro Calibration</source>
        <translation>VeltarCAL-Pro 校准</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Operations</source>
        <translation>操作</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Data Collection</source>
        <translation>数据采集</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Users</source>
        <translation>用户</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operate as an Administrator</source>
        <translation>以管理员身份操作</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+343"/>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <location line="-335"/>
        <location line="+118"/>
        <location line="+73"/>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <location line="-185"/>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>NV</source>
        <translation>NV</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Operation Bar</source>
        <translation>操作栏</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>System Check</source>
        <translation>系统检查</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Start QVC</source>
        <translation>开始 QVC</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+17"/>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Start ADM Calibration Verification</source>
        <translation>开始 ADM 校准验证</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ADM Verify</source>
        <translation>ADM 验证</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+96"/>
        <source>Generate Report</source>
        <translation>生成报告</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Home</source>
        <translation>回到原点</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Accessory Search</source>
        <translation>附件搜索</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Jog</source>
        <translation>点动</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Home Manager</source>
        <translation>原点管理器</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+110"/>
        <source>Virtual Level</source>
        <translation>虚拟调平</translation>
    </message>
    <message>
        <location line="-106"/>
        <source>Target Search</source>
        <translation>目标搜索</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switch Coordinates</source>
        <translation>切换坐标</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tracker</source>
        <translation>跟踪仪</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ADM Calibration</source>
        <translation>ADM 校准</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+66"/>
        <location line="+109"/>
        <source>ADM Verification</source>
        <translation>ADM 验证</translation>
    </message>
    <message>
        <location line="-170"/>
        <location line="+64"/>
        <source>One Point QVC</source>
        <translation>单点 QVC</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Front-Back Sight Check</source>
        <translation>正倒镜检查</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quick Volumetric Calibration</source>
        <translation>快速体积校准</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sigma Measurement</source>
        <translation>Sigma 测量</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dynamic Measurement</source>
        <translation>动态测量</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TTL Data</source>
        <translation>TTL 数据</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Comprehensive</source>
        <translation>综合</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calibration Report</source>
        <translation>校准报告</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Troubleshoot</source>
        <translation>故障排查</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Birdbath Calibration</source>
        <translation>鸟巢校准</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Full F/B</source>
        <translation>完整正倒镜</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>12 Point F/b</source>
        <translation>12 点正倒镜</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Static/Stable  Measurement</source>
        <translation>静态/稳定测量</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>VeltarCAL-Pro Software</source>
        <translation>VeltarCAL-Pro 软件</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Front Back Sight Check</source>
        <translation>正倒镜检查</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+76"/>
        <source>Normal</source>
        <translation>普通用户</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Custom Selection</source>
        <translation>自定义选择</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Probe Calibration</source>
        <translation>测头校准</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Encoder Calibration</source>
        <translation>编码器校准</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PID Calibration</source>
        <translation>PID 校准</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Realtime Data</source>
        <translation>实时数据</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Laser Alignment</source>
        <translation>激光对准</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dynamic Data</source>
        <translation>动态数据</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ATC</source>
        <translation>ATC</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SMR Check</source>
        <translation>SMR 检查</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Diagnostic Data</source>
        <translation>诊断数据</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data Logging</source>
        <translation>数据记录</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PRM Recovery</source>
        <translation>PRM 恢复</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Probe Scanning</source>
        <translation>测头扫描</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Abort Task</source>
        <translation>中止任务</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Wireless Accessory Signal Indicator</source>
        <translation>打开无线附件信号指示器</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Trigger</source>
        <translation>触发(&amp;T)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Offset Calibration</source>
        <translation>偏置校准(&amp;O)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Global Compensation</source>
        <translation>全局补偿(&amp;G)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Attitude Angles</source>
        <translation>姿态角(&amp;A)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Start Measure</source>
        <translation>开始测量(&amp;S)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>S&amp;top Measure</source>
        <translation>停止测量(&amp;T)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Power</source>
        <translation>电源</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Advance</source>
        <translation>高级</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>12 Point QVC</source>
        <translation>12 点 QVC</translation>
    </message>
    <message>
        <location line="-253"/>
        <location line="+256"/>
        <source>Full QVC</source>
        <translation>完整 QVC</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>12 Point F/B Check</source>
        <translation>12 点正倒镜检查</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Plimcal-Logo</source>
        <translation>Plimcal-Logo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Check Wireless LoopBack</source>
        <translation>检查无线回环</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tuning</source>
        <translation>整定</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Camera Manager</source>
        <translation>相机管理器</translation>
    </message>
</context>
</TS>
