// The statement of commission income: construction and the operations it shares with the
// other two statements of the older layout (older_statement.h).
#include "kv_federal/business/commission/taxdata_commission.h"

#include "kv_federal/business/cca/cac_array.h"
#include "kv_federal/business/common/older_statement.h"

template <> struct older_statement::LayoutOf<CTaxData_Commission> {
    static constexpr OlderLayout value = OlderLayout::Commission;
};

namespace {

const older_statement::MessageIds kMessages = {
    62624, // "Please enter the business name."
    62625, // the address, city, province and postcode of the commission business
    62496, // the industry code
    62587, // the business period
    62782, // the commission ownership percentage
    62751, // "*" or "!" in the business texts
    62752, // "*" or "!" in a partner's name
};

} // namespace

CTaxData_Commission::CTaxData_Commission() : CTaxData_Form(FORMTYPE_COMMISSION) {
#define KV_FIELD KV_FIELD_REGISTER
#include "kv_federal/business/commission/taxdata_commission_fields.def"
}

bool CTaxData_Commission::ChangeToNewYearData(bool bClearAll) {
    return older_statement::ChangeToNewYear(*this, bClearAll);
}

int CTaxData_Commission::SyncSharedData(CTaxData_Form *pOther) {
    return older_statement::SyncShared(*this, pOther);
}

CString CTaxData_Commission::GetDisplayName() const {
    return older_statement::DisplayName(*this);
}

LONG CTaxData_Commission::Validate(unsigned char /*byUnused*/, CStringList &messages) {
    return older_statement::Validate(*this, messages, kMessages);
}

void CTaxData_Commission::WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) {
    if (param.pEDIFile)
        older_statement::WriteHeader(*this, param);
    WriteNetfileFreeData(byUnused, param);
}

void CTaxData_Commission::WriteNetfileFreeData(unsigned char /*byUnused*/, NetfileGenObjParamStru &param) {
    older_statement::WriteLines(*this, param);
}

int CTaxData_Commission::Calculate01() {
    older_statement::Calculate(*this);
    return 0;
}

int CTaxData_Commission::CalculateCommissionFee() {
    fld_a.m_dValue = fld_ws_a.m_dValue;
    return 0;
}

void CTaxData_Commission::InitCACArray() {
    CACArrayOf<CTaxData_Commission>().InitCACArray();
}

void CTaxData_Commission::AddCACValue(bool bFirst, int nClass, double dAmount) {
    CACArrayOf<CTaxData_Commission>().AddCACValue(bFirst, nClass, dAmount);
}

void CTaxData_Commission::SortCACArray() {
    CACArrayOf<CTaxData_Commission>().SortCACArray();
}
