#include "kv_federal/schedules/provincial/provincial_tax_manager.h"

#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/schedules/sch5/taxdata_sch5.h"

CProvincialTaxManager::CProvincialTaxManager() = default;

CProvincialTaxManager::CProvincialTaxManager(const CProvincialTaxManager &other)
    : m_provTaxStairs(other.m_provTaxStairs), m_pDepInfo(other.m_pDepInfo) {}

CProvincialTaxManager &CProvincialTaxManager::operator=(const CProvincialTaxManager &other) {
    if (this == &other)
        return *this;
    m_provTaxStairs = other.m_provTaxStairs;
    m_pDepInfo = other.m_pDepInfo;
    return *this;
}

CProvincialTaxManager::~CProvincialTaxManager() = default;

void CProvincialTaxManager::setDepInfo(_DependantInfoStruct *pDepInfo) {
    m_pDepInfo = pDepInfo;
    initTaxStairs();
}

void CProvincialTaxManager::SetTaxReturnDefaultValues(CTaxData_T1 *, TaxData_Sch1 *, TaxData_Sch5 *) {}
void CProvincialTaxManager::DoSthAfterReading(unsigned int, unsigned char) {}
CTaxData_Form *CProvincialTaxManager::NewFormData(ENUMTYPE_FORM, bool) {
    return nullptr;
}
bool CProvincialTaxManager::FreeFormData(CTaxData_Form *, bool) {
    return false;
}
TVisualObject *CProvincialTaxManager::ActivateForm(ENUMTYPE_FORM, TVisualFramework *, ULONG *,
                                                   CCreateContext *) {
    return nullptr;
}
ENUMTYPE_FORM CProvincialTaxManager::FindRelatedForm(ENUMTYPE_FORM eForm) {
    return FindRelatedForm1(eForm);
}
ENUMTYPE_FORM CProvincialTaxManager::FindRelatedForm1(ENUMTYPE_FORM) {
    return FORMTYPE_NONE;
}
CTaxData_Form *CProvincialTaxManager::NewWizardData() {
    return nullptr;
}
bool CProvincialTaxManager::FreeWizardData() {
    return false;
}
TVisualObject *CProvincialTaxManager::ActivateWizard(TVisualFramework *, ULONG *, CCreateContext *) {
    return nullptr;
}
void CProvincialTaxManager::ReadDataFromWizards() {}
void CProvincialTaxManager::WriteDataToWizards() {}
void CProvincialTaxManager::initTaxStairs() {}

double CProvincialTaxManager::CalcSpouseTaxIncForS2(double dSpouseTaxableIncome) {
    return m_provTaxStairs.CalcAlgoForSpouseF260S2(dSpouseTaxableIncome);
}

void CProvincialTaxManager::CalcLoggingCredit(CTaxData_T1 *, TaxData_Sch1 *) {}

void CProvincialTaxManager::CalcProvCredit(CTaxData_T1 *pT1, TaxData_Sch1 *, const T2209List &) {
    if (pT1 != nullptr)
        pT1->fld_479.m_dValue = 0.0;
}

void CProvincialTaxManager::ExchangeDataBeforeCalc(bool, int, CTaxData_T1 *, TaxData_Sch1 *) {}
void CProvincialTaxManager::CalcProvTax_BeforeExchData(CTaxData_T1 *, TaxData_Sch1 *, TaxData_Sch2 *,
                                                       CTaxData_Schedule_3 *, TaxData_Sch4 *, TaxData_Sch5 *,
                                                       TaxData_Sch9 *, TaxData_Sch11 *, CTaxData_T1206 *,
                                                       const T2209List &, TaxData_T691New *,
                                                       CTaxData_T1219 *) {}
void CProvincialTaxManager::CalcProvTax_AfterExchData(CTaxData_T1 *, TaxData_Sch1 *, TaxData_Sch2 *,
                                                      CTaxData_Schedule_3 *, TaxData_Sch9 *, CTaxData_T1206 *,
                                                      const T2209List &, TaxData_T691New *, CTaxData_T1219 *,
                                                      TaxData_T2017New *) {}
void CProvincialTaxManager::CalcBenefit(CTaxData_T1 *, CTaxData_T1KS *) {}
void CProvincialTaxManager::ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager *) {}
void CProvincialTaxManager::ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager *) {}
void CProvincialTaxManager::ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(
    CProvincialTaxManager *) {}
LONG CProvincialTaxManager::IsEligibleForElectronicFile() {
    return 0;
}

bool CProvincialTaxManager::existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(TaxData_Sch5 *pSch5,
                                                                                   double dAmount) {
    if (pSch5 == nullptr)
        return false;
    return pSch5->existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(dAmount);
}

bool CProvincialTaxManager::getProvAmountClaimed(int, double &) {
    return false;
}
bool CProvincialTaxManager::setProvAmountClaimed(int, double) {
    return false;
}
void CProvincialTaxManager::Validate(CStringList &, CTaxData_T1 *, TaxData_Sch1 *, TaxData_Sch2 *,
                                     TaxData_Sch5 *, TaxData_Sch9 *, TaxData_Sch11 *, TaxData_T691New *,
                                     CTaxData_T1206 *) {}
void CProvincialTaxManager::ValidateWithCoupled(CStringList &, CProvincialTaxManager *) {}
bool CProvincialTaxManager::AnyMsgBeforeNetfile(CTaxData_T1 *, TaxData_Sch1 *, TaxData_Sch11 *) {
    return true;
}
void CProvincialTaxManager::UpdateT1KS(CTaxData_T1KS *) {}

void CProvincialTaxManager::GetIncomeThresholds(std::list<double> &thresholds) {
    m_provTaxStairs.GetIncomeThresholds(thresholds);
}

bool CProvincialTaxManager::IsNonRefTaxCreditAllUsed() {
    return true;
}
