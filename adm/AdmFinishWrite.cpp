#include "AdmFinishWrite.h"

#include <orvinterface/CDevController.h>

QList<PrmWriteBack::Update> AdmFinishWrite::updates(const AdmUserParams &beforeFinish, PrmWriteBack::Call writeNew)
{
    // An update that fails is not taken back, but a step of writeNew may fail after an earlier
    // one changed the parameters: the first update changes nothing and stands for the undo alone.
    const auto putBack = [beforeFinish](CDevController &controller) {
        int result = controller.updateAdmUserParam(beforeFinish.value);
        if (result == ORV_OK)
            result = controller.parsePRMFile();
        if (result == ORV_OK)
            result = controller.call_InitADM();
        return result;
    };
    return {PrmWriteBack::Update{[](CDevController &) { return int(ORV_OK); }, putBack},
            PrmWriteBack::Update{std::move(writeNew), {}}};
}
