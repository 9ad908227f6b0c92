// The fishing statement's filing records: the text header, the XML identification, the amount
// lines and the XML trailer.
#include "kv_federal/core/netfile.h"
#include "kv_federal/farm/t2121/taxdata_t2121.h"

void CTaxData_T2121::WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) {
    if (param.pEDIFile)
        WriteEDIFileHeader(byUnused, param);
    if (param.pXMLFile)
        WriteXmlFileHeader(byUnused, param);
    WriteFreeData(byUnused, param);
    if (param.pXMLFile)
        WriteXmlFileTrailer(byUnused, param);
}

void CTaxData_T2121::WriteEDIFileHeader(unsigned char, NetfileGenObjParamStru &) {}

void CTaxData_T2121::WriteXmlFileHeader(unsigned char, NetfileGenObjParamStru &) {}

void CTaxData_T2121::WriteXmlFileTrailer(unsigned char, NetfileGenObjParamStru &) {}

void CTaxData_T2121::WriteFreeData(unsigned char, NetfileGenObjParamStru &param) {
    CNetfileWriter w(param);
    // Gross income, the net income before adjustments and the net income are always filed.
    const struct {
        int32_t code;
        const CFloatField *field;
    } lines[] = {
        {9600, &fld_9600},   {8299, &fld_inc_a},  {9138, &fld_exp_1},  {9062, &fld_exp_2},
        {9224, &fld_exp_3},  {9136, &fld_exp_4},  {8690, &fld_exp_5},  {8710, &fld_exp_6},
        {8523, &fld_exp_7},  {8760, &fld_exp_8},  {9281, &fld_exp_9},  {8810, &fld_exp_10},
        {9137, &fld_exp_11}, {8860, &fld_exp_12}, {9060, &fld_exp_13}, {8963, &fld_exp_14},
        {9270, &fld_exp_15}, {9936, &fld_exp_17}, {9935, &fld_exp_18}, {9368, &fld_b},
        {9369, &fld_9369},   {9943, &fld_9943},   {9974, &fld_9974},   {9945, &fld_9945},
        {9946, &fld_9946},   {9931, &fld_9931},   {9932, &fld_9932},   {9933, &fld_9933},
        {9923, &fld_9923},   {9924, &fld_9924},   {9925, &fld_b_5_5},  {9927, &fld_c_5_5},
        {9926, &fld_d_5_5},  {9928, &fld_e_5_5},
    };
    static_assert(sizeof(lines) / sizeof(lines[0]) == 34);
    for (const auto &l : lines) {
        if (l.code == 8299 || l.code == 9369 || l.code == 9946)
            w.TruncatedDollarsOrPresent(l.code, l.field->m_dValue);
        else
            w.Dollars(l.code, l.field->m_dValue);
    }
}
