// The base class through which a provincial module takes part in the return's calculation,
// checks and filing. A province derives from it and overrides the operations it needs; the host
// creates the province's manager, gives it the dependants with setDepInfo and calls the
// operations at fixed points of its own work. Nothing in the library calls them. The defaults
// change nothing, report nothing and offer nothing, apart from the few stated below.
#pragma once

#include "kv_control/taxdata_form.h"
#include "kv_control/taxstairs.h"

#include <list>

class CTaxData_T1;
class CTaxData_T1KS;
class CTaxData_Schedule_3;
class CTaxData_T1206;
class CTaxData_T1219;
class TaxData_T2209_2036;
class TaxData_T691New;
class TaxData_T2017New;
class TaxData_Sch1;
class TaxData_Sch2;
class TaxData_Sch4;
class TaxData_Sch5;
class TaxData_Sch9;
class TaxData_Sch11;
// Host view-framework types and the framework's creation context, passed through untouched.
class TVisualFramework;
class TVisualObject;
struct CCreateContext;

using T2209List = std::list<TaxData_T2209_2036 *>;

class CProvincialTaxManager {
public:
    CProvincialTaxManager();
    // The copy gets its own table with the source's levels and the same dependant list.
    CProvincialTaxManager(const CProvincialTaxManager &other);
    CProvincialTaxManager &operator=(const CProvincialTaxManager &other);

    // Stores the dependant list (not owned), then lets the province fill its bracket table.
    void setDepInfo(_DependantInfoStruct *pDepInfo);
    _DependantInfoStruct *getDepInfo() const { return m_pDepInfo; }
    const STRUCT_TAX_STAIRS_JURISDICTION &getProvTaxStairs() const { return m_provTaxStairs; }

    // Virtual operations in slot order.
    virtual ~CProvincialTaxManager();
    virtual void SetTaxReturnDefaultValues(CTaxData_T1 *pT1, TaxData_Sch1 *pSch1, TaxData_Sch5 *pSch5);
    virtual void DoSthAfterReading(unsigned int nVersion, unsigned char byFlag);
    virtual CTaxData_Form *NewFormData(ENUMTYPE_FORM eForm, bool bFlag);
    virtual bool FreeFormData(CTaxData_Form *pForm, bool bFlag);
    virtual TVisualObject *ActivateForm(ENUMTYPE_FORM eForm, TVisualFramework *pFramework, ULONG *pnHostValue,
                                        CCreateContext *pContext);
    // The default answers what FindRelatedForm1 answers.
    virtual ENUMTYPE_FORM FindRelatedForm(ENUMTYPE_FORM eForm);
    virtual ENUMTYPE_FORM FindRelatedForm1(ENUMTYPE_FORM eForm);
    virtual CTaxData_Form *NewWizardData();
    virtual bool FreeWizardData();
    virtual TVisualObject *ActivateWizard(TVisualFramework *pFramework, ULONG *pnHostValue,
                                          CCreateContext *pContext);
    virtual void ReadDataFromWizards();
    virtual void WriteDataToWizards();

protected:
    // Fills m_provTaxStairs; called by setDepInfo. The default adds nothing.
    virtual void initTaxStairs();
    // The spouse's taxable income as the province's spousal transfer uses it, by the table.
    virtual double CalcSpouseTaxIncForS2(double dSpouseTaxableIncome);

public:
    virtual void CalcLoggingCredit(CTaxData_T1 *pT1, TaxData_Sch1 *pSch1);
    // The default sets the T1's provincial tax credits (line 479) to 0.
    virtual void CalcProvCredit(CTaxData_T1 *pT1, TaxData_Sch1 *pSch1, const T2209List &listT2209);
    virtual void ExchangeDataBeforeCalc(bool bFlag, int nValue, CTaxData_T1 *pT1, TaxData_Sch1 *pSch1);
    virtual void CalcProvTax_BeforeExchData(CTaxData_T1 *pT1, TaxData_Sch1 *pSch1, TaxData_Sch2 *pSch2,
                                            CTaxData_Schedule_3 *pSch3, TaxData_Sch4 *pSch4,
                                            TaxData_Sch5 *pSch5, TaxData_Sch9 *pSch9, TaxData_Sch11 *pSch11,
                                            CTaxData_T1206 *pT1206, const T2209List &listT2209,
                                            TaxData_T691New *pT691, CTaxData_T1219 *pT1219);
    virtual void CalcProvTax_AfterExchData(CTaxData_T1 *pT1, TaxData_Sch1 *pSch1, TaxData_Sch2 *pSch2,
                                           CTaxData_Schedule_3 *pSch3, TaxData_Sch9 *pSch9,
                                           CTaxData_T1206 *pT1206, const T2209List &listT2209,
                                           TaxData_T691New *pT691, CTaxData_T1219 *pT1219,
                                           TaxData_T2017New *pT2017);
    virtual void CalcBenefit(CTaxData_T1 *pT1, CTaxData_T1KS *pT1KS);
    virtual void ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager *pSpouse);
    virtual void ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager *pSpouse);
    virtual void
    ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CProvincialTaxManager *pSpouse);
    virtual LONG IsEligibleForElectronicFile();
    // The default: false without a Schedule 5, else that schedule's answer for the amount.
    virtual bool existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(TaxData_Sch5 *pSch5, double dAmount);
    virtual bool getProvAmountClaimed(int nWhich, double &dAmount);
    virtual bool setProvAmountClaimed(int nWhich, double dAmount);
    virtual void Validate(CStringList &messages, CTaxData_T1 *pT1, TaxData_Sch1 *pSch1, TaxData_Sch2 *pSch2,
                          TaxData_Sch5 *pSch5, TaxData_Sch9 *pSch9, TaxData_Sch11 *pSch11,
                          TaxData_T691New *pT691, CTaxData_T1206 *pT1206);
    virtual void ValidateWithCoupled(CStringList &messages, CProvincialTaxManager *pSpouse);
    virtual bool AnyMsgBeforeNetfile(CTaxData_T1 *pT1, TaxData_Sch1 *pSch1, TaxData_Sch11 *pSch11);
    virtual void UpdateT1KS(CTaxData_T1KS *pT1KS);
    // The default appends the thresholds of the province's table.
    virtual void GetIncomeThresholds(std::list<double> &thresholds);
    virtual bool IsNonRefTaxCreditAllUsed();

protected:
    STRUCT_TAX_STAIRS_JURISDICTION m_provTaxStairs;
    _DependantInfoStruct *m_pDepInfo = nullptr;
};
