// The worksheet dialogs of Form T2209: each splits a foreign amount into the part from slips and
// the other part the user types, and works out the total through the form's own sum.
#pragma once

#include "afx/afxwin.h"
#include "kv_control/controls.h"
#include "kv_control/worksheetdlg.h"

enum : UINT {
    IDD_CWORKSHEET_T2209_NBTAX = 446,
    IDD_CWORKSHEET_T2209_BTAX = 447,
    IDD_CWORKSHEET_T2209_NBINCOME = 449,
};

class CWorkSheet_T2209_NBTax : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorkSheet_T2209_NBTax)
    CWorkSheet_T2209_NBTax(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorkSheet_T2209_NBTax() override;
    int CalcWorkSheetData() override;

    DECLARE_MESSAGE_MAP()
};

class CWorkSheet_T2209_NBIncome : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorkSheet_T2209_NBIncome)
    CWorkSheet_T2209_NBIncome(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorkSheet_T2209_NBIncome() override;
    int CalcWorkSheetData() override;

    DECLARE_MESSAGE_MAP()
};

class CWorkSheet_T2209_BTax : public CWorkSheetDlg {
public:
    DECLARE_DYNAMIC(CWorkSheet_T2209_BTax)
    CWorkSheet_T2209_BTax(CTaxData_Form *pTaxData, CWnd *pParent = nullptr);
    ~CWorkSheet_T2209_BTax() override;
    int CalcWorkSheetData() override;

    DECLARE_MESSAGE_MAP()
};
