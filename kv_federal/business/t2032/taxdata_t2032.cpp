// The statement of professional activities: construction and the operations it shares with the
// other two statements of the older layout (older_statement.h).
#include "kv_federal/business/t2032/taxdata_t2032.h"

#include "kv_federal/business/cca/cac_array.h"
#include "kv_federal/business/common/older_statement.h"

template <> struct older_statement::LayoutOf<CTaxData_T2032> {
    static constexpr OlderLayout value = OlderLayout::Professional;
};

namespace {

const older_statement::MessageIds kMessages = {
    62622, // "Please enter the professional business name."
    62623, // the address, city, province and postcode of the professional business
    62497, // the industry code
    62589, // the business period
    62778, // the professional ownership percentage
    62753, // "*" or "!" in the business texts
    62754, // "*" or "!" in a partner's name
};

} // namespace

CTaxData_T2032::CTaxData_T2032() : CTaxData_Form(FORMTYPE_T2032) {
#define KV_FIELD KV_FIELD_REGISTER
#include "kv_federal/business/t2032/taxdata_t2032_fields.def"
}

bool CTaxData_T2032::ChangeToNewYearData(bool bClearAll) {
    return older_statement::ChangeToNewYear(*this, bClearAll);
}

int CTaxData_T2032::SyncSharedData(CTaxData_Form *pOther) {
    return older_statement::SyncShared(*this, pOther);
}

CString CTaxData_T2032::GetDisplayName() const {
    return older_statement::DisplayName(*this);
}

LONG CTaxData_T2032::Validate(unsigned char /*byUnused*/, CStringList &messages) {
    return older_statement::Validate(*this, messages, kMessages);
}

void CTaxData_T2032::WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) {
    if (param.pEDIFile)
        older_statement::WriteHeader(*this, param);
    WriteNetfileFreeData(byUnused, param);
}

void CTaxData_T2032::WriteNetfileFreeData(unsigned char /*byUnused*/, NetfileGenObjParamStru &param) {
    older_statement::WriteLines(*this, param);
}

int CTaxData_T2032::Calculate01() {
    older_statement::Calculate(*this);
    return 0;
}

int CTaxData_T2032::CalculateProfessionalFee() {
    fld_a.m_dValue = fld_ws_a.m_dValue;
    return 0;
}

void CTaxData_T2032::InitCACArray() {
    CACArrayOf<CTaxData_T2032>().InitCACArray();
}

void CTaxData_T2032::AddCACValue(bool bFirst, int nClass, double dAmount) {
    CACArrayOf<CTaxData_T2032>().AddCACValue(bFirst, nClass, dAmount);
}

void CTaxData_T2032::SortCACArray() {
    CACArrayOf<CTaxData_T2032>().SortCACArray();
}
