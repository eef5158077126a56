#include "app/plotter/PlotSendCheck.h"

#include "app/plotter/PlotterTexts.h"
#include "platform/device/TCutterTextReader.h"
#include "platform/system/TPromptService.h"

namespace kdraw {

bool ConfirmPlotterSend(std::string_view bytes, int xStepsPerInch, int yStepsPerInch)
{
    const kredix::TMoveRisks risks = kredix::SendRisksOfCutterText(bytes, xStepsPerInch, yStepsPerInch);
    const QString metres = QString::number(kredix::kFarMoveLimitMm / 1000);
    QString question;
    if (risks.FarMoves.Count > 0)
        question = texts::kFarMovesSend.arg(metres, risks.FarMoves.FirstText);
    else if (risks.UnreadCount > 0)
        question = texts::kUnreadSend.arg(metres, risks.FirstUnreadText);
    else
        return true;
    return kredix::Prompts().ConfirmDefaultNo(question, kredix::TMsgDlgType::mtWarning);
}

} // namespace kdraw
