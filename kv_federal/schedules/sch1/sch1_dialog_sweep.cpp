// How a sweep over the library opens the control library's dialogs that Schedule 1 shows: the
// adoption-expense worksheet on the schedule's six expense fields and line 313, and the
// disability-transfer sheet with a page on each dependant's transfer record.
#include "kv_control/dialogsweep.h"
#include "kv_control/hostui.h"
#include "kv_control/schedule_dialogs.h"
#include "kv_control/year2014.h"
#include "kv_federal/schedules/sch1/taxdata_sch1.h"

namespace {

constexpr UINT IDS_DISABILITY_TRANSFER_SHEET = 62740;
constexpr UINT IDS_DISABILITY_TRANSFER_PAGE1 = 62741;
constexpr UINT IDD_DISABILITY_TRANSFER_PAGE = 5008;

void OpenAdoptionWorksheet(KV_SWEPTDIALOG &r) {
    TaxData_Sch1 s;
    CWSAdoptionAmountDlg dlg(&s.fld_Adopt_ExpAmt_1, &s.fld_Adopt_ExpAmt_2, &s.fld_Adopt_ExpAmt_3,
                             &s.fld_Adopt_ExpAmt_4, &s.fld_Adopt_ExpAmt_5, &s.fld_Adopt_ExpAmt_6, &s.fld_313,
                             year2014::ADOPTION_LIMIT_PER_CHILD, nullptr);
    CScriptedHostUI host;
    host.OnModal(IDD_WS_ADOPTION_AMOUNT, [&](CDialogDriver &d) {
        r.bOpened = true;
        r.Record(dlg);
        d.PressCancel();
    });
    dlg.DoModal();
}

void OpenDisabilityTransferSheet(KV_SWEPTDIALOG &r) {
    TaxData_Sch1 s;
    CWSDisabilityTransAmtPpg page1(&s.m_disabilityTransfer[0], IDS_DISABILITY_TRANSFER_PAGE1, true,
                                   IDD_DISABILITY_TRANSFER_PAGE);
    CWSDisabilityTransAmtPpg page2(&s.m_disabilityTransfer[1], IDS_DISABILITY_TRANSFER_PAGE1 + 1, true,
                                   IDD_DISABILITY_TRANSFER_PAGE);
    CSelfStylePropertySheet sheet(IDS_DISABILITY_TRANSFER_SHEET, nullptr, 0);
    sheet.AddPage(&page1);
    sheet.AddPage(&page2);
    CScriptedHostUI host;
    host.OnModal(0, [&](CDialogDriver &d) {
        r.bOpened = true;
        r.Record(page1);
        r.Record(page2);
        d.PressCancel();
    });
    sheet.DoModal();
}

} // namespace

KV_DIALOG_SWEEP(CWSAdoptionAmountDlg, OpenAdoptionWorksheet);
KV_DIALOG_SWEEP(CWSDisabilityTransAmtPpg, OpenDisabilityTransferSheet);
KV_DIALOG_SWEEP(CSelfStylePropertySheet, OpenDisabilityTransferSheet);
