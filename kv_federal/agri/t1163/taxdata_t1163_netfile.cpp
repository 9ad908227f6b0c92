// AgriStability and AgriInvest Statement A: the filing dispatch and the header records.
#include "kv_federal/agri/t1163/taxdata_t1163.h"
#include "kv_federal/core/netfile.h"

void CTaxData_T1163::WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) {
    if (param.pEDIFile)
        WriteEDIFileHeader(byUnused, param);
    FILE *const xml = param.pXMLFile;
    if (xml)
        WriteXmlFileHeader(byUnused, param);
    WriteFreeDataAndMore(byUnused, param);
    if (xml)
        WriteXmlFileTrailer(byUnused, param);
}

void CTaxData_T1163::WriteEDIFileHeader(unsigned char, NetfileGenObjParamStru &) {}
void CTaxData_T1163::WriteXmlFileHeader(unsigned char, NetfileGenObjParamStru &) {}
void CTaxData_T1163::WriteXmlFileTrailer(unsigned char, NetfileGenObjParamStru &) {}
