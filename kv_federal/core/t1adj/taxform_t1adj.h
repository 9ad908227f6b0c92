// The page of the adjustment request: identification, the authorised person or firm, six
// changed lines with their previous and revised amounts and the computed change, explanation,
// date and telephones.
#pragma once

#include "kv_control/taxformview.h"

class CTaxData_T1ADJ;

class CTaxForm_T1ADJ : public CTaxFormView {
    DECLARE_DYNCREATE(CTaxForm_T1ADJ)

protected:
    CTaxForm_T1ADJ();

public:
    ~CTaxForm_T1ADJ() override;

    struct RowControls {
        CFlatEdit edtLineNum{true};
        CFlatEdit edtLineName{true};
        CFloatEdit edtPrevious{true};
        CFlatEdit edtSign{true};
        CFloatEdit edtChange{true};
        CFloatEdit edtRevised{true};
    };
    static constexpr int kRows = 6;

    CMyStatic m_stcPartA; // 10506
    CMyStatic m_stcPartB; // 10514
    CMyStatic m_stcPartC; // 10518
    CMyStatic m_stcPartD; // 10560
    CFlatEdit m_edtSIN;
    CFlatEdit m_edtYear;
    CFlatEdit m_edtName;
    int m_nSameAddr = -1;
    CFlatEdit m_edtAddr1;
    CFlatEdit m_edtAddr2;
    CFlatEdit m_edtPreparerName;
    CFlatEdit m_edtPreparerAddr1;
    CFlatEdit m_edtPreparerAddr2;
    int m_nT1013Before = -1;
    RowControls m_rows[kRows];
    CFlatEdit m_edtExplain1;
    CFlatEdit m_edtExplain2;
    CFlatEdit m_edtExplain3;
    CDateFlatEdit m_edtDate;
    CAreaCodePhoneFlatEdit m_edtHomePhone;
    CAreaCodePhoneFlatEdit m_edtBusiPhone;

    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;

    DECLARE_MESSAGE_MAP()

private:
    CTaxData_T1ADJ *Record() const;
};
