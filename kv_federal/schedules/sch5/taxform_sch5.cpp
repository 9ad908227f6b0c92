#include "kv_federal/schedules/sch5/taxform_sch5.h"

#include "kv_federal/schedules/sch5/taxdata_sch5.h"
#include "kv_control/pagerows.h"

#include <utility>

namespace {

constexpr UINT IDS_SCH5_SPOUSE_AMOUNT_NEEDS_CHANGE = 62670;
constexpr UINT IDS_SCH5_303_AND_305 = 62493;
constexpr UINT IDS_SCH5_305_NEEDS_CHANGE = 62661;
constexpr UINT IDC_CHK_5529 = 11332;
constexpr UINT IDC_CHK_303 = 11336;
constexpr UINT IDC_CHK_5109 = 11339;
constexpr UINT IDC_INFIRM_CLAIM[3] = {11370, 11381, 11392};

} // namespace

IMPLEMENT_DYNCREATE(TaxForm_Sch5_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_Sch5_tab1, TaxData_Sch5);

BEGIN_MESSAGE_MAP(TaxForm_Sch5_tab1, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_Sch5_tab1::TaxForm_Sch5_tab1()
    : CTaxFormView(310), m_stc11335(0, m_clrBackground, 18, true, 0), m_stc11345(0, m_clrBackground, 18, true, 0),
      m_stc11359(0, m_clrBackground, 18, true, 0), m_stc11395(0, m_clrBackground, 18, true, 0),
      m_stc11393(0, m_clrBackground, 14, true, 0), m_stc11464(0, m_clrBackground, 14, true, 0),
      m_dt11334(1), m_edt11338(true), m_edt11341(true), m_edt11342(true), m_edt11343(true), m_edt11344(true), m_edt11349(true), m_edt11350(true), m_edt11351(true), m_dt11352(1), m_edt11353(true), m_edt11354(true), m_edt11357(true), m_edt11358(true), m_edt11361(true), m_edt11362(true), m_edt11363(true), m_dt11364(1), m_edt11365(true), m_edt11366(true), m_edt11367(true), m_edt11370(true), m_edt11372(true), m_edt11373(true), m_edt11374(true), m_dt11375(1), m_edt11376(true), m_edt11377(true), m_edt11378(true), m_edt11381(true), m_edt11383(true), m_edt11384(true), m_edt11385(true), m_dt11386(1), m_edt11387(true), m_edt11388(true), m_edt11389(true), m_edt11392(true), m_edt11394(true), m_edt11399(true), m_edt11400(true), m_edt11401(true), m_dt11402(1), m_edt11403(true), m_edt11404(true), m_edt11407(true), m_edt11410(true), m_edt11414(true), m_edt11415(true), m_edt11416(true), m_dt11417(1), m_edt11418(true), m_edt11419(true), m_edt11422(true), m_edt11425(true), m_edt11429(true), m_edt11430(true), m_edt11431(true), m_dt11432(1), m_edt11433(true), m_edt11434(true), m_edt11437(true), m_edt11440(true), m_edt11444(true), m_edt11445(true), m_edt11446(true), m_dt11447(1), m_edt11448(true), m_edt11449(true), m_edt11452(true), m_edt11455(true), m_edt11465(true) {}

TaxForm_Sch5_tab1::~TaxForm_Sch5_tab1() = default;

TaxData_Sch5 *TaxForm_Sch5_tab1::Record() const {
    return dynamic_cast<TaxData_Sch5 *>(m_pTaxData);
}

void TaxForm_Sch5_tab1::BindBirthDate(UINT nID, CDateFlatEdit &edit, CDateField &field) {
    m_mapIDToDateEdit2.SetAt(nID, &edit);
    m_mapDateFieldToDateEdit2.SetAt(&field, &edit);
}

void TaxForm_Sch5_tab1::EnableControl(UINT nID, bool bEnable) {
    if (CWnd *w = GetDlgItem(nID))
        w->EnableWindow(bEnable ? TRUE : FALSE);
}

void TaxForm_Sch5_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11335, m_stc11335);
    DDX_Control(pDX, 11345, m_stc11345);
    DDX_Control(pDX, 11359, m_stc11359);
    DDX_Control(pDX, 11395, m_stc11395);
    DDX_Control(pDX, 11393, m_stc11393);
    DDX_Control(pDX, 11464, m_stc11464);
    DDX_Control(pDX, 11346, m_cb11346);
    DDX_Control(pDX, 11360, m_cb11360);
    DDX_Control(pDX, 11371, m_cb11371);
    DDX_Control(pDX, 11382, m_cb11382);
    DDX_Control(pDX, 11396, m_cb11396);
    DDX_Control(pDX, 11411, m_cb11411);
    DDX_Control(pDX, 11426, m_cb11426);
    DDX_Control(pDX, 11441, m_cb11441);
}

