// The pages of Schedule 11: they bind controls to the fields of one TaxData_Sch11 and never
// calculate; the host recalculates after each change and the pages show the results.
#pragma once

#include "kv_control/taxformview.h"

class TaxData_Sch11;

// Template 314: tuition fees, the part-time and full-time months with the education and textbook amounts, the
// claim, the transfer and the carry-forward.
class TaxForm_Sch11_tab1 : public CTaxFormView {
    DECLARE_DYNCREATE(TaxForm_Sch11_tab1)

protected:
    TaxForm_Sch11_tab1();

public:
    ~TaxForm_Sch11_tab1() override;

    CMyStatic m_stc11330;
    CFloatEdit m_edt11331;
    CFloatEdit m_edt11332;
    CMyStatic m_stc11333;
    CMyStatic m_stc11334;
    CFloatEdit m_edt11335;
    CFloatEdit m_edt11336;
    CMyStatic m_stc11337;
    CInfoEdit m_edt11338;
    CFloatEdit m_edt11339;
    CFloatEdit m_edt11340;
    CFloatEdit m_edt11341;
    CMyStatic m_stc11342;
    CFloatEdit m_edt11343;
    CFloatEdit m_edt11344;
    CMyStatic m_stc11345;
    CInfoEdit m_edt11346;
    CFloatEdit m_edt11347;
    CFloatEdit m_edt11348;
    CFloatEdit m_edt11349;
    CMyStatic m_stc11350;
    CMyStatic m_stc11351;
    CFloatEdit m_edt11352;
    CFloatEdit m_edt11353;
    CFloatEdit m_edt11354;
    CFloatEdit m_edt11355;
    CFloatEdit m_edt11356;
    CFloatEdit m_edt11357;
    CFloatEdit m_edt11358;
    CFloatEdit m_edt11359;
    CFloatEdit m_edt11360;
    CFloatEdit m_edt11361;
    CMyStatic m_stc11362;
    CFloatEdit m_edt11363;
    CMyStatic m_stc11364;
    CFloatEdit m_edt11365;
    CFloatEdit m_edt11366;
    CMyStatic m_stc11367;
    CFloatEdit m_edt11368;
    CFloatEdit m_edt11369;
    CFloatEdit m_edt11370;
    CMyStatic m_stc11371;
    CFloatEdit m_edt11372;
    CFloatEdit m_edt11373;
    CMyStatic m_stc11374;
    CFloatEdit m_edt11375;

    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;

    DECLARE_MESSAGE_MAP()

private:
    TaxData_Sch11 *Record() const;
};
