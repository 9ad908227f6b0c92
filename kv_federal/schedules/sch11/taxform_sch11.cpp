#include "kv_federal/schedules/sch11/taxform_sch11.h"

#include "kv_federal/schedules/sch11/taxdata_sch11.h"
#include "kv_control/pagerows.h"

IMPLEMENT_DYNCREATE(TaxForm_Sch11_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_Sch11_tab1, TaxData_Sch11);

BEGIN_MESSAGE_MAP(TaxForm_Sch11_tab1, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_Sch11_tab1::TaxForm_Sch11_tab1()
    : CTaxFormView(314), m_stc11330(0, m_clrBackground, 18, true, 0), m_edt11331(true), m_edt11332(true),
      m_stc11333(0, m_clrBackground, 14, true, 0), m_stc11334(0, m_clrBackground, 14, true, 0),
      m_edt11335(true), m_edt11336(true), m_stc11337(0, m_clrBackground, 14, true, 0), m_edt11339(true),
      m_edt11340(true), m_edt11341(true), m_stc11342(0, m_clrBackground, 14, true, 0), m_edt11343(true),
      m_edt11344(true), m_stc11345(0, m_clrBackground, 14, true, 0), m_edt11347(true), m_edt11348(true),
      m_edt11349(true), m_stc11350(0, m_clrBackground, 14, true, 0),
      m_stc11351(0, m_clrBackground, 14, true, 0), m_edt11352(true), m_edt11353(true), m_edt11354(true),
      m_edt11355(true), m_edt11356(true), m_edt11357(true), m_edt11358(true), m_edt11359(true),
      m_edt11360(true), m_edt11361(true), m_stc11362(0, m_clrBackground, 14, true, 0), m_edt11363(true),
      m_stc11364(0, m_clrBackground, 18, true, 0), m_edt11365(true), m_edt11366(true),
      m_stc11367(0, m_clrBackground, 14, true, 1), m_edt11368(true), m_edt11369(true), m_edt11370(true),
      m_stc11371(0, m_clrBackground, 14, true, 0), m_edt11372(true), m_edt11373(true),
      m_stc11374(0, m_clrBackground, 14, true, 0), m_edt11375(true) {
    m_edt11338.m_nCtrlID = 11338;
    m_mapInfoMsgID.SetAt(11338, 62826);
    m_edt11346.m_nCtrlID = 11346;
    m_mapInfoMsgID.SetAt(11346, 62827);
}

TaxForm_Sch11_tab1::~TaxForm_Sch11_tab1() = default;

TaxData_Sch11 *TaxForm_Sch11_tab1::Record() const {
    return dynamic_cast<TaxData_Sch11 *>(m_pTaxData);
}

void TaxForm_Sch11_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11330, m_stc11330);
    DDX_Control(pDX, 11333, m_stc11333);
    DDX_Control(pDX, 11334, m_stc11334);
    DDX_Control(pDX, 11337, m_stc11337);
    DDX_Control(pDX, 11342, m_stc11342);
    DDX_Control(pDX, 11345, m_stc11345);
    DDX_Control(pDX, 11350, m_stc11350);
    DDX_Control(pDX, 11351, m_stc11351);
    DDX_Control(pDX, 11362, m_stc11362);
    DDX_Control(pDX, 11364, m_stc11364);
    DDX_Control(pDX, 11367, m_stc11367);
    DDX_Control(pDX, 11371, m_stc11371);
    DDX_Control(pDX, 11374, m_stc11374);
}

void TaxForm_Sch11_tab1::AssociateFormData() {
    TaxData_Sch11 *d = Record();
    if (!d)
        return;
    BindTyped(11331, m_edt11331, d->fld_1);
    BindTyped(11332, m_edt11332, d->fld_2);
    BindTyped(11335, m_edt11335, d->fld_ColB_Edu_Month);
    BindShown(11336, m_edt11336, d->fld_ColB_Edu);
    BindTyped(11338, m_edt11338, d->fld_ColB_Txt_Month);
    BindShown(11339, m_edt11339, d->fld_ColB_Txt);
    BindShown(11340, m_edt11340, d->fld_321);
    BindShown(11341, m_edt11341, d->fld_321);
    BindTyped(11343, m_edt11343, d->fld_ColC_Edu_Month);
    BindShown(11344, m_edt11344, d->fld_ColC_Edu);
    BindTyped(11346, m_edt11346, d->fld_ColC_Txt_Month);
    BindShown(11347, m_edt11347, d->fld_ColC_Txt);
    BindShown(11348, m_edt11348, d->fld_322);
    BindShown(11349, m_edt11349, d->fld_322);
    BindShown(11352, m_edt11352, d->fld_5);
    BindShown(11353, m_edt11353, d->fld_5);
    BindShown(11354, m_edt11354, d->fld_6);
    BindShown(11355, m_edt11355, d->fld_7);
    BindShown(11356, m_edt11356, d->fld_8);
    BindShown(11357, m_edt11357, d->fld_9);
    BindShown(11358, m_edt11358, d->fld_10);
    BindShown(11359, m_edt11359, d->fld_10);
    BindShown(11360, m_edt11360, d->fld_11);
    BindShown(11361, m_edt11361, d->fld_12);
    BindShown(11363, m_edt11363, d->fld_educlaim_amt);
    BindShown(11365, m_edt11365, d->fld_14);
    BindShown(11366, m_edt11366, d->fld_educlaim_amt_1);
    BindShown(11368, m_edt11368, d->fld_total_unused);
    BindShown(11369, m_edt11369, d->fld_max_amt);
    BindShown(11370, m_edt11370, d->fld_18);
    BindShown(11372, m_edt11372, d->fld_19);
    BindTyped(11373, m_edt11373, d->fld_transferamt);
    BindShown(11375, m_edt11375, d->fld_carryforward);
}