void TaxForm_Sch5_tab1::AssociateFormData() {
    TaxData_Sch5 *d = Record();
    if (!d)
        return;
    BindCheck(11332, m_n11332, d->fld_5529);
    BindDate(11334, m_dt11334, d->fld_maritalchange_date);
    BindCheck(11336, m_n11336, d->fld_303_apply);
    BindShown(11338, m_edt11338, d->fld_303_BaseAmt);
    BindCheck(11339, m_n11339, d->fld_5109_apply);
    BindShown(11341, m_edt11341, d->fld_5109);
    BindShown(11342, m_edt11342, d->fld_after_5109);
    BindShown(11343, m_edt11343, d->fld_SpouseIncomeLine236);
    BindShown(11344, m_edt11344, d->fld_303_claim);
    BindCheck(11347, m_n11347, d->fld_bF305FamCaregiverAmt);
    BindText(11349, m_edt11349, d->fld_eqspouse_last_name);
    BindText(11350, m_edt11350, d->fld_eqspouse_first_name);
    BindText(11351, m_edt11351, d->fld_eqspouse_addr);
    BindBirthDate(11352, m_dt11352, d->fld_eqspouse_birthdate);
    BindText(11353, m_edt11353, d->fld_eqspouse_relationship);
    BindShown(11354, m_edt11354, d->fld_eqspouse_netincome);
    BindText(11357, m_edt11357, d->fld_eqspouse_infirmity);
    BindShown(11358, m_edt11358, d->fld_eqspouse_claim);
    BindText(11361, m_edt11361, d->fld_InfirmDep_lastname_1);
    BindText(11362, m_edt11362, d->fld_InfirmDep_firstname_1);
    BindText(11363, m_edt11363, d->fld_InfirmDep_addr_1);
    BindBirthDate(11364, m_dt11364, d->fld_InfirmDep_birthdate_1);
    BindText(11365, m_edt11365, d->fld_InfirmDep_relationship_1);
    BindShown(11366, m_edt11366, d->fld_InfirmDep_netincome_1);
    BindText(11367, m_edt11367, d->fld_InfirmDep_infirmity_1);
    BindCheck(11368, m_n11368, d->fld_InfirmDep_overwrite_1);
    BindTyped(11370, m_edt11370, d->fld_InfirmDep_claim_1);
    BindText(11372, m_edt11372, d->fld_InfirmDep_lastname_2);
    BindText(11373, m_edt11373, d->fld_InfirmDep_firstname_2);
    BindText(11374, m_edt11374, d->fld_InfirmDep_addr_2);
    BindBirthDate(11375, m_dt11375, d->fld_InfirmDep_birthdate_2);
    BindText(11376, m_edt11376, d->fld_InfirmDep_relationship_2);
    BindShown(11377, m_edt11377, d->fld_InfirmDep_netincome_2);
    BindText(11378, m_edt11378, d->fld_InfirmDep_infirmity_2);
    BindCheck(11379, m_n11379, d->fld_InfirmDep_overwrite_2);
    BindTyped(11381, m_edt11381, d->fld_InfirmDep_claim_2);
    BindText(11383, m_edt11383, d->fld_InfirmDep_lastname_3);
    BindText(11384, m_edt11384, d->fld_InfirmDep_firstname_3);
    BindText(11385, m_edt11385, d->fld_InfirmDep_addr_3);
    BindBirthDate(11386, m_dt11386, d->fld_InfirmDep_birthdate_3);
    BindText(11387, m_edt11387, d->fld_InfirmDep_relationship_3);
    BindShown(11388, m_edt11388, d->fld_InfirmDep_netincome_3);
    BindText(11389, m_edt11389, d->fld_InfirmDep_infirmity_3);
    BindCheck(11390, m_n11390, d->fld_InfirmDep_overwrite_3);
    BindTyped(11392, m_edt11392, d->fld_InfirmDep_claim_3);
    BindShown(11394, m_edt11394, d->fld_InfirmDep_claim);
    BindCheck(11397, m_n11397, d->fld_bF315FamCaregiverAmt_1);
    BindText(11399, m_edt11399, d->fld_caregive_last_name_1);
    BindText(11400, m_edt11400, d->fld_caregive_first_name_1);
    BindText(11401, m_edt11401, d->fld_caregive_addr_1);
    BindBirthDate(11402, m_dt11402, d->fld_caregive_birthdate_1);
    BindText(11403, m_edt11403, d->fld_caregive_relationship_1);
    BindShown(11404, m_edt11404, d->fld_caregive_netincome_1);
    BindText(11407, m_edt11407, d->fld_caregive_infirmity_1);
    BindCheck(11408, m_n11408, d->fld_caregive_overwrite_1);
    BindTyped(11410, m_edt11410, d->fld_caregive_claim_1);
    BindCheck(11412, m_n11412, d->fld_bF315FamCaregiverAmt_2);
    BindText(11414, m_edt11414, d->fld_caregive_last_name_2);
    BindText(11415, m_edt11415, d->fld_caregive_first_name_2);
    BindText(11416, m_edt11416, d->fld_caregive_addr_2);
    BindBirthDate(11417, m_dt11417, d->fld_caregive_birthdate_2);
    BindText(11418, m_edt11418, d->fld_caregive_relationship_2);
    BindShown(11419, m_edt11419, d->fld_caregive_netincome_2);
    BindText(11422, m_edt11422, d->fld_caregive_infirmity_2);
    BindCheck(11423, m_n11423, d->fld_caregive_overwrite_2);
    BindTyped(11425, m_edt11425, d->fld_caregive_claim_2);
    BindCheck(11427, m_n11427, d->fld_bF315FamCaregiverAmt_3);
    BindText(11429, m_edt11429, d->fld_caregive_last_name_3);
    BindText(11430, m_edt11430, d->fld_caregive_first_name_3);
    BindText(11431, m_edt11431, d->fld_caregive_addr_3);
    BindBirthDate(11432, m_dt11432, d->fld_caregive_birthdate_3);
    BindText(11433, m_edt11433, d->fld_caregive_relationship_3);
    BindShown(11434, m_edt11434, d->fld_caregive_netincome_3);
    BindText(11437, m_edt11437, d->fld_caregive_infirmity_3);
    BindCheck(11438, m_n11438, d->fld_caregive_overwrite_3);
    BindTyped(11440, m_edt11440, d->fld_caregive_claim_3);
    BindCheck(11442, m_n11442, d->fld_bF315FamCaregiverAmt_4);
    BindText(11444, m_edt11444, d->fld_caregive_last_name_4);
    BindText(11445, m_edt11445, d->fld_caregive_first_name_4);
    BindText(11446, m_edt11446, d->fld_caregive_addr_4);
    BindBirthDate(11447, m_dt11447, d->fld_caregive_birthdate_4);
    BindText(11448, m_edt11448, d->fld_caregive_relationship_4);
    BindShown(11449, m_edt11449, d->fld_caregive_netincome_4);
    BindText(11452, m_edt11452, d->fld_caregive_infirmity_4);
    BindCheck(11453, m_n11453, d->fld_caregive_overwrite_4);
    BindTyped(11455, m_edt11455, d->fld_caregive_claim_4);
    BindShown(11465, m_edt11465, d->fld_caregive_claim);
    // The box above line 305 matters only to a taxpayer with a spouse whose status did not change.
    if (d->m_bMaritalStatusChanged || !d->m_bMarriedOrCommonLaw)
        EnableControl(IDC_CHK_5529, false);
    for (MyComboBox *cb : {&m_cb11346, &m_cb11360, &m_cb11371, &m_cb11382, &m_cb11396, &m_cb11411, &m_cb11426,
                           &m_cb11441})
        if (d->m_pDepInfo != nullptr)
            d->m_pDepInfo->FillComboBox(cb, nullptr);
}

