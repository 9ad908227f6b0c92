// AgriStability and AgriInvest Statement A: the lines it files after its header, in both streams:
// the two commodity blocks, the numbered lines and the closing program records.
#include "kv_federal/agri/t1163/taxdata_t1163.h"
#include "kv_federal/core/netfile.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

using T = CTaxData_T1163;

constexpr double kLineThreshold = 0.009;
constexpr double kBlockTotalThreshold = 0.99999999;
// The code the point-of-sale adjustments row always files.
const char *const kPointOfSaleCode = "575";

struct NumberedLine {
    int32_t code;
    CFloatField T::*field;
};

// Other farm income, expenses, summary (the always-present lines are marked apart), and the totals
// of the capital cost allowance schedule. Lines 9600 and 9896 come from the working subtotals.
const NumberedLine kIncomeLines[] = {{9540, &T::fld_9540},      {9544, &T::fld_9544}, {9574, &T::fld_9574},
                                     {9575, &T::fld_9575},      {9601, &T::fld_9601}, {9605, &T::fld_9605},
                                     {9607, &T::fld_9607},      {9610, &T::fld_9610}, {9611, &T::fld_9611},
                                     {9612, &T::fld_9612},      {9613, &T::fld_9613}, {9614, &T::fld_9614},
                                     {9600, &T::m_fldTotal9600}};
const NumberedLine kExpenseLines[] = {
    {9661, &T::fld_9661}, {9662, &T::fld_9662},      {9663, &T::fld_9663}, {9665, &T::fld_9665},
    {9713, &T::fld_9713}, {9714, &T::fld_9714},      {9760, &T::fld_9760}, {9764, &T::fld_9764},
    {9792, &T::fld_9792}, {9795, &T::fld_9795},      {9798, &T::fld_9798}, {9799, &T::fld_9799},
    {9801, &T::fld_9801}, {9802, &T::fld_9802},      {9804, &T::fld_9804}, {9807, &T::fld_9807},
    {9808, &T::fld_9808}, {9809, &T::fld_9809},      {9815, &T::fld_9815}, {9816, &T::fld_9816},
    {9819, &T::fld_9819}, {9820, &T::fld_9820},      {9821, &T::fld_9821}, {9822, &T::fld_9822},
    {9823, &T::fld_9823}, {9824, &T::fld_9824},      {9836, &T::fld_9836}, {9953, &T::fld_9953},
    {9765, &T::fld_9765}, {9796, &T::fld_9796},      {9805, &T::fld_9805}, {9810, &T::fld_9810},
    {9811, &T::fld_9811}, {9825, &T::fld_9825},      {9826, &T::fld_9826}, {9827, &T::fld_9827},
    {9829, &T::fld_9829}, {9935, &T::fld_9935},      {9936, &T::fld_9936}, {9937, &T::fld_9937},
    {9938, &T::fld_9938}, {9896, &T::m_fldTotal9896}};
struct SummaryLine {
    int32_t code;
    CFloatField T::*field;
    bool alwaysPresent;
};
const SummaryLine kSummaryLines[] = {{9959, &T::fld_9959, true},  {9968, &T::fld_9968, false},
                                     {9969, &T::fld_9969, true},  {9940, &T::fld_9940, false},
                                     {9941, &T::fld_9941, false}, {9942, &T::fld_9942, false},
                                     {9944, &T::fld_9944, true},  {9934, &T::fld_9934, false},
                                     {9974, &T::fld_9974, false}, {9946, &T::fld_9946, true}};
const NumberedLine kScheduleLines[] = {{9925, &T::fld_9925}, {9927, &T::fld_9927}, {9926, &T::fld_9926},
                                       {9928, &T::fld_9928}, {9923, &T::fld_9923}, {9924, &T::fld_9924},
                                       {9929, &T::fld_9929}, {9930, &T::fld_9930}, {9931, &T::fld_9931},
                                       {9932, &T::fld_9932}, {9933, &T::fld_9933}};

// A filed whole-dollar value fitted into 32 bits, reporting a value that does not fit under the
// block's line code.
int32_t Fitted(NetfileGenObjParamStru &param, int32_t code, double filed) {
    constexpr double kMax = static_cast<double>(std::numeric_limits<int32_t>::max());
    constexpr double kMin = static_cast<double>(std::numeric_limits<int32_t>::min());
    if ((filed >= kMax + 1.0 || filed <= kMin - 1.0) && param.pProblems)
        param.pProblems->push_back({code, NetfileProblem::TooLarge});
    return TruncateToInt32(filed);
}

// An amount that is not a number is never filed; it is reported under the block's line code.
bool Refused(NetfileGenObjParamStru &param, int32_t code, double v) {
    if (std::isfinite(v))
        return false;
    if (param.pProblems)
        param.pProblems->push_back({code, NetfileProblem::NotFinite});
    return true;
}

