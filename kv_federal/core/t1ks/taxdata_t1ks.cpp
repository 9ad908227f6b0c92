#include "kv_federal/core/t1ks/taxdata_t1ks.h"

CTaxData_T1KS::CTaxData_T1KS() : CTaxData_Form(FORMTYPE_T1KS) {
    RegisterFields();
}

CTaxData_T1KS::~CTaxData_T1KS() = default;

int CTaxData_T1KS::Calculate01() {
    return 0;
}

void CTaxData_T1KS::WriteNetfile(unsigned char, NetfileGenObjParamStru &) {}

void CTaxData_T1KS::RegisterFields() {
#define KV_FIELD KV_FIELD_REGISTER
#include "kv_federal/core/t1ks/taxdata_t1ks_fields.def"
}
