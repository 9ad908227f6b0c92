// Pages of Schedule 8 in its older layout: lines 1 to 11 with the CPT30 answer and boxes 372
// and 374, and the Quebec pension plan page showing the Quebec lines of the same form.
#pragma once

#include "kv_control/taxformview.h"
#include "kv_federal/schedules/sch8/sch8_page_tables.h"

class TaxForm_Sch8_tab1 : public CTaxFormView {
    DECLARE_DYNCREATE(TaxForm_Sch8_tab1)

protected:
    TaxForm_Sch8_tab1();

public:
    ~TaxForm_Sch8_tab1() override;
    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;
    // 371: the line-1 worksheet; 371 when confirmed, else 0.
    int ShowWorksheetEditDlg(UINT nWorksheet, LONG lParam) override;

    sch8pages::CSch8PageControls m_parts;

    DECLARE_MESSAGE_MAP()
};

class CTaxForm_Schedule_QC_8 : public CTaxFormView {
    DECLARE_DYNCREATE(CTaxForm_Schedule_QC_8)

protected:
    CTaxForm_Schedule_QC_8();

public:
    ~CTaxForm_Schedule_QC_8() override;
    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;

    sch8pages::CSch8PageControls m_parts;

    DECLARE_MESSAGE_MAP()
};
