// The statement of business activities: construction and the operations it shares with the
// other two statements of the older layout (older_statement.h).
#include "kv_federal/business/t2124/taxdata_t2124.h"

#include "kv_federal/business/cca/cac_array.h"
#include "kv_federal/business/common/older_statement.h"

template <> struct older_statement::LayoutOf<CTaxData_T2124> {
    static constexpr OlderLayout value = OlderLayout::Business;
};

namespace {

const older_statement::MessageIds kMessages = {
    62620, // "Please enter the business name."
    62621, // the address, city, province and postcode of the business
    62498, // the industry code
    62586, // the business period, naming this form
    62781, // the business ownership percentage
    62749, // "*" or "!" in the business texts
    62750, // "*" or "!" in a partner's name
};

} // namespace

CTaxData_T2124::CTaxData_T2124() : CTaxData_Form(FORMTYPE_T2124) {
#define KV_FIELD KV_FIELD_REGISTER
#include "kv_federal/business/t2124/taxdata_t2124_fields.def"
}

bool CTaxData_T2124::ChangeToNewYearData(bool bClearAll) {
    return older_statement::ChangeToNewYear(*this, bClearAll);
}

int CTaxData_T2124::SyncSharedData(CTaxData_Form *pOther) {
    return older_statement::SyncShared(*this, pOther);
}

CString CTaxData_T2124::GetDisplayName() const {
    return older_statement::DisplayName(*this);
}

LONG CTaxData_T2124::Validate(unsigned char /*byUnused*/, CStringList &messages) {
    return older_statement::Validate(*this, messages, kMessages);
}

void CTaxData_T2124::WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) {
    if (param.pEDIFile)
        older_statement::WriteHeader(*this, param);
    WriteNetfileFreeData(byUnused, param);
}

void CTaxData_T2124::WriteNetfileFreeData(unsigned char /*byUnused*/, NetfileGenObjParamStru &param) {
    older_statement::WriteLines(*this, param);
}

int CTaxData_T2124::Calculate01() {
    older_statement::Calculate(*this);
    return 0;
}

int CTaxData_T2124::CalculateBusinessFee() {
    fld_a.m_dValue = fld_ws_a.m_dValue;
    return 0;
}

void CTaxData_T2124::InitCACArray() {
    CACArrayOf<CTaxData_T2124>().InitCACArray();
}

void CTaxData_T2124::AddCACValue(bool bFirst, int nClass, double dAmount) {
    CACArrayOf<CTaxData_T2124>().AddCACValue(bFirst, nClass, dAmount);
}

void CTaxData_T2124::SortCACArray() {
    CACArrayOf<CTaxData_T2124>().SortCACArray();
}
