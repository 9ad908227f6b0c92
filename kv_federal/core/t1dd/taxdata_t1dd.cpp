#include "kv_federal/core/t1dd/taxdata_t1dd.h"

#include "kv_control/checks.h"

namespace {
// Widths of the branch and institution numbers as filed and checked.
constexpr int kBranchDigits = 5;
constexpr int kInstitutionDigits = 3;
} // namespace

CTaxData_T1DD::CTaxData_T1DD() : CTaxData_Form(FORMTYPE_T1DD) {
    RegisterFields();
    // The date of move starts as never entered.
    fld_dateofmove.SetNotEntered();
}

CTaxData_T1DD::CTaxData_T1DD(const CTaxData_T1DD &o)
    : CTaxData_Form(o), fld_firstname(o.fld_firstname), fld_lastname(o.fld_lastname), fld_SIN(o.fld_SIN),
      fld_addr(o.fld_addr), fld_pobox(o.fld_pobox), fld_newaddr(o.fld_newaddr), fld_city(o.fld_city),
      fld_prov(o.fld_prov), fld_postcode(o.fld_postcode), fld_dateofmove(o.fld_dateofmove),
      fld_bRefund(o.fld_bRefund), fld_460(o.fld_460), fld_461(o.fld_461), fld_462(o.fld_462),
      fld_bCCTB(o.fld_bCCTB), fld_iCCTSameAsRefund(o.fld_iCCTSameAsRefund), fld_471(o.fld_471),
      fld_472(o.fld_472), fld_473(o.fld_473), fld_bUCCB(o.fld_bUCCB),
      fld_iUCCBSameAsRefund(o.fld_iUCCBSameAsRefund), fld_493(o.fld_493), fld_494(o.fld_494),
      fld_495(o.fld_495) {
    RegisterFields();
}

CTaxData_T1DD &CTaxData_T1DD::operator=(const CTaxData_T1DD &o) {
    if (this == &o)
        return *this;
    CTaxData_Form::operator=(o);
    fld_firstname = o.fld_firstname;
    fld_lastname = o.fld_lastname;
    fld_SIN = o.fld_SIN;
    fld_addr = o.fld_addr;
    fld_pobox = o.fld_pobox;
    fld_newaddr = o.fld_newaddr;
    fld_city = o.fld_city;
    fld_prov = o.fld_prov;
    fld_postcode = o.fld_postcode;
    fld_dateofmove = o.fld_dateofmove;
    fld_bRefund = o.fld_bRefund;
    fld_460 = o.fld_460;
    fld_461 = o.fld_461;
    fld_462 = o.fld_462;
    fld_bCCTB = o.fld_bCCTB;
    fld_iCCTSameAsRefund = o.fld_iCCTSameAsRefund;
    fld_471 = o.fld_471;
    fld_472 = o.fld_472;
    fld_473 = o.fld_473;
    fld_bUCCB = o.fld_bUCCB;
    fld_iUCCBSameAsRefund = o.fld_iUCCBSameAsRefund;
    fld_493 = o.fld_493;
    fld_494 = o.fld_494;
    fld_495 = o.fld_495;
    return *this;
}

CTaxData_T1DD::~CTaxData_T1DD() = default;

void CTaxData_T1DD::RegisterFields() {
    RegisterField(fld_firstname, "fld_firstname");
    RegisterField(fld_lastname, "fld_lastname");
    RegisterField(fld_SIN, "fld_SIN");
    RegisterField(fld_addr, "fld_addr");
    RegisterField(fld_pobox, "fld_pobox");
    RegisterField(fld_newaddr, "fld_newaddr");
    RegisterField(fld_city, "fld_city");
    RegisterField(fld_prov, "fld_prov");
    RegisterField(fld_postcode, "fld_postcode");
    RegisterField(fld_dateofmove, "fld_dateofmove");
    RegisterField(fld_bRefund, "fld_bRefund");
    RegisterField(fld_460, "fld_460");
    RegisterField(fld_461, "fld_461");
    RegisterField(fld_462, "fld_462");
    RegisterField(fld_bCCTB, "fld_bCCTB");
    RegisterField(fld_iCCTSameAsRefund, "fld_iCCTSameAsRefund");
    RegisterField(fld_471, "fld_471");
    RegisterField(fld_472, "fld_472");
    RegisterField(fld_473, "fld_473");
    RegisterField(fld_bUCCB, "fld_bUCCB");
    RegisterField(fld_iUCCBSameAsRefund, "fld_iUCCBSameAsRefund");
    RegisterField(fld_493, "fld_493");
    RegisterField(fld_494, "fld_494");
    RegisterField(fld_495, "fld_495");
}

int CTaxData_T1DD::Calculate01() {
    for (CStringField *f : {&fld_460, &fld_461, &fld_462}) {
        f->m_strValue.TrimLeft();
        f->m_strValue.TrimRight();
    }
    if (fld_bRefund.m_nValue == 0) {
        fld_460.m_strValue.Empty();
        fld_461.m_strValue.Empty();
        fld_462.m_strValue.Empty();
    }
    return 0;
}

LONG CTaxData_T1DD::Validate(unsigned char, CStringList &messages) {
    if (fld_bRefund.m_nValue == 0)
        return 0;
    // The texts as they stand, blanks included: each of the three bank numbers must be made of
    // digits only (so no text can carry the filing records' delimiters "*" and "!", which the
    // writer would otherwise drop), with 5 digits of branch, 3 of institution and at least one
    // of account.
    if (fld_460.m_strValue.GetLength() == kBranchDigits &&
        fld_461.m_strValue.GetLength() == kInstitutionDigits && fld_462.m_strValue.GetLength() >= 1 &&
        CheckDigitsOnly(fld_460.m_strValue) && CheckDigitsOnly(fld_461.m_strValue) &&
        CheckDigitsOnly(fld_462.m_strValue))
        return 0;
    CString msg;
    msg.LoadString(IDS_T1DD_REFUND_ACCOUNT_INCOMPLETE);
    messages.push_back(msg);
    return 1;
}

void CTaxData_T1DD::WriteNetfile(unsigned char byRun, NetfileGenObjParamStru &param) {
    if (byRun != 1 || fld_bRefund.m_nValue == 0)
        return;
    CNetfileWriter writer(param);
    writer.Text(460, fld_460.m_strValue, kBranchDigits);
    writer.Text(461, fld_461.m_strValue, kInstitutionDigits);
    writer.FreeText(462, fld_462.m_strValue);
}
