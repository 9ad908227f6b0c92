// The partnership income form's filing records: each partnership is a statement of its own, with
// the header records and "sfd:" element of its kind of activity and its two line records.
#include "kv_federal/core/netfile.h"
#include "kv_federal/rental/t5013/taxdata_t5013.h"

namespace {

constexpr int32_t kNetIncomeCode = 9946;

bool IsIndex(int index) {
    return index >= 0 && index < CTaxData_T5013::PARTNERSHIPS;
}

// The code of the gross income line by kind of activity.
int32_t GrossIncomeCode(int type) {
    switch (type) {
    case BUSINESSTYPE_FARM:
        return 9659;
    case BUSINESSTYPE_CAISFARM:
        return 9959;
    default:
        return 8299;
    }
}

} // namespace

void CTaxData_T5013::WriteNetfile(unsigned char, NetfileGenObjParamStru &) {}

int CTaxData_T5013::ConvertToNetfile(unsigned char byUnused, int index, NetfileGenObjParamStru &param) {
    if (param.pEDIFile)
        WriteEDIFileHeader(byUnused, index, param);
    if (param.pXMLFile)
        WriteXmlFileHeader(byUnused, index, param);
    WriteFreeData(byUnused, index, param);
    if (param.pXMLFile)
        WriteXmlFileTrailer(byUnused, index, param);
    return 0;
}

void CTaxData_T5013::WriteFreeData(unsigned char, int index, NetfileGenObjParamStru &param) {
    if (!IsIndex(index))
        return;
    const Partnership p = Entry(index + 1);
    CNetfileWriter w(param);
    w.TruncatedDollarsOrPresent(GrossIncomeCode(p.businesstype->m_nValue), p.grossincome->m_dValue);
    w.TruncatedDollarsOrPresent(kNetIncomeCode, p.netincome->m_dValue);
}

int CTaxData_T5013::WriteEDIFileHeader(unsigned char, int index, NetfileGenObjParamStru &) {
    if (!IsIndex(index))
        return -1;
    return 0;
}

void CTaxData_T5013::WriteXmlFileHeader(unsigned char, int, NetfileGenObjParamStru &) {}

void CTaxData_T5013::WriteXmlFileTrailer(unsigned char, int, NetfileGenObjParamStru &) {}
