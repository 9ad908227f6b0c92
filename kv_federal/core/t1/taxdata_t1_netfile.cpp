// The T1 General's electronic-filing lines: amounts, counts and indicators in a fixed order,
// each filed through the shared record writer. The writer files no identification data and
// recalculates nothing: the calculations and the host's copying must have run before it.
#include "kv_control/amounts.h"
#include "kv_federal/core/netfile.h"
#include "kv_federal/core/t1/taxdata_t1.h"

#include <algorithm>
#include <cmath>

namespace {
// Conditions that compare an amount with the filing threshold do so inclusively.
constexpr double kAmountThreshold = amounts::FILING_THRESHOLD;
} // namespace

// Reads the saved fields and a few plain members and changes none of them. The sequence of calls
// is the filing order, so a new line has to be inserted at its place, not appended. The writer
// method chosen for each line sets how its amount is filed.
void CTaxData_T1::WriteNetfile(unsigned char /*byUnused*/, NetfileGenObjParamStru &param) {
    CNetfileWriter w(param);
    w.Dollars(101, fld_101.m_dValue);
    // The test is signed, so a negative amount is left out along with one below the threshold.
    if (fld_ws_5347.m_dValue >= kAmountThreshold)
        w.Dollars(5347, fld_ws_5347.m_dValue);
    // The flag decides, not the amount: once it is set, even a zero m_d5363 is handed to the
    // writer.
    if (m_bFile5363)
        w.TruncatedDollars(5363, m_d5363);
    w.Dollars(102, fld_102.m_dValue);
    w.Dollars(103, fld_103.m_dValue);
    w.Dollars(104, fld_104.m_dValue);
    w.Dollars(9916, fld_ws_9916.m_dValue);
    if (std::fabs(fld_113.m_dValue) >= kAmountThreshold)
        w.Dollars(113, fld_113.m_dValue);
    else if (IsAgeNotUnder65())
        w.Integer(9917, 7);
    w.Dollars(114, fld_114.m_dValue);
    w.Count(5555, fld_ws_5555.m_dValue);
    w.Count(5540, fld_ws_5540.m_dValue);
    w.Dollars(5566, fld_ws_5566.m_dValue);
    w.Dollars(152, fld_152.m_dValue);
    w.Dollars(115, fld_115.m_dValue);
    w.Dollars(9907, fld_ws_9907.m_dValue);
    w.Dollars(116, fld_PensionSplitInc.m_dValue);
    w.Dollars(117, fld_UUCB.m_dValue);
    w.Dollars(185, fld_185.m_dValue);
    w.Dollars(119, fld_119.m_dValue);
    w.Dollars(120, fld_120.m_dValue);
    w.Dollars(180, fld_180.m_dValue);
    w.Dollars(121, fld_121.m_dValue);
    w.Dollars(122, fld_122.m_dValue);
    if (std::fabs(fld_122.m_dValue) >= kAmountThreshold)
        w.Integer(5330, fld_5330.m_nValue == 0 ? 1 : 2);
    w.Dollars(125, fld_125.m_dValue);
    w.Dollars(156, fld_156.m_dValue);
    w.Dollars(128, fld_128.m_dValue);
    w.Dollars(129, fld_129.m_dValue);
    w.Dollars(9908, fld_ws_9908.m_dValue);
    w.Dollars(5508, fld_ws_5508.m_dValue);
    w.Dollars(5511, fld_ws_5511.m_dValue);
    w.Dollars(130, fld_130.m_dValue);
    w.Dollars(144, fld_144.m_dValue);
    w.Dollars(145, fld_145.m_dValue);
    w.Dollars(146, fld_146.m_dValue);
    w.Dollars(150, fld_150.m_dValue);
    if (IsImmigrant() || IsEmmigrant())
        w.TruncatedDollarsOrPresent(5292, fld_5292.m_dValue);
    if (IsImmigrant() || IsEmmigrant())
        w.TruncatedDollarsOrPresent(5293, fld_5293.m_dValue);
    // These two need a claimable spouse as well as IsImmigrant(); IsEmmigrant() alone, enough for
    // 5292 and 5293, does not bring them in.
    if (IsImmigrant() && CanClaimSpouse())
        w.TruncatedDollarsOrPresent(5263, fld_5263.m_dValue);
    if (IsImmigrant() && CanClaimSpouse())
        w.TruncatedDollarsOrPresent(5267, fld_5267.m_dValue);
    if (fld_207.m_dValue >= kAmountThreshold && std::fabs(fld_206.m_dValue) < kAmountThreshold)
        w.Integer(9922, 7);
    else
        w.Dollars(206, fld_206.m_dValue);
    w.Dollars(207, fld_207.m_dValue);
    w.Dollars(208, fld_208.m_dValue);
    w.Dollars(205, fld_205.m_dValue);
    w.Dollars(210, fld_PensionSplitDeduction.m_dValue);
    w.Dollars(212, fld_212.m_dValue);
    w.Dollars(213, fld_213.m_dValue);
    w.Dollars(214, fld_214.m_dValue);
    w.Dollars(215, fld_215.m_dValue);
    w.Dollars(228, fld_228.m_dValue);
    w.Dollars(217, fld_217.m_dValue);
    w.Dollars(219, fld_219.m_dValue);
    w.Dollars(230, fld_230.m_dValue);
    w.Dollars(220, fld_220.m_dValue);
    w.Dollars(221, fld_221.m_dValue);
    w.Cents(222, fld_222.m_dValue);
    w.Dollars(224, fld_224.m_dValue);
    w.Dollars(229, fld_229.m_dValue);
    w.Dollars(231, fld_231.m_dValue);
    w.Dollars(232, fld_232.m_dValue);
    w.Dollars(5359, fld_ws_232_5359.m_dValue);
    // The two parts are added before the writer gets them, so their cents combine: 10.60 and 10.60
    // arrive as 21.20.
    w.TruncatedDollars(5479, fld_ws_232_5479_other.m_dValue + fld_ws_232_5479.m_dValue);
    w.Dollars(5337, fld_ws_232_5337.m_dValue);
    w.TruncatedDollars(5351, fld_ws_232_5351_other.m_dValue + fld_ws_232_5351.m_dValue);
    w.Dollars(5378, fld_5378.m_dValue);
    w.Dollars(5536, fld_ws232_RDSP_repayment.m_dValue);
    w.Cents(235, fld_235.m_dValue);
    w.Dollars(244, fld_244.m_dValue);
    w.Dollars(248, fld_248.m_dValue);
    w.Dollars(249, fld_249.m_dValue);
    w.TruncatedDollars(5569, m_d5569);
    w.Dollars(250, fld_250.m_dValue);
    w.Dollars(251, fld_251.m_dValue);
    w.Dollars(5353, fld_ws_5353.m_dValue);
    w.Dollars(6792, fld_ws_6792.m_dValue);
    w.TruncatedDollars(252, std::max(0.0, fld_252.m_dValue - fld_ws_5492.m_dValue - fld_ws_5496.m_dValue));
    w.Dollars(5492, fld_ws_5492.m_dValue);
    w.Dollars(5496, fld_ws_5496.m_dValue);
    w.Dollars(253, fld_253.m_dValue);
    w.Dollars(254, fld_254.m_dValue);
    w.Dollars(255, fld_255.m_dValue);
    w.Dollars(256, fld_256.m_dValue);
    w.Dollars(260, fld_260.m_dValue);
    w.Cents(428, fld_428.m_dValue);
    if (m_eProvince == PROV_YT)
        w.Cents(432, fld_432.m_dValue);
    w.Cents(435, fld_435.m_dValue);
    w.Cents(437, fld_437.m_dValue);
    if (m_eProvince != PROV_QC)
        w.Cents(5349, fld_ws_5349.m_dValue);
    if (m_eProvince != PROV_QC)
        w.Dollars(5350, fld_ws_5350.m_dValue);
    if (m_eProvince == PROV_QC)
        w.Cents(438, fld_438.m_dValue);
    w.Cents(440, fld_440.m_dValue);
    if (m_eProvince == PROV_YT)
        w.Cents(441, fld_441.m_dValue);
    w.Cents(448, fld_448.m_dValue);
    w.Cents(450, fld_450.m_dValue);
    w.Cents(452, fld_452.m_dValue);
    if (CanClaimSpouse())
        w.Dollars(5229, fld_5229.m_dValue);
    if (CanClaimSpouse())
        w.Dollars(5230, fld_5230.m_dValue);
    if (CanClaimSpouse())
        w.Dollars(5537, fld_spouse_RDSP_income.m_dValue);
    if (CanClaimSpouse())
        w.Dollars(5538, fld_spouse_RDSP_repayment.m_dValue);
    w.Cents(453, fld_453.m_dValue);
    w.Cents(454, fld_454.m_dValue);
    w.Cents(456, fld_456.m_dValue);
    w.Cents(457, fld_457.m_dValue);
    w.Cents(476, fld_476.m_dValue);
    w.Cents(479, fld_479.m_dValue);
    const bool bBalanceOwing = fld_483.m_dValue > 0;
    if (bBalanceOwing)
        w.Cents(485, fld_483.m_dValue);
    else
        w.Cents(484, -fld_483.m_dValue);
    const bool bFileOntarioFund =
        !bBalanceOwing && m_eProvince == PROV_ON && fld_465.m_dValue >= kAmountThreshold;
    if (bFileOntarioFund)
        w.Cents(465, fld_465.m_dValue);
    if (bFileOntarioFund)
        w.Cents(466, fld_466.m_dValue);
    w.TruncatedDollars(5344, m_d5344);
    w.TruncatedDollars(5345, m_d5345);
    w.TruncatedDollars(5354, m_dLPLossCarryForward);
    w.TruncatedDollars(5507, m_d5507);
    // One flag governs both 9900 and 9901, so they are written as a pair whatever their amounts.
    if (m_bFile9900)
        w.TruncatedDollars(9900, m_d9900);
    if (m_bFile9900)
        w.TruncatedDollars(9901, m_d9901);
    // The spouse's net income itself is not written by this method; this code reports only that it
    // is below the threshold in magnitude. An income of -200 therefore does not set it.
    if (CanClaimSpouse() && std::fabs(fld_SpouseIncomeLine236.m_dValue) < kAmountThreshold)
        w.Integer(9918, 7);
    if (fld_m_bVolunteerProgram.m_nValue != 0)
        w.Integer(487, 1);
    if (fld_m_bCommunal.m_nValue != 0)
        w.Integer(9905, 7);
    if (fld_m_bRefundTransfer.m_nValue != 0)
        w.Integer(488, 1);
    // Written on every return, since zero has its own code, 1.
    w.Integer(266, fld_nForeignProperty.m_nValue == 0 ? 1 : 2);
    // Either condition is enough, and the code is written once even when both hold.
    if (fld_nForeignProperty.m_nValue == 0 || fld_bCPPElection.m_nValue != 0)
        w.Integer(9906, 7);
}
