#include "kv_federal/schedules/sch7/taxform_sch7.h"

#include "kv_federal/schedules/sch7/taxdata_sch7.h"
#include "kv_control/pagerows.h"

IMPLEMENT_DYNCREATE(TaxForm_Sch7_tab1, CTaxFormView)
KV_PAGE_FORM(TaxForm_Sch7_tab1, TaxData_Sch7);

BEGIN_MESSAGE_MAP(TaxForm_Sch7_tab1, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_Sch7_tab1::TaxForm_Sch7_tab1()
    : CTaxFormView(339), m_stc11330(0, m_clrBackground, 18, true, 0), m_edt11331(true),
      m_stc11332(0, m_clrBackground, 14, true, 0), m_edt11333(true), m_edt11334(true), m_edt11335(true),
      m_edt11336(true), m_edt11337(true), m_edt11338(true), m_stc11339(0, m_clrBackground, 14, true, 0),
      m_edt11340(true), m_stc11341(0, m_clrBackground, 18, true, 0),
      m_stc11342(0, m_clrBackground, 14, true, 0), m_edt11343(true),
      m_stc11344(0, m_clrBackground, 14, true, 0), m_edt11345(true), m_edt11346(true), m_edt11347(true) {}

TaxForm_Sch7_tab1::~TaxForm_Sch7_tab1() = default;

TaxData_Sch7 *TaxForm_Sch7_tab1::Record() const {
    return dynamic_cast<TaxData_Sch7 *>(m_pTaxData);
}

void TaxForm_Sch7_tab1::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11330, m_stc11330);
    DDX_Control(pDX, 11332, m_stc11332);
    DDX_Control(pDX, 11339, m_stc11339);
    DDX_Control(pDX, 11341, m_stc11341);
    DDX_Control(pDX, 11342, m_stc11342);
    DDX_Control(pDX, 11344, m_stc11344);
}

void TaxForm_Sch7_tab1::AssociateFormData() {
    TaxData_Sch7 *d = Record();
    if (!d)
        return;
    BindTyped(11331, m_edt11331, d->fld_1);
    BindTyped(11333, m_edt11333, d->fld_2);
    BindTyped(11334, m_edt11334, d->fld_spouse_2);
    BindTyped(11335, m_edt11335, d->fld_3);
    BindTyped(11336, m_edt11336, d->fld_spouse_3);
    BindShown(11337, m_edt11337, d->fld_245);
    BindShown(11338, m_edt11338, d->fld_245);
    BindShown(11340, m_edt11340, d->fld_5);
    BindTyped(11343, m_edt11343, d->fld_246);
    BindTyped(11345, m_edt11345, d->fld_262);
    BindShown(11346, m_edt11346, d->fld_8);
    BindShown(11347, m_edt11347, d->fld_8);
}

IMPLEMENT_DYNCREATE(TaxForm_Sch7_tab2, CTaxFormView)
KV_PAGE_FORM(TaxForm_Sch7_tab2, TaxData_Sch7);

BEGIN_MESSAGE_MAP(TaxForm_Sch7_tab2, CTaxFormView)
END_MESSAGE_MAP()

TaxForm_Sch7_tab2::TaxForm_Sch7_tab2()
    : CTaxFormView(340), m_stc11348(0, m_clrBackground, 18, true, 0),
      m_stc11349(0, m_clrBackground, 14, true, 1), m_edt11350(true),
      m_stc11351(0, m_clrBackground, 14, true, 0), m_edt11352(true),
      m_stc11353(0, m_clrBackground, 14, true, 0), m_edt11355(true), m_edt11356(true), m_edt11359(true),
      m_edt11360(true), m_stc11361(0, m_clrBackground, 14, true, 0),
      m_stc11362(0, m_clrBackground, 14, true, 0), m_edt11363(true),
      m_stc11364(0, m_clrBackground, 18, true, 0), m_edt11365(true),
      m_stc11366(0, m_clrBackground, 18, true, 0), m_edt11367(true), m_edt11370(true),
      m_stc11373(0, m_clrBackground, 18, true, 0), m_edt11374(true) {
    m_edt11354.m_nCtrlID = 11354;
    m_mapInfoMsgID.SetAt(11354, 62034);
}

TaxForm_Sch7_tab2::~TaxForm_Sch7_tab2() = default;

TaxData_Sch7 *TaxForm_Sch7_tab2::Record() const {
    return dynamic_cast<TaxData_Sch7 *>(m_pTaxData);
}

void TaxForm_Sch7_tab2::DoDataExchange(CDataExchange *pDX) {
    CTaxFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 11348, m_stc11348);
    DDX_Control(pDX, 11349, m_stc11349);
    DDX_Control(pDX, 11351, m_stc11351);
    DDX_Control(pDX, 11353, m_stc11353);
    DDX_Control(pDX, 11361, m_stc11361);
    DDX_Control(pDX, 11362, m_stc11362);
    DDX_Control(pDX, 11364, m_stc11364);
    DDX_Control(pDX, 11366, m_stc11366);
    DDX_Control(pDX, 11373, m_stc11373);
}

void TaxForm_Sch7_tab2::AssociateFormData() {
    TaxData_Sch7 *d = Record();
    if (!d)
        return;
    BindShown(11350, m_edt11350, d->fld_9);
    BindTyped(11352, m_edt11352, d->fld_10);
    BindTyped(11354, m_edt11354, d->fld_PRPPAmt);
    BindShown(11355, m_edt11355, d->fld_After_PRPPAmt);
    BindTyped(11356, m_edt11356, d->fld_b4_240);
    BindCheck(11357, m_nCheck11357, d->fld_overwrite_13);
    BindTyped(11359, m_edt11359, d->fld_240);
    BindShown(11360, m_edt11360, d->fld_12);
    BindShown(11363, m_edt11363, d->fld_208);
    BindShown(11365, m_edt11365, d->fld_14);
    BindTyped(11367, m_edt11367, d->fld_247);
    BindCheck(11368, m_nCheck11368, d->fld_259);
    BindTyped(11370, m_edt11370, d->fld_263);
    BindCheck(11371, m_nCheck11371, d->fld_264);
    BindTyped(11374, m_edt11374, d->fld_267);
}
