// The page of Schedule 5: the spouse amount (line 303), the eligible dependant (line 305), three
// infirm dependants (line 306) and four caregiver dependants (line 315). Each dependant is picked
// from a combo box listing the return's dependants; the page shows the particulars and amounts
// that the last calculation copied and computed, and never calculates itself.
#pragma once

#include "kv_control/taxformview.h"

class TaxData_Sch5;

class TaxForm_Sch5_tab1 : public CTaxFormView {
    DECLARE_DYNCREATE(TaxForm_Sch5_tab1)

protected:
    TaxForm_Sch5_tab1();

public:
    ~TaxForm_Sch5_tab1() override;

    CMyStatic m_stc11335;
    CMyStatic m_stc11345;
    CMyStatic m_stc11359;
    CMyStatic m_stc11395;
    CMyStatic m_stc11393;
    CMyStatic m_stc11464;
    MyComboBox m_cb11346;
    MyComboBox m_cb11360;
    MyComboBox m_cb11371;
    MyComboBox m_cb11382;
    MyComboBox m_cb11396;
    MyComboBox m_cb11411;
    MyComboBox m_cb11426;
    MyComboBox m_cb11441;
    int m_n11332 = 0;
    CDateFlatEdit m_dt11334;
    int m_n11336 = 0;
    CFloatEdit m_edt11338;
    int m_n11339 = 0;
    CFloatEdit m_edt11341;
    CFloatEdit m_edt11342;
    CFloatEdit m_edt11343;
    CFloatEdit m_edt11344;
    int m_n11347 = 0;
    CFlatEdit m_edt11349;
    CFlatEdit m_edt11350;
    CFlatEdit m_edt11351;
    CDateFlatEdit m_dt11352;
    CFlatEdit m_edt11353;
    CFloatEdit m_edt11354;
    CFlatEdit m_edt11357;
    CFloatEdit m_edt11358;
    CFlatEdit m_edt11361;
    CFlatEdit m_edt11362;
    CFlatEdit m_edt11363;
    CDateFlatEdit m_dt11364;
    CFlatEdit m_edt11365;
    CFloatEdit m_edt11366;
    CFlatEdit m_edt11367;
    int m_n11368 = 0;
    CFloatEdit m_edt11370;
    CFlatEdit m_edt11372;
    CFlatEdit m_edt11373;
    CFlatEdit m_edt11374;
    CDateFlatEdit m_dt11375;
    CFlatEdit m_edt11376;
    CFloatEdit m_edt11377;
    CFlatEdit m_edt11378;
    int m_n11379 = 0;
    CFloatEdit m_edt11381;
    CFlatEdit m_edt11383;
    CFlatEdit m_edt11384;
    CFlatEdit m_edt11385;
    CDateFlatEdit m_dt11386;
    CFlatEdit m_edt11387;
    CFloatEdit m_edt11388;
    CFlatEdit m_edt11389;
    int m_n11390 = 0;
    CFloatEdit m_edt11392;
    CFloatEdit m_edt11394;
    int m_n11397 = 0;
    CFlatEdit m_edt11399;
    CFlatEdit m_edt11400;
    CFlatEdit m_edt11401;
    CDateFlatEdit m_dt11402;
    CFlatEdit m_edt11403;
    CFloatEdit m_edt11404;
    CFlatEdit m_edt11407;
    int m_n11408 = 0;
    CFloatEdit m_edt11410;
    int m_n11412 = 0;
    CFlatEdit m_edt11414;
    CFlatEdit m_edt11415;
    CFlatEdit m_edt11416;
    CDateFlatEdit m_dt11417;
    CFlatEdit m_edt11418;
    CFloatEdit m_edt11419;
    CFlatEdit m_edt11422;
    int m_n11423 = 0;
    CFloatEdit m_edt11425;
    int m_n11427 = 0;
    CFlatEdit m_edt11429;
    CFlatEdit m_edt11430;
    CFlatEdit m_edt11431;
    CDateFlatEdit m_dt11432;
    CFlatEdit m_edt11433;
    CFloatEdit m_edt11434;
    CFlatEdit m_edt11437;
    int m_n11438 = 0;
    CFloatEdit m_edt11440;
    int m_n11442 = 0;
    CFlatEdit m_edt11444;
    CFlatEdit m_edt11445;
    CFlatEdit m_edt11446;
    CDateFlatEdit m_dt11447;
    CFlatEdit m_edt11448;
    CFloatEdit m_edt11449;
    CFlatEdit m_edt11452;
    int m_n11453 = 0;
    CFloatEdit m_edt11455;
    CFloatEdit m_edt11465;

    void DoDataExchange(CDataExchange *pDX) override;
    void AssociateFormData() override;
    void GetDataFromDoc() override;
    void PutDataToDoc() override;
    bool AutoDataCorrection() override;
    // Leaves the form for the dependant interview.
    void OnBtnEditDependantInfo();

    DECLARE_MESSAGE_MAP()

private:
    TaxData_Sch5 *Record() const;
    void BindBirthDate(UINT nID, CDateFlatEdit &edit, CDateField &field);
    void EnableControl(UINT nID, bool bEnable);
};
