// How a sweep over the library opens the grid of extra equity entries: in its modal frame, on a
// Schedule 3 holding three extra entries, so that the grid has rows to bind.
#include "kv_control/dialogsweep.h"
#include "kv_control/dialogwindow.h"
#include "kv_control/hostui.h"
#include "kv_federal/capital_gains/sch3/taxdata_sch3.h"
#include "kv_federal/capital_gains/sch3/taxform_sch3.h"

namespace {

constexpr int kSweptEntries = 3;

void OpenMoreEntryGrid(KV_SWEPTDIALOG &r) {
    CTaxData_Schedule_3 s;
    s.AllocateMoreEquityEntries(kSweptEntries);
    CDialogWindow frame(RUNTIME_CLASS(CDlgView_MoreEntry_F132S3), nullptr, &s, "More Entries");
    CScriptedHostUI host;
    host.OnModal(0, [&](CDialogDriver &d) {
        r.bOpened = frame.GetPage() != nullptr;
        if (frame.GetPage())
            r.Record(*frame.GetPage());
        d.PressCancel();
    });
    frame.DoDialog(false);
}

} // namespace

KV_DIALOG_SWEEP(CDlgView_MoreEntry_F132S3, OpenMoreEntryGrid);
KV_DIALOG_SWEEP(CDialogWindow, OpenMoreEntryGrid);