void TaxForm_Sch5_tab1::GetDataFromDoc() {
    CTaxFormView::GetDataFromDoc();
    TaxData_Sch5 *d = Record();
    if (!d)
        return;
    const std::pair<MyComboBox *, CIntField *> pickers[] = {
        {&m_cb11346, &d->fld_idxDep},            {&m_cb11360, &d->fld_idxInfirmDep1},
        {&m_cb11371, &d->fld_idxInfirmDep2},     {&m_cb11382, &d->fld_idxInfirmDep3},
        {&m_cb11396, &d->fld_idxCaregiverDep_1}, {&m_cb11411, &d->fld_idxCaregiverDep_2},
        {&m_cb11426, &d->fld_idxCaregiverDep_3}, {&m_cb11441, &d->fld_idxCaregiverDep_4},
    };
    for (const auto &[cb, fld] : pickers)
        if (cb->GetSafeHwnd() != nullptr)
            cb->SetCurSel(fld->m_nValue);
    EnableControl(IDC_CHK_303, d->m_bSpouseAmountAllowed);
    EnableControl(IDC_CHK_5109, d->m_bSpouseAmountAllowed);
    const CBoolField *overwrite[3] = {&d->fld_InfirmDep_overwrite_1, &d->fld_InfirmDep_overwrite_2,
                                      &d->fld_InfirmDep_overwrite_3};
    for (int i = 0; i < 3; ++i)
        EnableControl(IDC_INFIRM_CLAIM[i], overwrite[i]->m_nValue != 0);
}

