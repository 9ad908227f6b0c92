// The direct deposit request: the taxpayer's identification and new address, and up to three
// bank accounts (income tax refund and GST/HST credit, CCTB payments, UCCB payments). Only the
// refund account takes part in calculation, checking and filing.
#pragma once

#include "kv_control/taxdata_form.h"
#include "kv_federal/core/netfile.h"

// Message appended when the refund account is incomplete.
constexpr UINT IDS_T1DD_REFUND_ACCOUNT_INCOMPLETE = 62691;

class CTaxData_T1DD : public CTaxData_Form {
public:
    CTaxData_T1DD();
    CTaxData_T1DD(const CTaxData_T1DD &o);
    CTaxData_T1DD &operator=(const CTaxData_T1DD &o);
    ~CTaxData_T1DD() override;

    // Trims the three refund-account texts, and empties them when no refund deposit is asked.
    // Returns 0.
    int Calculate01();
    // With a refund deposit asked, the branch must have 5 characters, the institution 3 and the
    // account at least one; otherwise one message. Returns the number of messages added.
    LONG Validate(unsigned char byUnused, CStringList &messages) override;
    // Files the refund account (lines 460, 461, 462) when byRun is 1 and a refund deposit is
    // asked; nothing otherwise.
    void WriteNetfile(unsigned char byRun, NetfileGenObjParamStru &param) override;

    // Fields, in registration order (the order of the return file).
    // fld_newaddr: 0 new address, 1 not new, -1 unanswered. fld_prov: index in the province
    // list. fld_iCCTSameAsRefund: 0 same account as the refund, 1 another. fld_iUCCBSameAsRefund:
    // 0 same as the refund, 1 same as the CCTB payments, 2 another.
    CStringField fld_firstname{0, "", 80, 0x100C0u};
    CStringField fld_lastname{0, "", 80, 0x100C0u};
    CStringField fld_SIN{0, "", 20, 0x100C0u};
    CStringField fld_addr{0, "", 160, 0x100C0u};
    CStringField fld_pobox{0, "", 40, 0x100C0u};
    CIntField fld_newaddr{0, -1, FIELD_ATTR_NORMAL, 0, 0x100C0u};
    CStringField fld_city{0, "", 60, 0x100C0u};
    CIntField fld_prov{0, 0, FIELD_ATTR_NORMAL, 0, 0x100C0u};
    CStringField fld_postcode{0, "", 12, 0x100C0u};
    CDateField fld_dateofmove{ZeroDate(), false, FIELD_ATTR_NORMAL, 0, 0x100C0u};
    CBoolField fld_bRefund{0, 0, FIELD_ATTR_NORMAL, 0, 0x10000u};
    CStringField fld_460{"", 10};
    CStringField fld_461{"", 10};
    CStringField fld_462{"", 20};
    CBoolField fld_bCCTB{0, 0, FIELD_ATTR_NORMAL, 0, 0x10000u};
    CIntField fld_iCCTSameAsRefund{463, -1, FIELD_ATTR_NORMAL, 0, 0x10000u};
    CStringField fld_471{"", 10};
    CStringField fld_472{"", 10};
    CStringField fld_473{"", 20};
    CBoolField fld_bUCCB{0, 0, FIELD_ATTR_NORMAL, 0, 0x10117u};
    CIntField fld_iUCCBSameAsRefund{491, -1, FIELD_ATTR_NORMAL, 0, 0x10117u};
    CStringField fld_493{493, "", 10, 0x10117u};
    CStringField fld_494{494, "", 10, 0x10117u};
    CStringField fld_495{495, "", 20, 0x10117u};

private:
    // Registers every field in file order; run by the constructor and the copy constructor.
    void RegisterFields();
};
