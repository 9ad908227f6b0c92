// The pages of Schedule 7: they bind controls to the fields of one TaxData_Sch7 and never
// calculate; the host recalculates after each change and the pages show the results.
#pragma once

#include "kv_control/taxformview.h"

class TaxData_Sch7;

// Template 339: Part A contributions and Part B repayments of the HBP and the LLP (lines 1 to 8).
class TaxForm_Sch7_tab1 : public CTaxFormView {
    DECLARE_DYNCREATE(TaxForm_Sch7_tab1)

protected:
    TaxForm_Sch7_tab1();

public:
    ~TaxForm_Sch7_tab1() override;

    CMyStatic m_stc11330;
    CFloatEdit m_edt11331;
    CMyStatic m_stc11332;
    CFloatEdit m_edt11333;
    CFloatEdit m_edt11334;
    CFloatEdit m_edt11335;
    CFloatEdit m_edt11336;
    CFloatEdit m_edt11337;
    CFloatEdit m_edt11338;
    CMyStatic m_stc11339;
    CFloatEdit m_edt11340;
    CMyStatic m_stc11341;
    CMyStatic m_stc11342;
    CFloatEdit m_edt11343;
    CMyStatic m_stc11344;
    CFloatEdit m_edt11345;
    CFloatEdit m_edt11346;
    CFloatEdit m_edt11347;

    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;

    DECLARE_MESSAGE_MAP()

private:
    TaxData_Sch7 *Record() const;
};

// Template 340: Part C deduction, Part D carry-forward, Part E HBP and LLP withdrawals and Part F amateur
// athlete trust (lines 9 to 22).
class TaxForm_Sch7_tab2 : public CTaxFormView {
    DECLARE_DYNCREATE(TaxForm_Sch7_tab2)

protected:
    TaxForm_Sch7_tab2();

public:
    ~TaxForm_Sch7_tab2() override;

    CMyStatic m_stc11348;
    CMyStatic m_stc11349;
    CFloatEdit m_edt11350;
    CMyStatic m_stc11351;
    CFloatEdit m_edt11352;
    CMyStatic m_stc11353;
    CInfoEdit m_edt11354;
    CFloatEdit m_edt11355;
    CFloatEdit m_edt11356;
    int m_nCheck11357 = 0;
    CFloatEdit m_edt11359;
    CFloatEdit m_edt11360;
    CMyStatic m_stc11361;
    CMyStatic m_stc11362;
    CFloatEdit m_edt11363;
    CMyStatic m_stc11364;
    CFloatEdit m_edt11365;
    CMyStatic m_stc11366;
    CFloatEdit m_edt11367;
    int m_nCheck11368 = 0;
    CFloatEdit m_edt11370;
    int m_nCheck11371 = 0;
    CMyStatic m_stc11373;
    CFloatEdit m_edt11374;

    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;

    DECLARE_MESSAGE_MAP()

private:
    TaxData_Sch7 *Record() const;
};