// One commodity block: the XML wrapper, the block total (above one dollar) and each row whose
// amount passes the threshold, cents dropped. Written only when the total is above 0.
void WriteCommodityBlock(NetfileGenObjParamStru &param, int32_t totalCode, double total,
                         const CString *const *codes, const double *amounts, int rows) {
    if (Refused(param, totalCode, total) || !(total > 0.0))
        return;
    CNetfileWriter writer(param);
    writer.Raw(nullptr, "<sfd:CommodityTotalReturnLine>\n", false);
    if (std::fabs(total) > kBlockTotalThreshold) {
        const int32_t filed = Fitted(param, totalCode, total < 0 ? total - 0.5 : total + 0.5);
        char text[48];
        std::snprintf(text, sizeof text, "TIA*%d*%d!", totalCode, filed);
        char xml[160];
        std::snprintf(xml, sizeof xml,
                      "<sfd:CommodityTotalFieldCode>%d</sfd:CommodityTotalFieldCode>\n"
                      "<sfd:FieldAmount>%d</sfd:FieldAmount>\n",
                      totalCode, filed);
        writer.Raw(text, xml, false);
        STRUCT_NETFILE_TIA_FIELD_TYPE entry;
        entry.nType = TIA_FIELD_DOLLARS;
        entry.dValue = total;
        param.pFieldMap->emplace(totalCode, entry); // an entry filed earlier stays
        ++*param.pnRecordCount;
    }
    for (int r = 0; r < rows; ++r) {
        const double v = amounts[r];
        if (Refused(param, totalCode, v) || !(std::fabs(v) > kLineThreshold))
            continue;
        const int32_t filed = Fitted(param, totalCode, NudgeAwayFromZero(v));
        // The code as the statement holds it; the record delimiters cannot enter the text record
        // and the XML text is escaped, so no code can change either stream.
        const std::string text =
            "TIA*" + TextRecordSafe(codes[r]->GetString()).str() + "*" + std::to_string(filed) + "!";
        const std::string xml = "<sfd:Commodity>\n<sfd:CommodityCode>" +
                                XmlEscape(codes[r]->GetString()).str() +
                                "</sfd:CommodityCode>\n<sfd:CommodityAmount>" + std::to_string(filed) +
                                "</sfd:CommodityAmount>\n</sfd:Commodity>\n";
        writer.Raw(text.c_str(), xml.c_str(), true);
    }
    writer.Raw(nullptr, "</sfd:CommodityTotalReturnLine>\n", false);
}

} // namespace

void CTaxData_T1163::WriteFreeDataAndMore(unsigned char byUnused, NetfileGenObjParamStru &param) {
    (void)byUnused;
    {
        const CString *codes[SALES_ROWS];
        double amounts[SALES_ROWS];
        for (int r = 1; r <= SALES_ROWS; ++r) {
            codes[r - 1] = &SalesCode(r)->m_strValue;
            amounts[r - 1] = SalesAmount(r)->m_dValue;
        }
        WriteCommodityBlock(param, 9950, fld_9950.m_dValue, codes, amounts, SALES_ROWS);
    }
    {
        const CString pointOfSale(kPointOfSaleCode);
        const CString *codes[PURCHASE_ROWS];
        double amounts[PURCHASE_ROWS];
        for (int r = 1; r <= PURCHASE_ROWS; ++r) {
            codes[r - 1] = r == 1 ? &pointOfSale : &PurchaseCode(r)->m_strValue;
            amounts[r - 1] = PurchaseAmount(r)->m_dValue;
        }
        WriteCommodityBlock(param, 9960, fld_9960.m_dValue, codes, amounts, PURCHASE_ROWS);
    }

    CNetfileWriter writer(param);
    for (const NumberedLine &l : kIncomeLines)
        writer.Dollars(l.code, (this->*l.field).m_dValue);
    for (const NumberedLine &l : kExpenseLines)
        writer.Dollars(l.code, (this->*l.field).m_dValue);
    for (const SummaryLine &l : kSummaryLines) {
        if (l.alwaysPresent)
            writer.TruncatedDollarsOrPresent(l.code, (this->*l.field).m_dValue);
        else
            writer.Dollars(l.code, (this->*l.field).m_dValue);
    }
    for (const NumberedLine &l : kScheduleLines)
        writer.Dollars(l.code, (this->*l.field).m_dValue);

    if (param.pEDIFile) {
        writer.Raw("FGS*PP!", nullptr, true);
        writer.Raw(fld_bPublicOfficer.m_nValue == 0 ? "TIA*FPO**1!" : "TIA*FPO**2!", nullptr, true);
    }
}