void TaxForm_Sch5_tab1::PutDataToDoc() {
    CTaxFormView::PutDataToDoc();
    TaxData_Sch5 *d = Record();
    if (!d)
        return;
    const std::pair<MyComboBox *, CIntField *> pickers[] = {
        {&m_cb11346, &d->fld_idxDep},            {&m_cb11360, &d->fld_idxInfirmDep1},
        {&m_cb11371, &d->fld_idxInfirmDep2},     {&m_cb11382, &d->fld_idxInfirmDep3},
        {&m_cb11396, &d->fld_idxCaregiverDep_1}, {&m_cb11411, &d->fld_idxCaregiverDep_2},
        {&m_cb11426, &d->fld_idxCaregiverDep_3}, {&m_cb11441, &d->fld_idxCaregiverDep_4},
    };
    for (const auto &[cb, fld] : pickers)
        if (cb->GetSafeHwnd() != nullptr)
            *fld = cb->GetCurSel();
}

bool TaxForm_Sch5_tab1::AutoDataCorrection() {
    TaxData_Sch5 *d = Record();
    if (!d)
        return false;
    bool corrected = false;
    if (!d->m_bSpouseAmountAllowed && d->fld_303_apply.m_nValue != 0) {
        AfxMessageBox(IDS_SCH5_SPOUSE_AMOUNT_NEEDS_CHANGE, MB_OK);
        d->fld_303_apply = 0;
        corrected = true;
    }
    if (d->fld_303_apply.m_nValue != 0 && d->fld_idxDep.m_nValue >= 1) {
        AfxMessageBox(IDS_SCH5_303_AND_305, MB_OK);
        d->fld_idxDep = 0;
        corrected = true;
    }
    if (d->fld_idxDep.m_nValue >= 1 && !d->m_bMaritalStatusChanged && d->fld_5529.m_nValue == 0 &&
        d->m_bMarriedOrCommonLaw) {
        AfxMessageBox(IDS_SCH5_305_NEEDS_CHANGE, MB_OK);
        d->fld_idxDep = 0;
        corrected = true;
    }
    return corrected;
}

void TaxForm_Sch5_tab1::OnBtnEditDependantInfo() {
    WndMsgExchangeInfoStru info{};
    SwitchToWizard(WIZARDTYPE_DEPENDANT, &info);
}
