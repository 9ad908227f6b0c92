// The fishing statement's filing records: the text header, the XML identification, the amount
// lines and the XML trailer.
#include "kv_federal/core/netfile.h"
#include "kv_federal/core/statement_records.h"
#include "kv_federal/farm/common/farm_records.h"
#include "kv_federal/farm/t2121/taxdata_t2121.h"

namespace {

farm_records::CoOwners CoOwnersOf(const CTaxData_T2121 &s) {
    return {{&s.fld_coowner_name_1, &s.fld_coowner_name_2, &s.fld_coowner_name_3, &s.fld_coowner_name_4},
            {&s.fld_coowner_lastname_1, &s.fld_coowner_lastname_2, &s.fld_coowner_lastname_3,
             &s.fld_coowner_lastname_4},
            {&s.fld_coowner_percent_1, &s.fld_coowner_percent_2, &s.fld_coowner_percent_3,
             &s.fld_coowner_percent_4}};
}

} // namespace

void CTaxData_T2121::WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) {
    if (param.pEDIFile)
        WriteEDIFileHeader(byUnused, param);
    if (param.pXMLFile)
        WriteXmlFileHeader(byUnused, param);
    WriteFreeData(byUnused, param);
    if (param.pXMLFile)
        WriteXmlFileTrailer(byUnused, param);
}

// The fishing header has no address and no accounting-method record: the method goes to the
// XML stream only, and the city and postal code are not filed.
void CTaxData_T2121::WriteEDIFileHeader(unsigned char, NetfileGenObjParamStru &param) {
    CStatementRecords rec(param);
    rec.Ref("GT", fld_GSTNumber.m_strValue);
    rec.Ref("IJ", fld_industrycode.m_strValue, 6);
    rec.Ref("M8", fld_partnerID.m_strValue, 9);
    rec.Ref("M9", fld_taxshelterID.m_strValue, 8);
    rec.FiscalPeriod(fld_beginperiod.m_dtValue, fld_endperiod.m_dtValue);
    farm_records::NameAsEntered(rec, fld_boatname);
    rec.BusinessType(BTC_FISHING);
    if (fld_bLastYear.m_nValue)
        rec.FinalYear();
    if (IsPartOwnedForText(fld_percentowner.m_dValue))
        rec.OwnPercent(fld_percentowner.m_dValue);
    farm_records::CoOwnerGroups(rec, CoOwnersOf(*this));
    rec.Record("FGS*F2!");
}

void CTaxData_T2121::WriteXmlFileHeader(unsigned char, NetfileGenObjParamStru &param) {
    CStatementRecords rec(param);
    rec.XmlOpen("sfd:FishingActivityData");
    rec.XmlTag("sfd:AccountingMethodCode", fld_account.m_nValue == 0 ? "2" : "1");
    rec.XmlTagIfNotEmpty("sfd:BusinessNumber", fld_GSTNumber.GetTrimedString());
    rec.XmlTag("sfd:NAICSCode", fld_industrycode.GetTrimedString());
    rec.XmlTag("sfd:BoatName", fld_boatname.GetTrimedString());
    rec.XmlTagIfNotEmpty("sfd:PartnershipNumber", fld_partnerID.GetTrimedString());
    rec.XmlTagIfNotEmpty("sfd:TaxShelterNumber", fld_taxshelterID.GetTrimedString());
    rec.XmlFiscalPeriod(fld_beginperiod.m_dtValue, fld_endperiod.m_dtValue);
    if (IsPartOwnedForXml(fld_percentowner.m_dValue))
        rec.XmlOwnPercent(fld_percentowner.m_dValue);
    if (fld_bLastYear.m_nValue)
        rec.XmlFinalYear();
    farm_records::XmlCoOwners(rec, CoOwnersOf(*this), fld_percentowner.m_dValue);
}

void CTaxData_T2121::WriteXmlFileTrailer(unsigned char, NetfileGenObjParamStru &param) {
    CStatementRecords(param).XmlClose("sfd:FishingActivityData");
}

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
